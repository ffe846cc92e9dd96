/*
 * Runs ads from start-up to reward. Init restores the no-ads state and starts a routine that
 * retries the provider until it is ready; only then does FinishInit add the rewarded zones, start
 * the pacers and listen to the game's events. A rewarded request stores its callbacks, waits for a
 * loaded ad if need be, takes it from the zones and hands it to the provider, whose answer leads
 * back to the stored callbacks. The no-ads flag is shared with the banner pacer, which asks for it
 * before loading a banner and again when the load is over.
 */
#include "framework/services/ads/ad_manager.h"

#include "engine/app/time.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/save/save_file.h"
#include "framework/core/settings/app.h"
#include "framework/core/time/game_time.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/core/utils/os.h"
#include "framework/services/ads/ad_config_base.h"
#include "framework/services/ads/provider_call.h"
#include "framework/services/analytics/analytics.h"
#include "framework/services/funnels/journey.h"
#include "framework/services/funnels/query.h"
#include "framework/services/remote_config/remote_config_manager.h"

namespace {

constexpr SaveFile NO_ADS_FILE{AdManager::SAVE_FILE_NAME, 0}; // whether the offer has been taken
constexpr int REWARDED_ZONE_COUNT = 3;
constexpr int INIT_MAX_RETRY_INTERVAL_FACTOR = 32;

// Seconds of real time.
constexpr float INIT_RETRY_INTERVAL_BASE = 2.8125f;
// 2.8125 * 32 = 90 s, reached after five doublings.
constexpr float INIT_MAX_RETRY_INTERVAL = INIT_RETRY_INTERVAL_BASE * INIT_MAX_RETRY_INTERVAL_FACTOR;
constexpr double INIT_TIMEOUT = 30;
constexpr float REWARDED_AD_LOAD_USER_TIMEOUT = 3;

// OnAdError looks its text up here. CRITICAL has no entry, so it shows no message.
constexpr struct {
    AdTypes::AdError error;
    const char* key;
    const char* fallback;
} ERROR_MESSAGES[] = {
    {AdTypes::AdError::NO_INTERNET, "message.no-internet", "No Internet connection"},
    {AdTypes::AdError::TRY_LATER, "message.try-again", "Please try again later"},
    {AdTypes::AdError::WATCH_COMPLETELY, "message.watch-completely", "Please watch the ad completely"},
};

// A callback may make the next request, which replaces it.
void CallCopy(AdManager::Callback callback) {
    // An empty callback is normal: ShowRewardedAd leaves the failure callback empty unless the
    // game passes one.
    if (callback) callback();
}

} // namespace

REGISTER_COMPONENT(AdManager);

bool AdManager::AreAdsEnabled() {
    return App::AreAdsEnabled();
}

bool AdManager::AreBannerAdsEnabled() {
    return App::AreBannerAdsEnabled();
}

bool AdManager::AreInterstitialAdsEnabled() {
    return App::AreInterstitialAdsEnabled();
}

bool AdManager::IsLessAggressiveAdsOn() {
    return !AdConfigBase::Instance().IsAggressive();
}

// True from the start under an aggressive policy. Otherwise it turns true once the real time since
// the start exceeds the delay, 180 s by default.
bool AdManager::IsLessAggressiveAdsDelayOver() {
    return !IsLessAggressiveAdsOn() ||
           GameTime::RealTimeSinceStart() > AdConfigBase::Instance().GetNonAggressiveDelay();
}

// The zones are empty until FinishInit has added them, so this is false while the provider is
// still coming up. Where the policy lets the user wait, it can be true with no ad loaded, and
// RunRewardedRequest then does the waiting.
bool AdManager::IsRewardedAdReady() {
    const AdZones& zones = Instance().rewardedAdZoneStates;
    if (!AreAdsEnabled() || zones.IsEmpty()) return false;
    return AdConfigBase::Instance().IsUserWaitingForRewardedAdOk() || zones.IsAnyReady();
}

void AdManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &AdManager::Init);
}

