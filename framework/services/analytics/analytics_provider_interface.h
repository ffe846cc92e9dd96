// The base of a component that reports to one analytics service. It registers itself with the facade when it is
// created, and ignores every kind of event that it does not override.
#pragma once

#include "engine/scene/component.h"
#include "framework/services/analytics/analytics_types.h"

class IAnalyticsProviderInterface : public Component, public AnalyticsTypes {
public:
    virtual void Init() {}
    // The name of the service.
    virtual std::string GetName() const = 0;

    virtual void SendCustomEvent(const EventParts&, int /*value*/) {}
    virtual void SendProgressionEvent(ProgressionStatus, const EventParts&, int /*value*/) {}
    virtual void SendRewardedAdStart(const std::string& /*zoneName*/) {}
    virtual void SendRewardedAdFinish(const std::string& /*zoneName*/) {}
    virtual void SendInterstitialAdStart() {}
    virtual void SendCustomAdImpressionEvent(const std::string& /*zoneName*/, AdZoneType,
                                             const std::string& /*currency*/, Money /*revenue*/) {}
    virtual void SendIap(const std::string& /*currency*/, Money /*price*/, const std::string& /*itemType*/,
                         const std::string& /*itemId*/, const std::string& /*cartType*/) {}
    virtual void SendError(const std::string& /*message*/) {}
    virtual void SendResourceEvent(ResourceFlowType, const std::string& /*currency*/, float /*amount*/,
                                   const std::string& /*itemType*/, const std::string& /*itemId*/) {}
    virtual void SendJourneyEvent(const std::string& /*name*/) {}
    virtual void SendQueryEvent(const std::string& /*queryName*/, const std::string& /*stateName*/) {}
    virtual void SendRedFlagEvent(const std::string& /*name*/, const std::string& /*type*/) {}

protected:
    void OnCreate() override;
};
