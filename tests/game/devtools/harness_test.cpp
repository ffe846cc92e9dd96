/*
 * Runs the developer harness in whole games: a scripted playtest, timed cheats and upgrades, a
 * forced first install, the recording and replay of input, and refused configs. Except for the
 * playtest, which brings its own overlay and host, a config is written to the profile or keys are
 * pressed, and the game is then followed on its own clock. Results are read from the managers, the
 * log and the texts on screen.
 */
#include "engine/core/format.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/input/input.h"
#include "game/data/enemies/enemy_config.h"
#include "game/devtools/debug_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/level/story_manager.h"
#include "game/skills/skill_manager.h"
#include "tests/support/screen_test.h"
#include "tools/playtest/driver/playtest.h"

using namespace testing;

namespace {

std::vector<std::string> Messages(const HeadlessHost& host) {
    std::vector<std::string> messages;
    for (const HeadlessHost::LogEntry& entry : host.messages) messages.push_back(entry.message);
    return messages;
}

class HarnessTest : public ScreenTest {
protected:
    void RelaunchWith(const std::string& config) {
        // Leaves a run for the menus, then writes the config ahead of the relaunch that reads it.
        GoTo(AppState::UI);
        host.disk.Write(DebugManager::PROFILE_CONFIG_NAME, AsBytes(config));
        Relaunch();
    }

    // False if the moment is not reached before the limit of 60, so callers assert on it.
    bool RunTo(float second) {
        return RunUntil([=] { return StoryManager::Instance().GetCurrentTime() > second; }, 60);
    }
};

TEST(HarnessScenario, PlaysAChosenStoryInTestModeAndReportsOnIt) {
    Playtest playtest({.overlays = {ProjectFolder() + "/tests/data/harness-run"}, .echoLog = false},
                      {.development = true});
    // The steps run in order, and an "until" that exceeds its time fails the script. It follows
    // one run from start to victory and back to the menus, where a cheat still works.
    const Playtest::Result result = playtest.Run(R"(
        until run == PLAYING within 10
        expect skills.ROCKET == 2
        expect skills.PLAYER_SPEED == 1
        expect texts has Debug
        until runLevel > 2 within 2
        until run == WON within 10
        expect skills lacks KNIFE
        until screens has VictoryMenu within 5
        wait 5
        tap VictoryMenu/ConfirmButton
        until app == UI within 5
        cheat gem 100000
        expect gems >= 100000
    )");
    // The log is not worth reading if the script failed, so the test stops here and shows the
    // report.
    ASSERT_EQ(result.status, Playtest::Status::PASSED) << result.report;

    // Taken from the enemy config, so the expected powers of 20 and 40 slimes follow a change to
    // their health.
    const float health = EnemyConfig::Get().GetEnemy(EnemyType::ENEMY_SLIME_1)->health;
    EXPECT_THAT(Messages(playtest.host),
                IsSupersetOf<Matcher<std::string>>(
                    {StartsWith("InGameXp:\n"), Eq("St.1 Var.1"), MatchesRegex("Upgrades:\n1\n[0-9]+\n[0-9]+\n"),
                     Eq("Enemy Counts:\n20\n40\n"), Eq(Format("Enemy Powers:\n{0}\n{1}\n", 20 * health, 40 * health)),
                     MatchesRegex("Damages:\n([0-9.]+\n){2}[1-9][0-9.]+\nSum: [1-9][0-9]+\n")}));
}

TEST_F(HarnessTest, KeepsItsScheduleOnceInEveryRun) {
    // The run starts at 120 s and ends at 127. ROCKET rises at 122 and 125, PLAYER_SPEED at 125
    // and not again before the end, so the level goes 1, 2, 4. "kill 3" is due at 123, and
    // "nothing?" is no command and must do no harm.
    RelaunchWith(R"({
        "gameTest": {
            "active": true, "skipIntro": true, "skipUi": true,
            "overrideLevel": true, "level": {"story": "quiet", "arena": "INFINITE_MARS"},
            "hasStart": true, "start": 120, "hasEnd": true, "end": 127,
            "runCheats": true, "cheats": [{"command": "nothing?"}, {"command": "kill 3", "time": 123}]
        },
        "weaponTest": {
            "active": true, "granularity": 60, "upgradeAutomatically": true,
            "autoUpgrades": {"ROCKET": {"start": 122, "interval": 3}, "PLAYER_SPEED": {"start": 125, "interval": 9}}
        }
    })");
    // The second round shows that the schedule starts over with a new run instead of staying used
    // up.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(StoryManager::Instance().GetCurrentTime(), AllOf(Ge(119), Lt(121)));
        ASSERT_TRUE(RunTo(121.9f));
        EXPECT_EQ(SkillManager::Instance().GetLevel(), 1);
        ASSERT_TRUE(RunTo(122.5f));
        EXPECT_EQ(SkillManager::Instance().GetLevel(), 2);
        EXPECT_EQ(GameManager::Instance().GetKill(), 0);
        ASSERT_TRUE(RunTo(126.9f));
        EXPECT_EQ(SkillManager::Instance().GetLevel(), 4);
        EXPECT_EQ(GameManager::Instance().GetKill(), 3);
        EXPECT_TRUE(GameManager::Instance().IsPlaying());
        // From 126.9 s this passes the end at 127, and the run is lost.
        RunFor(0.2);
        EXPECT_EQ(GameManager::Instance().GetState(), RunState::FAILED);
        StartRun();
    }
}

