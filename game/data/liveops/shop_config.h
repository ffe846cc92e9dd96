// The shop's stock: the chapter packs, the daily shop, the supply crates and the special crate, the gem packs and the
// coin packs, with the limits of the first coin pack's free and ad-paid takes.
#pragma once

#include "game/data/equipment/equipment_types.h"
#include "game/data/items/item_type.h"
#include "game/data/liveops/crate_type.h"

#include <map>
#include <string>
#include <vector>

struct DataNode;

struct ShopConfig {
    // The row of the elite crate that its card counts down to: its guaranteed plain EXCELLENT piece of any kind.
    static constexpr int ELITE_GUARANTEE_ROW = 2;

    struct StagePack {
        std::string name;
        std::string productId;
        int valuePercent = 0;       // the value badge
        std::string buttonTemplate; // the card on the page
        std::vector<ItemTypeCount> items;
    };

    struct DailyShop {
        struct DiscountProbability {
            float probability = 0;
            int discount = 0; // percent off
        };
        struct BlueprintCountProbability {
            float probability = 0;
            int count = 0;
        };
        struct EquipmentQualityProbability {
            float probability = 0;
            EquipmentQuality quality = EquipmentQuality::NORMAL;
        };
        struct EquipmentGemPrice {
            EquipmentQuality quality = EquipmentQuality::NORMAL;
            EquipmentCategory category = EquipmentCategory::UNKNOWN;
            int price = 0; // gems, before the discount
        };

        std::string name;
        int freeGemMax = 0;   // free gem claims a day
        int adGemMax = 0;     // gem claims for an ad a day
        int freeGemCount = 0; // gems a claim
        std::vector<DiscountProbability> discountProbabilities;
        int blueprintCount = 0; // blueprint slots a day
        std::vector<BlueprintCountProbability> blueprintCountProbabilities;
        int blueprintCoinPrice = 0; // coins a blueprint
        int equipmentCount = 0;     // equipment slots a day
        std::vector<EquipmentQualityProbability> equipmentQualityProbabilities;
        std::vector<EquipmentGemPrice> equipmentGemPrices;

        // Prices are figured in 32-bit floats and cut toward zero: 16% off 75 is 62, not 63.
        static int Discounted(float price, int discount);
        int GetBlueprintPrice(int count, int discount) const;
        // The first row for the pair; null when there is none.
        const EquipmentGemPrice* FindEquipmentPrice(EquipmentQuality quality, EquipmentCategory category) const;
    };

    struct SpecialCrate {
        std::string name;
        CrateType type = CrateType::SPECIAL;
        int x1Gem = 0;  // one opening
        int x10Gem = 0; // ten openings
        std::vector<CrateReward> rewards;
    };

    struct Crate {
        std::string name;
        CrateType type = CrateType::COMMON;
        int gemPrice = 0;     // one opening; 0 when it is not sold for gems
        int adRefillTime = 0; // seconds to regain one opening for an ad
        int adMax = 0;        // ad openings that can be stored
        std::vector<CrateReward> rewards;
    };

    struct Gem {
        std::string name;
        std::string productId;
        int count = 0;
        int valuePercent = 0;
        std::string icon; // its card's art; none keeps the card's own
    };

    struct Coin {
        int valueHours = 0; // hours of idle coin earnings
        int gemPrice = 0;
        std::string icon; // its card's art; none keeps the card's own
    };

    std::vector<StagePack> stagePacks;
    DailyShop dailyShop;
    SpecialCrate specialCrate;
    std::vector<Crate> crates;
    std::vector<Gem> gems;
    std::vector<Coin> coins;
    int coinFreeMax = 0;
    int coinFreeRefillTime = 0; // seconds
    int coinAdMax = 0;
    int coinAdRefillTime = 0; // seconds
    std::map<CrateType, Crate> cratesDictionary;

    // The contents of config/shop.json, loaded and checked on first use.
    static const ShopConfig& Get();
    static ShopConfig Read(const DataNode& node);

    // Builds the crate map; a type given twice is an error, and the later crate is kept.
    void Init();

    const DailyShop& GetDailyShop() const { return dailyShop; }
    bool IsSpecial(CrateType type) const { return !cratesDictionary.contains(type); }
    // Null after an error.
    const Crate* GetCrate(CrateType type) const;
    const SpecialCrate* GetSpecialCrate(CrateType type) const;
    const std::vector<CrateReward>& GetCrateRewards(CrateType type) const;
    // The row that the elite crate's card counts down to, which the loader has checked.
    const CrateReward& GetEliteGuaranteeRow() const;
};
