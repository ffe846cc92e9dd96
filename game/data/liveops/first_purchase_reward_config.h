// The one-time bonus of the first offer taken: pieces of equipment, then blueprints, gems and coins.
#pragma once

#include "game/data/liveops/equipment_reward.h"

#include <string>
#include <vector>

struct DataNode;

struct FirstPurchaseRewardConfig {
    std::string title;
    std::string description;
    int coin = 0;
    int gem = 0;
    int blueprint = 0; // of categories drawn when granted
    std::vector<EquipmentReward> equipments;

    // The contents of config/first-purchase-reward.json, loaded and checked on first use.
    static const FirstPurchaseRewardConfig& Get();
    static FirstPurchaseRewardConfig Read(const DataNode& node);
    void Init() const {}
};
