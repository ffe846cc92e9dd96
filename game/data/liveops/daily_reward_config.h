// The daily login reward: what each day of the seven-day cycle gives, and the chests of every second day.
#pragma once

#include "game/data/equipment/equipment_types.h"
#include "game/data/items/item_type.h"

#include <vector>

struct DataNode;

struct DailyRewardConfig {
    static constexpr int DAYS = 7;
    static constexpr int CHESTS = 5; // of a ten-day window

    struct RewardsData {
        int day = 0;                        // of the cycle, from 1; a chest's is not read
        std::vector<ItemTypeCount> rewards; // coins in hours of idle earnings
    };

    std::vector<RewardsData> rewards; // one for each day of the cycle
    std::vector<RewardsData> chests;  // by slot
    EquipmentQuality equipmentRewardQuality = EquipmentQuality::NORMAL;

    // The contents of config/daily-reward.json, loaded and checked on first use.
    static const DailyRewardConfig& Get();
    static DailyRewardConfig Read(const DataNode& node);
};
