// One live particle. Its position and velocity are the world's, or its object's if its emitter follows.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

struct Particle {
    float Age() const { return lifetime - remainingLifetime; }

    Vec3 position{0};
    Vec3 velocity{0};
    float lifetime = 1;          // seconds
    float remainingLifetime = 1; // at 0 it is gone
    float scale = 1;             // of its emitter's lengths
    float size = 1;
    float angle = 0;              // degrees, at birth
    float spin = 0;               // degrees a second
    Vec3 forward = Math::FORWARD; // its object's, at birth
    Color tint;
    int emitter = 0;
};
