// The base of the one component that talks to an ad network. Every callback arrives on the main thread, within the call
// or later.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "framework/services/ads/ad_types.h"

#include <functional>

class AdProviderInterfaceBase : public Component, public Singleton<AdProviderInterfaceBase>, public AdTypes {
public:
    using ZoneCallback = std::function<void(const std::string& zoneName)>;
    using LoadedCallback = std::function<void(const std::string& zoneName, AdHandle ad)>;
    using ErrorCallback = std::function<void(const std::string& zoneName, AdError error)>;

    // Each hears the name of the placement. An ad that is closed before its reward may call none.
    struct RewardCallbacks {
        ZoneCallback rewardCallback;
        ZoneCallback failureCallback;
        ZoneCallback incompleteCallback;
    };

    // What a zone without an ad unit has for its id.
    static constexpr const char* AD_ZONE_ID_UNDEFINED = "undefined";

    virtual void Init(std::function<void()> successCallback,
                      std::function<void(const std::string& error)> /*failure*/) {
        successCallback();
    }

    virtual void LoadRewardedAd(const std::string& zoneName, LoadedCallback success, ErrorCallback failure) = 0;
    // `zoneName` is the placement here, and `internalZoneName` the zone that the ad was loaded for.
    virtual void ShowRewardedAd(const std::string& zoneName, const std::string& internalZoneName,
                                RewardCallbacks callbacks, const AdHandle& data) = 0;

    virtual void LoadInterstitialAd(const std::string& zoneName, LoadedCallback success, ErrorCallback failure) = 0;
    virtual void ShowInterstitialAd(const std::string& zoneName, const AdHandle& data) = 0;

    // Loads a new ad into the banner if that is showing already.
    virtual void ShowBannerAd(const std::string& zoneName, ZoneCallback success, ErrorCallback failure) = 0;
    virtual void HideBannerAd(const std::string& zoneName) = 0;

    // The network's id for the zone's ad unit.
    virtual std::string GetZoneId(const std::string& zoneName) const = 0;
};
