/*
 * Starts the diagnostics service once its dependency check has passed, and logs purchases and
 * milestones as bare event names. Init only asks for the check; its outcome arrives in
 * OnDependenciesChecked, where any status but AVAILABLE is logged and ends the setup.
 */
#include "engine/app/engine.h"
#include "engine/core/format.h"
#include "engine/platform/host.h"
#include "engine/platform/services/diagnostics_service.h"
#include "engine/platform/services/services.h"
#include "framework/services/analytics/analytics_provider_interface.h"

// The provider that starts crash reporting. Of all events it reports only milestones and purchases.
class FirebaseInterface final : public IAnalyticsProviderInterface {
public:
    std::string GetName() const override { return "Firebase"; }

    void Init() override { Service().CheckDependencies(OnDependenciesChecked); }

    void SendIap(const std::string&, Money, const std::string&, const std::string&, const std::string&) override {
        // Each purchase is logged under two names, and neither event carries the price or the
        // item.
        Service().LogEvent("purchase");
        Service().LogEvent("in_app_purchase");
    }

    void SendJourneyEvent(const std::string& name) override { Service().LogEvent("journey_" + name); }

private:
    static DiagnosticsService& Service() { return Engine::GetHost().GetServices().Diagnostics(); }

    // Static, so the callback needs no provider object when the check reports back.
    static void OnDependenciesChecked(std::string_view status) {
        if (status != DiagnosticsService::AVAILABLE)
            return Log::Error(Format("Could not resolve all Firebase dependencies: {0}", status));
        Service().Start();
        Service().SetUncaughtExceptionsFatal(true);
    }
};

REGISTER_COMPONENT(FirebaseInterface);
