/*
 * Puts the game into a known run, or moves it between states, waiting each time until the game
 * scene shows without its overlay.
 */
#include "tests/support/run_test.h"

#include "game/progression/levels/chapter_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/game_state_manager.h"

namespace {

std::vector<std::string> OverQuietStory(std::vector<std::string> overlays) {
    // The quiet story goes first because later overlays lie over earlier ones, so a test's own
    // files win.
    overlays.insert(overlays.begin(), "quiet-story");
    return overlays;
}

} // namespace

RunTest::RunTest(std::vector<std::string> overlays, EngineOptions options)
    : GameTest(OverQuietStory(std::move(overlays)), std::move(options)) {}

void RunTest::GoTo(AppState state) {
    GameStateManager::Instance().Transition(state);
    AwaitGameScene();
}

void RunTest::StartRun(GameLevel level) {
    // A run in progress is left through the UI state before the next one starts. For a chapter,
    // the chapter number is set to the level beforehand.
    if (GameStateManager::Instance().GetGameState() == AppState::GAME) GoTo(AppState::UI);
    if (level.mode == GameMode::CHAPTER) ChapterManager::Instance().SetChapterNumber(level.level);
    GameManager::Instance().StartGame(level.mode, level.level, level.subLevel, false);
    AwaitGameScene();
}
