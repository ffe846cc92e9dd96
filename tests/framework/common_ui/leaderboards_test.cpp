/*
 * Checks the leaderboard from its data up to the screen. Names are generated from a number; the
 * manager keeps and saves the player's score and walks through the rivals from below the player
 * upwards; the screen plays the climb from the previous score to the current one. The order of
 * calls matters: a stored file must be written before Boot, and points must be added before the
 * screen's Init if a climb is to be seen. Ranks are written relative to S, and a lower number is a
 * better place.
 */
#include "engine/app/system_clock.h"
#include "engine/assets/data_node.h"
#include "engine/assets/fields.h"
#include "engine/core/data_error.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/text_field.h"
#include "framework/common_ui/common_ui_config.h"
#include "framework/common_ui/leaderboards/leaderboards.h"
#include "framework/common_ui/leaderboards/leaderboards_element.h"
#include "framework/common_ui/leaderboards/leaderboards_events.h"
#include "framework/common_ui/leaderboards/leaderboards_manager.h"
#include "framework/common_ui/leaderboards/leaderboards_name_generator.h"
#include "framework/core/events/event_manager.h"
#include "tests/support/framework_test.h"
#include "tests/support/save_bytes.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include <unistd.h>

using namespace testing;

namespace {

constexpr int S = 174342; // the default lowest rank
constexpr const char* MANAGERS = R"(<CommonUi/><LeaderboardsManager flagsConfig="config/leaderboards-flags"/>)";

using Generator = LeaderboardsNameGenerator;

// The years of the names follow the host's clock.
class LeaderboardsNameGeneratorTest : public EngineTest {};

TEST_F(LeaderboardsNameGeneratorTest, KnownSeedsPickTheirPartsIndicesAndForms) {
    // These pairs tie a seed to a fixed place in a word table, so words inserted ahead of it would
    // rename the rivals.
    EXPECT_EQ(Generator::Generate(102), Generator::ADJECTIVES[912]);
    EXPECT_EQ(Generator::Generate(174342), Generator::NAMES[28]);
    // Only the last two digits are used: in 2025 the year twenty years back is 2005 and the prefix
    // is "05".
    const std::string year = std::to_string(SystemClock::Now().Year() - 20).substr(2);
    EXPECT_EQ(Generator::Generate(103), year + std::string(Generator::NAMES[24]));
}

TEST_F(LeaderboardsNameGeneratorTest, TheWordTablesKeepTheirShape) {
    for (std::string_view name : Generator::NAMES) {
        EXPECT_THAT(name.size(), AllOf(Ge(2u), Le(9u))) << name;
        EXPECT_TRUE(std::ranges::all_of(name, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            << name;
    }
    EXPECT_EQ(Generator::NAMES[213], "mr");
    EXPECT_EQ(Generator::NAMES[214], "mrs");
    // The lower limit of two letters above is there for "mr"; the 213 names ahead of it have three
    // or more.
    for (std::string_view name : std::span(Generator::NAMES).first(213)) EXPECT_GE(name.size(), 3u) << name;
    for (std::string_view adjective : Generator::ADJECTIVES) {
        EXPECT_THAT(adjective.size(), AllOf(Ge(3u), Le(15u))) << adjective;
        EXPECT_TRUE(std::ranges::all_of(adjective, [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; }))
            << adjective;
    }
}

TEST_F(LeaderboardsNameGeneratorTest, ASeedAlwaysGivesTheSameNameOfAtLeastTwoCharacters) {
    // Generating each name twice shows that nothing is carried over from one call to the next.
    for (int seed = 1; seed < 3000; seed += 7) {
        const std::string name = Generator::Generate(seed);
        EXPECT_EQ(name, Generator::Generate(seed));
        EXPECT_GE(name.size(), 2u) << seed;
    }
}

TEST_F(LeaderboardsNameGeneratorTest, FormatChangesTheCaseOfTheWholeOrOfTheFirstLetter) {
    EXPECT_EQ(Generator::Format("wide-eyed", Generator::Capitalization::UPPER), "WIDE-EYED");
    EXPECT_EQ(Generator::Format("wide-eyed", Generator::Capitalization::TITLE), "Wide-eyed");
    EXPECT_EQ(Generator::Format("Carol", Generator::Capitalization::LOWER), "carol");
}

class LeaderboardsManagerTest : public FrameworkTest {
protected:
    LeaderboardsManagerTest() : FrameworkTest({"leaderboards"}) {}

    LeaderboardsManager& Manager() { return LeaderboardsManager::Instance(); }

    struct Row {
        int rank;
        int score;
        std::string name;
        std::string flag;
        bool operator==(const Row&) const = default;
    };

    // Starts the walk again at its lowest row and collects rows upwards. Iterate has to run before
    // the getters, as they describe the row it has just reached. The player is left out, which
    // shows as a gap in the ranks.
    std::vector<Row> Rows(int count) {
        Manager().ResetIteration();
        std::vector<Row> rows;
        for (int i = 0; i < count; ++i) {
            Manager().Iterate();
            rows.push_back({Manager().GetCurrentIterationRank(), Manager().GetCurrentIterationScore(),
                            Manager().GetCurrentIterationName(), Manager().GetCurrentIterationFlag()});
        }
        return rows;
    }

    static std::vector<std::pair<int, int>> RanksAndScores(const std::vector<Row>& rows) {
        std::vector<std::pair<int, int>> pairs;
        for (const Row& row : rows) pairs.emplace_back(row.rank, row.score);
        return pairs;
    }

    Bytes Saved() {
        // A save need not reach the disk in the frame of the change, so the program runs on for a
        // second first.
        RunFor(1);
        return host.disk.Read("Saves/leaderboards.bin");
    }
};

TEST_F(LeaderboardsManagerTest, ANewPlayerSitsAboveThreeEmptyRowsAndIsSaved) {
    Boot(MANAGERS);
    EXPECT_EQ(Saved(), Pack(0, "You", 0));
    // The new player is shown at S - 2. The three rivals without points below move down one rank
    // each to make room, which is why the first row has rank S + 1.
    const std::vector<Row> rows = Rows(5);
    EXPECT_THAT(RanksAndScores(rows),
                ElementsAre(Pair(S + 1, 0), Pair(S, 0), Pair(S - 1, 0), Pair(S - 3, 2), Pair(S - 4, 5)));
    EXPECT_EQ(Manager().GetPreviousRank(), S - 3); // shown one above, at S - 2
    // The name belongs to the rival's own rank S, not to the rank S + 1 it is shown with.
    EXPECT_EQ(rows[0].name, Generator::Generate(S));
    EXPECT_EQ(rows[3].name, Generator::Generate(S - 3));
}

TEST_F(LeaderboardsManagerTest, TheDefaultCycleIsShuffledOnceForEveryoneAndTopsOutAtRankOne) {
    Boot(MANAGERS);
    Manager().ResetIteration();
    // Each number is what one rival has more than the next below. Beginning with 0 points at rank
    // S - 2, the scores run 2, 5, 13, 14, 14, 20, 25, 29, 36, and then the cycle repeats.
    EXPECT_THAT(Manager().GetIncrements(), ElementsAre(2, 3, 8, 1, 0, 6, 5, 4, 7));
    std::vector<std::pair<int, int>> seen;
    int top = 0;
    // S + 1 ranks are shown and one of them is the player's, so S steps end at rank 1.
    for (int i = 0; i < S; ++i) {
        Manager().Iterate();
        const int rank = Manager().GetCurrentIterationRank();
        if (rank == S - 5 || rank == S - 6 || rank == S - 7 || rank == S - 11)
            seen.emplace_back(rank, Manager().GetCurrentIterationScore());
        if (rank == 1) top = Manager().GetCurrentIterationScore();
    }
    EXPECT_THAT(seen, ElementsAre(Pair(S - 5, 13), Pair(S - 6, 14), Pair(S - 7, 14), Pair(S - 11, 36)));
    // From rank S - 2 to rank 1 there are 174339 steps, or 19371 cycles of nine, each worth 36
    // points: 19371 * 36 = 697356.
    EXPECT_EQ(top, 697356);
}

TEST_F(LeaderboardsManagerTest, AddedPointsClimbAndLeaveTheOvertakenRivalsBelow) {
    Boot(MANAGERS);
    EventManager::Call(Events::Leaderboards::AddScore(10));
    EXPECT_EQ(Saved(), Pack(0, "You", 10));
    const std::vector<Row> rows = Rows(4);
    EXPECT_EQ(Manager().GetPreviousScore(), 0);
    EXPECT_EQ(Manager().GetCurrentScore(), 10);
    EXPECT_EQ(Manager().GetPreviousRank(), S - 3);
    // Ten points pass the rivals with 2 and 5 but not the one with 13 at S - 5. The rank is that
    // of the next rival above, and the player is shown one below it, at S - 4.
    EXPECT_EQ(Manager().GetCurrentRank(), S - 5);
    // The list still starts from the previous score: the climb is played from there.
    EXPECT_THAT(RanksAndScores(rows), ElementsAre(Pair(S + 1, 0), Pair(S, 0), Pair(S - 1, 0), Pair(S - 3, 2)));

    // Once the points have been shown, the player sits among the rivals who had them.
    EventManager::Call(Events::Leaderboards::AddScore(0));
    // Adding nothing has moved the previous score up to 10. The rivals with 2 and 5 now show one
    // rank lower, and the gap at S - 4 is the player's place.
    EXPECT_THAT(RanksAndScores(Rows(4)), ElementsAre(Pair(S, 0), Pair(S - 2, 2), Pair(S - 3, 5), Pair(S - 5, 13)));
    EXPECT_EQ(Manager().GetPreviousRank(), S - 5);
}

TEST_F(LeaderboardsManagerTest, ARowIsTheSameWhateverWasAskedBefore) {
    Boot(MANAGERS);
    const Row first = Rows(40).back();
    // A shorter walk in between would disturb the fortieth row if its name or flag came from a
    // running random sequence.
    Rows(3);
    EXPECT_EQ(Rows(40).back(), first);
    EXPECT_THAT(first.flag, AnyOf("coin", "gem"));
}

TEST_F(LeaderboardsManagerTest, AStoredNameAndScoreComeBackWithBothScoresEqual) {
    // Written before Boot, because the manager reads its file when it starts.
    host.disk.Write("Saves/leaderboards.bin", Pack(0, "Kestrel", 40));
    Boot(MANAGERS);
    EXPECT_EQ(Manager().GetPlayerName(), "Kestrel");
    EXPECT_EQ(Manager().GetPreviousScore(), 40);
    EXPECT_EQ(Manager().GetCurrentScore(), 40);
    Manager().SetPlayerName("");
    EXPECT_EQ(Saved(), Pack(0, "", 40));
}

TEST_F(LeaderboardsManagerTest, AScoreAboveEveryRivalKeepsTheRankItHad) {
    Boot(MANAGERS);
    EventManager::Call(Events::Leaderboards::AddScore(800000));
    Manager().ResetIteration();
    // 800000 is more than the best rival's 697356, so no rival is above; the rank is then 0 and
    // the player is shown at 1.
    EXPECT_EQ(Manager().GetCurrentRank(), 0);
}

// A stored score above every rival's, up to the largest a file can hold, puts the player at #1 with the top three
// rivals just below, and further points stop at that largest score; a negative one counts as none. The ranks are worked
// out in a child with an alarm, so that a walk that never ends fails here instead of stalling the suite.
TEST_F(LeaderboardsManagerTest, AStoredScoreAboveEveryRivalSitsOverRankOneAndANegativeOneCountsAsNone) {
    const struct {
        int stored;
        int score;
        std::vector<std::pair<int, int>> rows;
    } cases[] = {
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), {{4, 697345}, {3, 697349}, {2, 697356}}},
        {800000, 800000, {{4, 697345}, {3, 697349}, {2, 697356}}},
        {-40, 0, {{S + 1, 0}, {S, 0}, {S - 1, 0}}},
    };
    // In this style the child runs the test anew up to the death statement instead of going on
    // from a plain fork, which matters when other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& [stored, score, rows] : cases) {
        // Each case needs a fresh launch, as the stored file is read at the start; Quit comes
        // first so that the old manager is gone before the file is replaced.
        Quit();
        host.disk.Write("Saves/leaderboards.bin", Pack(0, "Kestrel", stored));
        host.disk.Remove("Saves/leaderboards.bin1");
        Launch();
        Boot(MANAGERS);
        // _Exit leaves without destructors or exit handlers, so the child ends right after the
        // walk. What it did to its manager is not seen by the parent, and Rows below does a walk
        // of its own.
        ASSERT_EXIT(
            {
                alarm(10);
                Manager().ResetIteration();
                std::_Exit(0);
            },
            ExitedWithCode(0), "")
            << stored;
        EXPECT_EQ(Manager().GetCurrentScore(), score);
        EXPECT_THAT(RanksAndScores(Rows(3)), ElementsAreArray(rows)) << stored;
        // The player is shown one rank below the previous rank: at #1 over the top three rivals.
        EXPECT_EQ(Manager().GetPreviousRank(), score > 0 ? 0 : S - 3) << stored;
        // 800000 plus the largest int would overflow, so the sum has to be capped.
        EventManager::Call(Events::Leaderboards::AddScore(std::numeric_limits<int>::max()));
        EXPECT_EQ(Manager().GetCurrentScore(), std::numeric_limits<int>::max()) << stored;
    }
}

