// The pieces of equipment and the ways in which they are classed. The numbers are stored in save files.
#pragma once

#include "engine/core/enum.h"

// UNKNOWN is an upgrade material, an empty slot, or a reward that is still to be drawn.
NAMED_ENUM(EquipmentType, UNKNOWN = 0, KNIFE = 1, REVOLVER = 2, COMBAT_HELMET = 3, COMBAT_GLOVES = 4, COMBAT_SUIT = 5,
           COMBAT_GADGET = 6, COMBAT_SHOES = 7, ENGINEER_HELMET = 8, ENGINEER_GLOVES = 9, ENGINEER_SUIT = 10,
           ENGINEER_GADGET = 11, ENGINEER_SHOES = 12, SHOTGUN = 13, VOID_GUN = 14, COSMIC_HELMET = 15,
           COSMIC_GLOVES = 16, COSMIC_SUIT = 17, COSMIC_GADGET = 18, COSMIC_SHOES = 19, LIGHT_SWORD = 20,
           VOYAGER_HELMET = 21, VOYAGER_GLOVES = 22, VOYAGER_SUIT = 23, VOYAGER_GADGET = 24, VOYAGER_SHOES = 25,
           STEALTH_HELMET = 26, STEALTH_GLOVES = 27, STEALTH_SUIT = 28, STEALTH_GADGET = 29, STEALTH_SHOES = 30);

// The six slots. UNKNOWN is never a slot: it stands for "any".
NAMED_ENUM(EquipmentCategory, WEAPON = 0, HELMET = 1, GLOVES = 2, SUIT = 3, GADGET = 4, SHOES = 5, UNKNOWN = 6);
NAMED_ENUM(EquipmentQuality, NORMAL = 0, GOOD = 1, BETTER = 2, EXCELLENT = 3, EPIC = 4, LEGEND = 5);
NAMED_ENUM(EquipmentSet, UNKNOWN = 0, WEAPON = 1, ENGINEER = 2, COMBAT = 3, SPECIAL = 4, VOYAGER = 5, STEALTH = 6);

// A defensive piece adds health, an offensive one attack.
NAMED_ENUM(EquipmentFunction, DEFENSIVE = 0, OFFENSIVE = 1);
