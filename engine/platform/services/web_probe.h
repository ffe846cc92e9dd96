// Web requests that only ask whether a site can be reached.
#pragma once

#include <memory>
#include <string_view>

// A request under way. Dropping it cancels it.
class WebRequest {
public:
    // An error status from the site counts as REACHED.
    enum class Status { PENDING, REACHED, CONNECTION_ERROR };

    virtual ~WebRequest() = default;

    // To be asked once a frame.
    virtual Status Poll() = 0;
};

class WebProbe {
public:
    virtual ~WebProbe() = default;

    // Starts a GET request, which ends with CONNECTION_ERROR after `timeout` seconds at the latest.
    virtual std::unique_ptr<WebRequest> Get(std::string_view address, float timeout) = 0;
};