// The screen with as few rows as show a climb: three below the player and five above.
std::string LeaderboardScreen() {
    const std::string row = R"(<Object size="400 40"><CanvasGroup/><LeaderboardsElementRival/>
        <Object name="Rank"><Text name="Text"/></Object>
        <Object name="Player"><Text name="Name"/><Image name="Flag"/></Object>
        <Object name="Score"><Object name="Group"><Text name="Text"/></Object></Object></Object>)";
    std::string rows;
    for (int i = 0; i < 8; ++i) rows += row;
    // The container is anchored at 0.375 of the list's height of 400, which is 150 from the bottom
    // and level with PlayerRow; 0.375 is also three rows out of eight.
    return R"(<Object name="Ui"><RectTransform/><Canvas/><Object name="Leaderboards"><CanvasGroup/><Leaderboards/>
        <Object name="Panel"><Text name="Title"/>
          <Object name="List" size="400 400">
            <Object name="Container" anchor="0.5 0.375" size="0 0">)" +
           rows + R"(</Object>
            <Object name="RecycleThreshold" anchor="bottom" at="0 5" size="10 0"/>
            <Object name="PlayerRow" anchor="bottom" at="0 150" size="400 40"><CanvasGroup/><LeaderboardsElementPlayer/>
              <Object name="Rank"><Text name="Text"/></Object>
              <Object name="Player"><Text name="Name"/><Image name="Flag"/>
                <Object name="NameField"><TextField/><Text name="Label"/></Object></Object>
              <Object name="Score"><Object name="Group"><Text name="Text"/></Object></Object>
              <Object name="Top" anchor="top" size="10 0"/></Object>
          </Object></Object>
        <Object name="AddedScoreGroup"><CanvasGroup/><Text name="Score"/><Image name="Icon"/></Object>
      </Object></Object>)";
}

