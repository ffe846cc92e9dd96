/*
 * Tests how the application moves between intro, menus and runs, and what has to follow those
 * moves: events, energy, coins, records, time scale, performance tier and music. The first-launch
 * test begins at the intro, while the Flow tests begin inside a run. They restart, relaunch or
 * change state, let time pass and read the managers, so a value that should survive or be reset is
 * checked across the change.
 */
#include "engine/app/time.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/settings/preferences.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/run_events.h"
#include "game/data/stats/stat_manager.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/game_state_manager.h"
#include "game/run/flow/timescale_manager.h"
#include "game/run/flow/tutorial_in_game.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/story_manager.h"
#include "game/run/presentation/performance_manager.h"
#include "tests/support/run_test.h"

using testing::ElementsAre;

namespace {

AppState CurrentState() {
    return GameStateManager::Instance().GetGameState();
}

using FirstLaunches = GameTest;

TEST_F(FirstLaunches, GoFromTheIntroToTheTutorialUntilItsFirstStepIsDone) {
    EXPECT_EQ(CurrentState(), AppState::INTRO);
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance().IsPlaying(); }, 60)) << "The intro ends by itself.";
    EXPECT_EQ(GameManager::Instance().GetLevel(), GameLevel{.level = 1});

    Relaunch();
    RunFor(1);
    EXPECT_EQ(CurrentState(), AppState::GAME);
    // The tutorial holds time still until the player taps; that tap completes the first step.
    // Relaunching before it leads back into the run, relaunching after it leads to the menus.
    EXPECT_EQ(Time::Scale(), 0);
    Tap({288, 400});
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(TutorialInGame::Instance().GetState(), TutorialState::COLLECT_GEMS);

    Relaunch();
    EXPECT_EQ(CurrentState(), AppState::UI);
}

class Flow : public RunTest {
protected:
    // Adds one listener for each event type given. They write into this fixture, so Record has to
    // come before the change of state that is to be observed.
    template <class... Heard>
    void Record() {
        (EventManager::AddListener<Heard>(&GameManager::Instance(),
                                          [this] {
                                              // The name is qualified with dots, and only the part
                                              // after the last one is kept. Without a dot, rfind
                                              // gives npos, and adding 1 wraps to 0, which keeps
                                              // the whole name.
                                              const std::string name = TypeName<Heard>();
                                              // Update events come again and again, and this
                                              // leaves one entry for a row of them.
                                              if (events.empty() || !name.ends_with(events.back()))
                                                  events.push_back(name.substr(name.rfind('.') + 1));
                                          }),
         ...);
    }

    float VolumeOf(const std::string& music) const { return host.audio.PlaysOf(music).settings.gain; }

    std::vector<std::string> events; // without repeats in a row
};

TEST_F(Flow, StatesRaiseTheirEventsInOrder) {
    using namespace Events::GameState;
    Record<GamePreInit, GameInit, GamePostInit, Events::Progression::Start, GameUpdate, GameEnd, UiPreInit, UiInit,
           UiUpdate, UiEnd>();
    // Starting anew from a run in play ends that run, passes through the menus and begins the
    // next, which brings up the whole cycle once.
    StartRun();
    EXPECT_THAT(events, ElementsAre("GameEnd", "UiPreInit", "UiInit", "UiUpdate", "UiEnd", "GamePreInit", "GameInit",
                                    "GamePostInit", "Start", "GameUpdate"));
}

TEST_F(Flow, ANewRunCostsEnergyAndIsRefusedWithoutIt) {
    GameManager& game = GameManager::Instance();
    UserManager& user = UserManager::Instance();
    GoTo(AppState::UI);
    // Leaves exactly the price of one run, so the first start brings the energy to 0 and the
    // second has to be refused.
    user.ConsumeEnergy(user.GetEnergy() - game.GetLevelRequiredEnergy());
    game.StartGame(GameMode::CHAPTER, 1, 0, true);
    AwaitGameScene();
    EXPECT_TRUE(game.IsPlaying());
    EXPECT_EQ(user.GetEnergy(), 0);

    GoTo(AppState::UI);
    game.StartGame(GameMode::CHAPTER, 1, 0, true);
    RunFor(2);
    EXPECT_EQ(CurrentState(), AppState::UI);
    EXPECT_THAT(TakeErrors(), ElementsAre("Insufficient energy for starting the game."));
}

