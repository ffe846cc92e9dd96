/*
 * Drives a run along a short scripted timeline and checks when enemies and bosses appear, when the
 * story clock stands still, how a run is won, left or resumed, and how strong the enemies are at a
 * given moment. The fixture waits on the story clock or the boss state instead of counting frames,
 * because a living boss holds the clock. All run state sits in singletons that are looked up at
 * each use, so a test can relaunch and go on asking. The closing tests need no run and feed plain
 * numbers to the difficulty formulas.
 */
#include "framework/core/events/event_manager.h"
#include "framework/core/save/game_save.h"
#include "game/data/events/mission_events.h"
#include "game/menus/shell/ui_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/timescale_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/difficulty_manager.h"
#include "game/run/level/difficulty_math.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/story_manager.h"
#include "game/run/save/in_game_save_manager.h"
#include "game/run/screens/hud/warning_group.h"
#include "game/run/screens/results/defeat_menu.h"
#include "game/run/screens/results/victory_menu.h"
#include "tests/support/run_test.h"

namespace {

// Slimes at 1, 2 and 3 s, far away; a boss at 7 s; a slime at 8 s; the final boss at 10 s.
class Timeline : public RunTest {
protected:
    Timeline() : RunTest({"timeline"}) { PlayerController::Instance().CheatIHealth(); }

    static StoryManager& Story() { return StoryManager::Instance(); }
    static DifficultyManager& Difficulty() { return DifficultyManager::Instance(); }
    static size_t EnemyCount() { return LevelController::Instance().GetEnemyList().size(); }

