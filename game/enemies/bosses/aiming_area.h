// A handle to the red circle that marks where an attack will land. The mark is a pooled effect that also ends by
// itself; after that, the handle does nothing.
#pragma once

#include "engine/scene/scene_object.h"

class AimingArea final {
public:
    struct Look {
        float scale;    // of the attack
        float radius;   // units: how far it hurts
        float fillTime; // seconds in which the circle fills up
        float lifespan; // seconds
    };

    static AimingArea Show(Vec3 position, const Look& look);

    // Moves it that share of the way to a point.
    void Approach(Vec3 position, float share) const;
    void End() const;

private:
    ObjectUse marker;
};
