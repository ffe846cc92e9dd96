// The steps of the first run's tutorial. The numbers are stored in its save file.
#pragma once

#include "engine/core/enum.h"

NAMED_ENUM(TutorialState, TAP_TO_MOVE = 0, END_STATE = 1, COLLECT_GEMS = 2);
