#pragma once

#include "tests/support/engine_test.h"
#include "tests/support/save_bytes.h"

// The real game on a fresh profile: both shipped scenes, run until the overlay has lifted from the game scene.
class GameTest : public EngineTest {
protected:
    // `overlays` are folders below tests/data that are laid over data/.
    explicit GameTest(const std::vector<std::string>& overlays = {}, EngineOptions options = {});

    // Runs frames until the game scene shows with no transition under way. Throws when that never comes.
    void AwaitGameScene();
    // Quits in good order and starts again on the same profile.
    void Relaunch();
    // Quits, puts these bytes in the place of a save file, with no backup behind them, and starts again.
    void LaunchWith(const std::string& file, const Bytes& bytes);
};
