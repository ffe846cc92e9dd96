// The camera's zoom steps, and the rectangles around the screen that others measure against.
#pragma once

#include "engine/core/enum.h"

NAMED_ENUM(CameraZoom, NORMAL = 0, FAR_1 = 1, FAR_2 = 2, FAR_3 = 3, FAR_4 = 4);

NAMED_ENUM(ScreenSizeType, SCREEN = 0, VISIBLE_ENEMY = 1, REFLECTOR_WALL = 2, INDICATOR = 3, COLLECTIBLE = 4,
           SPIKY_BALL = 5, PROJECTILES = 6);