class LeaderboardsScreenTest : public LeaderboardsManagerTest {
protected:
    LeaderboardsScreenTest() {
        Boot(std::string(MANAGERS) + R"(<AudioManager/><SfxManager/><Object name="SFXSource"/>)");
        // The screen is only built here. Init is left to the tests, since points have to be added
        // before it for a climb to be played.
        screen = &InstantiateXml(LeaderboardScreen()).Get<Leaderboards>("Leaderboards");
        Step();
    }

    std::string Shown(std::string_view path) const { return screen->Object().Get<Text>(path).GetText(); }
    int PassedRivals() const {
        int passed = 0;
        for (const auto* rival : screen->Object().FindAllInChildren<LeaderboardsElementRival>())
            passed += rival->HasPassedUnderPlayer() && rival->GetRank() > 0;
        return passed;
    }

    Leaderboards* screen = nullptr;
};

TEST_F(LeaderboardsScreenTest, TenPointsOnANewPlayerClimbPastTwoRivals) {
    EventManager::Call(Events::Leaderboards::AddScore(10));
    screen->Init();
    EXPECT_EQ(Shown("Panel/List/PlayerRow/Rank/Text"), "#174,340");
    EXPECT_EQ(Shown("Panel/List/PlayerRow/Score/Group/Text"), "0");
    // The three rows that start below the player count as passed from the beginning, before
    // anything has moved.
    EXPECT_EQ(PassedRivals(), 3);
    RunFor(0.6);
    EXPECT_EQ(Shown("AddedScoreGroup/Score"), "10");
    RunFor(4);
    EXPECT_EQ(Shown("Panel/List/PlayerRow/Rank/Text"), "#174,338");
    EXPECT_EQ(Shown("Panel/List/PlayerRow/Score/Group/Text"), "10");
    // The two that were overtaken show one rank lower, just below the player.
    std::vector<std::pair<int, int>> below;
    for (const auto* rival : screen->Object().FindAllInChildren<LeaderboardsElementRival>())
        if (rival->GetScore() == 2 || rival->GetScore() == 5) below.emplace_back(rival->GetRank(), rival->GetScore());
    EXPECT_THAT(below, UnorderedElementsAre(Pair(S - 2, 2), Pair(S - 3, 5)));
}

