/*
 * Guards the downcast from Item to its kinds and builds items from a type and a count or from a
 * particular piece. As<T>() runs Expect before its static_cast, which checks nothing itself, so
 * each kind's constructor must pass its own TYPE to Item.
 */
#include "game/data/items/item.h"

#include "engine/core/format.h"
#include "game/data/equipment/equipment_config.h"

#include <stdexcept>

void Item::Expect(ItemType expected) const {
    if (type != expected) throw std::logic_error(Format("An item of type {0} was read as {1}", type, expected));
}

EquipmentItem::EquipmentItem(int count, EquipmentQuality quality) : Item(TYPE, count), equipmentQuality(quality) {}

EquipmentItem::EquipmentItem(int count, EquipmentQuality quality, EquipmentCategory category, bool isMaterial)
    : Item(TYPE, count), equipmentCategory(category), equipmentQuality(quality), isMaterial(isMaterial) {}

EquipmentItem::EquipmentItem(EquipmentQuality quality, EquipmentType equipmentType)
    : Item(TYPE, 1), equipmentType(equipmentType), equipmentQuality(quality) {
    const EquipmentConfig& config = EquipmentConfig::Get();
    // For UNKNOWN there is no piece, so the category stays UNKNOWN and `special` false.
    if (const auto* piece = config.GetEquipment(equipmentType)) {
        equipmentCategory = piece->category;
        // Needs no null check: GetSet finds the set by the same type that just gave a piece.
        special = config.GetSet(equipmentType)->special;
    }
}

ItemPtr MakeItem(ItemType type, int count) {
    switch (type) {
    // The count is dropped: NONE with 5 gives an item whose count is 0.
    case ItemType::NONE: return std::make_shared<Item>();
    case ItemType::COIN: return std::make_shared<CoinItem>(count, false);
    case ItemType::GEM: return std::make_shared<GemItem>(count);
    case ItemType::EQUIPMENT: return std::make_shared<EquipmentItem>(count, EquipmentQuality::NORMAL);
    case ItemType::BLUEPRINT: return std::make_shared<BlueprintItem>(EquipmentCategory::UNKNOWN, count);
    case ItemType::COMMON_KEY: return std::make_shared<CommonKeyItem>(count);
    case ItemType::ELITE_KEY: return std::make_shared<EliteKeyItem>(count);
    case ItemType::XP: return std::make_shared<XpItem>(count);
    case ItemType::ENERGY: return std::make_shared<EnergyItem>(count);
    case ItemType::DAILY_XP: return std::make_shared<DailyXpItem>(count);
    case ItemType::WEEKLY_XP: return std::make_shared<WeeklyXpItem>(count);
    case ItemType::START_DAYS_XP: return std::make_shared<StartDaysXpItem>(count);
    }
    // Reached by a number outside the enum, such as 12 cast to ItemType.
    throw std::out_of_range(Format("No item type {0}", type));
}
