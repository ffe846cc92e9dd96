/*
 * Keeps a stock of loaded ads, one state machine per zone. A zone goes from IDLE to LOADING when
 * its routine asks the provider for an ad, to READY when the ad arrives, and back to IDLE when the
 * load fails or Take hands the ad out. Neither of those two starts a load itself: the zone's
 * routine does at its next check, up to 5.5 s later.
 */
#include "framework/services/ads/ad_zones.h"

#include "framework/core/time/game_time.h"
#include "framework/core/utils/v_random.h"
#include "framework/services/ads/provider_call.h"

namespace {

// Seconds of real time.
constexpr float REWARDED_AD_LOAD_TRY_INTERVAL = 5.5f; // interstitials keep the same pace
constexpr float REWARDED_AD_LOAD_REQUEST_TIMEOUT = 20;
constexpr float INTERSTITIAL_AD_LOAD_REQUEST_TIMEOUT = 20;

} // namespace

Routine AdZones::UpdateAdZone(std::string zoneName) {
    // The entry has to exist before the first check, which looks it up with At, as do the
    // provider's callbacks.
    zones[zoneName] = AdZoneState();
    while (true) {
        UpdateAdZoneInternal(zoneName);
        co_await RealSeconds(REWARDED_AD_LOAD_TRY_INTERVAL);
    }
}

AdZones::ReadyAd AdZones::Take(std::string_view preferredZone) {
    const std::vector<std::string> ready = GetReadyZones();
    const auto preferred = std::ranges::find(ready, preferredZone);
    // Without a preferred zone that is ready, chance decides among the ready ones. The draw needs
    // at least one, so callers ask IsAnyReady first.
    const std::string zoneName = preferred != ready.end() ? *preferred : VRandom::Random(ready);
    AdZoneState& zone = zones.At(zoneName);
    // The state alone tells whether there is an ad to take. The old handle stays in the zone until
    // the next load replaces it.
    zone.state = AdZoneState::State::IDLE;
    return {zoneName, zone.loadedAdHandle};
}

void AdZones::UpdateAdZoneInternal(const std::string& zoneName) {
    using enum AdZoneState::State;
    const AdZoneState& zone = zones.At(zoneName);
    const float timeout =
        kind == Kind::REWARDED ? REWARDED_AD_LOAD_REQUEST_TIMEOUT : INTERSTITIAL_AD_LOAD_REQUEST_TIMEOUT;
    // Checks come 5.5 s apart, so a 20 s timeout is noticed at about the fourth check after the
    // load began, near 22 s.
    const bool timedOut = zone.state == LOADING && GameTime::RealTimeSinceStart() - zone.loadStartTime > timeout;
    if (zone.state == IDLE || timedOut) Load(zoneName);
}

void AdZones::Load(const std::string& zoneName) {
    using enum AdZoneState::State;
    // State and time are set before the provider is called, as it may answer within the call; set
    // later, LOADING would overwrite READY or IDLE.
    zones.At(zoneName).state = LOADING;
    zones.At(zoneName).loadStartTime = GameTime::RealTimeSinceStart();

    const auto onLoaded = [this](const std::string& name, AdHandle ad) {
        zones.At(name).state = READY;
        zones.At(name).loadedAdHandle = std::move(ad);
    };
    const auto onFailed = [this](const std::string& name, AdTypes::AdError) { zones.At(name).state = IDLE; };
    if (kind == Kind::REWARDED)
        CallAdProvider([&](auto& provider) { provider.LoadRewardedAd(zoneName, onLoaded, onFailed); },
                       "loading rewarded ad");
    else
        CallAdProvider([&](auto& provider) { provider.LoadInterstitialAd(zoneName, onLoaded, onFailed); },
                       "loading interstitial ad");
}

std::vector<std::string> AdZones::GetReadyZones() const {
    std::vector<std::string> ready;
    for (const auto& [name, zone] : zones)
        if (zone.state == AdZoneState::State::READY) ready.push_back(name);
    return ready;
}
