// Experience gems and the drop tables that enemies draw them from.
#pragma once

#include "engine/core/enum.h"

// A drop table. As a wave's override, UNKNOWN leaves the enemies their own.
NAMED_ENUM(XpStrategy, UNKNOWN = 0, NONE = 1, COMMON = 2, EPIC = 3);

// A kind of gem. Drawing NONE drops nothing.
NAMED_ENUM(XpType, UNKNOWN = 0, NONE = 1, SMALL = 2, GREEN = 3, BLUE = 4, GOLD = 5);
NAMED_ENUM(XpColor, GREEN = 0, BLUE = 1, YELLOW = 2);
NAMED_ENUM(XpSize, SMALL = 0, BIG = 1);
