// Draws toward its object the particles of every system that lists it, for as long as it is active.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class ForceField final : public Component {
public:
    void Describe(Fields& fields) override;

    // The velocity, `seconds` later, of a particle of that age.
    Vec3 Steer(Vec3 position, Vec3 velocity, float age, float seconds) const;

    float pull = 60; // world units a second, each second; negative pushes
    float drag = 2;  // per second; keeps particles from circling
    float delay = 0; // seconds for which a new particle flies freely
};
