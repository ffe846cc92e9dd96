// The special offers: bundles of equipment and items, each under an id and standing for one product.
#pragma once

#include "game/data/items/item_type.h"
#include "game/data/liveops/equipment_reward.h"

#include <string>
#include <vector>

struct DataNode;

struct PurchaseOfferData {
    std::string id;
    std::string targetProductId;
    std::string title = "Special Offer";
    std::string description = "This is an awesome offer!";
    int timeLimitDays = 0;
    int valuePercent = 100;
    std::vector<ItemTypeCount> items;
    std::vector<EquipmentReward> equipment; // given before the items
};

struct PurchaseOfferConfig {
    std::vector<PurchaseOfferData> offers; // searched by id

    // The contents of config/purchase-offers.json, loaded and checked on first use.
    static const PurchaseOfferConfig& Get();
    static PurchaseOfferConfig Read(const DataNode& node);
};
