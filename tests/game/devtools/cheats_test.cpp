/*
 * Types cheat lines into a running game as a player at a keyboard would and compares game state
 * before and after. Most tests list lines in a table with a measure and the change each should
 * bring, and the rows share one game, so later rows build on earlier ones. Others cover the
 * parsing of words, the screens and new runs that cheats open, the on-screen sheet with its own
 * keyboard focus, and a launch without development rights, where none of it may work.
 */
#include "engine/app/system_clock.h"
#include "engine/app/time.h"
#include "framework/core/save/save_files.h"
#include "game/data/time/game_date_time.h"
#include "game/devtools/cheats/cheat_arguments.h"
#include "game/devtools/debug_manager.h"
#include "game/liveops/missions/default_missions_manager.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/evolve_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/game_state_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/story_manager.h"
#include "game/run/level/xp_manager.h"
#include "game/run/pickups/collectible_generator.h"
#include "game/run/screens/chest/chest_menu.h"
#include "game/run/screens/pause/pause_menu.h"
#include "game/skills/skill_manager.h"
#include "tests/support/screen_test.h"

using testing::AllOf, testing::ElementsAre, testing::Gt, testing::HasSubstr, testing::IsEmpty, testing::Lt,
    testing::SizeIs;

namespace {

double Kills() {
    return GameManager::Instance().GetKill();
}
double Gems() {
    return double(UserManager::Instance().GetGem());
}
double Second() {
    return StoryManager::Instance().GetCurrentTime();
}
double SkillLevels() {
    return SkillManager::Instance().GetLevel();
}

class CheatsTest : public ScreenTest {
protected:
    struct Case {
        std::string line;
        std::function<double()> measure;
        // The expected difference, not the value reached, so a row need not know what earlier rows
        // left.
        double change;
    };

    // As on a keyboard, where a line break is the return key.
    void Type(const std::string& text) {
        host.input.ReportText(text);
        // Gives the game frames in which to take up the text.
        Step(2);
    }

    // Measures, runs the line, waits ten steps and measures again. The 0.25 allows for a clock
    // that runs on meanwhile, yet still tells whole counts apart.
    void Check(const std::vector<Case>& cases) {
        for (const auto& [line, measure, change] : cases) {
            const double before = measure();
            Type(line + "\n");
            Step(10);
            EXPECT_NEAR(measure() - before, change, 0.25) << line;
        }
    }

