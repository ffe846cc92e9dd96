// The one test for which side of a rectangle on the ground a point has left: the screen's, the arena's or the floor's.
#pragma once

#include "engine/core/math.h"
#include "game/data/run/environment_type.h"

// A point on the edge is inside; at a corner, the first side clockwise from the top counts.
constexpr OutSide SideBeyond(Vec3 point, Vec3 downLeft, Vec3 upRight) {
    if (point.z > upRight.z) return OutSide::UP;
    if (point.x > upRight.x) return OutSide::RIGHT;
    if (point.z < downLeft.z) return OutSide::DOWN;
    if (point.x < downLeft.x) return OutSide::LEFT;
    return OutSide::NOT_OUT;
}
