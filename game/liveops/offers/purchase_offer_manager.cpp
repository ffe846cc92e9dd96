/*
 * Looks up special offers in the config by id and turns their contents into items. Granting builds
 * the list, settles it in the inventory and passes the settled result to the reward screen. The
 * config is set in the loading step, and lookups read it unchecked, so they must come after that
 * step.
 */
#include "game/liveops/offers/purchase_offer_manager.h"

#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/logging/v_debug.h"
#include "game/data/liveops/purchase_offer_config.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/user_manager.h"

#include <algorithm>

REGISTER_COMPONENT(PurchaseOfferManager);

namespace {

constexpr const char* LEVEL_3_OFFER = "special-offer-level-3";
constexpr int LEVEL_3_OFFER_ABOVE = 2; // account level

} // namespace

void PurchaseOfferManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &PurchaseOfferManager::Init);
}

void PurchaseOfferManager::Init() {
    config = &PurchaseOfferConfig::Get();
    VDebug::Assert(config != nullptr, "Purchase offers config is null");
}

const PurchaseOfferData* PurchaseOfferManager::GetData(const std::string& id) const {
    const auto offer = std::ranges::find(config->offers, id, &PurchaseOfferData::id);
    // The pointer leads into the config's own list; nothing is copied.
    if (offer != config->offers.end()) return &*offer;
    VDebug::LogError("Purchase offer with ID " + id + " not found");
    return nullptr;
}

ItemList PurchaseOfferManager::GetRewards(const std::string& id) const {
    ItemList rewards;
    const PurchaseOfferData* offer = GetData(id);
    if (!offer) return rewards;
    for (const EquipmentReward& piece : offer->equipment)
        rewards.push_back(std::make_shared<EquipmentItem>(piece.quality, piece.type));
    for (const ItemTypeCount& item : offer->items) rewards.push_back(InventoryManager::GetItem(item.type, item.count));
    return rewards;
}

void PurchaseOfferManager::GiveRewards(const std::string& id) const {
    // An unknown id gives an empty list, which still goes through both calls.
    InventoryManager::ShowRewards(InventoryManager::ProcessItems(GetRewards(id)), Place::FIRST_PURCHASE_REWARD);
}

std::function<bool()> PurchaseOfferManager::GetCondition(const std::string& id) {
    VDebug::Assert(!id.empty(), "Invalid ID for GetCondition");
    // The level is read at each call, so the answer follows the player: false at level 2, true
    // from 3. Other ids get an empty function, which must be tested before it is called.
    if (id == LEVEL_3_OFFER) return [] { return UserManager::Instance().GetLevel() > LEVEL_3_OFFER_ABOVE; };
    return {};
}
