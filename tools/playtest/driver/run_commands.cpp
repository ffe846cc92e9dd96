// The commands and keys of a run: starting one, the hero's power, and how it is going.

#include "framework/core/lifecycle/scene_transition_manager.h"
#include "game/devtools/cheats/cheat_manager.h"
#include "game/devtools/debug_manager.h"
#include "game/enemies/enemy_controller.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/game_state_manager.h"
#include "game/run/flow/timescale_manager.h"
#include "game/run/flow/tutorial_in_game.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/story_manager.h"
#include "game/run/level/xp_manager.h"
#include "game/run/save/in_game_save_manager.h"
#include "tools/playtest/driver/playtest.h"
#include "tools/playtest/driver/script.h"

namespace {

constexpr double TRANSITION_TIMEOUT = 30; // seconds

// The order matters: the singleton is asked only once the application runs and the manager exists.
bool HasLoaded(const Playtest& playtest) {
    return playtest.IsRunning() && GameStateManager::Exists() && GameStateManager::Instance().HasBegun();
}

// Reads NONE until the game has loaded, so callers need no check of their own before they ask.
RunState StateOfRun(const Playtest& playtest) {
    return HasLoaded(playtest) ? GameManager::Instance().GetState() : RunState::NONE;
}

// An ended run no longer counts, even while its state is still ENDED.
bool IsInRun(const Playtest& playtest) {
    return StateOfRun(playtest) != RunState::NONE && StateOfRun(playtest) != RunState::ENDED;
}

// Lets the simulation run until the game has loaded and the overlay is gone. Commands that use the
// game's managers call it first, because a script may reach them while a scene is still loading.
void AwaitTransition(Playtest& playtest) {
    const auto hasSettled = [&] {
        return HasLoaded(playtest) && !SceneTransitionManager::Instance().IsOverlayShowing();
    };
    if (!playtest.RunUntil(hasSettled, TRANSITION_TIMEOUT)) throw CommandFailed("the game scene never showed");
}

GameLevel ReadLevel(const Arguments& arguments) {
    const auto mode = arguments.Enum<GameMode>(0);
    // Trials count their sub-levels from 1 and the other modes from 0: TRIAL 2 means {TRIAL, 2,
    // 1}, and CHAPTER 2 means {CHAPTER, 2, 0}.
    const int firstSubLevel = mode == GameMode::TRIAL ? 1 : 0;
    const GameLevel level{mode, arguments.Integer(1), arguments.Count() > 2 ? arguments.Integer(2) : firstSubLevel};
    // The mode and the level are looked up when the line runs, not when the script is parsed, but
    // a wrong one is still bad input.
    if (!SavedRun::Exists(level)) throw BadScript("no level " + arguments.Line());
    return level;
}

const Command CHEAT("cheat", "LINE ...", [](Playtest& playtest, const Arguments& arguments) {
    // This also fails after "launch player", which turns the option off.
    if (!playtest.options.development) throw CommandFailed("cheats need --dev");
    playtest.RequireRunning();
    AwaitTransition(playtest);
    if (!CheatManager::Instance().RunCheat(arguments.Line())) throw CommandFailed("no such cheat");
});

const Command START("start", "MODE INTEGER [INTEGER]", [](Playtest& playtest, const Arguments& arguments) {
    playtest.RequireForeground();
    AwaitTransition(playtest);
    // Read before anything is changed, so a wrong level leaves the current run as it was.
    const GameLevel level = ReadLevel(arguments);
    // By way of the menus, so that the end of the old run is put down to its own level.
    if (IsInRun(playtest)) {
        GameStateManager::Instance().Transition(AppState::UI);
        // The menus must have settled before the new run is started from them.
        AwaitTransition(playtest);
    }
    TutorialInGame::Instance().Skip();
    InGameSaveManager::Instance().ResetInGameSave(true);
    // Only chapters have a number to select; for the other modes the level goes to StartGame()
    // alone.
    if (level.mode == GameMode::CHAPTER) ChapterManager::Instance().SetChapterNumber(level.level);
    GameManager::Instance().StartGame(level.mode, level.level, level.subLevel, false);
    // Returns once the overlay is gone, so the next line of the script acts on the new run and not
    // on the transition.
    AwaitTransition(playtest);
});

const Command POWER("power", "INTEGER INTEGER", [](Playtest& playtest, const Arguments& arguments) {
    const int attack = arguments.Integer(0);
    const int health = arguments.Integer(1);
    if (attack < 0 || health <= 0) throw BadScript("the attack cannot be negative, and the health must be positive");
    // The two numbers are captured by value because the function outlives this command. A second
    // "power" replaces the first.
    playtest.afterLaunch = [=] { DebugManager::Instance().OverridePlayerPower(attack, health); };
    // A game that is already running gets the power at once; otherwise it is only stored.
    if (playtest.IsRunning()) playtest.afterLaunch();
});

// LOADING stands in for the game state as long as there is none to ask.
const StateKey APP("app", [](Playtest& playtest) -> StateValue {
    return HasLoaded(playtest) ? EnumName(GameStateManager::Instance().GetGameState()) : std::string("LOADING");
});
const StateKey RUN("run", [](Playtest& playtest) -> StateValue { return EnumName(StateOfRun(playtest)); });
const StateKey PAUSED("paused", [](Playtest& playtest) -> StateValue {
    return IsInRun(playtest) && TimescaleManager::Instance().IsPaused();
});
const StateKey BOSS("boss", [](Playtest& playtest) -> StateValue {
    return IsInRun(playtest) && StoryManager::Instance().IsBossActive();
});

// Reads 0 outside a run.
template <auto read>
StateValue InRun(Playtest& playtest) {
    // `read` is a lambda without captures given as a template argument, so each use yields a plain
    // function that fits StateKey::Reader. The cast brings integers and floats to the one number
    // type of StateValue. Once a run has ended these keys read 0 as well, so a script has to check
    // kills or coins before that.
    return IsInRun(playtest) ? double(read()) : 0.0;
}

const StateKey TIME("time", InRun<[] { return StoryManager::Instance().GetCurrentTime(); }>);
const StateKey RUN_LEVEL("runLevel", InRun<[] { return XpManager::Instance().GetXpLevel(); }>);
const StateKey HEALTH("health", InRun<[] { return PlayerController::Instance().Health(); }>);
const StateKey MAX_HEALTH("maxHealth", InRun<[] { return PlayerController::Instance().MaxHealth(); }>);
const StateKey KILLS("kills", InRun<[] { return GameManager::Instance().GetKill(); }>);
const StateKey RUN_COINS("runCoins", InRun<[] { return GameManager::Instance().GetCoin(); }>);
// Enemies that are still in the list but no longer alive are left out.
const StateKey ENEMIES(
    "enemies",
    InRun<[] { return std::ranges::count_if(LevelController::Instance().GetEnemyList(), &EnemyController::IsAlive); }>);
const StateKey X("x", InRun<[] { return PlayerController::Instance().Position().x; }>);
const StateKey Z("z", InRun<[] { return PlayerController::Instance().Position().z; }>);

} // namespace
