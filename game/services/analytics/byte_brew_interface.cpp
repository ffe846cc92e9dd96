/*
 * Forwards analytics events to the platform's metrics service and keeps no state of its own.
 * Milestones travel as custom events of one part, while purchases have their own call and carry a
 * price converted from whole micros.
 */
#include "engine/app/engine.h"
#include "engine/platform/host.h"
#include "engine/platform/services/metrics_service.h"
#include "engine/platform/services/services.h"
#include "framework/services/analytics/analytics_provider_interface.h"

// The provider for the metrics service: custom events of one or two parts, milestones and purchases.
class ByteBrewInterface final : public IAnalyticsProviderInterface {
public:
    std::string GetName() const override { return "ByteBrew"; }

    void Init() override { Service().Initialize(); }

    void SendCustomEvent(const EventParts& parts, int /*value*/) override {
        // A list of any other length, an empty one included, matches neither test and sends
        // nothing.
        if (parts.size() == 1) Service().AddCustomEvent(parts[0]);
        if (parts.size() == 2) Service().AddCustomEvent(parts[0], parts[1]);
    }

    void SendIap(const std::string& currency, Money price, const std::string& itemType, const std::string& itemId,
                 const std::string& /*cartType*/) override {
        // Divides in double and narrows to float only at the end: 4990000 micros become 4.99.
        const auto amount = static_cast<float>(static_cast<double>(price.micros) / MICROS_PER_UNIT);
        Service().AddPurchase("Google Play Store", currency, amount, itemId, itemType);
    }

    void SendJourneyEvent(const std::string& name) override { SendCustomEvent({"Journey_" + name}, 1); }

private:
    static constexpr double MICROS_PER_UNIT = 1e6;

    static MetricsService& Service() { return Engine::GetHost().GetServices().Metrics(); }
};

REGISTER_COMPONENT(ByteBrewInterface);
