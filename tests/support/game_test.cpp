/*
 * Holds a test back until the game scene is usable, after the first launch and after each restart.
 */
#include "tests/support/game_test.h"

#include "framework/core/lifecycle/scene_transition_manager.h"

namespace {
constexpr double TRANSITION_TIMEOUT = 20; // seconds
}

GameTest::GameTest(const std::vector<std::string>& overlays, EngineOptions options)
    : EngineTest(std::move(options), overlays) {
    AwaitGameScene();
}

void GameTest::AwaitGameScene() {
    // The scene's name alone is not enough, because the overlay may still cover it.
    const auto isShowing = [] {
        return Scene::Current().Name() == "GameScene" && !SceneTransitionManager::Instance().IsOverlayShowing();
    };
    if (!RunUntil(isShowing, TRANSITION_TIMEOUT))
        throw std::runtime_error("The game scene never showed: " + testing::PrintToString(TakeErrors()));
}

void GameTest::Relaunch() {
    Quit();
    Launch();
    AwaitGameScene();
}

void GameTest::LaunchWith(const std::string& file, const Bytes& bytes) {
    Quit();
    // Written only after Quit, so that nothing saved on the way out can replace these bytes. The
    // backup is the same name with a 1 appended, and goes too.
    host.disk.Write("Saves/" + file, bytes);
    host.disk.Remove("Saves/" + file + "1");
    Launch();
    AwaitGameScene();
}
