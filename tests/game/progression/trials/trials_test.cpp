/*
 * Plays trials from start to claimed reward on the account that AccountTest sets up. The first
 * test follows one trial through harder enemies, its win, a plain run and two claims, so its steps
 * build on each other. The second compares the arenas of successive trial runs.
 */
#include "game/menus/shell/ui_manager.h"
#include "game/run/environment/environment_manager.h"
#include "game/run/level/difficulty_manager.h"
#include "tests/game/progression/account_test.h"

namespace {

class TrialRuns : public AccountTest {
protected:
    static bool IsDark() { return UiManager::Instance().Object().Child("Canvas/InGameMenu/Darkness").IsActiveSelf(); }
};

TEST_F(TrialRuns, ATrialIsHarderOpensTheNextAndPaysOnce) {
    Win({.level = 1});
    StartRun({GameMode::TRIAL, 1, 1});
    EXPECT_FLOAT_EQ(DifficultyManager::Instance().EnemyMaxHealth(), 1.5f);
    EXPECT_TRUE(IsDark());
    StoryManager::Instance().CheatWin();
    EXPECT_EQ(Trials().GetTrialUiData(1, TrialDifficulty::MEDIUM)->playState, TrialPlayState::UNLOCK);
    EXPECT_EQ(Trials().GetTrialUiData(1, TrialDifficulty::HARD)->playState, TrialPlayState::LOCK);
    // Still the one chapter won at the top: a trial's win adds none.
    EXPECT_EQ(Chapters().GetCompletedChapterCount(), 1);

    // A plain chapter right after the trial shows that neither the 1.5 health factor nor the
    // darkness carries over.
    StartRun({.level = 2});
    EXPECT_FLOAT_EQ(DifficultyManager::Instance().EnemyMaxHealth(), 1);
    EXPECT_FALSE(IsDark());

    const std::int64_t gems = User().GetGem();
    Trials().ClaimPressed(1, TrialDifficulty::EASY, true);
    // The second claim logs the error below and pays nothing, so the gems rise by 20, not 40.
    Trials().ClaimPressed(1, TrialDifficulty::EASY, true);
    EXPECT_EQ(User().GetGem(), gems + 20);
    EXPECT_THAT(TakeErrors(), ElementsAre("You can not claim the reward for this trial.\n Trial state: CLAIMED"));
    Win({GameMode::TRIAL, 1, 1});
    EXPECT_FALSE(Trials().IsAnyUnclaimedRewardAvailable());
}

// The arena is chosen before the trials hear that a run begins: it is the trial's chapter's, whatever came before.
class TrialArenas : public AccountTest {
protected:
    TrialArenas() : AccountTest({"own-arenas"}) {}
};

TEST_F(TrialArenas, ATrialIsPlayedInItsChaptersArena) {
    for (const int level : {1, 2, 3}) Win({.level = level});
    // Chapter 3 comes twice with chapter 2 between, so an arena kept from the run before would
    // show.
    for (const auto& [level, arena] :
         {std::pair{3, EnvironmentType::VERTICAL_ICE}, std::pair{2, EnvironmentType::INFINITE_DESERT},
          std::pair{3, EnvironmentType::VERTICAL_ICE}}) {
        StartRun({GameMode::TRIAL, level, 1});
        EXPECT_EQ(EnvironmentManager::Instance().GetEnvironment().environmentType, arena) << level;
        StoryManager::Instance().CheatWin();
        GoTo(AppState::UI);
    }
}

} // namespace
