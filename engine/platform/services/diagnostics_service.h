// A service that collects crash reports and plain named events.
#pragma once

#include <functional>
#include <string_view>

class DiagnosticsService {
public:
    static constexpr std::string_view AVAILABLE = "Available";

    virtual ~DiagnosticsService() = default;

    // Checks that the device has what the service needs. Answers with the name of a status, on a later frame.
    virtual void CheckDependencies(std::function<void(std::string_view status)> done) = 0;
    virtual void Start() = 0;
    virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;
    virtual void LogEvent(std::string_view name) = 0;
};