    void Hold(int fingers, double seconds) {
        // Touch ids start at 1 and the fingers lie 100 apart, so they count as separate touches;
        // the same ids are lifted again below.
        for (int id = 1; id <= fingers; ++id) host.input.ReportTouch(id, Touch::Phase::BEGAN, {100 * id, 700});
        RunFor(seconds);
        for (int id = 1; id <= fingers; ++id) host.input.ReportTouch(id, Touch::Phase::ENDED, {100 * id, 700});
        Step(2);
    }
};

TEST(CheatWords, KindsAreFoundByInitialsAndLetters) {
    EXPECT_EQ(CheatManager::Find<WeaponType>("ek"), WeaponType::EVO_KNIFE);
    EXPECT_EQ(CheatManager::Find<WeaponType>("Rock"), WeaponType::ROCKET);
    // A word that fits nothing still yields a kind, so a caller cannot tell a miss from the
    // result.
    EXPECT_EQ(CheatManager::Find<WeaponType>("zzz"), WeaponType::KNIFE);
    EXPECT_EQ(CheatManager::Find<EquipmentQuality>("e"), EquipmentQuality::EXCELLENT);
    EXPECT_EQ(CheatManager::Find<PowerupType>("coin"), PowerupType::MEDKIT);
    // An underscore opens a new part and stays with it, digits part from letters, and the second
    // of two spaces leaves an empty part. The two bytes of é stay together.
    EXPECT_THAT(CheatManager::Split("coin_1  é2"), ElementsAre("coin", "_1", "", "é", "2"));
}

TEST_F(CheatsTest, ALineRunsTheCommandOfItsLongestEnding) {
    // Neither an unknown word nor an empty line counts as using cheats.
    Type("hello\n\n");
    EXPECT_FALSE(CheatManager::Instance().IsUsed());
    // An empty line repeats the last command, hence 7 again. That also explains the 4: "\r" runs
    // "kill 2", and the "\n" that Check adds repeats it. A number too big for an int gives 100.
    // Backspace does not mend the line, so "kix\bll" kills nothing. A line of 63 characters still
    // runs, one of 67 does not.
    Check({
        {"kill100", Kills, 100},
        {"K-3", Kills, -3},
        {"foo kill  7", Kills, 7},
        {"", Kills, 7},
        {"kill 2\r", Kills, 4},
        {"kill 99999999999", Kills, 100},
        {"kix\bll 5", Kills, 0},
        {"kill" + std::string(58, ' ') + "5", Kills, 5},
        {"kill" + std::string(62, ' ') + "5", Kills, 0},
    });
    // The words ahead of the command, here "foo", are not part of what ran.
    EXPECT_TRUE(HasLogged("Cheat \"kill  7\" activated."));
}

TEST_F(CheatsTest, AFailingCommandIsLoggedAndItsLineConsumed) {
    CheatManager::Instance().Add("fail", [](auto&) { throw std::runtime_error("broken"); });
    // Three lines arrive at once, the last one unfinished; its rest comes with the next text. 1 +
    // 2 = 3 shows that the failing line neither stopped the others nor stayed in front of them.
    Type("kill 1\nfail\nkill");
    Type(" 2\n");
    EXPECT_EQ(Kills(), 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(CheatsTest, RunCommandsActOnTheRun) {
    const auto healthPercent = [] {
        return 100 * PlayerController::Instance().Health() / PlayerController::Instance().MaxHealth();
    };
    const auto enemies = [] { return LevelController::Instance().GetEnemyList().size(); };
    // The order matters. "pa" halts the clock, so the story rows can be exact: 118, then 29 more
    // to 147, then the ends of the range at 3599 and 0. "re" sets the run going again. "w" comes
    // last, as it wins the run. The expected change for "story 119" is worked out while the table
    // is built, before "pa" is typed. In the rocket row the measure gives 2 while there is no
    // rocket, which is the level total at that point, so the change is 3.
    Check({
        {"pa", Second, 0},
        {"story 119", Second, 118 - Second()},
        {"yes", Second, 29},
        {"story 99999", Second, 3599 - 147},
        {"story -5", Second, -3599},
        {"h40", healthPercent, -60},
        {"health", healthPercent, 60},
        {"re", [] { return StoryManager::Instance().IsActive(); }, 1},
        {"pm", [&] { return host.audio.PlaysOf("collectible-magnet").count; }, 1},
        {"coin 50", [] { return GameManager::Instance().GetCoin(); }, 50},
        {"x1", [] { return XpManager::Instance().GetXpCount(); }, 1},
        {"sb", [] { return CollectibleGenerator::Instance().GetBoxes().size(); }, 5},
        {"sc2", [] { return CollectibleGenerator::Instance().GetChestCount(); }, 2},
        {"sx7", [] { return LevelController::Instance().XpsParent().ChildCount(); }, 7},
        {"enemy", enemies, 10},
        {"e mbs", enemies, 1},
        {"we", SkillLevels, 1},
        {"we rocket 3", [] { return SkillManager::Instance().GetWeapon(WeaponType::ROCKET) ? SkillLevels() : 2; }, 3},
        {"bo ps 2", SkillLevels, 2},
        {"u3", SkillLevels, 3},
        {"upgrade MAX", SkillLevels, 0},
        {"god",
         [] {
             // Two flags added up, so 2 means that both came on.
             return PlayerController::Instance().CheatInfiniteHealth() +
                    PlayerController::Instance().CheatInfiniteDamage();
         },
         2},
        {"w", [] { return ChapterManager::Instance().GetCompletedChapterCount(); }, 1},
    });
}

TEST_F(CheatsTest, AccountCommandsActInTheMenusAndRunCommandsDoNot) {
    GoTo(AppState::UI);
    UserManager& user = UserManager::Instance();
    EquipmentManager& equipment = EquipmentManager::Instance();
    // Packs both kinds into one number: 3000 is three elite keys, 3 is three common ones.
    const auto keys = [&] { return user.GetCommonKey() + 1000 * user.GetEliteKey(); };
    const auto epicPieces = [&] {
        return std::ranges::count(equipment.GetEquipmentItems(), EquipmentQuality::EPIC, &EquipmentUiItem::quality);
    };
    // Summed over the categories, as the 20 blueprints may fall in different ones.
    const auto blueprints = [&] {
        int sum = 0;
        for (const EquipmentCategory category : EquipmentManager::REAL_CATEGORIES)
            sum += equipment.GetBlueprint(category);
        return sum;
    };
    // The gap between the two clocks, so the time the test itself takes drops out.
    const auto skippedMinutes = [] { return (GameDateTime::Now() - SystemClock::Now()).TotalMinutes(); };
    // "skip" counts in days, so -1 is -24 * 60 minutes. Two billion days do not fit the calendar:
    // the offset stays, and the error is the one taken at the end. "win" changes nothing without a
    // run and merely logs that.
    Check({
        {"c50", [&] { return user.GetCoin(); }, 50},
        {"g", Gems, 100},
        {"en7", [&] { return user.GetEnergy(); }, 7},
        {"uxp 1", [&] { return user.GetXp(); }, 1},
        {"dxp 7", [] { return DefaultMissionsManager::Instance().GetDailyXp(); }, 7},
        {"wxp", [] { return DefaultMissionsManager::Instance().GetWeeklyXp(); }, 10},
        {"key", keys, 10},
        {"ke3", keys, 3000},
        {"key zzz 3", keys, 3},
        {"key special 3", keys, 0},
        {"b", blueprints, 20},
        {"eq 5 epic", epicPieces, 5},
        {"eq epic", epicPieces, 0},
        {"eqm 2 epic suit", epicPieces, 2},
        {"skip -1", skippedMinutes, -24 * 60},
        {"skiphour", skippedMinutes, 60},
        {"skip 2000000000", skippedMinutes, 0},
        {"win", [] { return ChapterManager::Instance().GetCompletedChapterCount(); }, 0},
        {"try 100", [] { return ChapterManager::Instance().GetCompletedChapterCount(); }, 1},
    });
    GoTo(AppState::UI); // which opens the won chapter's trials
    // Yes-or-no measures count as 0 and 1, so "claim" turning the answer to no is -1. The last row
    // types three commands, since "progress" needs the experience and coins given before it.
    Check({
        {"trytrials 1 1 100", [] { return GameManager::GetTotalLevelTries(); }, 1},
        {"claim", [] { return ChapterManager::Instance().IsAnyUnclaimedChapterChestAvailable(); }, -1},
        {"uxp 100000\nc100000\nprogress", [] { return EvolveManager::Instance().GetEvolveRegularLevel() > 0; }, 1},
    });
    EXPECT_TRUE(HasLogged("\"win\" needs a run"));
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << "the skip that does not fit";
}

TEST_F(CheatsTest, ScreenCommandsOpenTheirScreens) {
    Type("mc\n");
    EXPECT_TRUE(IsOpen<ChestMenu>());
    GoTo(AppState::UI);
    // Read before the command, so the 31 gems named on the menu must be in the account once it is
    // tapped away.
    const double before = Gems();
    Type("reward\n");
    RunFor(3);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"x 126", "x 31"}));
    TapOn("RewardMenu");
    RunFor(1);
    EXPECT_EQ(Gems(), before + 31);
}

