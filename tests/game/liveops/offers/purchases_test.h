// The fixture of what the player buys: the real game with the shipped prices and rewards, on the small account.
#pragma once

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

// It starts with 10 gems and 30 of 30 energy.
class Purchases : public ScreenTest {
protected:
    // The listener is added after the menus are entered, so energy tasks reported on the way there
    // are not counted.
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
    // Sends the event alone, with no store dialog and no answer to wait for. A test sees just what
    // the listeners of a purchase do.
    static void Take(const std::string& productId) { EventManager::Call(Events::Monetization::Purchased(productId)); }
    static void CloseRewards() { InventoryManager::GrantPendingRewards(RewardScreen::REWARD); }
    // Moves the balance by the difference through the ordinary calls, so at most one branch runs:
    // from 10 gems, a target of 50 adds 40, a target of 3 consumes 7, and 10 does nothing.
    static void SetGems(std::int64_t gems) {
        UserManager& user = User();
        if (user.GetGem() > gems) user.ConsumeGem(user.GetGem() - gems, Place::UNKNOWN);
        if (user.GetGem() < gems) user.AddGem(gems - user.GetGem(), Place::UNKNOWN, true);
    }
    // Keeps the list's order and ends each item with a semicolon, so a test pins the order too.
    // Equipment adds its quality and type, as in "1 EQUIPMENT GOOD KNIFE;", and an empty list
    // gives an empty text.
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
    // The second of game time lets a pending save reach the disk before it is read.
    Bytes Saved(const std::string& file) {
        RunFor(1);
        return host.disk.Read("Saves/" + file);
    }

    // The sum of the amounts reported, not the number of events.
    int energyBuys = 0;
};
