#pragma once

#include "engine/core/math.h"

struct Surroundings;

// Imagines a second of walking in each direction, and of standing still, and gives the best: a unit vector on the
// ground, or zero. `heading` is the present one, which lasts for another `delay` seconds and wins a close call.
Vec3 ChooseHeading(Surroundings view, Vec3 heading, float delay);
