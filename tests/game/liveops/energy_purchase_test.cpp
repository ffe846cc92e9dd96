/*
 * Buys energy with gems and with ads until the attempts run out, checking the balance, the
 * attempts left and the screen or toast that answers each press. Presses go either to the manager
 * or through the callback in its UI data. The reward screen must be closed before the energy is
 * counted, and hidden before the next purchase, so that a later check does not find the old one.
 */
#include "tests/game/liveops/offers/purchases_test.h"

namespace {

using EnergyPurchases = Purchases;

TEST_F(EnergyPurchases, GemsBuyEnergyWhileAttemptsLastAndOneGemShortOpensTheInsufficientPopUp) {
    SetGems(59);
    const EnergyPurchaseUiData short_ = Energy().GetEnergyPurchaseUiData();
    // canUse speaks of attempts left and isSufficient of gems, so at 59 of 60 gems the button
    // still works but leads to the pop-up.
    EXPECT_TRUE(short_.gem.canUse);
    EXPECT_FALSE(short_.gem.isSufficient);
    EXPECT_EQ(short_.gem.price, 60);
    short_.gem.pressed();
    RunFor(1);
    EXPECT_TRUE(IsOpen<InsufficientResourcesMenu>());
    EXPECT_EQ(User().GetGem(), 59);
    EXPECT_EQ(Energy().GetEnergyPurchaseUiData().gem.remainingAttempts, 3) << "nothing spent";
    UiManager::Instance().HideIfShowing<InsufficientResourcesMenu>();

    // The gems go at once, and the energy comes as the reward screen closes.
    SetGems(1000);
    for (int bought = 1; bought <= 3; ++bought) {
        Energy().GemPressed();
        EXPECT_EQ(User().GetGem(), 1000 - 60 * bought);
        EXPECT_TRUE(IsOpen<RewardMenu>());
        CloseRewards();
        // With 30 at the start, the three purchases lead to 66, 102 and 138.
        EXPECT_EQ(User().GetEnergy(), 30 + 36 * bought);
        UiManager::Instance().HideIfShowing<RewardMenu>();
        RunFor(1);
    }
    EXPECT_EQ(energyBuys, 3);
    const EnergyPurchaseUiData spent = Energy().GetEnergyPurchaseUiData();
    EXPECT_FALSE(spent.gem.canUse);
    // There are gems enough, 820, so the refusal comes from the spent attempts alone.
    spent.gem.pressed();
    RunFor(0.5);
    EXPECT_THAT(Texts(), Contains("Come back tomorrow!"));
    EXPECT_EQ(User().GetGem(), 1000 - 180);
}

TEST_F(EnergyPurchases, AnAdBuysEnergyTwiceADayAndTwelveHoursBringOneAttemptBack) {
    for (int watched = 1; watched <= 2; ++watched) {
        Energy().AdPressed();
        RunFor(6); // the placeholder ad
        ASSERT_TRUE(IsOpen<RewardMenu>()) << "ad " << watched;
        EXPECT_EQ(Energy().GetEnergyPurchaseUiData().ad.remainingAttempts, 2 - watched);
        CloseRewards();
        UiManager::Instance().HideIfShowing<RewardMenu>();
        RunFor(1);
    }
    // Two ads at 12 energy each on top of the first 30.
    EXPECT_EQ(User().GetEnergy(), 54);
    EXPECT_EQ(energyBuys, 2);
    Energy().AdPressed();
    RunFor(0.5);
    EXPECT_THAT(Texts(), Contains("Come back tomorrow!"));
    // As long as a placeholder ad takes, so a reward screen from an ad started by mistake would be
    // open by now.
    RunFor(6);
    EXPECT_FALSE(IsOpen<RewardMenu>()) << "no ad without an attempt";

    ASSERT_TRUE(CheatManager::Instance().RunCheat("skiphour 12"));
    RunFor(1);
    // Twelve hours return one of the two attempts, not both.
    EXPECT_EQ(Energy().GetEnergyPurchaseUiData().ad.remainingAttempts, 1);
    EXPECT_TRUE(Energy().GetEnergyPurchaseUiData().ad.canUse);
}

} // namespace
