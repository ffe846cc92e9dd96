// The two kinds of poison puddle, which both enemies and their shots leave behind.
#pragma once

#include "engine/core/enum.h"

NAMED_ENUM(PoisonType, GREEN = 0, PURPLE = 1);
