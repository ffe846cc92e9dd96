// What the shop tab shows, built by ShopManager. A way of getting an entry that it does not offer cannot be used.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "game/data/items/item.h"
#include "game/data/liveops/crate_type.h"
#include "game/data/ui/equipment_ui_item.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The sections of the shop tab, from its top.
NAMED_ENUM(ShopSection, CHAPTER_PACKS = 0, SUPPLY_CRATES = 1, GEMS = 2, COINS = 3);

// One way of getting a shop entry.
struct ShopBuyMethod {
    bool canUse = false;
    std::function<void()> pressed;
};

// For nothing or for watching an ad, a limited number of times.
struct ShopFreeBuyMethod final : ShopBuyMethod {
    int remainingAttempts = 0;
    int maxAttempts = 0;
    DateTime nextFillTime;
};

// For an amount of a currency.
struct ShopConvertBuyMethod final : ShopBuyMethod {
    ItemType type = ItemType::NONE;
    int count = 0;
};

// An offer priced in money, which is taken outright.
struct ShopPurchaseBuyMethod final : ShopBuyMethod {
    std::string price; // the price label
};

struct ShopStagePackUiData {
    std::string name;
    ItemList rewards;
    int valuePercent = 0;
    ShopPurchaseBuyMethod money;
    bool purchased = false;
    std::string buttonTemplate;
};

struct DailyShop {
    struct Button {
        std::string name;
        ItemPtr item;
        bool bought = false;
        int discount = 0;
        ShopFreeBuyMethod free;
        ShopFreeBuyMethod ad;
        ShopConvertBuyMethod convert;
    };

    std::string name;
    DateTime refreshTime;
    std::vector<Button> buttons;
};

struct ShopSpecialCrateUiData {
    struct PossibleReward {
        CrateReward reward;
        int currentGuarantee = 0;
    };

    std::string name;
    CrateType type = CrateType::SPECIAL;
    ShopConvertBuyMethod x1Gem;
    ShopConvertBuyMethod x10Gem;
    std::vector<PossibleReward> possibleRewards;
    std::vector<std::vector<EquipmentUiItem>> specialSets;
};

struct ShopCrateUiData {
    std::string name;
    CrateType type = CrateType::COMMON;
    ShopFreeBuyMethod ad;
    ShopConvertBuyMethod key;
    ShopConvertBuyMethod gem;
    int guarantee = 0;
};

struct ShopGemUiData {
    std::string name;
    int count = 0;
    int valuePercent = 0;
    ShopPurchaseBuyMethod money;
    bool extraValue = false;
    std::string icon; // none keeps the card's own art
};

struct ShopCoinUiData {
    int count = 0;
    int valueHours = 0;
    ShopFreeBuyMethod free; // the first pack only
    ShopFreeBuyMethod ad;   // the first pack only
    ShopConvertBuyMethod gem;
    std::string icon; // none keeps the card's own art
};

struct ShopMenuUiData {
    std::vector<ShopStagePackUiData> stagePacks;
    std::optional<DailyShop> dailyShop; // none while the daily shop is locked
    ShopSpecialCrateUiData specialCrate;
    ShopCrateUiData commonCrate;
    ShopCrateUiData eliteCrate;
    std::vector<ShopGemUiData> gems;
    std::vector<ShopCoinUiData> coins;
};
