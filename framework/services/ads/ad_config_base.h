// The ad policy. A game tunes it by deriving from this component and overriding the defaults; five of the values can
// also be replaced by remote configuration, which is read anew at every decision. Times are seconds of real time.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "framework/services/ads/ad_types.h"

class AdConfigBase : public Component, public Singleton<AdConfigBase>, public AdTypes {
public:
    // "inter-interval"
    float GetInterstitialAdInterval() const;
    // "inter-location": of the letters s (scene start), e (level end) and m (manual). Gives InterstitialLocation flags.
    int GetInterstitialLocations() const;
    // "inter-silence"
    float GetRewardedAdInterstitialSilenceTime() const;
    // "banner-interval"
    float GetManualBannerRefreshInterval() const;
    // "inter-order": of the letters b (banner) and v (video). Never empty.
    std::vector<InterstitialType> GetInterstitialOrder() const;

    // With a zone for each kind, interstitials follow the order of kinds.
    virtual bool HasSeparateInterstitialZones() const { return false; }
    // If not, no interstitial comes by itself, and banners wait for the delay.
    virtual bool IsAggressive() const { return true; }
    virtual float GetNonAggressiveDelay() const { return 180; }
    // Lets the remote value "ad_max" quit the application.
    virtual bool IsKillSwitchEnabled() const { return true; }
    virtual bool RequiresManualBannerRefresh() const { return false; }
    // If so, a rewarded ad counts as ready before one is loaded.
    virtual bool IsUserWaitingForRewardedAdOk() const { return false; }

protected:
    static constexpr float DEFAULT_INTERSTITIAL_AD_INTERVAL = 0;
    static constexpr int DEFAULT_INTERSTITIAL_LOCATIONS = SCENE_START | MANUAL;
    static constexpr float DEFAULT_REWARDED_AD_INTERSTITIAL_SILENCE_TIME = 30;
    static constexpr float DEFAULT_BANNER_REFRESH_INTERVAL = 60;

    virtual float GetDefaultInterstitialAdInterval() const { return DEFAULT_INTERSTITIAL_AD_INTERVAL; }
    virtual int GetDefaultInterstitialLocations() const { return DEFAULT_INTERSTITIAL_LOCATIONS; }
    virtual float GetDefaultRewardedAdInterstitialSilenceTime() const {
        return DEFAULT_REWARDED_AD_INTERSTITIAL_SILENCE_TIME;
    }
    virtual float GetDefaultManualBannerRefreshInterval() const { return DEFAULT_BANNER_REFRESH_INTERVAL; }
    virtual std::vector<InterstitialType> GetDefaultInterstitialOrder() const;
};
