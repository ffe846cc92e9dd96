#pragma once

#include "game/data/run/game_level.h"
#include "game/data/run/game_states.h"
#include "tests/support/game_test.h"

// The real game, inside a run in which nothing spawns and no gem lies about (tests/data/quiet-story). Every difficulty
// multiplier is 1, and the tutorial is over. Every launch goes straight into a run, resuming the saved one if any.
class RunTest : public GameTest {
protected:
    // `overlays` are laid over the quiet story.
    explicit RunTest(std::vector<std::string> overlays = {}, EngineOptions options = {});

    // Changes the application's state, and runs frames until the overlay has lifted.
    void GoTo(AppState state);
    // Leaves the run, if there is one, and starts a new one for free.
    void StartRun(GameLevel level = {.level = 1});
};
