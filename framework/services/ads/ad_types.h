// The vocabulary that the ad manager, its policy and its provider share.
#pragma once

#include <any>
#include <string>

// A loaded ad, which only the provider that made it understands.
using AdHandle = std::any;

struct AdTypes {
    enum class AdError { NO_INTERNET = 0, TRY_LATER = 1, WATCH_COMPLETELY = 2, CRITICAL = 3 };
    // Flags. SCENE_START is a start of the game scene that follows a run.
    enum InterstitialLocation { NONE = 0, SCENE_START = 1, LEVEL_END = 2, MANUAL = 4 };
    // BANNER is the still kind.
    enum class InterstitialType { BANNER = 0, VIDEO = 1 };
};
