// The tracks of the seasonal pass and of the two funds. The numbers are stored in save files.
#pragma once

#include "engine/core/enum.h"

NAMED_ENUM(BattlePassType, FREE = 0, BASIC = 1, PREMIUM = 2);
NAMED_ENUM(GrowthFundType, FREE = 0, NORMAL = 1, ADVANCED = 2);
NAMED_ENUM(CardFundType, MONTHLY = 0, SUPER_MONTHLY = 1);
NAMED_ENUM(CardFundBenefitType, PATROL_EARNINGS_FACTOR = 0, MAX_QUICK_PATROL_BY_ENERGY_PLUS = 1, MAX_ENERGY_PLUS = 2,
           AD_FREE_REWARD = 3);
