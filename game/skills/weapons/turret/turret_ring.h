// The places round the hero where turrets may stand. They are offsets from him, and so move along with him until a
// turret takes one.
#pragma once

#include "engine/core/math.h"

#include <vector>

namespace TurretRing {

// Four even places for each unit but at least `minimum`, clockwise, without those that are outside the arena.
std::vector<Vec3> Lay(int units, int minimum, float radius, float angleOffset);
// A place for each unit, evenly along the ring. They share the first when there are too few; none for an empty ring.
std::vector<Vec3> Spread(const std::vector<Vec3>& ring, int units);

} // namespace TurretRing