TEST_F(Flow, FractionsOfCoinsAddUp) {
    // With 50 percent more, each coin is worth 1.5. The first shows as 1 and the second makes 3;
    // dropping the fraction each time would give 2.
    StatManager::Get(GameParameter::COIN, ModifierType::BOOSTER)->Set(ParameterType::FACTOR, 50);
    for (const int total : {1, 3}) {
        GameManager::Instance().AddCoin(1);
        EXPECT_EQ(GameManager::Instance().GetCoin(), total);
    }
}

TEST_F(Flow, OnlyALongerRunIsARecord) {
    // Equalling the record at 20 s does not count as a new one, but 21 s does. The new run at the
    // end of each round is needed because the hero has just died.
    for (const auto& [second, isRecord] : {std::pair(20, true), std::pair(20, false), std::pair(21, true)}) {
        StoryManager::Instance().CheatTime(second);
        PlayerController::Instance().CheatDeath();
        const GameDefeatUiData result = GameManager::Instance().GetGameDefeatUiData();
        EXPECT_EQ(result.isRecord, isRecord);
        EXPECT_EQ(result.recordSurvivedSeconds, second);
        StartRun();
    }
}

TEST_F(Flow, TheLatestRequestOwnsTheTimeScale) {
    TimescaleManager& timescale = TimescaleManager::Instance();
    timescale.SetGameplayTimescale(100);
    timescale.Pause();
    timescale.Resume();
    RunFor(0.1);
    // A tenth of a second after Resume the scale is still on its way up, hence a value near 12.8
    // with a wide tolerance.
    EXPECT_NEAR(Time::Scale(), 32 * 0.4, 2.5);
    // Pausing during the climb must win: a second later the scale is 0 and the unfinished climb
    // has not raised it.
    timescale.Pause();
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 0);
    StartRun();
    // The requested 100 outlives the restart but is held to the maximum, whereas the pause does
    // not outlive it.
    EXPECT_EQ(Time::Scale(), TimescaleManager::MAX_TIMESCALE);
    EXPECT_FALSE(timescale.IsPaused());
}

TEST_F(Flow, DeveloperControlsDoNothingForAPlayer) {
    // Set before the relaunch, so that the game starts up as a player's copy would.
    options.development = false;
    Relaunch();
    StartRun();
    Press(Key::SLASH);
    Press(PadButton::NORTH);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(UiManager::Instance().IsSkillPanelShowing());
}

TEST_F(Flow, ASlowDeviceDropsATierUntilTheNextRestart) {
    // Adds two frame times to the host clock before each frame, which makes the device look slow.
    beforeFrame = [this] { host.clock.Advance(2 * FRAME_TIME); };
    Step(140);
    EXPECT_EQ(PerformanceManager::Instance().GetPerformanceTier(), PerformanceManager::SLOW);
    EXPECT_EQ(Time::FrameCap(), 30);
    GoTo(AppState::UI);
    // The tier recovers on leaving the run, although the frames are still being slowed.
    EXPECT_EQ(PerformanceManager::Instance().GetPerformanceTier(), PerformanceManager::FAST);
    EXPECT_GE(Time::FrameCap(), 60);
}

TEST_F(Flow, MusicSurvivesAnAbandonedSwitchAndFollowsTheSoundPreference) {
    EventManager::Call<Events::Game::BossAppeared>();
    RunFor(1);
    const float volume = VolumeOf("boss-music");
    EXPECT_GT(volume, 0);

    EventManager::Call<Events::Game::BossDefeated>();
    RunFor(0.5);
    EXPECT_EQ(VolumeOf("boss-music"), 0);
    // Calls the boss music back after the switch away from it has silenced it.
    EventManager::Call<Events::Game::BossAppeared>();
    RunFor(2);
    EXPECT_EQ(VolumeOf("boss-music"), volume);
    // A count of one shows that the track was turned up again and not started a second time.
    EXPECT_EQ(host.audio.PlaysOf("boss-music").count, 1);

    Preferences::SetSound(false);
    // One frame is enough; the preference does not wait for a fade.
    Step();
    EXPECT_EQ(VolumeOf("boss-music"), 0);
}

} // namespace