TEST_F(CheatsTest, SupgradeStartsOneNewRunAtALaterMinute) {
    const auto restartWith = [&](const std::string& line) {
        Type(line + "\n");
        // The command starts a new run, so its scene has to be up before the singletons are asked
        // again.
        AwaitGameScene();
        RunFor(1);
    };
    Type("story 151\n");
    // From about 2:30 the new run starts at 3:00, the next full minute.
    restartWith("su");
    EXPECT_THAT(Second(), AllOf(Gt(179), Lt(182)));
    EXPECT_EQ(XpManager::Instance().GetXpLevel(), 11);
    EXPECT_TRUE(GameManager::Instance().IsPlaying());

    restartWith("su 40");
    // 40 minutes are held down to 15, which is 900 s.
    EXPECT_THAT(Second(), AllOf(Gt(899), Lt(902)));
    StartRun();
    // The later start was for one run; an ordinary one begins at zero again.
    EXPECT_LT(Second(), 3);
}

TEST_F(CheatsTest, ResetLeavesNoSaveBehind) {
    Type("gem\nreward\nkill\nreset\n");
    // Quitting follows the reset, so a manager that saved on its way out would leave a file and
    // fail the test.
    Quit();
    EXPECT_THAT(host.disk.List(SaveFiles::GetSavesDirectory()), IsEmpty());
}

