#include "engine/app/system_clock.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "game/data/time/game_date_time.h"
#include "game/devtools/debug_manager.h"
#include "game/liveops/missions/default_missions_manager.h"
#include "game/liveops/missions/mission_handler.h"
#include "game/liveops/missions/start_days_missions_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/trials/trial_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/flow/game_manager.h"
#include "tests/support/screen_test.h"
#include "tools/playtest/driver/playtest.h"
#include "tools/playtest/driver/visible_interface.h"

#include <algorithm>
#include <span>

using namespace testing;

namespace {

// The fourteen texts, in the order in which the log holds them.
const std::vector<std::string> TEXTS{"Tries",
                                     "Days",
                                     "Chapters",
                                     "Attack",
                                     "Attack(Equipment)",
                                     "Attack(Evolve)",
                                     "Health",
                                     "Health(Equipment)",
                                     "Health(Evolve)",
                                     "Equipped Quality",
                                     "Equipped Level",
                                     "TriesPerChapter",
                                     "AttackPerChapter",
                                     "HealthPerChapter"};

// The logged text that begins with that heading, without it, one value to a line.
std::vector<std::string> LoggedText(const HeadlessHost& host, std::string_view heading) {
    for (const HeadlessHost::LogEntry& entry : host.messages) {
        if (!entry.message.starts_with(std::string(heading) + ":\n")) continue;
        const std::string body = entry.message.substr(heading.size() + 2);
        std::vector<std::string> lines;
        for (const std::string_view line : Strings::Split(body, '\n')) lines.emplace_back(line);
        if (!lines.empty() && lines.back().empty()) lines.pop_back();
        return lines;
    }
    return {};
}

// The real game, launched again on a new profile with a progress test in its profile folder.
class ProgressSimulation : public ScreenTest {
protected:
    void SimulateWith(const std::string& test) {
        GoTo(AppState::UI);
        WriteProgressTest(test, true);
        host.messages.clear();
        Relaunch();
        GoTo(AppState::UI);
    }

    // A progress test for the next launch; one that restarts first deletes the profile's saves.
    void WriteProgressTest(const std::string& test, bool restart) {
        host.disk.Write(DebugManager::PROFILE_CONFIG_NAME,
                        AsBytes(Format(R"({{"progressTest": {{"active": true, "restart": {0}, {1}}}}})",
                                       restart ? "true" : "false", test)));
    }

    std::vector<std::string> Logged(std::string_view heading) const { return LoggedText(host, heading); }

    bool HasLoggedTexts() const { return !Logged("Tries").empty() || !Logged("Days").empty(); }

