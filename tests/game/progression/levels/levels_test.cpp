/*
 * Plays the campaign, its chests, the gold mine and the enemy scaling through the managers of a
 * test account. Levels drives them with won and lost runs or with CheatTry, which stands in for a
 * run, then reads the result from the managers or their screen data. State carries over within a
 * test, so later steps build on earlier ones. SteppedDifficulty compares the enemy factors inside
 * and outside runs.
 */
#include "engine/core/format.h"
#include "game/data/events/liveops_events.h"
#include "game/data/progression/chapter_config.h"
#include "game/progression/unlock_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/level/difficulty_manager.h"
#include "game/run/level/story_manager.h"
#include "tests/game/progression/account_test.h"

namespace {

class Levels : public AccountTest {
protected:
    static void Lose() { EventManager::Call(Events::Progression::Fail(0, true)); }
    // CheatTry takes a share of the chapter's 900 seconds: 301.7 becomes about 0.335, and 1 counts
    // as a win.
    static void SurviveFor(float seconds) { Chapters().CheatTry(seconds / 900); }

    static std::string Describe(const ItemList& items) {
        std::string text;
        for (const ItemPtr& item : items) text += Format("{0} {1};", item->count, item->type);
        return text;
    }

    // The chest screen's row, as "chapter.chest".
    static std::string ChestRow() {
        // at() throws if the screen data holds fewer than two chests on either side, so places
        // without a chest must be filled too; they show as 0.0.
        const ChapterChestUiData data = Chapters().GetChapterChestUiData();
        const auto name = [](const ChapterChest& chest) {
            return Format("{0}.{1}", chest.chapterNumber, chest.chestNumber);
        };
        return Format("{0} {1} [{2}] {3} {4}", name(data.previousChests.at(0)), name(data.previousChests.at(1)),
                      name(data.currentChest), name(data.nextChests.at(0)), name(data.nextChests.at(1)));
    }
};

TEST_F(Levels, OnlyAFirstWinMovesTheCampaignOn) {
    Win({.level = 1});
    EXPECT_EQ(Chapters().GetChapterNumber(), 2);
    EXPECT_EQ(Chapters().GetChapterSurvivedSeconds(1), 900);

    Win({.level = 1});
    EXPECT_EQ(Chapters().GetChapterNumber(), 1);
    EXPECT_EQ(Chapters().GetUnlockedChapterCount(), 2);

    Win({.level = 2});
    Win({.level = 3});
    EXPECT_EQ(Chapters().GetChapterNumber(), 3);
    EXPECT_EQ(Chapters().GetCompletedChapterCount(), 3);
    EXPECT_TRUE(UnlockManager::IsUnlocked(TrialManager::UNLOCKABLE_NAME));
}

// A first win has selected the next chapter by the time the victory pays, and pays the chapter that was played all the
// same; so does the cheat that stands in for a run.
TEST_F(Levels, AWinPaysTheChapterThatWasPlayed) {
    const ChapterConfig::Reward& coin =
        *std::ranges::find(ChapterConfig::Get().rewards, ItemType::COIN, &ChapterConfig::Reward::type);
    // With equal pay for chapters 1 and 2, the checks below could not tell which one was paid.
    ASSERT_NE(coin.GetCount(1), coin.GetCount(2));
    for (const char* win : {"first", "second"}) {
        StartRun({.level = 1});
        StoryManager::Instance().CheatWin();
        // The payout includes the coins collected in the run, so they are read before it and added
        // to the chapter's own.
        const int64_t collected = GameManager::Instance().GetCoin();
        EXPECT_THAT(Describe(GameManager::Instance().PayRewards(true)),
                    testing::StartsWith(Format("{0} COIN;", coin.GetCount(1) + collected)))
            << win;
        GoTo(AppState::UI);
    }
    Chapters().SetChapterNumber(2);
    const int64_t coins = User().GetCoin() + GameManager::Instance().GetCoin(); // with what the last run collected
    Chapters().CheatTry(1);
    EXPECT_EQ(Chapters().GetChapterNumber(), 3);
    EXPECT_EQ(User().GetCoin() - coins, coin.GetCount(2));
}

TEST_F(Levels, ADefeatPaysHalfAndLeavesOutWhatRoundsToNothing) {
    EXPECT_EQ(Describe(ChapterManager::GetRewardsInternal(2, true, true, 1)),
              "1 BLUEPRINT;1100 COIN;7 GEM;1 ELITE_KEY;");
    // 7 * 0.5 gives 3 gems, as the fraction is dropped; the single blueprint and elite key are
    // left out.
    EXPECT_EQ(Describe(ChapterManager::GetRewardsInternal(2, false, true, 0.5f)), "550 COIN;3 GEM;");
}

TEST_F(Levels, ChestsAreEarnedBySurvivingAndClaimedInOrder) {
    EXPECT_EQ(ChestRow(), "0.0 0.0 [1.1] 1.2 1.3");
    SurviveFor(301.7f);
    EXPECT_FALSE(Chapters().IsAnyUnclaimedChapterChestAvailable());
    SurviveFor(899);
    SurviveFor(10);
    // This callback belongs to chest 1.1. Pressed twice, it claims once: the row moves one place,
    // although 1.2 has been earned as well.
    const auto claimFirst = Chapters().GetChapterChestUiData().claimPressed;
    claimFirst();
    claimFirst();
    EXPECT_EQ(ChestRow(), "0.0 1.1 [1.2] 1.3 2.1");

    Chapters().CheatClaim();
    EXPECT_EQ(ChestRow(), "1.1 1.2 [1.3] 2.1 2.2") << "the final chest takes a win";
    EXPECT_EQ(Describe(Chapters().GetChapterChestUiData().rewards), "4 GEM;8 GEM;");

    for (int chapter = 1; chapter <= 3; ++chapter) Chapters().CheatTry(1);
    // Read after the wins, so that their own pay is not counted with that of the chests.
    const std::int64_t gems = User().GetGem();
    Chapters().CheatClaim();
    EXPECT_EQ(User().GetGem() - gems, (4 + 8) + (1 + 2 + 4 + 10));
    EXPECT_EQ(Gear().GetEquipments().Pieces().size(), 3u * 2);
    EXPECT_EQ(ChestRow(), "3.1 3.2 [0.0] 0.0 0.0");
}

TEST_F(Levels, AGoldMineRunCostsOneAttemptHoweverOftenItEnds) {
    const auto left = [] { return Mine().GetGoldPlanetUiData().challengesLeftCount; };
    // There are two attempts to begin with; the third run finds none left and the count stays at
    // 0.
    for (const int expected : {1, 0, 0}) {
        StartRun({GameMode::GOLD_PLANET});
        Lose();
        Lose();
        EXPECT_EQ(left(), expected);
    }
    EventManager::Call<Events::Game::DailyEventsReset>();
    // The reset has restored both attempts, and a defeat in a chapter costs none of them.
    StartRun({.level = 1});
    Lose();
    EXPECT_EQ(left(), 2);
}

TEST_F(Levels, TheGoldMineKeepsUpWithTheHero) {
    Evolve().EvolveRegular();
    Evolve().EvolveRegular();
    // The two nodes add 10 attack and 500 health, so 100 becomes 110 and 1000 becomes 1500. The
    // hero's attack scales the enemies' health by 1.1, and his health scales their attack by 1.5.
    EXPECT_FLOAT_EQ(Mine().GetEnemyHealthEnd(), 1.5f * 1.1f);
    EXPECT_FLOAT_EQ(Mine().GetEnemyAttackEnd(), 1.5f * 1.5f);
}

// Chapter n's enemies run from n to n + 1, and a stage lagged behind adds 1 to the enforcer's factor.
class SteppedDifficulty : public AccountTest {
protected:
    SteppedDifficulty() : AccountTest({"stepped-difficulty"}) {}