TEST_F(CheatsTest, TestModeKeepsTheHerosPaceAndOpensNoScreens) {
    // Distance covered in one second with the stick pushed right. The stick is let go afterwards,
    // or the hero would walk on into the next measurement.
    const auto walk = [&] {
        const float from = PlayerController::Instance().Position().x;
        host.input.ReportStick(Stick::LEFT, {1, 0});
        RunFor(1);
        host.input.ReportStick(Stick::LEFT, {0, 0});
        return PlayerController::Instance().Position().x - from;
    };
    const float usualDistance = walk();
    Type("t\n");
    EXPECT_NEAR(walk(), usualDistance, 0.5);
    // The story has passed 20 s after about two seconds of running: the story is sped up while the
    // hero's pace stays the same.
    EXPECT_GT(Second(), 20);

    CollectibleGenerator::Instance().SetChest(PlayerController::Instance().Position());
    // The chest lies under the hero and is picked up at once; its skills arrive without the menu.
    RunFor(1);
    EXPECT_GT(SkillLevels(), 1);
    EXPECT_FALSE(IsOpen<ChestMenu>());

    StartRun();
    // Test mode carries over into the next run.
    EXPECT_TRUE(PlayerController::Instance().CheatInfiniteHealth());
}

TEST_F(CheatsTest, TheSheetOpensForThreeFingersAndHasTheKeyboardToItself) {
    // Too short, one finger too few and one too many: the sheet wants exactly three fingers, for
    // longer than 0.45 s.
    Hold(3, 0.45);
    Hold(2, 1);
    Hold(4, 1);
    ASSERT_FALSE(Sees("CheatLine"));
    Hold(3, 0.6);
    ASSERT_TRUE(Sees("CheatLine"));

    TapOn("Buttons/02:00");
    EXPECT_NEAR(Second(), 118, 1);
    Type("kill 5");
    // Letters and arrows stay with the sheet: the run goes on past 118 s and the hero does not
    // move. Return then runs the line and closes the sheet.
    for (const auto key : {Key::R, Key::UP, Key::D, Key::RETURN}) Press(key);
    EXPECT_EQ(Kills(), 5);
    EXPECT_GT(Second(), 118);
    EXPECT_EQ(PlayerController::Instance().Position().x, 0);
    EXPECT_FALSE(Sees("CheatLine"));

    Press(Key::BACKQUOTE);
    Type("kill 9");
    // Escape closes the sheet without pausing the game and drops the typed line, so return on the
    // reopened sheet finds nothing to run.
    Press(Key::ESCAPE);
    EXPECT_FALSE(IsOpen<PauseMenu>());
    Press(Key::BACKQUOTE);
    ASSERT_TRUE(Sees("CheatLine"));
    Press(Key::RETURN);
    EXPECT_EQ(Kills(), 5);
}

TEST_F(CheatsTest, APlayersBuildHasNoCheatsAndNoHarness) {
    const std::string config = R"({"progressTest": {"active": true, "restart": true}})";
    host.disk.Write(DebugManager::PROFILE_CONFIG_NAME, AsBytes(config));
    Type("gem 7\n");
    const double gems = Gems();
    // Set before the relaunch, which starts the game anew with these options. The profile still
    // holds an active harness config that asks for a restart, and the unchanged gems show it was
    // ignored.
    options.development = false;
    Relaunch();
    EXPECT_EQ(GameStateManager::Instance().GetGameState(), AppState::INTRO);
    EXPECT_FALSE(DebugManager::Instance().ShouldOverrideLevel());

    StartRun();
    Press(Key::BACKQUOTE);
    Hold(3, 1);
    EXPECT_FALSE(Sees("CheatLine"));
    Type("gem\nreset\n");
    // Keys and a pad button are tried as well as text; the time scale and hero level below would
    // show if one of them had an effect.
    for (const auto key : {Key::UP, Key::RIGHT, Key::PERIOD, Key::R}) Press(key);
    Press(PadButton::NORTH);
    RunFor(1);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(XpManager::Instance().GetXpLevel(), 1);
    EXPECT_FALSE(CheatManager::Instance().IsUsed());
}

} // namespace
