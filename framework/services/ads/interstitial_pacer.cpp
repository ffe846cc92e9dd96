/*
 * Shows interstitials when a rewarded-ad silence, an interval and the ad settings all allow it.
 * The scene and level hooks ask ShouldShow, then call Request, which filters by location and
 * starts the Show routine. Request does not check the pacing itself, so a caller that wants it
 * must ask ShouldShow first. The silence is measured on Time::Real and the interval on
 * GameTime::RealTimeSinceStart, so their stored times must not be mixed.
 */
#include "framework/services/ads/interstitial_pacer.h"

#include "engine/app/time.h"
#include "framework/core/time/game_time.h"
#include "framework/services/ads/ad_config_base.h"
#include "framework/services/ads/ad_manager.h"
#include "framework/services/ads/provider_call.h"
#include "framework/services/analytics/analytics.h"

namespace {

constexpr const char* STILL_ZONE = "interstitial";
constexpr const char* VIDEO_ZONE = "interstitial-video";

// Seconds of real time.
constexpr float FIRST_INTERSTITIAL_AD_EXTRA_INTERVAL = 0;
constexpr float SCENE_START_DELAY = 0.3f;
constexpr float LEVEL_END_DELAY = 0.7f;

} // namespace

AdTypes::InterstitialType InterstitialPacer::InterstitialAdBannerVideoOrder::GetNext() {
    // Moves the first kind to the back and returns it: {A, B} gives A and leaves {B, A}.
    std::ranges::rotate(types, types.begin() + 1);
    return types.back();
}

void InterstitialPacer::Begin() {
    const AdConfigBase& config = AdConfigBase::Instance();
    if (config.HasSeparateInterstitialZones())
        interstitialOrder = InterstitialAdBannerVideoOrder{config.GetInterstitialOrder()};
    if (!AdManager::AreInterstitialAdsEnabled()) return;
    owner.StartRoutine(interstitialAdZoneStates.UpdateAdZone(STILL_ZONE));
    if (config.HasSeparateInterstitialZones()) owner.StartRoutine(interstitialAdZoneStates.UpdateAdZone(VIDEO_ZONE));
}

bool InterstitialPacer::IsReady() const {
    return AdManager::AreInterstitialAdsEnabled() && interstitialAdZoneStates.IsAnyReady();
}

bool InterstitialPacer::ShouldShow() const {
    if (!AdManager::AreInterstitialAdsEnabled() || AdManager::IsNoAdsOwned() || AdManager::IsLessAggressiveAdsOn())
        return false;
    const AdConfigBase& config = AdConfigBase::Instance();
    // Before any reward, lastRewardedTime is the lowest double, so the difference is huge and the
    // silence does not apply.
    if (Time::Real() - lastRewardedTime <= config.GetRewardedAdInterstitialSilenceTime() || !IsReady()) return false;
    const float extra = sessionInterstitialAdCount == 0 ? FIRST_INTERSTITIAL_AD_EXTRA_INTERVAL : 0;
    return GameTime::RealTimeSinceStart() - interstitialTimerStart >= config.GetInterstitialAdInterval() + extra;
}

void InterstitialPacer::Request(InterstitialLocation location) {
    if (!(AdConfigBase::Instance().GetInterstitialLocations() & location)) return;
    owner.StartRoutine(Show(location == SCENE_START ? SCENE_START_DELAY : location == LEVEL_END ? LEVEL_END_DELAY : 0));
}

void InterstitialPacer::OnGameSceneStart() {
    // The first scene start only starts the interval; later ones may show an ad if a run has
    // started in between.
    if (interstitialTimerStart == TIMER_NOT_STARTED)
        interstitialTimerStart = GameTime::RealTimeSinceStart();
    else if (ShouldShow() && gameStarted)
        Request(SCENE_START);
    gameStarted = false;
}

void InterstitialPacer::OnLevelEnd() {
    if (ShouldShow() && gameStarted) Request(LEVEL_END);
}

void InterstitialPacer::OnRewardEarned() {
    lastRewardedTime = Time::Real();
}

Routine InterstitialPacer::Show(float delay) {
    if (delay > 0) co_await RealSeconds(delay);
    Analytics::SendInterstitialAdStart();
    ++sessionInterstitialAdCount;
    // Readiness may have changed during the delay. Leaving here keeps the old timer, so the next
    // hook can try again without a new interval.
    if (!IsReady()) co_return;
    const AdZones::ReadyAd ad = interstitialAdZoneStates.Take(GetPreferredInterstitialZone());
    CallAdProvider([&](auto& provider) { provider.ShowInterstitialAd(ad.zoneName, ad.handle); });
    // Also reached when the provider throws a std::exception, because CallAdProvider catches it.
    interstitialTimerStart = GameTime::RealTimeSinceStart();
}

// A kind has had its turn even if its zone turns out not to be ready.
const char* InterstitialPacer::GetPreferredInterstitialZone() {
    // GetNext advances the turn, so call this once per ad. Without separate zones the still zone
    // is used.
    return interstitialOrder && interstitialOrder->GetNext() == InterstitialType::VIDEO ? VIDEO_ZONE : STILL_ZONE;
}