TEST_F(HarnessTest, RestartsAsOnAFirstInstall) {
    const std::int64_t firstGems = UserManager::Instance().GetGem();
    // Makes the account differ from a new one, or the restart would have nothing to undo.
    UserManager::Instance().AddGem(5, Place::CHEAT, true);
    RelaunchWith(R"({"progressTest": {"active": true, "restart": true}})");
    EXPECT_EQ(UserManager::Instance().GetGem(), firstGems);
}

// The recording keeps the run's level, which the game answers for, so that no error is logged.
TEST_F(HarnessTest, RecordsTheInputOfARunAndReplaysItOnTheSameLevel) {
    StartRun({.level = 3});
    Press(Key::X);
    EXPECT_TRUE(HasLogged("Recording started"));
    EXPECT_EQ(MessageManager::AskInt("CommonLevel"), 3);
    // Reports the run as lost, after which the recording can be replayed.
    EventManager::Call(Events::Progression::Fail(0, false));
    Press(Key::Z);
    EXPECT_EQ(Input::Instance().GetState(), Input::State::REPLAY);

    // The recording stays, but the menus are no run to replay it in.
    GoTo(AppState::UI);
    int starts = 0;
    // Counts starts, as a replay outside a run would show by beginning one.
    EventManager::AddListener<Events::Progression::Start>(this, [&starts] { ++starts; });
    Press(Key::Z);
    EXPECT_EQ(Input::Instance().GetState(), Input::State::IDLE);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(GameManager::Instance().IsPlaying());
    // The listener holds a reference to the local counter, so it must go before the test returns.
    EventManager::RemoveListeners(this);
}

TEST_F(HarnessTest, RefusesAConfigThatIsOutOfRange) {
    // One value per config is out of range: a granularity of 0, an interval of 0 and a story index
    // of 999. The second is refused though it is not switched on. Each config is a single line,
    // hence the ":1", and the harness then leaves no "Debug" text on screen.
    for (const char* config : {R"({"weaponTest": {"active": true, "granularity": 0}})",
                               R"({"weaponTest": {"autoUpgrades": {"KNIFE": {"interval": 0}}}})",
                               R"({"storyTest": {"active": true, "granularity": 1, "storyIndex": 999}})"}) {
        RelaunchWith(config);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("debug-config.json:1")));
        EXPECT_THAT(Texts(), Not(Contains("Debug")));
    }
}

} // namespace
