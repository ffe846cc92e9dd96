/*
 * Checks the account's balances, level-ups, pending rewards and unlock announcements, mostly by
 * what is still owed after a screen is cut off. Tests change the account through its managers,
 * then restart the game state with GoTo or the whole game with Relaunch, and compare totals. The
 * sums build on the opening balance of 100 coins and 10 gems. Menus come up over time, so tests
 * wait for them with a limit.
 */
#include "game/data/events/mission_events.h"
#include "game/data/events/user_events.h"
#include "game/menus/popups/chapter_unlock_menu.h"
#include "game/menus/popups/level_up_menu.h"
#include "game/menus/popups/unlock_menu.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/evolve_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/tutorials/player_hand_holding_manager.h"
#include "game/progression/unlock_manager.h"
#include "tests/game/progression/account_test.h"

namespace {

TEST_F(AccountTest, RefusedAmountsChangeNothing) {
    User().AddCoin(0, Place::TRIAL, true);
    User().ConsumeCoin(101, Place::EVOLVE_REGULAR);
    User().ConsumeGem(-1, Place::REVIVE);
    // The one request here that is granted: it spends the 10 opening gems, so that the next, for a
    // single gem, finds none.
    User().ConsumeGem(10, Place::REVIVE);
    User().ConsumeGem(1, Place::REVIVE);
    // Keys differ from coins and gems: with 1 key held, 1 - 3 gives the reported -2, and the count
    // ends at 0 instead of staying at 1.
    User().ConsumeCommonKey(3);

    EXPECT_THAT(TakeErrors(), ElementsAre("Value must be positive: Coin, TRIAL, 0",
                                          "Insufficient Resource: Coin, EVOLVE_REGULAR, 101",
                                          "Amount must be positive: Gem, REVIVE, -1",
                                          "Insufficient Resource: Gem, REVIVE, 1", "Negative common key: -2"));
    EXPECT_EQ(User().GetCoin(), 100);
    EXPECT_EQ(User().GetGem(), 0);
    EXPECT_EQ(User().GetCommonKey(), 0);
}

TEST_F(AccountTest, RefundsAndCheatsAreNoIncome) {
    // Sums the value of each finished mission task, so it stays at 1 only if the three sources
    // below report nothing.
    int reported = 0;
    EventManager::AddListener<Events::Game::MissionTaskDone>(&User(),
                                                             [&](const auto& task) { reported += task.value; });
    std::vector<Place> announced; // the change's own source, income or not
    EventManager::AddListener<Events::User::CoinChange>(&User(),
                                                        [&](const auto& change) { announced.push_back(change.place); });
    User().AddCoin(1, Place::TRIAL, true);
    for (const Place place : {Place::CHEAT, Place::EQUIPMENT_RECYCLE, Place::EQUIPMENT_DOWNGRADE})
        User().AddCoin(10, place, true);

    // 100 at the start, 1 from the trial and 3 * 10 from the other sources.
    EXPECT_EQ(User().GetCoin(), 131);
    EXPECT_EQ(reported, 1);
    EXPECT_THAT(announced,
                ElementsAre(Place::TRIAL, Place::CHEAT, Place::EQUIPMENT_RECYCLE, Place::EQUIPMENT_DOWNGRADE));
    // The 131 less the 30 that are no income. Reading it also resets it, hence the 0 on the second
    // call.
    EXPECT_EQ(User().GetAndResetRecentlyAddedCoin(), 101);
    EXPECT_EQ(User().GetAndResetRecentlyAddedCoin(), 0);
}

TEST_F(AccountTest, SeveralLevelsAtOnceAreAnnouncedOnceAndEachPaidOnce) {
    std::vector<int> announced;
    EventManager::AddListener<Events::User::LevelChange>(
        &User(), [&](const auto& change) { announced.push_back(change.level); });
    // Levels 2, 3 and 4 cost 100, 150 and 200 xp, which leaves 7 towards level 5. One event names
    // the level reached, and none names those passed on the way.
    User().AddXp(100 + 150 + 200 + 7);
    EXPECT_THAT(announced, ElementsAre(4));
    EXPECT_EQ(User().GetXp(), 7);

    // Level 3 is reported twice but pays once: three levels at 5 gems on top of the opening 10
    // make 25. The relaunch must not pay any of them again.
    for (const int level : {2, 3, 3, 4}) User().OnLevelRewardsShown(level);
    Relaunch();
    EXPECT_EQ(User().GetGem(), 10 + 3 * 5);
}

TEST_F(AccountTest, AWaitingLevelUpIsNotQueuedAgainButReturnsAfterARestart) {
    UiManager& ui = UiManager::Instance();
    const auto isShowing = [&] { return ui.IsActive<LevelUpMenu>(); };
    User().AddXp(100 + 150 + 200);
    User().AddLevelUpMenuToStack();
    ASSERT_TRUE(RunUntil(isShowing, 2));

    GoTo(AppState::UI);
    // Collected xp is another occasion to queue the level-up menu, here while levels are already
    // waiting.
    EventManager::Call(Events::User::RewardParticleCollected(ItemType::XP, "", true, true));
    int shown = 0;
    // Closes each menu as it appears and stops when none comes within the limit. Three levels were
    // gained and one menu showed before the restart, so two are left; a level queued again would
    // make the count higher.
    for (; RunUntil(isShowing, 2); ++shown) ui.HideIfShowing<LevelUpMenu>();
    EXPECT_EQ(shown, 2);
    InventoryManager::GrantPendingRewards(RewardScreen::LEVEL_UP);
    EXPECT_EQ(User().GetGem(), 10 + 3 * 5);
}

TEST_F(AccountTest, PendingRewardsArePaidExactlyOnceHoweverTheirScreenEnds) {
    const auto show = [](int coins) { InventoryManager::ShowRewards({MakeItem(ItemType::COIN, coins)}, Place::TRIAL); };
    // Ways in which a reward screen can go away. The replacement pays a gem, not coins, so that
    // the coin balance tells only of the first reward.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"closed", [] { InventoryManager::GrantPendingRewards(RewardScreen::REWARD); }},
        {"replaced", [] { InventoryManager::ShowRewards({MakeItem(ItemType::GEM, 1)}, Place::TRIAL); }},
        {"restart", [&] { GoTo(AppState::UI); }},
        {"quit", [&] { Relaunch(); }},
        {"killed in the background",
         [&] {
             // Nothing closes the game in an orderly way here, so the new launch has only what was
             // stored by the time it went to the background.
             Engine::Current().SetInBackground(true);
             Launch();
             AwaitGameScene();
         }},
    };
    for (const auto& [name, end] : endings) {
        // Read anew in each round, since each one leaves the account 7 coins richer.
        const std::int64_t before = User().GetCoin();
        show(7);
        EXPECT_EQ(User().GetCoin(), before + 7) << name << ": paid as it opens";
        end();
        EXPECT_EQ(User().GetCoin(), before + 7) << name;
        InventoryManager::GrantPendingRewards(RewardScreen::REWARD);
        EXPECT_EQ(User().GetCoin(), before + 7) << name;
    }

