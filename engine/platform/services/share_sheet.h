// The system's share sheet.
#pragma once

#include <string>

struct ShareRequest {
    std::string file{}; // full path of a picture; empty to share text only
    std::string title{};
    std::string subject{};
    std::string text{};
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void Share(const ShareRequest& request) = 0;
};
