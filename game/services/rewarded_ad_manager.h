// The game's way to a rewarded ad, for every placement: a revive, an energy refill, a crate. A player who has earned
// ad-free rewards gets the reward at once.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <functional>
#include <string>

class RewardedAdManager final : public Component, public Singleton<RewardedAdManager> {
public:
    using Callback = std::function<void()>;

    // `zoneName` is the placement, such as "revive".
    void ShowRewardedAd(const std::string& zoneName, Callback successCallback, Callback failureCallback = {});
    bool IsAdFreeRewards() const;
};
