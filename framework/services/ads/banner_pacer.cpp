/*
 * Loads a banner, tries again until one shows, and then refreshes it if the policy asks for that.
 * One routine does this work, while the provider's answers reach it through the loading and
 * visible flags. Scene starts can stop the routine for a cross-promotion and begin it anew
 * afterwards. The no-ads state is asked before a load and once more when it ends, since it can
 * change in between.
 */
#include "framework/services/ads/banner_pacer.h"

#include "framework/core/settings/app.h"
#include "framework/services/ads/ad_config_base.h"
#include "framework/services/ads/ad_manager.h"
#include "framework/services/ads/provider_call.h"

namespace {

constexpr const char* ZONE = "banner";
constexpr float BANNER_AD_LOAD_TRY_INTERVAL = 5; // seconds of real time

bool AreBannersWanted() {
    return AdManager::AreBannerAdsEnabled() && !AdManager::IsNoAdsOwned();
}

} // namespace

// Also called when a cross-promotion is over; stopping the old routine first keeps two from
// loading side by side.
void BannerPacer::Begin() {
    updating.Stop();
    updating = owner.StartRoutine(UpdateBannerAds());
}

void BannerPacer::UpdateBannerAdVisibility() {
    // Counts scene starts even where the checks below end the call, so the turns keep their
    // rhythm.
    ++initCount;
    if (!AreBannersWanted() || !App::IsCrossPromotionEnabled() || App::GetTargetStore() != App::Store::GOOGLE_PLAY)
        return;
    const int increment = App::GetCrossPromotionLevelIncrement();
    // With an increment of 3, the scene starts 3, 6 and 9 go to promotions. An increment of 0
    // means none, and is tested first to avoid a division by zero.
    const bool isPromotionsTurn = increment != 0 && initCount % increment == 0;
    if (bannerAdVisible && isPromotionsTurn) {
        // A routine left running would load the banner again, at its next refresh or at the check
        // that follows a load.
        updating.Stop();
        HideBannerAd();
        // Marks the banner as hidden for a promotion, so that a later scene start brings back only
        // a banner that was removed for this reason.
        overrideHideBannerAd = true;
        Log::Info("Hide");
    } else if (overrideHideBannerAd && !isPromotionsTurn) {
        overrideHideBannerAd = false;
        Begin();
        Log::Info("Show");
    }
}

void BannerPacer::HideBannerAd() {
    if (bannerAdVisible) RemoveFromScreen();
}

Routine BannerPacer::UpdateBannerAds() {
    while (!bannerAdVisible) {
        if (!AreBannersWanted()) co_return;
        // No second load starts while one is unanswered. After a failure both flags are false, and
        // the loop loads again.
        if (bannerAdLoading) {
            co_await NextFrame();
            continue;
        }
        if (AdManager::IsLessAggressiveAdsDelayOver()) LoadBannerAd();
        co_await RealSeconds(BANNER_AD_LOAD_TRY_INTERVAL);
    }
    if (AdConfigBase::Instance().RequiresManualBannerRefresh()) co_await RefreshBannerAds();
}

// Reads the interval anew each round and loads whether or not the last refresh worked. It ends
// only with the no-ads offer or when the routine is stopped.
Routine BannerPacer::RefreshBannerAds() {
    while (true) {
        co_await RealSeconds(AdConfigBase::Instance().GetManualBannerRefreshInterval());
        if (AdManager::IsNoAdsOwned()) break;
        LoadBannerAd();
    }
    // After a refresh that failed, the banner before it still shows.
    RemoveFromScreen();
}

void BannerPacer::LoadBannerAd() {
    // Both flags are set before the call, as the provider may answer within it and OnLoadOver must
    // have the last word.
    bannerAdLoading = true;
    bannerAdVisible = false;
    const auto onLoaded = [this](const std::string&) { OnLoadOver(true); };
    const auto onFailed = [this](const std::string&, AdTypes::AdError) { OnLoadOver(false); };
    CallAdProvider([&](auto& provider) { provider.ShowBannerAd(ZONE, onLoaded, onFailed); }, "loading banner ad");
}

void BannerPacer::OnLoadOver(bool loaded) {
    bannerAdLoading = false;
    bannerAdVisible = loaded;
    // The offer may have been taken during the load.
    if (AdManager::IsNoAdsOwned()) RemoveFromScreen();
}

void BannerPacer::RemoveFromScreen() {
    // Does not look at bannerAdVisible, which is false after a failed refresh although the old
    // banner is still on the screen.
    CallAdProvider([](auto& provider) { provider.HideBannerAd(ZONE); });
    bannerAdVisible = false;
}
