// The one entry for ads. It brings the provider up, keeps an ad loaded in every zone, runs rewarded ads, and keeps the
// no-ads state. When interstitials and banners appear is up to its two pacers and to AdConfigBase.
//
//     AdManager::Instance().ShowRewardedAd("free-bones", [this] { bones += 5; });
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "framework/services/ads/ad_zones.h"
#include "framework/services/ads/banner_pacer.h"
#include "framework/services/ads/interstitial_pacer.h"

class AdManager final : public Component, public Singleton<AdManager>, public AdTypes {
public:
    using Callback = std::function<void()>;

    static constexpr const char* SAVE_FILE_NAME = "no-ads.bin";

    // The switches of the application's configuration.
    static bool AreAdsEnabled();
    static bool AreBannerAdsEnabled();
    static bool AreInterstitialAdsEnabled();
    static bool IsLessAggressiveAdsOn();
    static bool IsLessAggressiveAdsDelayOver();

    // True for good once the no-ads offer has been taken.
    static bool IsNoAdsOwned() { return Instance().noAdsOwned; }
    static bool IsRewardedAdReady();
    static bool IsInterstitialAdReady() { return Instance().interstitials.IsReady(); }

    // `zoneName` names the placement, in kebab-case. Waits up to 3 s for an ad. An ad that is closed before its reward
    // calls neither callback, and a later request replaces the callbacks of an earlier one.
    static void ShowRewardedAd(const std::string& zoneName, Callback successCallback, Callback failureCallback = {});

    static bool ShouldShowInterstitialAd() { return Instance().interstitials.ShouldShow(); }
    // Asks neither the pacing rule nor the no-ads state.
    static void ShowInterstitialAd() { Instance().interstitials.Request(MANUAL); }

private:
    void Start() override;
    void Init();
    void Load();
    void OnNoAdsPurchased();

    Routine InitInternal();
    Routine AttemptInit();
    void OnAdProviderInitSuccess();
    void OnAdProviderInitFailure(const std::string& error);
    void FinishInit();
    void AddDefaultZones();
    void OnGameSceneStart();
    static void OnRemoteConfigReceived();

    Routine RunRewardedRequest(std::string zoneName);
    void PresentRewardedAd(const std::string& zoneName);
    void OnAdRewardSuccessful(const std::string& zoneName);
    void OnAdRewardFail() const;
    void OnAdRewardIncomplete() const;
    static void OnAdError(AdError error);

    bool adProviderReady = false;
    bool adProviderLoading = false;
    bool noAdsOwned = false;
    AdZones rewardedAdZoneStates{AdZones::Kind::REWARDED};
    Callback rewardedAdSuccessCallback;
    Callback rewardedAdFailureCallback;
    InterstitialPacer interstitials{*this};
    BannerPacer banner{*this};
};
