// The one entry point for analytics. Each event goes at once to every provider, in the order of their creation, unless
// AnalyticsExtensionsBase has closed the gate. A provider's failure is logged and never reaches the sender.
//
//     Analytics::SendCustomEvent({"Kennel", "Fed"}, bones);
#pragma once

#include "engine/scene/component.h"
#include "framework/services/analytics/analytics_types.h"

class IAnalyticsProviderInterface;

class Analytics final : public Component, public AnalyticsTypes {
public:
    static void AddProvider(IAnalyticsProviderInterface& provider);

    static void SendCustomEvent(const EventParts& parts, int value);
    static void SendProgressionEvent(ProgressionStatus status, const EventParts& parts, int value);
    static void SendJourneyEvent(const std::string& name);
    static void SendQueryEvent(const std::string& queryName, const std::string& stateName);
    static void SendRedFlagEvent(const std::string& name, const std::string& type);
    static void SendError(const std::string& message);

    static void SendRewardedAdStart(const std::string& zoneName);
    static void SendRewardedAdFinish(const std::string& zoneName);
    static void SendInterstitialAdStart();
    static void SendCustomAdImpressionEvent(const std::string& zoneName, AdZoneType adZoneType,
                                            const std::string& currency, Money revenue);

    static void SendButtonPressed(const std::string& name);
    static void SendScreenTime(const std::string& name, float seconds);
    static void SendShare();
    static void SendInstagram();
    static void SendPreferenceChange(const std::string& preference, const std::string& value);
    // A template, so that a literal text is never taken for a switch.
    static void SendPreferenceChange(const std::string& preference, std::same_as<bool> auto state) {
        SendPreferenceChange(preference, state ? "On" : "Off");
    }

    static void SendEarnGems(int amount, GemSource source);
    static void SendSpendGems(int amount, GemSink sink);

    static void SendIapStart(const std::string& itemType, const std::string& itemId, const std::string& cartType);
    static void SendIapSuccess(const std::string& itemType, const std::string& itemId, const std::string& cartType,
                               const std::string& currency, Money price);
    static void SendIapFail(const std::string& itemType, const std::string& itemId, const std::string& cartType);

private:
    void Start() override;
    void Init();
};
