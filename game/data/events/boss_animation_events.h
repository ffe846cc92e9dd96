// Markers in the bosses' animations, relayed to their behaviours.
#pragma once

#include "framework/core/events/game_event.h"

namespace Events::Game {

// These events carry no data, so a listener tells one moment from another by the event's type
// alone, and can't see which boss raised it.
struct FireRockBossThrowStart : IGameEvent {};
struct FireRockBossThrowAction : IGameEvent {};
struct FireRockBossThrowEnd : IGameEvent {};
struct FireRockBossExplodeStart : IGameEvent {};
struct FireRockBossExplodeAction : IGameEvent {};
struct FireRockBossExplodeEnd : IGameEvent {};

// The wand has a start and an end; the three moves below mark just their start.
struct DragonFlyBossWandStart : IGameEvent {};
struct DragonFlyBossWand : IGameEvent {};
struct DragonFlyBossWandEnd : IGameEvent {};
struct DragonFlyBossFastMoveStart : IGameEvent {};
struct DragonFlyBossIdleStart : IGameEvent {};
struct DragonFlyBossWalkStart : IGameEvent {};

} // namespace Events::Game
