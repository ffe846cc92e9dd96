// What a broken box can hold.
#pragma once

#include "engine/core/enum.h"

// COIN_1 to COIN_3 are the small, medium and large heaps of coins.
NAMED_ENUM(PowerupType, MEDKIT = 0, COIN_1 = 1, MAGNET = 2, BOMB = 3, BLUEPRINT = 4, COIN_2 = 5, COIN_3 = 6);
