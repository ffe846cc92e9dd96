/*
 * Clicks packs and rewards of the vault and checks the toast, the payment and the bytes of
 * treasure-vault.bin that follow. A reward needs its pack to be owned, the account level to reach
 * its stage and no earlier claim; each refusal has its own answer. The file tests relaunch the
 * game on incomplete files and check that missing packs are filled in. Toasts and reward screens
 * need the menus, which the fixture enters first.
 */
#include "game/liveops_ui/rewards/reward_menu.h"
#include "tests/game/liveops/funds/funds_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using enum GrowthFundType;
using enum GrowthFundItemState;

class GrowthFund : public FundsTest {
protected:
    GrowthFund() { GoTo(AppState::UI); }

    // The toast that a press on a cell brings, if any.
    std::string ToastOf(GrowthFundType type, int index) {
        RunFor(3); // the last toast has gone
        Vault().OnItemClicked(type, index, false);
        RunFor(0.3);
        // An empty result means that none of these four refusals is on screen, as when the reward
        // is granted.
        for (const char* toast : {"Level 9 required", "Reward already claimed!", "Buy Advanced Treasure Vault first",
                                  "Buy Treasure Vault first"})
            if (std::ranges::count(Texts(), toast)) return toast;
        return "";
    }

    void CloseRewards() {
        // The tap must wait for the screen, or it would land on the menu beneath.
        AwaitScreen<RewardMenu>();
        Tap({288, 1200});
        RunFor(0.5);
    }
};

TEST_F(GrowthFund, OwnsTheFreePackFromTheStartAndAnswersEachRefusal) {
    // Each pack is stored as its kind, whether it is owned, and the number of claimed rewards
    // followed by their indices.
    EXPECT_EQ(Saved("treasure-vault.bin"), Pack(0, 3, 0, true, 0, 1, false, 0, 2, false, 0));
    EXPECT_EQ(Vault().GetItemState(FREE, 2), CLAIMABLE) << "above the account level, by state";
    EXPECT_EQ(Vault().GetItemState(NORMAL, 0), LOCKED);
    EXPECT_TRUE(Vault().IsAnyClaimPossible());

    // The state above says claimable, but the click also checks the level and refuses.
    EXPECT_EQ(ToastOf(FREE, 2), "Level 9 required");
    EXPECT_EQ(ToastOf(NORMAL, 0), "Buy Treasure Vault first");
    EXPECT_EQ(ToastOf(ADVANCED, 0), "Buy Advanced Treasure Vault first");
    EXPECT_EQ(ToastOf(FREE, 0), "");
    CloseRewards();
    EXPECT_EQ(User().GetGem(), 15);
    EXPECT_EQ(ToastOf(FREE, 0), "Reward already claimed!");
    EXPECT_FALSE(Vault().IsAnyClaimPossible()) << "the next stage lies above the account level";
    EXPECT_FALSE(Vault().OnItemClicked(FREE, 1, true));

    // Exactly the missing experience, which lifts the account from level 1 to 2, the level of
    // stage 1.
    User().AddXp(User().GetNextLevelXp());
    EXPECT_EQ(User().GetLevel(), 2);
    EXPECT_TRUE(Vault().IsAnyClaimPossible()) << "a level equal to the stage's reaches it";
    EXPECT_TRUE(Vault().OnItemClicked(FREE, 1, true));
    EXPECT_EQ(User().GetCoin(), 100 + 100);
}

TEST_F(GrowthFund, ATakenPackOpensItsReachedRewardsAndIsTakenOnce) {
    Vault().OnPackClicked(FREE);
    Vault().OnPackClicked(NORMAL);
    Vault().OnPackClicked(NORMAL);
    EXPECT_THAT(TakeErrors(), ElementsAre("Free pack is free.", "You already bought this pack."));
    // Three clicks lead to one purchase: the free pack and the repeated one are refused with an
    // error.
    EXPECT_THAT(purchases, ElementsAre("test.vault.regular"));
    EXPECT_TRUE(Vault().IsPurchased(NORMAL));
    EXPECT_EQ(Vault().GetItemState(NORMAL, 0), CLAIMABLE);
    EXPECT_TRUE(Vault().OnItemClicked(NORMAL, 0, true));
    EXPECT_EQ(User().GetGem(), 10 + 40);
    // The regular pack now reads owned, one claim, index 0.
    EXPECT_EQ(Saved("treasure-vault.bin"), Pack(0, 3, 0, true, 0, 1, true, 1, 0, 2, false, 0));
}

TEST_F(GrowthFund, GainsAPackThatItsFileLacksAndNeverLosesTheFreeOne) {
    struct Case {
        const char* name;
        Bytes stored;
        Bytes rewritten;
    };
    // The first file lacks the third pack, which is added as not owned while the claimed index 1
    // is kept. The second ends before the owned flag and the third before any pack, and both come
    // back with the free pack owned and nothing claimed.
    const Case cases[] = {
        {"a pack added to the configuration", Pack(0, 2, 0, true, 1, 0, 1, true, 0),
         Pack(0, 3, 0, true, 1, 0, 1, true, 0, 2, false, 0)},
        {"cut short", Pack(0, 1, 0), Pack(0, 3, 0, true, 0, 1, false, 0, 2, false, 0)},
        {"cut after the count", Pack(0, 3), Pack(0, 3, 0, true, 0, 1, false, 0, 2, false, 0)},
    };
    for (const Case& each : cases) {
        LaunchWith("treasure-vault.bin", each.stored);
        EXPECT_EQ(Saved("treasure-vault.bin"), each.rewritten) << each.name;
        EXPECT_TRUE(Vault().IsPurchased(FREE)) << each.name;
        // Errors logged for a cut file are not compared here, only taken out before the next case.
        TakeErrors();
    }
}

} // namespace