    // The health and the attack factor at the second of two stages.
    static std::pair<float, float> Factors() {
        const DifficultyManager& difficulty = DifficultyManager::Instance();
        return {difficulty.GetHealthEnforcerFactor(1, 2), difficulty.GetAttackEnforcerFactor(1, 2)};
    }
};

// A new hero is on schedule at chapter 1's first stage, so one stage behind at its second; at chapter 3's he is three.
TEST_F(SteppedDifficulty, BetweenRunsTheEnforcerWeighsTheHeroAgainstTheSelectedChapter) {
    EXPECT_EQ(Factors(), std::pair(2.f, 2.f));
    // Three stages behind gives 1 + 3 = 4. Leaving the run must bring back the 1 + 1 = 2 of the
    // selected chapter 1.
    StartRun({GameMode::TRIAL, 3, 1});
    EXPECT_EQ(Factors(), std::pair(4.f, 4.f)) << "a run weighs him against its own level";
    GoTo(AppState::UI);
    EXPECT_EQ(Factors(), std::pair(2.f, 2.f)) << "after a trial";
    StartRun({GameMode::GOLD_PLANET});
    GoTo(AppState::UI);
    EXPECT_EQ(Factors(), std::pair(2.f, 2.f)) << "after the gold mine";
    Chapters().SetChapterNumber(3);
    EXPECT_EQ(Factors(), std::pair(4.f, 4.f));
}

} // namespace
