// One sprite or particle as it is to be drawn: a parallelogram in the world, and its colour.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/effects/sprites/sprite_look.h"

// The world directions of a picture's axes.
struct ViewAxes {
    Vec3 right = Math::RIGHT;
    Vec3 up = Math::UP;
};

struct SpriteQuad {
    // Turns it to face the viewer or the sky, with its top along `direction` and then `angle` degrees clockwise.
    void Orient(const ViewAxes& view, Facing facing, Vec3 direction, float angle, Vec2 size);
    // Moves it so that what was its centre lies at this share of its height.
    void Pivot(float share) { centre += halfUp * (1 - 2 * share); }
    // Shrunk to the share of its square that the look's shape is drawn on.
    SpriteQuad Trimmed(const SpriteLook& look) const;

    Vec3 centre{0};
    Vec3 halfRight{0};
    Vec3 halfUp{0};
    Color color;
    float erosion = 0; // 0 whole, 1 gone
};