    // The headings of the logged texts, in the order of the log.
    std::vector<std::string> LoggedHeadings() const {
        std::vector<std::string> headings;
        for (const HeadlessHost::LogEntry& entry : host.messages) {
            const std::string heading = entry.message.substr(0, entry.message.find(":\n"));
            if (std::ranges::count(TEXTS, heading) > 0) headings.push_back(heading);
        }
        return headings;
    }
};

TEST_F(ProgressSimulation, PlaysTheTriesOfTheListsDayByDay) {
    SimulateWith(R"("tryProgress": true, "tries": 5, "tryPerDay": [[3, 4]],
                    "tryPerChapter": [[1, 2], [1, 3]])");
    EXPECT_THAT(Logged("Chapters"), ElementsAre("1", "1", "2", "2", "2"));
    EXPECT_THAT(Logged("TriesPerChapter"), ElementsAre("2", "3"));
    EXPECT_THAT(Logged("Days"), ElementsAre("1", "1", "1", "1", "2", "2", "2", "2", "3", "3", "3", "3"));
    EXPECT_THAT(Logged("Tries"), ElementsAre(StartsWith("Ch.1, , , , ("), StartsWith("Ch.1, "), StartsWith("Ch.2, "),
                                             StartsWith("Ch.2, "), StartsWith("Ch.2, ")));
    EXPECT_EQ(ChapterManager::Instance().GetChapterNumber(), 3);
    EXPECT_EQ(ChapterManager::Instance().GetChapterTries(2), 3);
    EXPECT_NEAR((GameDateTime::UtcNow() - SystemClock::UtcNow()).TotalDays(), 1, 0.01) << "one skip";
    EXPECT_EQ(LoggedHeadings(), TEXTS);
    // Eight texts of power, each with a line before every try, and the two per chapter with the start's too.
    for (const std::string& text : std::span(TEXTS).subspan(3, 8)) EXPECT_EQ(Logged(text).size(), 5u) << text;
    EXPECT_THAT(Logged("AttackPerChapter"), SizeIs(3));
    EXPECT_THAT(Logged("HealthPerChapter"), Contains(std::to_string(GameManager::Instance().GetPlayerHealth())));

    // The profile has tries now, so the next launch that keeps it simulates nothing.
    std::string config(AsText(host.disk.Read(DebugManager::PROFILE_CONFIG_NAME)));
    config.replace(config.find("\"restart\": true"), 15, "\"restart\": false");
    host.disk.Write(DebugManager::PROFILE_CONFIG_NAME, AsBytes(config));
    host.messages.clear();
    Relaunch();
    GoTo(AppState::UI);
    EXPECT_FALSE(HasLoggedTexts());
}

// After the first chapter's win every try fails, and half of them, from the first, go to the first trial.
TEST_F(ProgressSimulation, GivesTheTrialsTheirShareOfTheFailedTries) {
    SimulateWith(R"("tryProgress": true, "tries": 7, "trialRatio": 0.5, "trialWinRate": 0,
                    "tryPerDay": [[1, 7]],
                    "tryPerChapter": [[1, 1], [1, 10]])");
    std::vector<std::string> labels;
    for (const std::string& line : Logged("Tries")) labels.push_back(line.substr(0, line.find(',')));
    EXPECT_THAT(labels, ElementsAre("Ch.1", "T.1.1", "T.1.1", "Ch.2", "T.1.1", "Ch.2", "T.1.1"));
    EXPECT_THAT(Logged("Tries")[1], StartsWith("T.1.1, 0/1, "));
}

// A new profile whose first trial is already open, and whose every chapter try fails: a try goes to the trial once its
// index times the ratio has reached the trial tries so far; with no ratio only the first does.
TEST_F(ProgressSimulation, GivesAnOpenTrialItsShareOfTheTriesFromTheFirst) {
    const struct {
        float ratio;
        std::vector<std::string> labels;
    } cases[] = {
        {0.5f, {"T.1.1", "Ch.1", "T.1.1", "Ch.1", "T.1.1"}},
        {0.0f, {"T.1.1", "Ch.1", "Ch.1", "Ch.1", "Ch.1"}},
    };
    for (const auto& [ratio, expected] : cases) {
        SimulateWith(R"("tries": 0)"); // a new profile, with nothing to simulate
        WriteProgressTest(Format(R"("tryProgress": true, "tries": 5, "trialRatio": {0}, "trialWinRate": 0,
                                    "tryPerDay": [[1, 5]], "tryPerChapter": [[1, 10]])",
                                 ratio),
                          false);
        host.messages.clear();
        // The first chapter's three trials, the easy one open, none tried.
        LaunchWith(TrialManager::SAVE_FILE_NAME, Pack(1, 1, 1, 1, 1, 0, 1, 2, 0, 0, 1, 3, 0, 0));
        GoTo(AppState::UI);
        std::vector<std::string> labels;
        for (const std::string& line : Logged("Tries")) labels.push_back(line.substr(0, line.find(',')));
        EXPECT_EQ(labels, expected) << ratio;
        EXPECT_EQ(Logged("Chapters"), std::vector<std::string>(5, "1")) << ratio;
    }
}

TEST_F(ProgressSimulation, EndsAtTheLastChaptersWin) {
    SimulateWith(R"("chapterProgress": true, "chapters": 31, "tryPerDay": [[30, 1]],
                    "tryPerChapter": [[30, 1]])");
    EXPECT_THAT(Logged("TriesPerChapter"), AllOf(SizeIs(30), Each("1")));
    EXPECT_EQ(ChapterManager::Instance().GetCompletedChapterCount(), 30);
    EXPECT_FALSE(HasLogged("has no value for try"));
}

// Each day that it skips to starts the missions' windows again, as the player's return would, and its claims take the
// login event's rewards too.
TEST_F(ProgressSimulation, PlaysEachDayInTheMissionsOfThatDay) {
    SimulateWith(R"("tryProgress": true, "tries": 6, "tryPerDay": [[3, 2]], "tryPerChapter": [[6, 1]])");
    const MissionHandler& daily = DefaultMissionsManager::Instance().GetDaily();
    EXPECT_GT(daily.GetEndDateTime(), GameDateTime::UtcNow());
    EXPECT_EQ(daily.GetObtained(MissionType::BATTLE_CHAPTER_PLAY), 2) << "the last day's two tries";
    EXPECT_EQ(daily.GetObtained(MissionType::LOGIN), 2) << "the return, and the launch, which counts after the tries";
    EXPECT_GT(StartDaysMissionsManager::Instance().GetStartDaysXp(), 0);
}

