// The four stats that the evolve tree raises.
#pragma once

#include "engine/core/enum.h"

NAMED_ENUM(EvolveRegularType, STRENGTH = 0, ARMOR = 1, MEDKIT = 2, HEALTH = 3);
