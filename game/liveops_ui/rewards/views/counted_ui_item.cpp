/*
 * Looks up the item's type in a constant table and takes from that row the way to write the count
 * and the texts to show. InitInternal keeps a pointer to the row, and the title and description
 * are later read through it, so both are empty until an item has been shown.
 */
#include "game/liveops_ui/rewards/views/counted_ui_item.h"

#include "framework/core/localization/localization_utils.h"
#include "game/data/items/item.h"
#include "game/data/utils/game_utils.h"

#include <algorithm>
#include <stdexcept>

REGISTER_COMPONENT(CountedUiItem);

// One row of the table: how a type of item is counted and named. Rows without a description leave
// it null, and GetDescription then gives an empty text.
struct CountedUiItem::Kind {
    enum Digits { PLAIN, ABBREVIATED, ABBREVIATED_IF_ANY };

    ItemType type;
    Digits digits;
    const char* key; // of its entries in the table "Items"
    const char* title;
    const char* description = nullptr;
};

namespace {

using Kind = CountedUiItem::Kind;

// clang-format off
constexpr Kind KINDS[] = {
    {ItemType::GEM,           Kind::ABBREVIATED_IF_ANY, "gems", "Gems"},
    {ItemType::COMMON_KEY,    Kind::PLAIN,              "common-key", "Silver Key", "Opens Common Supply Crates"},
    {ItemType::ELITE_KEY,     Kind::PLAIN,              "elite-key", "Golden Key", "Opens Elite Supply Crates"},
    {ItemType::XP,            Kind::ABBREVIATED,        "xp", "XP"},
    {ItemType::ENERGY,        Kind::PLAIN,              "energy", "Energy"},
    {ItemType::DAILY_XP,      Kind::ABBREVIATED_IF_ANY, "daily-mission-xp", "Daily Mission XP",
                                                        "Unlocks Daily Mission reward chests"},
    {ItemType::WEEKLY_XP,     Kind::ABBREVIATED_IF_ANY, "weekly-mission-xp", "Weekly Mission XP",
                                                        "Unlocks Weekly Mission reward chests"},
    {ItemType::START_DAYS_XP, Kind::ABBREVIATED_IF_ANY, "daily-mission-xp", "Daily Mission XP",
                                                        "Unlocks Daily Mission reward chests"},
};
// clang-format on

} // namespace

void CountedUiItem::InitInternal(const Item& item) {
    // The search compares the `type` of the rows and gives the end of the table when none matches.
    // A new type of plain count therefore needs a row in KINDS.
    const Kind* found = std::ranges::find(KINDS, item.type, &Kind::type);
    if (found == std::end(KINDS)) throw std::out_of_range("Not a plain count: " + EnumName(item.type));
    kind = found;
    // A count of 0 shows as "0" for ENERGY, as the abbreviated zero for XP, and as a blank label
    // for GEM.
    if (kind->digits == Kind::PLAIN)
        SetCount(std::to_string(item.count));
    else
        SetCount(kind->digits == Kind::ABBREVIATED || item.count > 0 ? GameUtils::Abbr(item.count) : "");
}

std::string CountedUiItem::GetTitle() const {
    if (!kind) return "";
    // The key "gems" looks up "gems.title", with "Gems" as the fallback.
    return LocalizationUtils::GetLocalizedString("Items", Format("{0}.title", kind->key), kind->title);
}

std::string CountedUiItem::GetDescription() const {
    if (!kind || !kind->description) return "";
    return LocalizationUtils::GetLocalizedString("Items", Format("{0}.description", kind->key), kind->description);
}
