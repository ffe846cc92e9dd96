/*
 * Carries load and show requests for ad zones to the platform's ad service. Load turns the zone's
 * name into an ad unit id and passes the loaded ad back as a handle, which the show methods check
 * before use. A rewarded ad is destroyed some time after its reward, while an interstitial is also
 * held here by zone until that zone loads again. Banners differ: one view is made on first use,
 * loads anew with each ShowBannerAd and lasts until HideBannerAd.
 */
#include "game/services/ads/ad_provider_interface.h"

#include "engine/app/engine.h"
#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/platform/host.h"
#include "engine/platform/services/analytics_service.h"
#include "engine/platform/services/services.h"

namespace {

using AdPtr = std::shared_ptr<FullScreenAd>;

constexpr float REWARDED_AD_DESTROY_DELAY = 10; // seconds of game time

PlatformServices& Services() {
    return Engine::GetHost().GetServices();
}

// Null unless the handle holds an ad of that format that can be shown.
AdPtr GetShowable(const AdHandle& handle, AdFormat format) {
    // The pointer form of any_cast gives null, and doesn't throw, for a handle that is empty or
    // holds another type.
    const AdPtr* ad = std::any_cast<AdPtr>(&handle);
    return ad && (*ad)->Format() == format && (*ad)->CanShow() ? *ad : nullptr;
}

// The routine takes its own shared pointer, so the ad stays alive through the wait even if the
// caller drops its handle.
Routine DestroyLater(AdPtr ad) {
    co_await Seconds(REWARDED_AD_DESTROY_DELAY);
    ad->Destroy();
}

} // namespace

REGISTER_COMPONENT(AdProviderInterface);

void AdProviderInterface::Describe(Fields& fields) {
    if (std::string table; fields("adUnits", table)) ReadValue(DataFiles::Table(table), adUnitIds);
}

std::string AdProviderInterface::GetZoneId(const std::string& zoneName) const {
    // A zone missing from the table gives the undefined id, where `at` alone would throw.
    return adUnitIds.contains(zoneName) ? adUnitIds.at(zoneName) : AD_ZONE_ID_UNDEFINED;
}

void AdProviderInterface::Init(std::function<void()> successCallback, std::function<void(const std::string&)>) {
    Services().Ads().SetConsent("gdpr.consent", false);
    Services().Ads().Initialize([successCallback](const std::vector<AdService::Adapter>& adapters) {
        // An adapter that isn't ready is only logged; the success callback still runs.
        for (const auto& [name, ready] : adapters)
            Log::Info("Adapter: " + name + (ready ? " is initialized." : " not ready."));
        successCallback();
    });
}

void AdProviderInterface::LoadRewardedAd(const std::string& zoneName, LoadedCallback success, ErrorCallback failure) {
    Load(AdFormat::REWARDED, zoneName, std::move(success), std::move(failure));
}

void AdProviderInterface::LoadInterstitialAd(const std::string& zoneName, LoadedCallback success,
                                             ErrorCallback failure) {
    // Each zone keeps its own, or a second zone's load would spoil the first zone's ad.
    if (const auto held = interstitialAds.extract(zoneName)) held.mapped()->Destroy();
    // By now the zone holds no ad, and it stays that way if this load fails.
    Load(AdFormat::INTERSTITIAL, zoneName, std::move(success), std::move(failure));
}

void AdProviderInterface::Load(AdFormat format, const std::string& zoneName, LoadedCallback success,
                               ErrorCallback failure) {
    // The lambda copies the zone name and both callbacks, because it may run after this call has
    // returned and the caller's references are gone.
    Services().Ads().Load(format, GetZoneId(zoneName), [=, this](const AdPtr& ad, const AdResponse& response) {
        const bool rewarded = format == AdFormat::REWARDED;
        if (!ad) {
            Log::Error(Format("{0} ad failed to load an ad with error : {1}", rewarded ? "Rewarded" : "interstitial",
                              response.text));
            return failure(zoneName, AdError::TRY_LATER);
        }
        Log::Info(Format("{0} ad loaded with response : {1}", rewarded ? "Rewarded" : "Interstitial", response.text));
        Services().Analytics().WatchImpressions(zoneName);
        // Rewarded ads aren't kept here: they live on through the handle given to the caller.
        if (!rewarded) interstitialAds[zoneName] = ad;
        success(zoneName, ad);
    });
}

void AdProviderInterface::ShowRewardedAd(const std::string& zoneName, const std::string& /*internalZoneName*/,
                                         RewardCallbacks callbacks, const AdHandle& data) {
    const AdPtr ad = GetShowable(data, AdFormat::REWARDED);
    // An empty handle, an ad of the wrong format and one that can't be shown all end here, with no
    // reward.
    if (!ad) return callbacks.failureCallback(zoneName);
    ad->Show([=, this] {
        callbacks.rewardCallback(zoneName);
        // Starts a timer and doesn't destroy the ad at once, since this code runs inside the ad's
        // own callback.
        StartRoutine(DestroyLater(ad));
    });
}

void AdProviderInterface::ShowInterstitialAd(const std::string& /*zoneName*/, const AdHandle& data) {
    const AdPtr ad = GetShowable(data, AdFormat::INTERSTITIAL);
    if (!ad) return Log::Error("Interstitial ad is not ready yet.");
    // An interstitial earns nothing, so its callback is left empty.
    ad->Show({});
}

void AdProviderInterface::ShowBannerAd(const std::string& zoneName, ZoneCallback success, ErrorCallback failure) {
    if (!bannerView) {
        const std::string adUnitId = GetZoneId(zoneName);
        // bind_front stores a copy of the id, so the handler doesn't depend on this local
        // variable.
        bannerView = Services().Ads().CreateBannerView(
            adUnitId, std::bind_front(&AdProviderInterface::OnBannerLoadOver, this, adUnitId));
        Services().Analytics().WatchImpressions(adUnitId);
    }
    // Both are replaced before LoadAd, because OnBannerLoadOver reports the outcome through them.
    bannerLoadSuccessCallback = std::move(success);
    bannerLoadFailureCallback = std::move(failure);
    bannerView->LoadAd();
}

void AdProviderInterface::OnBannerLoadOver(const std::string& adUnitId, const AdResponse& response) const {
    if (response.loaded) {
        bannerLoadSuccessCallback(adUnitId);
        Log::Info("Banner view loaded an ad with response : " + response.text);
    } else {
        bannerLoadFailureCallback(adUnitId, AdError::TRY_LATER);
        Log::Error("Banner view failed to load an ad with error : " + response.text);
    }
}

void AdProviderInterface::HideBannerAd(const std::string& /*zoneName*/) {
    // Hiding twice, or before a banner was ever shown, does nothing.
    if (!bannerView) return;
    Log::Info("Destroying banner ad.");
    bannerView.reset();
}
