// The kinds of thing that the player can be given, and the form in which a config lists one of them.
#pragma once

#include "engine/core/enum.h"

// XP is account experience; the last three are points of the mission tracks.
NAMED_ENUM(ItemType, NONE = 0, COIN = 1, GEM = 2, EQUIPMENT = 3, BLUEPRINT = 4, COMMON_KEY = 5, ELITE_KEY = 6, XP = 7,
           ENERGY = 8, DAILY_XP = 9, WEEKLY_XP = 10, START_DAYS_XP = 11);

struct ItemTypeCount {
    ItemType type = ItemType::NONE;
    int count = 0;
};
