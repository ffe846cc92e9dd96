// The life cycle of the application's states, raised by GameStateManager, all but the first of a run without data.
#pragma once

#include "framework/core/events/game_event.h"
#include "game/data/run/game_level.h"

namespace Events::GameState {

struct IntroInit : IGameEvent {};

// A run begins with these three, in this order. The first tells the level that is played, and whether the run goes
// on from its saved snapshot.
struct GamePreInit : IGameEvent {
    GamePreInit(GameLevel level, bool resumed) : level(level), resumed(resumed) {}
    GameLevel level;
    bool resumed;
};
struct GameInit : IGameEvent {};
struct GamePostInit : IGameEvent {};
// Every frame of a run.
struct GameUpdate : IGameEvent {};
struct GameEnd : IGameEvent {};

// The menus begin with these two, in this order.
struct UiPreInit : IGameEvent {};
struct UiInit : IGameEvent {};
// Every frame of the menus.
struct UiUpdate : IGameEvent {};
struct UiEnd : IGameEvent {};

} // namespace Events::GameState
