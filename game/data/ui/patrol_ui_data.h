// What the idle earnings screens show, built by PatrolManager.
#pragma once

#include "engine/core/date_time.h"
#include "game/data/items/item.h"

#include <functional>

// Feeds the idle earnings screen with the rewards, the rates and the claim, while
// PatrolQuickEarningUiData feeds the quick earning with its two ways to pay, an ad or energy.
struct PatrolUiData {
    ItemList rewards;
    TimeSpan maxTime;
    DateTime startTime;
    int coinPerHour = 0;
    int xpPerHour = 0;
    bool claimLocked = false;
    DateTime claimTime;
    std::function<void()> claimPressed;
};

struct PatrolQuickEarningUiData {
    ItemList rewards;
    bool canUseAd = false;
    int remainingAdAttempts = 0;
    int maxAdAttempts = 0;
    std::function<void()> adPressed;
    // Separate from isEnergySufficient, so a screen can tell a way that is closed from a want of
    // energy.
    bool canUseEnergy = false;
    int remainingEnergyAttempts = 0;
    int maxEnergyAttempts = 0;
    int requiredEnergy = 0;
    bool isEnergySufficient = false;
    std::function<void()> energyPressed;
};
