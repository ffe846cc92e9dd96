// The game's link from the ad manager to the platform's ad network. Every failed load is reported as TRY_LATER.
#pragma once

#include "engine/platform/services/ad_service.h"
#include "framework/services/ads/ad_provider_interface_base.h"

#include <map>

class AdProviderInterface final : public AdProviderInterfaceBase {
public:
    void Init(std::function<void()> successCallback, std::function<void(const std::string&)> failure) override;
    void LoadRewardedAd(const std::string& zoneName, LoadedCallback success, ErrorCallback failure) override;
    void ShowRewardedAd(const std::string& zoneName, const std::string& internalZoneName, RewardCallbacks callbacks,
                        const AdHandle& data) override;
    void LoadInterstitialAd(const std::string& zoneName, LoadedCallback success, ErrorCallback failure) override;
    void ShowInterstitialAd(const std::string& zoneName, const AdHandle& data) override;
    void ShowBannerAd(const std::string& zoneName, ZoneCallback success, ErrorCallback failure) override;
    void HideBannerAd(const std::string& zoneName) override;
    std::string GetZoneId(const std::string& zoneName) const override;

    void Describe(Fields& fields) override;

private:
    void Load(AdFormat format, const std::string& zoneName, LoadedCallback success, ErrorCallback failure);
    void OnBannerLoadOver(const std::string& adUnitId, const AdResponse& response) const;

    std::map<std::string, std::string> adUnitIds; // by zone
    std::unique_ptr<BannerView> bannerView;
    // Of the latest request.
    ZoneCallback bannerLoadSuccessCallback;
    ErrorCallback bannerLoadFailureCallback;
    std::map<std::string, std::shared_ptr<FullScreenAd>> interstitialAds; // the last one loaded, by zone
};
