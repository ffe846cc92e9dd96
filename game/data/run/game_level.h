// Which level a run plays: the mode, and the level's number within it.
#pragma once

#include "engine/core/enum.h"

#include <compare>

NAMED_ENUM(GameMode, CHAPTER = 0, TRIAL = 1, GOLD_PLANET = 2);

struct GameLevel {
    GameMode mode = GameMode::CHAPTER;
    int level = 0;
    int subLevel = 0; // a trial's difficulty; 0 in the other modes

    auto operator<=>(const GameLevel&) const = default;
};
