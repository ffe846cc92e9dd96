// One particular piece that an offer or a bonus gives, as its config writes it: {"type": "SHOTGUN", "quality":
// "BETTER"}.
#pragma once

#include "game/data/equipment/equipment_types.h"

#include <vector>

struct DataNode;

struct EquipmentReward {
    EquipmentType type = EquipmentType::UNKNOWN;
    EquipmentQuality quality = EquipmentQuality::NORMAL;
};

// A list of them; none for an absent node. Each names a configured piece.
std::vector<EquipmentReward> ReadEquipmentRewards(const DataNode& node);
