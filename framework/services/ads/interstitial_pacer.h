// The part of AdManager that decides when an interstitial appears: after a run, if the pacing rule allows it.
#pragma once

#include "framework/services/ads/ad_zones.h"

#include <limits>
#include <optional>

class Component;

class InterstitialPacer final : AdTypes {
public:
    // The owner runs the routines.
    explicit InterstitialPacer(Component& owner) : owner(owner) {}

    // Once the provider is ready.
    void Begin();

    bool IsReady() const;
    bool ShouldShow() const;
    // Does nothing at a location that the policy leaves out.
    void Request(InterstitialLocation location);

    void OnGameSceneStart();
    void OnGameStart() { gameStarted = true; }
    void OnLevelEnd();
    // A reward keeps interstitials away for a while.
    void OnRewardEarned();

private:
    // The kinds of interstitial, which take turns.
    struct InterstitialAdBannerVideoOrder {
        std::vector<InterstitialType> types; // the next first; never empty

        InterstitialType GetNext();
    };

    static constexpr float TIMER_NOT_STARTED = -1;

    Routine Show(float delay);
    const char* GetPreferredInterstitialZone();

    Component& owner;
    AdZones interstitialAdZoneStates{AdZones::Kind::INTERSTITIAL};
    std::optional<InterstitialAdBannerVideoOrder> interstitialOrder; // only with separate zones
    float interstitialTimerStart = TIMER_NOT_STARTED;                // on GameTime::RealTimeSinceStart
    double lastRewardedTime = std::numeric_limits<double>::lowest(); // on Time::Real
    int sessionInterstitialAdCount = 0;                              // attempts
    bool gameStarted = false;                                        // a run has started since the last scene start
};