void AdManager::Init() {
    NO_ADS_FILE.LoadWhole([this] { Load(); });
    // Added before the provider is up, so that a purchase made while its start is still being
    // retried takes effect at once.
    EventManager::AddListener<Events::Monetization::NoAdsPurchased>(this, &AdManager::OnNoAdsPurchased);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &AdManager::Load);
    StartRoutine(InitInternal());
}

// The file is only written once the offer is taken, so no cloud copy can take that back.
void AdManager::Load() {
    bool owned = true;
    // When nothing could be loaded, noAdsOwned keeps the value that it has.
    if (!NO_ADS_FILE.Load(owned, DescribeOneField)) return;
    noAdsOwned = owned;
    if (noAdsOwned) banner.HideBannerAd();
}

void AdManager::OnNoAdsPurchased() {
    // Set before the banner is hidden. A banner still loading is not visible yet, so HideBannerAd
    // skips it, and the pacer removes it at the end of the load because it finds this flag set.
    noAdsOwned = true;
    NO_ADS_FILE.Save(noAdsOwned, DescribeOneField);
    banner.HideBannerAd();
}

// Retries without a limit on attempts. The waits are 2.8125, 5.625, 11.25, 22.5 and 45 s, then 90
// s from there on.
Routine AdManager::InitInternal() {
    float retryInterval = INIT_RETRY_INTERVAL_BASE;
    while (!adProviderReady) {
        co_await AttemptInit();
        if (adProviderReady) break;
        // A success that comes after the timeout still sets adProviderReady, and the loop sees it
        // when this wait ends, without another attempt.
        co_await RealSeconds(retryInterval);
        retryInterval = std::min(2 * retryInterval, INIT_MAX_RETRY_INTERVAL);
    }
    FinishInit();
}

Routine AdManager::AttemptInit() {
    const auto onSuccess = [this] { OnAdProviderInitSuccess(); };
    const auto onFailure = [this](const std::string& error) { OnAdProviderInitFailure(error); };
    // Has to be set before the call, as the provider may answer within it. Set afterwards, it
    // would overwrite that answer, and the routine would wait out the whole timeout.
    adProviderLoading = true;
    CallAdProvider([&](auto& provider) { provider.Init(onSuccess, onFailure); }, "initializing ad provider");

    // Time in the background, where no answer can come, does not count.
    const double start = Time::UnscaledNow();
    while (adProviderLoading && Time::UnscaledNow() - start < INIT_TIMEOUT) co_await NextFrame();
    // Both callbacks clear the flag, so finding it still set means that neither has come.
    if (std::exchange(adProviderLoading, false)) Log::Error("Ads init timed out");
}

void AdManager::OnAdProviderInitSuccess() {
    adProviderReady = true;
    adProviderLoading = false;
}

void AdManager::OnAdProviderInitFailure(const std::string& error) {
    adProviderReady = adProviderLoading = false;
    Log::Error("Error initializing ad provider: " + error);
}

// Reached once, when the provider is ready. The listeners are added this late so that they cannot
// make a pacer ask for an ad before that.
void AdManager::FinishInit() {
    Log::Info("Ads initialized.");
    AddDefaultZones();
    banner.Begin();

    EventManager::AddListener<Events::Core::Init>(this, &AdManager::OnGameSceneStart);
    EventManager::AddListener<Events::Progression::Start>(this, [this] { interstitials.OnGameStart(); });
    EventManager::AddListener<Events::Progression::Win>(this, [this] { interstitials.OnLevelEnd(); });
    EventManager::AddListener<Events::Progression::Fail>(this, [this] { interstitials.OnLevelEnd(); });
    EventManager::AddListener<Events::Analytics::RemoteConfigReceived>(this, OnRemoteConfigReceived);
}

// Starts one endless loading routine for each of rewarded-1 to rewarded-3, so up to three ads can
// be in stock. With ads disabled there are no such zones, and a rewarded request fails after its
// wait.
void AdManager::AddDefaultZones() {
    interstitials.Begin();
    if (!AreAdsEnabled()) return;
    for (int number = 1; number <= REWARDED_ZONE_COUNT; ++number)
        StartRoutine(rewardedAdZoneStates.UpdateAdZone(Format("rewarded-{0}", number)));
}