TEST_F(ProgressSimulation, StopsWhereAListEndsOrNothingCanBeDrawn) {
    SimulateWith(R"("tryProgress": true, "tries": 5, "tryPerDay": [[1, 3]],
                    "tryPerChapter": [[5, 1]])");
    EXPECT_TRUE(HasLogged("\"tryPerDay\" has no value for try 4"));
    EXPECT_THAT(Logged("Chapters"), SizeIs(3));

    SimulateWith(R"("tryProgress": true, "tries": 5, "realTry": true, "tryPerDay": [[5, 1]])");
    EXPECT_TRUE(HasLogged("nothing is simulated"));
    EXPECT_FALSE(HasLoggedTexts());
    EXPECT_EQ(GameManager::GetTotalLevelTries(), 0);
}

TEST_F(ProgressSimulation, DrawsEachStageFromTheWinCurve) {
    SimulateWith(R"("winProbabilities": [[0.8, 1], [1.2, 0.2]])");
    const DebugManager& harness = DebugManager::Instance();
    for (const auto& [factor, chance] : {std::pair{1.0f, 0.6f}, {0.5f, 1.0f}, {2.0f, 0.2f}, {0.8f, 1.0f}})
        EXPECT_NEAR(harness.GetWinProbability(factor), chance, 1e-5) << factor;

    // A curve that always wins, whatever the stages' factors.
    SimulateWith(R"("tryProgress": true, "tries": 2, "realTry": true, "winProbabilities": [[0, 1]],
                    "tryPerDay": [[2, 1]])");
    EXPECT_THAT(
        Logged("Tries"),
        ElementsAre(MatchesRegex("Ch\\.1, [1-9]/[1-9], \\([0-9]+\\.[0-9] [0-9]+\\.[0-9]\\), \\(100% 100%\\), .*"),
                    StartsWith("Ch.2, ")));

    // A curve that never wins: each try falls at the first of chapter 1's three stages, short of its first third.
    SimulateWith(R"("tryProgress": true, "tries": 2, "realTry": true, "winProbabilities": [[0, 0]],
                    "tryPerDay": [[2, 1]])");
    EXPECT_THAT(Logged("Tries"), Each(MatchesRegex("Ch\\.1, 0/3, \\([0-9.]+ [0-9.]+\\), \\(0% 0%\\), .*")));
    EXPECT_THAT(Logged("Chapters"), ElementsAre("1", "1"));
    EXPECT_EQ(ChapterManager::Instance().GetChapterSurvivedSeconds(1), 900 * 32 / 100);
}

TEST_F(ProgressSimulation, RefusesACurveThatDoesNotRise) {
    SimulateWith(R"("winProbabilities": [[1, 1], [1, 0.5]])");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("must rise")));
}

// As a player would see it, on the shipped data in a development launch: two chapters won, the third waiting on the
// home screen with the account of the log.
TEST(ProgressScenario, LeavesTheAccountThatItsLogDescribes) {
    Playtest playtest({.echoLog = false}, {.development = true});
    playtest.host.disk.Write(DebugManager::PROFILE_CONFIG_NAME, AsBytes(R"({"progressTest": {
        "active": true, "chapterProgress": true, "chapters": 3, "tryPerDay": [[2, 2]], "tryPerChapter": [[2, 2]]}})"));
    const Playtest::Result result = playtest.Run(R"(
        until app == UI within 30
        until texts has "3. Glacia" within 10
        expect chapter == 3
    )");
    ASSERT_EQ(result.status, Playtest::Status::PASSED) << result.report;

    const auto logged = [&](std::string_view heading) { return LoggedText(playtest.host, heading); };
    EXPECT_THAT(logged("TriesPerChapter"), ElementsAre("2", "2"));
    EXPECT_EQ(ChapterManager::Instance().GetChapterTries(1), 2);
    EXPECT_EQ(ChapterManager::Instance().GetChapterTries(2), 2);
    EXPECT_EQ(GameManager::GetTotalLevelTries(), 4);
    ASSERT_THAT(logged("AttackPerChapter"), SizeIs(3));
    EXPECT_EQ(logged("AttackPerChapter").back(), std::to_string(GameManager::Instance().GetPlayerAttack()));
    EXPECT_EQ(logged("HealthPerChapter").back(), std::to_string(GameManager::Instance().GetPlayerHealth()));
}

} // namespace
