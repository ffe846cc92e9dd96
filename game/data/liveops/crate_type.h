// The shop's supply crates, and one row of what a crate can hold.
#pragma once

#include "engine/core/enum.h"
#include "game/data/equipment/equipment_types.h"

NAMED_ENUM(CrateType, COMMON = 1, ELITE = 2, SPECIAL = 3);

struct CrateReward {
    float probability = 0; // a weight among the crate's rows
    EquipmentQuality quality = EquipmentQuality::NORMAL;
    bool special = false;
    EquipmentSet set = EquipmentSet::UNKNOWN;
    EquipmentCategory category = EquipmentCategory::UNKNOWN;
    int guarantee = 0; // openings within which this row is certain; 0 for none
};
