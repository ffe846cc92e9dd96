// One feature that the menus open with the player's progress. It is also what the unlock pop-up is shown with.
#pragma once

#include "engine/core/math.h"

#include <functional>
#include <string>

class Image;

struct UnlockData {
    std::string title; // its name, under which the save file knows it
    std::function<bool()> condition;
    std::function<Image*()> targetGetter;    // the picture on the feature's button
    std::function<Vec2()> uiPositionGetter;  // that picture's place in the world
    std::function<Vec2()> uiSizeDeltaGetter; // and its size, in canvas units
};

// The names of the features that have no manager to name them.
namespace Unlockable {
inline constexpr const char* SHOP = "Shop";
inline constexpr const char* DAILY_SHOP = "Daily Shop";
inline constexpr const char* LIFTOFF_EVENT = "Liftoff Event";
inline constexpr const char* MONTHLY_CHIP = "Monthly Chip";
inline constexpr const char* TREASURE_VAULT = "Treasure Vault";
inline constexpr const char* MISSIONS = "Missions";
} // namespace Unlockable
