/*
 * Keeps a one-time bonus that a purchase unlocks and a click pays out. Its saved status moves from
 * ON_GOING through CLAIMABLE to CLAIMED: the purchase event makes the first step, OnClicked the
 * second, and both save before they announce the change. Init has to run before rewards are asked
 * for, since they are built from the config it fetches. A loaded cloud save replaces the status in
 * memory.
 */
#include "game/liveops/offers/first_purchase_reward_manager.h"

#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/save_file.h"
#include "game/data/events/liveops_events.h"
#include "game/data/liveops/first_purchase_reward_config.h"
#include "game/progression/inventory_manager.h"

REGISTER_COMPONENT(FirstPurchaseRewardManager);

namespace {

using enum FirstPurchaseRewardStatus;

constexpr SaveFile FIRST_PURCHASE_FILE{FirstPurchaseRewardManager::SAVE_FILE_NAME,
                                       FirstPurchaseRewardManager::SAVE_FILE_VERSION};

// A damaged file may hold any number: one that names no status reads as the first start's, which neither shows the
// button for good nor makes the bonus claimable without a purchase.
constexpr auto DescribeStatus = [](SaveFields& fields, auto& status) {
    fields.template As<int>(
        status, [](FirstPurchaseRewardStatus value) { return static_cast<int>(value); },
        [](int stored) {
            // The range test relies on ON_GOING being the lowest status and CLAIMED the highest; a
            // stored number one above CLAIMED reads as ON_GOING.
            return stored >= int(ON_GOING) && stored <= int(CLAIMED) ? static_cast<FirstPurchaseRewardStatus>(stored)
                                                                     : ON_GOING;
        });
};

} // namespace

void FirstPurchaseRewardManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &FirstPurchaseRewardManager::Init);
    EventManager::AddListener<Events::Monetization::Purchased>(
        this, [this](const Events::Monetization::Purchased& taken) { OnPurchased(taken.productId); });
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &FirstPurchaseRewardManager::Load);
}

void FirstPurchaseRewardManager::Init() {
    config = &FirstPurchaseRewardConfig::Get();
    config->Init();
    FIRST_PURCHASE_FILE.LoadWhole([this] { Load(); });
}

// Builds new items on every call. An amount of 0 leaves its item out: two equipments, blueprint 0,
// gem 50 and coin 0 give three items.
ItemList FirstPurchaseRewardManager::GetRewards() const {
    ItemList rewards;
    for (const EquipmentReward& piece : config->equipments)
        rewards.push_back(std::make_shared<EquipmentItem>(piece.quality, piece.type));
    if (config->blueprint != 0)
        rewards.push_back(std::make_shared<BlueprintItem>(EquipmentCategory::UNKNOWN, config->blueprint));
    if (config->gem != 0) rewards.push_back(std::make_shared<GemItem>(config->gem));
    if (config->coin != 0) rewards.push_back(std::make_shared<CoinItem>(config->coin, false));
    return rewards;
}

FirstPurchaseRewardUiData FirstPurchaseRewardManager::GetUiData() {
    return {
        .title = config->title,
        .description = config->description,
        .status = status,
        .rewards = GetRewards(),
        .onClicked = [this] { OnClicked(false); },
    };
}

void FirstPurchaseRewardManager::OnPurchased(const std::string& productId) {
    // Only the first counted purchase matters: once the status is CLAIMABLE or CLAIMED, another
    // one changes nothing, so the bonus cannot be earned twice.
    if (productId == PRE_REGISTRATION_PRODUCT_ID || status != ON_GOING) return;
    status = CLAIMABLE;
    SaveAndCall();
}

void FirstPurchaseRewardManager::OnClicked(bool quiet) {
    // A second click finds CLAIMED and stops here, so a screen record that still holds the
    // callback pays nothing more.
    if (status != CLAIMABLE) return;
    const ItemList rewards = InventoryManager::ProcessItems(GetRewards());
    if (quiet)
        InventoryManager::AddItems(rewards, Place::FIRST_PURCHASE_REWARD, true);
    else
        InventoryManager::ShowRewards(rewards, Place::FIRST_PURCHASE_REWARD);
    status = CLAIMED;
    SaveAndCall();
}

void FirstPurchaseRewardManager::CheatClaim() {
    OnClicked(true);
}

void FirstPurchaseRewardManager::SaveAndCall() const {
    Save();
    EventManager::Call<Events::Game::FirstPurchaseRewardChanged>();
}

void FirstPurchaseRewardManager::Load() {
    // Reset first, so that a load which finds no file does not keep the status from before; that
    // starting status is then written out.
    status = ON_GOING;
    if (!FIRST_PURCHASE_FILE.Load(status, DescribeStatus)) Save();
}

void FirstPurchaseRewardManager::Save() const {
    FIRST_PURCHASE_FILE.Save(status, DescribeStatus);
}
