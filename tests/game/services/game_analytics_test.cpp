/*
 * Checks which analytics events the game sends, under which ids and in what order. One scenario
 * plays a whole run by script and reads the events back from the profile's event file, while the
 * fixture tests compare the journal lines that a single action leaves. The try number in the ids
 * counts the runs started in the profile, so an expected id depends on how many runs a test has
 * started before it.
 */
#include "engine/assets/data_node.h"
#include "engine/core/strings.h"
#include "framework/core/events/event_manager.h"
#include "framework/services/analytics/analytics_extensions_base.h"
#include "game/data/events/run_events.h"
#include "game/devtools/cheats/cheat_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/story_manager.h"
#include "game/services/analytics/event_ids.h"
#include "tests/support/framework_test.h"
#include "tests/support/journal.h"
#include "tests/support/run_test.h"
#include "tools/playtest/driver/playtest.h"

using namespace testing;

namespace {

class GameAnalyticsTest : public RunTest {
protected:
    // The journal is cleared first, so events from booting or from earlier steps do not count. The
    // lines come back without the "design " prefix, which is why the expectations begin at the
    // event's id.
    std::vector<std::string> Sent(const std::function<void()>& action) {
        host.services.Journal().Clear();
        action();
        return JournalLines(host, "design ");
    }
};

// The game's own events in the profile's file, each as its values joined by spaces.
std::vector<std::string> CatalogueEvents(Disk& profile) {
    // The space in the pattern ties the name to the start of a word. Each value is appended with a
    // space before it, so even the first value of an event can match.
    const auto isOfCatalogue = Matches(ContainsRegex(" (progression|Cohort|Balance|Stats|WinRate|Economy)"));
    const Bytes file = profile.Read(EventFile::FILE_NAME);
    std::vector<std::string> events;
    for (const std::string_view line : Strings::Split(Strings::Trim(AsText(file)), '\n')) {
        std::string event;
        for (const DataNode& field : DataNode::ParseJson(line, EventFile::FILE_NAME).members) event += " " + field.text;
        if (isOfCatalogue(event)) events.push_back(event);
    }
    return events;
}

struct EventIdsTest : FrameworkTest {
    EventIdsTest() { Boot(); }
};

TEST_F(EventIdsTest, PadRoundAndCap) {
    using namespace EventIds;
    // Power 57 becomes 50 while 49 stays, and a value past the cap is shown as the cap with an
    // exclamation mark. Level time counts steps of 30 seconds, so 5 is 150 seconds, 02_30.
    // Difficulty 3.05 still reads as 3.0 without a mark, but 3.1 gets one.
    const std::pair<std::string, const char*> cases[] = {
        {Power(49), "Power_00049"},
        {Power(57), "Power_00050"},
        {Power(123456), "Power_99999!"},
        {Try(999), "Try_999"},
        {Try(1000), "Try_999!"},
        {Level({GameMode::TRIAL, 12, 2}), "Trial_012_2"},
        {Level({GameMode::TRIAL, 1000, 10}), "Trial_999!_9!"},
        {Level({GameMode::GOLD_PLANET, 4}), "GoldPlanet_0"},
        {Level({GameMode(7), 1}), "_"},
        {LevelTime(5), "02_30"},
        {Difficulty(1.25f), "Difficulty_1.2"},
        {Difficulty(3.05f), "Difficulty_3.0"},
        {Difficulty(3.1f), "Difficulty_3.0!"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // An unknown mode is reported both for the mode's part and for the number's.
    EXPECT_THAT(TakeErrors(), ElementsAre("Game level not defined: 7", "Game level not defined: 7"));
}

TEST(GameAnalyticsScenario, AFirstRunLeavesItsEventsInOrder) {
    Playtest playtest({.overlays = {ProjectFolder() + "/tests/data/short-story"}, .echoLog = false},
                      {.development = true});
    const Playtest::Result result = playtest.Run(R"(
        power 12345 1000000
        until run == PLAYING within 30
        wait 1
        drag 288 900 288 800 0.5
        autopilot idle
        until run == WON within 300
        wait 6
        tap VictoryMenu/ConfirmButton
        until app == UI within 5
    )");
    ASSERT_EQ(result.status, Playtest::Status::PASSED) << result.report;

    // The entries are compared as substrings and stop before the parts left open, such as the
    // figures for power and difficulty.
    std::vector<std::string> expected = {"Cohort:Date:2027-01-04 1", "start Chapter_001:Try_001:Power_",
                                         "Balance:TryProgress:Try_001:Chapter_001:Start"};
    for (const char* name : {"Coin", "Gem", "UserLevel", "EvolveLevel", "Power", "Atk", "Hp", "EvolveAtk", "EvolveHp",
                             "EquipmentAtk", "EquipmentHp", "EquippedLevel", "EquippedQuality"})
        expected.push_back(std::string("Stats:") + name + ":Try_001");
    // The first step waits for the tutorial's touch.
    expected.insert(expected.end(),
                    {"LevelProgress:Chapter_001:Try_001:00_00 1", "LevelProgress:Chapter_001:Try_001:00_30",
                     "WinRate:Win:Difficulty_", "LevelProgress:Chapter_001:Try_001:01_00", "WinRate:Win:Difficulty_",
                     "complete Chapter_001:Try_001:Power_", "Balance:TryProgress:Try_001:Chapter_001:Win",
                     "Balance:Weapons:Knife"});

    const std::vector<std::string> events = CatalogueEvents(playtest.host.disk);
    // The loop below indexes the events by the positions in the expected list, so a shorter list
    // must end the test here.
    ASSERT_GT(events.size(), expected.size()) << PrintToString(events);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_THAT(events[i], HasSubstr(expected[i]));
    // The reward's place among the events is left open; it just has to occur.
    EXPECT_THAT(events, Contains(HasSubstr("Economy:Source:Coin:Game_Win_Reward")));
    EXPECT_EQ(AnalyticsExtensionsBase::Instance().GetPlaytimeEventValue(), 1);
}

TEST_F(GameAnalyticsTest, ADefeatReportsWhereItCame) {
    // 95 seconds hold three whole steps of 30, so the end of the level is reported at 90 seconds,
    // 01_30.
    StoryManager::Instance().CheatTime(95);
    EXPECT_THAT(Sent([] { PlayerController::Instance().Hit(1e9f, 0, {}); }),
                ElementsAre(StartsWith("WinRate:Lose:Difficulty_"),
                            StartsWith("Balance:TryProgress:Try_001:Chapter_001:Fail"),
                            "Balance:LevelEnd:Chapter_001:Try_001:01_30 1"));
    const auto revive = [&] {
        EventManager::Call<Events::Game::Revive>();
        RunFor(0.5);
    };
    EXPECT_THAT(Sent(revive), Contains(StartsWith("Journey:Revive")));
}

TEST_F(GameAnalyticsTest, AResumedRunIsNoNewStartAndASecondSessionNoNewCohort) {
    UserManager::Instance().AddCoin(100, Place::GAME_WIN_REWARD, true);
    EXPECT_THAT(Sent([] { UserManager::Instance().ConsumeCoin(30, Place::EVOLVE_REGULAR); }),
                ElementsAre("Economy:Sink:Coin:Evolve_Regular 30"));
    // The relaunch resumes the run under way, so nothing may announce a new try here; the next
    // StartRun does, as Try_002.
    EXPECT_THAT(Sent([&] { Relaunch(); }), Not(Contains(ContainsRegex("^(Balance|Stats|Cohort)"))));
    EXPECT_THAT(Sent([&] { StartRun(); }), Contains("Stats:Coin:Try_002 100"));
}

TEST_F(GameAnalyticsTest, ACheatSilencesTheRestOfTheLaunch) {
    const auto earnAndPlay = [&] {
        UserManager::Instance().AddGem(5, Place::GAME_WIN_REWARD, true);
        StartRun();
    };
    CheatManager::Instance().RunCheat("kill");
    EXPECT_THAT(Sent(earnAndPlay), IsEmpty());
    Relaunch();
    // The silenced run still used up a number: the fixture's run is Try_001, the silenced one
    // Try_002 and this one Try_003.
    EXPECT_THAT(Sent(earnAndPlay), Contains("Stats:Gem:Try_003 5"));
}

} // namespace
