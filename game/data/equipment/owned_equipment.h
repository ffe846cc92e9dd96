// One piece in the player's collection (EquipmentManager::Equipment), shared with the tiles that show it.
#pragma once

#include "game/data/equipment/equipment_types.h"

struct OwnedEquipment {
    int id = 0;                                  // unique; 0 marks an empty slot
    EquipmentType type = EquipmentType::UNKNOWN; // UNKNOWN is an upgrade material
    EquipmentCategory category = EquipmentCategory::WEAPON;
    EquipmentQuality quality = EquipmentQuality::NORMAL;
    int grade = 0;
    int level = 1;
};
