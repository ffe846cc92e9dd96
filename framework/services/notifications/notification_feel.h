// The mood of a notification (NotificationConfig::Feel).
#pragma once

#include "engine/core/enum.h"

NAMED_ENUM(NotificationFeel, ALL = 0, JOYFUL = 1, COOL = 2, ACHIEVEMENT = 3, PRIZE = 4, SAD = 5, COMPETITIVE = 6,
           HUNGRY = 7, FRUSTRATED = 8, SURPRISED = 9, NONE = 10);