void AdManager::OnGameSceneStart() {
    interstitials.OnGameSceneStart();
    banner.UpdateBannerAdVisibility();
}

// Quits only on the exact text "unlimited"; an unset value is read as "0".
void AdManager::OnRemoteConfigReceived() {
    if (RemoteConfigManager::GetString("ad_max", "0") == "unlimited" && AdConfigBase::Instance().IsKillSwitchEnabled())
        OS::QuitApp();
}

// The start is reported at the request, before it is known whether an ad will be there. The
// callbacks are kept in the manager because the provider may answer long after this call has
// returned.
void AdManager::ShowRewardedAd(const std::string& zoneName, Callback successCallback, Callback failureCallback) {
    Analytics::SendRewardedAdStart(Query::ProcessEventName(zoneName));
    Journey::Send("RewardedAd_001");
    AdManager& self = Instance();
    self.rewardedAdSuccessCallback = std::move(successCallback);
    self.rewardedAdFailureCallback = std::move(failureCallback);
    self.StartRoutine(self.RunRewardedRequest(zoneName));
}

// Takes the name by value, since the routine lives on after the caller's string may be gone.
Routine AdManager::RunRewardedRequest(std::string zoneName) {
    if (!rewardedAdZoneStates.IsAnyReady()) {
        UiManagerBase::Main().Invoke("OnAdRequested");
        const float start = GameTime::RealTimeSinceStart();
        while (!rewardedAdZoneStates.IsAnyReady() &&
               GameTime::RealTimeSinceStart() - start < REWARDED_AD_LOAD_USER_TIMEOUT)
            co_await EndOfFrame();
        // Asks the zones again instead of the clock, so an ad that arrives in the last frame of
        // the wait is still shown.
        const bool timedOut = !rewardedAdZoneStates.IsAnyReady();
        if (timedOut) OnAdError(AdError::TRY_LATER);
        UiManagerBase::Main().Invoke("OnAdRequestOver");
        // The failure callback runs last. It may make a new request, whose OnAdRequested could
        // otherwise be followed by the OnAdRequestOver of this one.
        if (timedOut) co_return OnAdRewardFail();
    }
    PresentRewardedAd(zoneName);
    co_await NextFrame();
    EventManager::Call<Events::Monetization::RewardedAdStarted>();
}

// Needs a ready ad, as Take throws without one. RunRewardedRequest makes sure of that and does not
// suspend between its check and this call. Taking the ad empties its zone, which its own routine
// then fills again.
void AdManager::PresentRewardedAd(const std::string& zoneName) {
    const AdProviderInterfaceBase::RewardCallbacks callbacks{
        .rewardCallback = [this](const std::string& placement) { OnAdRewardSuccessful(placement); },
        .failureCallback = [this](const std::string&) { OnAdRewardFail(); },
        .incompleteCallback = [this](const std::string&) { OnAdRewardIncomplete(); },
    };
    const AdZones::ReadyAd ad = rewardedAdZoneStates.Take();
    CallAdProvider([&](auto& provider) { provider.ShowRewardedAd(zoneName, ad.zoneName, callbacks, ad.handle); });
}

void AdManager::OnAdRewardSuccessful(const std::string& zoneName) {
    Analytics::SendRewardedAdFinish(Query::ProcessEventName(zoneName));
    // The pacer hears of the reward before the game does, so it already knows if the callback asks
    // about an interstitial.
    interstitials.OnRewardEarned();
    CallCopy(rewardedAdSuccessCallback);
}

void AdManager::OnAdRewardFail() const {
    CallCopy(rewardedAdFailureCallback);
}

// For the game this is a failure like any other; the user is also told why there was no reward.
void AdManager::OnAdRewardIncomplete() const {
    OnAdRewardFail();
    OnAdError(AdError::WATCH_COMPLETELY);
}

void AdManager::OnAdError(AdError error) {
    for (const auto& message : ERROR_MESSAGES) {
        if (message.error != error) continue;
        UiManagerBase::Main().Invoke("ShowMessage", LocalizationUtils::GetLocalizedString(
                                                        "Velmora.Framework.Core", message.key, message.fallback));
    }
}