    // Loading a cloud save drops what was pending before it, so there is nothing left to grant.
    show(7);
    EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
    EXPECT_FALSE(InventoryManager::GrantPendingRewards(RewardScreen::REWARD));
}

TEST_F(AccountTest, FeaturesOpenWithProgressAndOnlyNewOnesAreAnnounced) {
    EXPECT_FALSE(UnlockManager::IsUnlocked(EvolveManager::UNLOCKABLE_NAME));
    // An unknown name counts as locked and logs an error; it does not throw.
    EXPECT_FALSE(UnlockManager::IsUnlocked("Casino"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Unlockable \"Casino\" not found"));

    Chapters().CheatTry(0.1f);
    EXPECT_TRUE(PlayerHandHoldingManager::ShouldForceEvolve());
    EXPECT_FALSE(UnlockManager::IsUnlocked(ChapterManager::CHAPTER_CHEST_UNLOCKABLE_NAME));

    // Starts again from a save that already names "Evolve", so that of the two features open after
    // the next try only the chapter chest is news.
    LaunchWith("unlockables.bin", Pack(0, 1, "Evolve"));
    Chapters().CheatTry(0.5f);
    // The announcement may pass from queued to shown between two looks, so either state counts.
    ASSERT_TRUE(RunUntil(
        [] {
            return UnlockManager::IsUnlockQueued(ChapterManager::CHAPTER_CHEST_UNLOCKABLE_NAME) ||
                   UnlockManager::IsUnlockShown(ChapterManager::CHAPTER_CHEST_UNLOCKABLE_NAME);
        },
        0.2));
    EXPECT_FALSE(UnlockManager::IsUnlockQueued(EvolveManager::UNLOCKABLE_NAME));
}

TEST_F(AccountTest, AnAnnouncementThatARestartCutsOffReturnsAndOneThatWasSeenDoesNot) {
    UiManager& ui = UiManager::Instance();
    // Closes announcements until none comes within the limit, and returns their kinds in order,
    // such as "chapter feature ".
    const auto closeAll = [&] {
        std::string seen;
        while (RunUntil([&] { return ui.IsActive<ChapterUnlockMenu>() || ui.IsActive<UnlockMenu>(); }, 2)) {
            seen += ui.IsActive<UnlockMenu>() ? "feature " : "chapter ";
            ui.HideIfShowing<ChapterUnlockMenu>();
            ui.HideIfShowing<UnlockMenu>();
            RunFor(0.02);
        }
        return seen;
    };
    StartRun();
    Chapters().CheatTry(1);
    GoTo(AppState::UI);
    ASSERT_TRUE(RunUntil([&] { return ui.IsActive<ChapterUnlockMenu>(); }, 2));
    ASSERT_TRUE(UnlockManager::IsUnlockQueued(ChapterManager::CHAPTER_CHEST_UNLOCKABLE_NAME));

    // Cuts off the chapter menu on screen and the features queued behind it. The chapter was seen
    // and stays away; the seven features were not, and come back.
    GoTo(AppState::UI);
    EXPECT_EQ(closeAll(), "feature feature feature feature feature feature feature ");
    // That a feature was shown must outlast the process, not just the game state.
    Relaunch();
    EXPECT_TRUE(UnlockManager::IsUnlockShown(ChapterManager::CHAPTER_CHEST_UNLOCKABLE_NAME));
}

} // namespace
