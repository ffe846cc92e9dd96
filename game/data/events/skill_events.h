// The hero's weapons and boosters growing in a run.
#pragma once

#include "framework/core/events/game_event.h"
#include "game/data/skills/skill_types.h"

namespace Events::Game {

struct WeaponUpgraded : IGameEvent {
    WeaponUpgraded(WeaponType type, int level) : type(type), level(level) {}
    WeaponType type;
    int level; // the new level
};

struct BoosterUpgraded : IGameEvent {
    BoosterUpgraded(BoosterType type, int level) : type(type), level(level) {}
    BoosterType type;
    int level; // the new level
};

// Follows either of the two above.
struct SkillUpgraded : IGameEvent {};
// The level-up choice has been made.
struct UpgradeSelected : IGameEvent {};

} // namespace Events::Game
