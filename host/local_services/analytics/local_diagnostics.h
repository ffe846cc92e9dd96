// Stands in for the crash-report service. Its events go to the event file.
#pragma once

#include "engine/platform/services/diagnostics_service.h"
#include "host/local_services/analytics/event_file.h"
#include "host/local_services/later_answers.h"

// Start and LogEvent write their events at once, while the dependency check is answered on a later
// frame through LaterAnswers.
class LocalDiagnostics final : public DiagnosticsService {
public:
    explicit LocalDiagnostics(EventFile& events) : events(events) {}

    // The callback gets AVAILABLE unless dependencyCheck is set to fail. The style is copied when
    // the check is asked for, so changing it afterwards affects only the next check.
    void CheckDependencies(std::function<void(std::string_view status)> done) override {
        LaterAnswers::Post(dependencyCheck, [done](bool fails) { done(fails ? "UnavailableOther" : AVAILABLE); });
    }
    void Start() override { events.Add(SERVICE, "started", {}); }
    void SetUncaughtExceptionsFatal(bool fatal) override { uncaughtExceptionsAreFatal = fatal; }
    void LogEvent(std::string_view name) override { events.Add(SERVICE, "logged", {Named("name", name)}); }

    AnswerStyle dependencyCheck;
    // Holds what SetUncaughtExceptionsFatal was last given; that call writes no event.
    bool uncaughtExceptionsAreFatal = false;

private:
    static constexpr std::string_view SERVICE = "diagnostics";

    EventFile& events;
};
