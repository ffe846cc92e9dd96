/*
 * Gives a quad its half axes in the plane of the view or the ground, and shrinks it to the part
 * its shape covers.
 */
#include "engine/effects/sprites/sprite_quad.h"

#include "engine/effects/sprites/sprite_shape.h"

void SpriteQuad::Orient(const ViewAxes& view, Facing facing, Vec3 direction, float angle, Vec2 size) {
    const ViewAxes plane = facing == Facing::GROUND ? ViewAxes{Math::RIGHT, Math::FORWARD} : view;
    float turn = angle * Math::DEG_TO_RAD;
    // Measured from the plane's up toward its right, so a positive turn is clockwise: at 90
    // degrees the picture's top points right.
    if (facing != Facing::CAMERA) turn += std::atan2(glm::dot(direction, plane.right), glm::dot(direction, plane.up));
    const float sine = std::sin(turn);
    const float cosine = std::cos(turn);
    halfRight = (plane.right * cosine - plane.up * sine) * (size.x / 2);
    halfUp = (plane.right * sine + plane.up * cosine) * (size.y / 2);
}

SpriteQuad SpriteQuad::Trimmed(const SpriteLook& look) const {
    SpriteQuad trimmed = *this;
    // Without a shape, as for a plain icon, the full size stays.
    if (look.shape) {
        trimmed.halfRight *= look.shape->reach;
        trimmed.halfUp *= look.shape->reach;
    }
    return trimmed;
}