    // Stops at the first check that finds the clock at or past the target. A target beyond 7 s is
    // reached only after the first boss is dead, since the clock waits for it.
    void RunTo(float second) {
        ASSERT_TRUE(RunUntil([=] { return Story().GetCurrentTime() >= second; }, 30));
    }
    void AwaitBoss() {
        ASSERT_TRUE(RunUntil([] { return Story().IsBossActive(); }, 30));
    }
    void KillBoss() {
        // The kill is repeated at each check until the boss state ends, so it need not take effect
        // at once.
        const auto isDead = [] {
            LevelController::Instance().CheatKillAllEnemies();
            return !Story().IsBossActive();
        };
        ASSERT_TRUE(RunUntil(isDead, 30));
    }
};

TEST_F(Timeline, EachTickFiresOnceEvenWhenAPauseSitsOnIt) {
    TimescaleManager::Instance().Pause();
    Step(2);
    // The jump lands exactly on the first slime's tick while the run is paused. One enemy at 1.9 s
    // then shows that the tick was neither lost nor repeated during the 20 paused steps.
    Story().CheatTime(1);
    Step(20);
    TimescaleManager::Instance().Resume();
    RunTo(1.9f);
    EXPECT_EQ(EnemyCount(), 1);
    RunTo(6);
    EXPECT_EQ(EnemyCount(), 3);
}

TEST_F(Timeline, BossesAreAnnouncedStopTheClockAndTheLastWinsTheRun) {
    RunTo(1.5f);
    EXPECT_FALSE(UiManager::Instance().IsActive<WarningGroup>());
    RunTo(2.5f);
    EXPECT_TRUE(UiManager::Instance().IsActive<WarningGroup>());

    AwaitBoss();
    // Three more seconds with the boss alive must leave the clock at 7. The three kills are the
    // slimes, which the test itself never killed.
    RunFor(3);
    EXPECT_NEAR(Story().GetCurrentTime(), 7, 0.05);
    EXPECT_EQ(GameManager::Instance().GetKill(), 3) << "The boss clears the arena.";
    EXPECT_EQ(Story().GetCurrentBossesKilledCount(), 0);
    EXPECT_EQ(host.audio.PlaysOf("boss-music").count, 1);
    KillBoss();
    EXPECT_EQ(Story().GetCurrentBossesKilledCount(), 1);
    EXPECT_TRUE(GameManager::Instance().IsPlaying());

    AwaitBoss();
    KillBoss();
    EXPECT_EQ(GameManager::Instance().GetState(), RunState::WON);
    EXPECT_EQ(Story().GetCurrentBossesKilledCount(), 2);
    EXPECT_FALSE(InGameSaveManager::Instance().IsValid());
}

TEST_F(Timeline, AHeroWhoFallsWhileTheFinalBossDiesHasOnlyWon) {
    Story().CheatTime(10);
    AwaitBoss();
    RunFor(3);
    // The hero falls first, so the victory has to override a death already reported. The four
    // seconds afterwards give either menu time to open.
    PlayerController::Instance().CheatDeath();
    Story().BossKilled();
    RunFor(4);
    EXPECT_EQ(GameManager::Instance().GetState(), RunState::WON);
    EXPECT_TRUE(UiManager::Instance().IsActive<VictoryMenu>());
    EXPECT_FALSE(UiManager::Instance().IsActive<DefeatMenu>());
}

TEST_F(Timeline, LeavingStopsTheClockEmptiesTheArenaAndReportsTheKills) {
    std::map<MissionType, int> reports;
    // The address of the map is the listener's key. It is removed before the test ends because the
    // handler writes to this local map.
    EventManager::AddListener<Events::Game::MissionTaskDone>(
        &reports, [&](const auto& task) { reports[task.type] += task.value; });
    RunTo(2.5f);
    // Two slimes are alive at 2.5 s. The report must say 4 and not 6, so enemies cleared away on
    // leaving are no kills.
    GameManager::Instance().AddKill(4);
    GoTo(AppState::UI);
    const float time = Story().GetCurrentTime();
    RunFor(6);
    EXPECT_EQ(Story().GetCurrentTime(), time);
    EXPECT_EQ(LevelController::Instance().EnemiesParent().ChildCount(), 0);
    EXPECT_EQ(reports[MissionType::BATTLE_ENEMY_KILL], 4);
    EventManager::RemoveListeners(&reports);
}

TEST_F(Timeline, ARunResumedAtABossFightsItAgainAtItsOwnStrength) {
    AwaitBoss();
    const float strength = Difficulty().BossMaxHealth();
    Relaunch();
    RunFor(2);
    EXPECT_TRUE(Story().IsBossActive());
    // The boss stands alone: the slimes from before it are not spawned again.
    EXPECT_EQ(EnemyCount(), 1);
    EXPECT_EQ(Story().GetCurrentBossesKilledCount(), 0);
    EXPECT_FLOAT_EQ(Difficulty().BossMaxHealth(), strength);
}

TEST_F(Timeline, DifficultyIsTheProductOfItsLayers) {
    EXPECT_FLOAT_EQ(Difficulty().EnemyMaxHealth(), 2);
    EXPECT_FLOAT_EQ(Difficulty().BossMaxHealth(), 2 * 0.5f);
    EXPECT_FLOAT_EQ(Difficulty().EnemyAttack(), 2);
    // At 9 s enemy health has grown from 2 to 2 * 5 * 1.5 = 15 and boss attack is 6, while speed
    // stays at 1.
    Story().CheatTime(9);
    EXPECT_FLOAT_EQ(Difficulty().EnemyMaxHealth(), 2 * 5 * 1.5f);
    EXPECT_FLOAT_EQ(Difficulty().BossAttack(), 2 * 3);
    EXPECT_FLOAT_EQ(Difficulty().EnemySpeed(), 1);
}

TEST_F(Timeline, DefeatsEaseTheirLevelDownToAFloorAndAreRemembered) {
    // The first defeat gives 2 * 0.8 = 1.6. A second equal step would give a factor of 0.6 or
    // 0.64, so 0.7 shows the floor. Relaunching in between proves that the easing was saved.
    for (const float factor : {0.8f, 0.7f}) {
        PlayerController::Instance().CheatDeath();
        Relaunch();
        EXPECT_FLOAT_EQ(Difficulty().EnemyAttack(), 2 * factor);
    }
    StartRun({.level = 2});
    EXPECT_FLOAT_EQ(Difficulty().EnemyAttack(), 2);
}

TEST_F(Timeline, ABadDifficultyEntryIsDropped) {
    GameSave save = GameSave::ForWriting(DifficultyManager::SAVE_FILE_VERSION);
    // The leading 2 counts the entries; an entry is three ints, the second being the level, and
    // two floats. Level 1 gets the bad floats, which must still be read past, or level 2 would not
    // find its 0.75.
    for (const int value : {2, 0, 1, 0}) save.WriteInt(value);
    for (const float factor : {NAN, -3.0f}) save.WriteFloat(factor);
    for (const int value : {0, 2, 0}) save.WriteInt(value);
    for (const float factor : {1.0f, 0.75f}) save.WriteFloat(factor);
    save.Save(DifficultyManager::SAVE_FILE_NAME);
    Relaunch();
    EXPECT_FLOAT_EQ(Difficulty().EnemyAttack(), 2);
    StartRun({.level = 2});
    EXPECT_FLOAT_EQ(Difficulty().EnemyAttack(), 2 * 0.75f);
}

TEST(DifficultyMath, TheEnforcerCountsTheStagesThatTheHeroIsBehindOrAhead) {
    const DifficultyEnforcer record{.baseValue = 1, .positivePlus = 0.1f, .negativeFactor = 1.2f};
    // Halfway through the range 1 to 2 the expected power is 1.5 and a stage is 0.25 wide; outside
    // the range it is 0.5 wide. Power 1.25 is one stage behind, 1 + 0.1; power 2 is two ahead, 1.2
    // * 1.2 = 1.44; power 2.5 is three ahead, 1.728.
    const std::pair<float, float> factorsByPower[] = {
        {1.5f, 1}, {1.25f, 1.1f}, {2, 1.44f}, {0.5f, 1.3f}, {2.5f, 1.728f}};
    for (const auto& [power, factor] : factorsByPower)
        EXPECT_FLOAT_EQ(DifficultyMath::Enforcer(record, {1, 2}, 2, 5, power, 0.5f), factor) << power;
    // A range without width has no stages to count, so even power 9 leaves the base value.
    EXPECT_EQ(DifficultyMath::Enforcer(record, {2, 2}, 3, 5, 9, 0.5f), 1);
}

TEST(DifficultyMath, ALevelOfOneBossKeepsItsStartValues) {
    // With one boss there is no step from first to last to divide by, so the start value 2 has to
    // come back.
    EXPECT_EQ(DifficultyMath::Progress({2, 4}, 0, 1), 2);
    EXPECT_EQ(DifficultyMath::Enforcer({.baseValue = 1.5f}, {2, 4}, 0, 1, 3, 1), 1.5f);
}

TEST(DifficultyMath, CurvesAreStraightBetweenPointsAndLevelBeyond) {
    const Vec2 points[] = {{1, 10}, {3, 20}, {4, 0}};
    // At 2, halfway from 10 to 20, the curve gives 15; at 0 and 9 it holds the end values 10 and
    // 0.
    for (const Vec2& point : {Vec2(0, 10), Vec2(2, 15), Vec2(3, 20), Vec2(3.5, 10), Vec2(9, 0)})
        EXPECT_EQ(DifficultyMath::ValueAt(point.x, points), point.y);
}

} // namespace
