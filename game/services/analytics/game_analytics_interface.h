// The main analytics provider, and the only one that reports every kind of event. Whatever the service has no kind for
// becomes a design event; milestones, queries and red flags carry the play time as their value.
#pragma once

#include "framework/services/analytics/analytics_provider_interface.h"

class GameAnalyticsInterface final : public IAnalyticsProviderInterface {
public:
    void Init() override;
    std::string GetName() const override { return "GameAnalytics"; }

    void SendCustomEvent(const EventParts& parts, int value) override;
    void SendProgressionEvent(ProgressionStatus status, const EventParts& parts, int value) override;
    void SendRewardedAdStart(const std::string& zoneName) override;
    void SendRewardedAdFinish(const std::string& zoneName) override;
    void SendInterstitialAdStart() override;
    void SendCustomAdImpressionEvent(const std::string& zoneName, AdZoneType adZoneType, const std::string& currency,
                                     Money revenue) override;
    void SendIap(const std::string& currency, Money price, const std::string& itemType, const std::string& itemId,
                 const std::string& cartType) override;
    void SendError(const std::string& message) override;
    void SendResourceEvent(ResourceFlowType flowType, const std::string& currency, float amount,
                           const std::string& itemType, const std::string& itemId) override;
    void SendJourneyEvent(const std::string& name) override;
    void SendQueryEvent(const std::string& queryName, const std::string& stateName) override;
    void SendRedFlagEvent(const std::string& name, const std::string& type) override;

private:
    bool initialized = false; // impressions need it
};
