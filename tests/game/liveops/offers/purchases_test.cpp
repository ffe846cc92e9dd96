/*
 * Checks the bonus that follows a first purchase, and the special offers with their rewards and
 * conditions. A purchase is made by sending its event through the fixture, and the tests then
 * compare the bonus status, the balances and the exact bytes of the saved file. The status moves
 * from ON_GOING through CLAIMABLE to CLAIMED, stored as 1, 2 and 3.
 */
#include "tests/game/liveops/offers/purchases_test.h"

namespace {

using enum FirstPurchaseRewardStatus;

TEST_F(Purchases, TheFirstOfferTakenMakesTheBonusClaimableOnceAndItsFileSaysSo) {
    EXPECT_EQ(Saved("first-purchase-reward.bin"), Pack(0, 1));
    EXPECT_EQ(Describe(Bonus().GetRewards()), "1 EQUIPMENT BETTER SHOTGUN;10 BLUEPRINT;100 GEM;2000 COIN;");
    Bonus().OnClicked(false);
    EXPECT_EQ(Bonus().GetStatus(), ON_GOING) << "nothing to claim before a purchase";

    Take(FirstPurchaseRewardManager::PRE_REGISTRATION_PRODUCT_ID);
    EXPECT_EQ(Bonus().GetStatus(), ON_GOING) << "the early sign-up's gift is no purchase";
    Take("velmora.pack.one");
    Take("velmora.pack.two");
    EXPECT_EQ(Bonus().GetStatus(), CLAIMABLE);
    EXPECT_EQ(Saved("first-purchase-reward.bin"), Pack(0, 2));

    const std::int64_t gems = User().GetGem();
    const std::int64_t coins = User().GetCoin();
    // The first claim goes through the button's callback and the second straight to the manager.
    // The balances are read after both, so a second payment would show as 200 gems instead of 100.
    Bonus().GetUiData().onClicked();
    EXPECT_TRUE(IsOpen<RewardMenu>());
    CloseRewards();
    Bonus().OnClicked(false);
    EXPECT_EQ(User().GetGem(), gems + 100) << "one claim only";
    EXPECT_EQ(User().GetCoin(), coins + 2000);
    EXPECT_EQ(Saved("first-purchase-reward.bin"), Pack(0, 3));
    EXPECT_THAT(EquipmentManager::Instance().GetEquipmentItems(),
                Contains(testing::AllOf(testing::Field(&EquipmentUiItem::type, EquipmentType::SHOTGUN),
                                        testing::Field(&EquipmentUiItem::quality, EquipmentQuality::BETTER))));
}

// A status that names none reads as the first start's: neither a button kept for good nor a bonus without a purchase.
TEST_F(Purchases, AFileWhoseStatusNamesNoneReadsAsTheFirstStart) {
    const struct {
        int stored;
        FirstPurchaseRewardStatus read;
    } cases[] = {{0, ON_GOING}, {4, ON_GOING}, {-1, ON_GOING}, {2, CLAIMABLE}, {3, CLAIMED}};
    for (const auto& each : cases) {
        LaunchWith("first-purchase-reward.bin", Pack(0, each.stored));
        EXPECT_EQ(Bonus().GetStatus(), each.read) << each.stored;
    }
    // The last row of the table has left the bonus CLAIMED, and this purchase builds on that, so a
    // new row belongs before it.
    Take("velmora.pack.one");
    EXPECT_EQ(Bonus().GetStatus(), CLAIMED) << "no way back";

    // A cloud copy stands in for what the device had.
    LaunchWith("first-purchase-reward.bin", Pack(0, 2));
    // The running game still holds status 2. Writing the file changes nothing by itself; the event
    // below makes the manager read it again.
    host.disk.Write("Saves/first-purchase-reward.bin", Pack(0, 3));
    EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
    EXPECT_EQ(Bonus().GetStatus(), CLAIMED);
}

TEST_F(Purchases, TheClaimCheatTakesTheBonusQuietly) {
    Take("velmora.pack.one");
    const std::int64_t gems = User().GetGem();
    ASSERT_TRUE(CheatManager::Instance().RunCheat("claim"));
    EXPECT_EQ(Bonus().GetStatus(), CLAIMED);
    // A lower bound, so that other gems the same cheat may collect do not matter.
    EXPECT_GE(User().GetGem(), gems + 100);
    RunFor(1);
    EXPECT_FALSE(IsOpen<RewardMenu>());
}

TEST_F(Purchases, ASpecialOfferGivesItsPiecesFirstAndHasAConditionOnlyForLevelThree) {
    PurchaseOfferManager& offers = PurchaseOfferManager::Instance();
    EXPECT_EQ(Describe(offers.GetRewards("special-offer-level-3")),
              "1 EQUIPMENT GOOD KNIFE;1 EQUIPMENT GOOD COMBAT_HELMET;200 GEM;");
    const std::int64_t gems = User().GetGem();
    offers.GiveRewards("special-offer-level-3");
    EXPECT_TRUE(IsOpen<RewardMenu>());
    CloseRewards();
    EXPECT_EQ(User().GetGem(), gems + 200);

    // The condition is a callable, checked for being there before it is called.
    const auto condition = PurchaseOfferManager::GetCondition("special-offer-level-3");
    ASSERT_TRUE(condition);
    EXPECT_FALSE(condition()) << "at level 1";
    EXPECT_FALSE(PurchaseOfferManager::GetCondition("special-offer-level-4"));
    EXPECT_FALSE(PurchaseOfferManager::GetCondition(""));
    EXPECT_THAT(offers.GetRewards("special-offer-level-4"), IsEmpty());
    // Three lookups have failed but two errors are expected: one from the two calls of
    // GetCondition, then one from GetRewards.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid ID for GetCondition"),
                                          HasSubstr("Purchase offer with ID special-offer-level-4 not found")));

    // Only the two ids are given, so the title, description and percentage come from the reader's
    // defaults.
    const PurchaseOfferConfig bare =
        PurchaseOfferConfig::Read(DataNode::ParseJson(R"({"offers": [{"id": "a", "targetProductId": "b"}]})", "t"));
    EXPECT_EQ(bare.offers.at(0).title, "Special Offer");
    EXPECT_EQ(bare.offers.at(0).description, "This is an awesome offer!");
    EXPECT_EQ(bare.offers.at(0).valuePercent, 100);
}

} // namespace
