/*
 * Turns lists of items into calls on the managers that own each kind. ProcessItems comes first, as
 * it replaces open pieces and blueprints with drawn ones; AddItems then grants them one by one.
 * For a reward screen, HoldRewards grants at once and leaves a mark in the pending set, which
 * GrantPendingRewards takes away when the screen shows the rewards arriving. The marks hold no
 * items, so losing one costs the player nothing.
 */
#include "game/progression/inventory_manager.h"

#include "engine/core/format.h"
#include "framework/core/events/event_manager.h"
#include "game/data/ui/account_screens.h"
#include "game/liveops/missions/default_missions_manager.h"
#include "game/liveops/missions/start_days_missions_manager.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/user_manager.h"

REGISTER_COMPONENT(InventoryManager);

namespace {

// One stack may come back as several: each category drawn becomes an item with its own share of
// the count.
void DrawBlueprints(int count, ItemList& drawn) {
    for (const auto& [category, share] : EquipmentManager::Instance().GetNextBlueprints(count))
        drawn.push_back(std::make_shared<BlueprintItem>(category, share));
}

// Each piece is drawn by itself, so a count of 3 becomes three items of the same quality whose
// types may differ. A count of 0 adds nothing.
void DrawPieces(const EquipmentItem& item, ItemList& drawn) {
    for (int left = item.count; left > 0; --left) {
        const EquipmentType type =
            EquipmentManager::Instance().GetNextEquipment(item.special, EquipmentSet::UNKNOWN, item.equipmentCategory);
        drawn.push_back(std::make_shared<EquipmentItem>(item.equipmentQuality, type));
    }
}

void AddEquipmentItem(const EquipmentItem& item) {
    EquipmentManager& equipment = EquipmentManager::Instance();
    // Materials are added by their count, but a piece is added once whatever its count says.
    // Several pieces therefore have to be separate items, as DrawPieces makes them.
    if (item.isMaterial)
        equipment.AddUpgradeMaterial(item.equipmentCategory, item.equipmentQuality, item.count);
    else
        equipment.AddEquipment(item.equipmentType, item.equipmentQuality);
}

} // namespace

void InventoryManager::Start() {
    // The marks belong to screens of the session or save that has just gone. A mark left over
    // would make the next screen show an arrival for rewards that are not its own.
    EventManager::AddListener<Events::Core::End>(this, [this] { pending.clear(); });
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, [this] { pending.clear(); });
}

ItemList InventoryManager::ProcessItems(const ItemList& items) {
    // Items that need no draw go into the new list as the same shared objects, so a change to one
    // shows in both lists. The order of the input is kept.
    ItemList processed;
    for (const ItemPtr& item : items) {
        if (item->type == ItemType::BLUEPRINT &&
            item->As<BlueprintItem>().equipmentCategory == EquipmentCategory::UNKNOWN)
            DrawBlueprints(item->count, processed);
        else if (item->type == ItemType::EQUIPMENT && item->As<EquipmentItem>().equipmentType == EquipmentType::UNKNOWN)
            DrawPieces(item->As<EquipmentItem>(), processed);
        else
            processed.push_back(item);
    }
    return processed;
}

void InventoryManager::AddItems(const ItemList& items, Place place, bool updateUiImmediately) {
    // A screen that hears of the grant may rebuild the list that it passed.
    for (const ItemPtr& item : ItemList(items))
        if (item->giveToPlayer) AddItem(*item, place, updateUiImmediately);
}

void InventoryManager::AddItem(const Item& item, Place place, bool updateUiImmediately) {
    UserManager& user = UserManager::Instance();
    switch (item.type) {
    case ItemType::NONE: return;
    case ItemType::COIN: return user.AddCoin(item.count, place, updateUiImmediately);
    case ItemType::GEM: return user.AddGem(item.count, place, updateUiImmediately);
    case ItemType::EQUIPMENT: return AddEquipmentItem(item.As<EquipmentItem>());
    case ItemType::BLUEPRINT:
        return EquipmentManager::Instance().AddBlueprint(item.As<BlueprintItem>().equipmentCategory, item.count);
    case ItemType::COMMON_KEY: return user.AddCommonKey(item.count);
    case ItemType::ELITE_KEY: return user.AddEliteKey(item.count);
    case ItemType::XP: return user.AddXp(item.count);
    case ItemType::ENERGY: return user.AddEnergy(item.count, updateUiImmediately);
    case ItemType::DAILY_XP: return DefaultMissionsManager::Instance().AddDailyXp(item.count);
    case ItemType::WEEKLY_XP: return DefaultMissionsManager::Instance().AddWeeklyXp(item.count);
    case ItemType::START_DAYS_XP: return StartDaysMissionsManager::Instance().AddStartDaysXp(item.count);
    // A new item type needs a case above before it can be granted. NONE is skipped without an
    // error, anything else unlisted throws.
    default: throw std::out_of_range("Cannot grant an item of type " + EnumName(item.type));
    }
}

void InventoryManager::ShowRewards(const ItemList& items, Place place, std::optional<std::string> customTitle) {
    // Held before the screen opens, so the mark is already there when the screen asks for it.
    HoldRewards(RewardScreen::REWARD, items, place);
    AccountScreens::Get().ShowRewards(items, place, std::nullopt, std::move(customTitle));
}

void InventoryManager::ShowRewards(const ItemList& items, Place place, Vec3 sourcePosition,
                                   std::optional<std::string> customTitle) {
    HoldRewards(RewardScreen::REWARD, items, place);
    AccountScreens::Get().ShowRewards(items, place, sourcePosition, std::move(customTitle));
}

void InventoryManager::ShowCrateRewards(CrateType crateType, const ItemList& items, Place place) {
    AccountScreens::Get().ShowCrate(crateType, items, place);
}

void InventoryManager::Give(const ItemList& items, Place place, bool quiet, std::optional<std::string> customTitle) {
    if (quiet)
        AddItems(items, place, true);
    else
        ShowRewards(items, place, std::move(customTitle));
}

void InventoryManager::HoldRewards(RewardScreen screen, ItemList items, Place place) {
    // A set keeps one mark for each screen: two grants before the screen closes still give a
    // single arrival.
    Instance().pending.insert(screen);
    AddItems(items, place, false);
}

bool InventoryManager::GrantPendingRewards(RewardScreen screen) {
    // Asking uses up the mark, so a second call for the same screen returns false. No item is
    // granted here, as HoldRewards has done that.
    return Instance().pending.erase(screen) > 0;
}
