// The pull of a black hole, as an enemy that is caught in it carries it along.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

class SceneObject;

struct VoidHole {
    Ref<SceneObject> transform; // the hole itself
    float straightForce = 0;
    float crossForce = 0;
    float maxRadius = 1; // where the pull has the full forces

    // The velocity of an enemy that is pulled. Also turns it.
    Vec3 GetForceVector(SceneObject& enemy) const;
};
