// The account: what it starts with, its energy, and what each of its levels takes and gives.
#pragma once

#include "game/data/config/count_value.h"
#include "game/data/items/item_type.h"

#include <vector>

struct DataNode;

struct UserConfig {
    struct Reward {
        ItemType type = ItemType::NONE;
        CountValues counts; // by account level
    };

    int startCoin = 0;
    int startGem = 0;
    int startCommonKey = 0;
    int startEliteKey = 0;
    int maxEnergy = 0;        // before bonuses
    int energyRefillTime = 0; // seconds for one point
    CumulativeTable levelUpgradesArray;
    std::vector<Reward> rewards;

    // The contents of config/user.json, loaded and checked on first use.
    static const UserConfig& Get();
    static UserConfig Read(const DataNode& node);

    int GetMaxEnergy(int plus) const { return maxEnergy + plus; }
    // The experience that it takes to leave `level`, counted from 1.
    int GetLevelUpgrade(int level) const { return levelUpgradesArray.At(level); }
};
