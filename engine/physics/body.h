// Lets physics move an object. The colliders on it and below it, down to the next body, are the body's: they move as
// one, never meet each other, and report to the body's object as well as to their own. A body with a solid collider
// stays at its height and is pushed by other solids; any other moves freely in all three axes. Its position is its
// object's, which code may set at any time.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Body final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Adds a move to the next step, on top of the velocity. Solids still stop it. A disabled body ignores it.
    void Nudge(Vec3 move);

    Vec3 velocity{0}; // units a second; collisions leave it as it is, and being disabled clears it
    float drag = 0;   // share of the velocity lost in a second
    float mass = 1;   // of two solids the lighter gives way more

private:
    friend class PhysicsWorld;

    Vec3 nudge{0};
    int index = -1; // its place in the world while it is enabled
};
