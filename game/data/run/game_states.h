// Where the application is, and how far the current run has come.
#pragma once

#include "engine/core/enum.h"

// GameStateManager::State
NAMED_ENUM(AppState, INTRO = 0, GAME = 1, UI = 2);

// GameManager::State
NAMED_ENUM(RunState, NONE = 0, LOADING = 1, READY_TO_PLAY = 2, PLAYING = 3, PAUSED = 4, WON = 5, FAILED = 6, ENDED = 7);
