// The texts that stand for numbers in the game's analytics events. They are padded so that they sort, and capped or
// rounded so that there are few of them; a capped one ends in "!".
#pragma once

#include "game/data/run/game_level.h"

#include <string>

namespace EventIds {

// A level's time is reported in steps of so many seconds.
inline constexpr int LEVEL_STATUS_PERIOD = 30;

// "Try_004".
std::string Try(int tries);
// "Chapter_003", "Trial_012_2", "GoldPlanet_0".
std::string Level(GameLevel level);
// "Power_00050", for 50 to 59.
std::string Power(int power);
// "02_30", for the fifth step.
std::string LevelTime(int step);
// "Difficulty_1.2".
std::string Difficulty(float difficulty);

} // namespace EventIds
