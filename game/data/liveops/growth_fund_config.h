// The growth fund: stages opened by account levels, each with one reward in each of the three packs, and the offers
// of the two packs that are not free.
#pragma once

#include "game/data/items/item_type.h"
#include "game/data/liveops/fund_types.h"

#include <map>
#include <string>
#include <vector>

struct DataNode;

struct GrowthFundConfig {
    struct Pack {
        GrowthFundType type = GrowthFundType::FREE;
        std::string productId;
    };

    struct Stage {
        int requiredXp = 0; // the account level that opens the stage
        ItemTypeCount free;
        ItemTypeCount normal;
        ItemTypeCount advanced;

        // Null for a value that is no pack.
        const ItemTypeCount* GetReward(GrowthFundType type) const;
    };

    std::vector<Pack> packs;
    std::vector<Stage> stages;
    std::map<GrowthFundType, Pack> packsDictionary;

    // The contents of config/growth-fund.json, loaded and checked on first use.
    static const GrowthFundConfig& Get();
    static GrowthFundConfig Read(const DataNode& node);

    // Null after an error.
    const Pack* GetPack(GrowthFundType type) const;
};
