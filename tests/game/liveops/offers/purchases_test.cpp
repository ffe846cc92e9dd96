#include "engine/assets/data_node.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"
#include "game/data/events/mission_events.h"
#include "game/data/liveops/purchase_offer_config.h"
#include "game/devtools/cheats/cheat_manager.h"
#include "game/liveops/energy_purchase_manager.h"
#include "game/liveops/offers/first_purchase_reward_manager.h"
#include "game/liveops/offers/purchase_offer_manager.h"
#include "game/liveops_ui/rewards/insufficient_resources_menu.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/user_manager.h"
#include "tests/support/screen_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using enum FirstPurchaseRewardStatus;

// The shipped prices and rewards, on the small account: 10 gems and 30 of 30 energy.
class Purchases : public ScreenTest {
protected:
    Purchases() : ScreenTest({"small-account"}) {
        GoTo(AppState::UI);
        EventManager::AddListener<Events::Game::MissionTaskDone>(&UserManager::Instance(),
                                                                 [this](const Events::Game::MissionTaskDone& done) {
                                                                     if (done.type == MissionType::ENERGY_BUY)
                                                                         energyBuys += done.value;
                                                                 });
    }

    static UserManager& User() { return UserManager::Instance(); }
    static EnergyPurchaseManager& Energy() { return EnergyPurchaseManager::Instance(); }
    static FirstPurchaseRewardManager& Bonus() { return FirstPurchaseRewardManager::Instance(); }
    static void Take(const std::string& productId) { EventManager::Call(Events::Monetization::Purchased(productId)); }
    static void CloseRewards() { InventoryManager::GrantPendingRewards(RewardScreen::REWARD); }
    static void SetGems(std::int64_t gems) {
        UserManager& user = User();
        if (user.GetGem() > gems) user.ConsumeGem(user.GetGem() - gems, Place::UNKNOWN);
        if (user.GetGem() < gems) user.AddGem(gems - user.GetGem(), Place::UNKNOWN, true);
    }
    static std::string Describe(const ItemList& items) {
        std::string text;
        for (const ItemPtr& item : items) {
            text += Format("{0} {1}", item->count, item->type);
            if (item->type == ItemType::EQUIPMENT)
                text += Format(" {0} {1}", item->As<EquipmentItem>().equipmentQuality,
                               item->As<EquipmentItem>().equipmentType);
            text += ";";
        }
        return text;
    }
    Bytes Saved(const std::string& file) {
        RunFor(1);
        return host.disk.Read("Saves/" + file);
    }

    int energyBuys = 0;
};

TEST_F(Purchases, GemsBuyEnergyWhileAttemptsLastAndOneGemShortOpensTheInsufficientPopUp) {
    SetGems(59);
    const EnergyPurchaseUiData short_ = Energy().GetEnergyPurchaseUiData();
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
        EXPECT_EQ(User().GetEnergy(), 30 + 30 * bought);
        UiManager::Instance().HideIfShowing<RewardMenu>();
        RunFor(1);
    }
    EXPECT_EQ(energyBuys, 3);
    const EnergyPurchaseUiData spent = Energy().GetEnergyPurchaseUiData();
    EXPECT_FALSE(spent.gem.canUse);
    spent.gem.pressed();
    RunFor(0.5);
    EXPECT_THAT(Texts(), Contains("Come back tomorrow!"));
    EXPECT_EQ(User().GetGem(), 1000 - 180);
}

TEST_F(Purchases, AnAdBuysEnergyTwiceADayAndTwelveHoursBringOneAttemptBack) {
    for (int watched = 1; watched <= 2; ++watched) {
        Energy().AdPressed();
        RunFor(6); // the placeholder ad
        ASSERT_TRUE(IsOpen<RewardMenu>()) << "ad " << watched;
        EXPECT_EQ(Energy().GetEnergyPurchaseUiData().ad.remainingAttempts, 2 - watched);
        CloseRewards();
        UiManager::Instance().HideIfShowing<RewardMenu>();
        RunFor(1);
    }
    EXPECT_EQ(User().GetEnergy(), 50);
    EXPECT_EQ(energyBuys, 2);
    Energy().AdPressed();
    RunFor(0.5);
    EXPECT_THAT(Texts(), Contains("Come back tomorrow!"));
    RunFor(6);
    EXPECT_FALSE(IsOpen<RewardMenu>()) << "no ad without an attempt";

    ASSERT_TRUE(CheatManager::Instance().RunCheat("skiphour 12"));
    RunFor(1);
    EXPECT_EQ(Energy().GetEnergyPurchaseUiData().ad.remainingAttempts, 1);
    EXPECT_TRUE(Energy().GetEnergyPurchaseUiData().ad.canUse);
}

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
    Take("velmora.pack.one");
    EXPECT_EQ(Bonus().GetStatus(), CLAIMED) << "no way back";

    // A cloud copy stands in for what the device had.
    LaunchWith("first-purchase-reward.bin", Pack(0, 2));
    host.disk.Write("Saves/first-purchase-reward.bin", Pack(0, 3));
    EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
    EXPECT_EQ(Bonus().GetStatus(), CLAIMED);
}

TEST_F(Purchases, TheClaimCheatTakesTheBonusQuietly) {
    Take("velmora.pack.one");
    const std::int64_t gems = User().GetGem();
    ASSERT_TRUE(CheatManager::Instance().RunCheat("claim"));
    EXPECT_EQ(Bonus().GetStatus(), CLAIMED);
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

    const auto condition = PurchaseOfferManager::GetCondition("special-offer-level-3");
    ASSERT_TRUE(condition);
    EXPECT_FALSE(condition()) << "at level 1";
    EXPECT_FALSE(PurchaseOfferManager::GetCondition("special-offer-level-4"));
    EXPECT_FALSE(PurchaseOfferManager::GetCondition(""));
    EXPECT_THAT(offers.GetRewards("special-offer-level-4"), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid ID for GetCondition"),
                                          HasSubstr("Purchase offer with ID special-offer-level-4 not found")));

    const PurchaseOfferConfig bare =
        PurchaseOfferConfig::Read(DataNode::ParseJson(R"({"offers": [{"id": "a", "targetProductId": "b"}]})", "t"));
    EXPECT_EQ(bare.offers.at(0).title, "Special Offer");
    EXPECT_EQ(bare.offers.at(0).description, "This is an awesome offer!");
    EXPECT_EQ(bare.offers.at(0).valuePercent, 100);
}

} // namespace
