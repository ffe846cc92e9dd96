// What the parts of the shop share: the stock that it sells and what it keeps of the player's takes. "shop.bin" holds
// the crates' guarantee counters, the day's stock and the gem packs whose first take has been doubled; "shop-packs.bin"
// holds the chapter packs taken. The parts change the record in place and save it whole, before they announce the
// change.
#pragma once

#include "engine/core/date_time.h"
#include "game/data/equipment/equipment_types.h"
#include "game/data/items/item_type.h"
#include "game/data/liveops/mission_types.h"
#include "game/data/ui/shop_ui_data.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct ShopConfig;
class TimeChargeableValue;

// The day's stock, with the gem claims taken since it was renewed.
struct DailyShopSave {
    struct Item {
        ItemType itemType = ItemType::NONE; // EQUIPMENT or BLUEPRINT
        bool bought = false;
        int discount = 0; // percent off
        EquipmentType equipmentType = EquipmentType::UNKNOWN;
        EquipmentQuality equipmentQuality = EquipmentQuality::NORMAL;
        EquipmentCategory blueprintCategory = EquipmentCategory::WEAPON;
        int count = 0; // blueprints
    };

    DateTime refreshTime; // UTC; a midnight once renewed
    int freeGem = 0;
    int adGem = 0;
    std::vector<Item> items;
};

// What "shop.bin" keeps, field by field in the order of the file.
struct ShopRecord {
    // Guarantee key -> draws since the row's last piece, in the order in which the keys were first met.
    std::vector<std::pair<int, int>> guarantees;
    DailyShopSave daily;
    std::vector<int> usedGemExtraRewardList; // gem packs whose first take has been doubled
};

class ShopStore final {
public:
    // Set when the shop starts.
    const ShopConfig* config = nullptr;
    ShopRecord record;
    std::set<std::string> purchasedPacks; // product ids of the chapter packs taken

    // Both files, each from its backup when it reads damaged.
    void LoadWhole();
    // A missing "shop.bin" is a first start, which is saved at once.
    void Load();
    void LoadPacks();
    void Save() const;
    void SavePacks() const;

private:
    void InitFirstTime();
};

// Raises the shop's change, to which its screens listen.
void AnnounceShopChanged();
void CountShopMission(MissionType type, int value);
// A refused take: its sound and a toast of that text.
void RefuseShopTake(std::string_view table, std::string_view key, std::string_view fallback);
// Too few coins or gems: the pop-up that offers more, with the full price.
void ShowShopShortOf(ItemType type, int price);
// A take on an attempt counter; null before the shop's loading step, when it offers none.
ShopFreeBuyMethod ShopFreeMethod(const TimeChargeableValue* counter, int max, std::function<void()> pressed);