TEST_F(LeaderboardsScreenTest, WithoutNewPointsNothingMovesAndTheNameIsSavedAsTyped) {
    screen->Init();
    RunFor(5);
    EXPECT_EQ(Shown("Panel/List/PlayerRow/Rank/Text"), "#174,340");
    EXPECT_EQ(PassedRivals(), 3);
    auto& field = screen->Object().Get<TextField>("Panel/List/PlayerRow/Player/NameField");
    EXPECT_EQ(field.GetText(), "You");
    field.SetText("Nova");
    // The argument differs from the field's text, so the saved name shows that the handler reads
    // the field and not the argument.
    screen->Object()
        .Child("Panel/List/PlayerRow")
        .CallAction("OnNameChanged", std::vector<std::any>{std::string("ignored")});
    EXPECT_EQ(Saved(), Pack(0, "Nova", 0));
}

// Settings that would leave no ranks, no points or no flags are refused where they are written.
TEST_F(LeaderboardsNameGeneratorTest, SettingsWithoutRanksPointsOrFlagsAreRefusedAtTheirLine) {
    const struct {
        std::string_view json;
        std::string_view reason;
    } mistakes[] = {
        {"{\n \"leaderboardsStartingRank\": 0\n}", "leaderboardsStartingRank must be at least 1"},
        {"{\n \"leaderboardsMaxScore\": -5\n}", "leaderboardsMaxScore must be at least 1"},
    };
    for (const auto& [json, reason] : mistakes)
        EXPECT_THAT([&] { ReadAs<CommonUiConfig>(DataNode::ParseJson(json, "test.json")); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("test.json:1: "), HasSubstr(reason))))
            << json;
    // A single flag of weight 0 gives a total of 0, which would leave nothing to pick from.
    EXPECT_THAT(
        [] {
            ReadAs<LeaderboardsFlagsConfig>(
                DataNode::ParseJson("{\"flags\": [\n {\"sprite\": \"coin\", \"weight\": 0}\n]}", "test.json"));
        },
        ThrowsMessage<DataError>(AllOf(HasSubstr("test.json:1: "), HasSubstr("no flag has a positive weight"))));
}

} // namespace
