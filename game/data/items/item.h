// Everything that can be granted, shown as a reward or spent. Code that handles items switches on `type` and then reads
// the fields of that kind through As<T>().
#pragma once

#include "game/data/equipment/equipment_types.h"
#include "game/data/items/item_type.h"

#include <memory>
#include <vector>

struct Item {
    ItemType type = ItemType::NONE;
    int count = 0;
    bool giveToPlayer = true; // when cleared, the item is shown among the rewards but not granted

    Item() = default;

    // This item as its own kind, as in `item.As<CoinItem>().hours`. Throws when it is of another kind.
    template <class T>
    T& As() {
        Expect(T::TYPE);
        return static_cast<T&>(*this);
    }
    template <class T>
    const T& As() const {
        Expect(T::TYPE);
        return static_cast<const T&>(*this);
    }

protected:
    Item(ItemType type, int count) : type(type), count(count) {}

private:
    void Expect(ItemType expected) const;
};

using ItemPtr = std::shared_ptr<Item>;
using ItemList = std::vector<ItemPtr>;

// A kind of item that is nothing but a count.
template <ItemType KIND>
struct CountedItem final : Item {
    static constexpr ItemType TYPE = KIND;

    explicit CountedItem(int count) : Item(TYPE, count) {}
};

using GemItem = CountedItem<ItemType::GEM>;
using CommonKeyItem = CountedItem<ItemType::COMMON_KEY>;
using EliteKeyItem = CountedItem<ItemType::ELITE_KEY>;
using XpItem = CountedItem<ItemType::XP>;
using EnergyItem = CountedItem<ItemType::ENERGY>;
using DailyXpItem = CountedItem<ItemType::DAILY_XP>;
using WeeklyXpItem = CountedItem<ItemType::WEEKLY_XP>;
using StartDaysXpItem = CountedItem<ItemType::START_DAYS_XP>;

struct CoinItem final : Item {
    static constexpr ItemType TYPE = ItemType::COIN;

    bool hours; // `count` is hours of idle earnings, not coins

    CoinItem(int count, bool hours) : Item(TYPE, count), hours(hours) {}
};

struct BlueprintItem final : Item {
    static constexpr ItemType TYPE = ItemType::BLUEPRINT;

    EquipmentCategory equipmentCategory; // UNKNOWN: drawn when granted

    BlueprintItem(EquipmentCategory category, int count) : Item(TYPE, count), equipmentCategory(category) {}
};

struct EquipmentItem final : Item {
    static constexpr ItemType TYPE = ItemType::EQUIPMENT;

    bool special = false;
    EquipmentCategory equipmentCategory = EquipmentCategory::UNKNOWN;
    EquipmentType equipmentType = EquipmentType::UNKNOWN;
    EquipmentQuality equipmentQuality;
    bool isMaterial = false;

    // Pieces that are drawn when they are granted.
    EquipmentItem(int count, EquipmentQuality quality);
    // The same within one category, or upgrade materials of that category.
    EquipmentItem(int count, EquipmentQuality quality, EquipmentCategory category, bool isMaterial);
    // One particular piece.
    EquipmentItem(EquipmentQuality quality, EquipmentType equipmentType);
};

// The plain form of each kind: coins as coins, equipment of NORMAL quality, blueprints of a category still to be drawn.
ItemPtr MakeItem(ItemType type, int count);
