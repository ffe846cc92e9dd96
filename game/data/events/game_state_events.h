// The life cycle of the application's states, raised without data by GameStateManager.
#pragma once

#include "framework/core/events/game_event.h"

namespace Events::GameState {

struct IntroInit : IGameEvent {};

// A run begins with these three, in this order.
struct GamePreInit : IGameEvent {};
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
