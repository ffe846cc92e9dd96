// Paints one texel of a sprite shape from signed distances, back to front. The shape fills the square from -1 to 1.
#pragma once

#include "engine/core/math.h"

// A colour in terms of the sprite's tint.
struct Ink {
    float tint = 0;
    float white = 0;
};

class ShapeBrush final {
public:
    ShapeBrush(Vec2 point, float texelWidth)
        : p(point), radius(glm::length(point)), angle(std::atan2(point.x, point.y)), texelWidth(texelWidth) {}

    void Wash(Ink ink, float alpha) { paint = glm::mix(paint, Vec3(ink.tint, ink.white, 1), Math::Clamp01(alpha)); }
    // Covers where the distance is negative.
    void Put(float distance, Ink ink, float alpha = 1) {
        Wash(ink, Math::Clamp01(alpha) * Math::Clamp01(0.5f - distance / (1.3f * texelWidth)));
    }
    // Tint, white, erosion order and coverage.
    Vec4 Texel() const { return {paint.x, paint.y, Math::Clamp01(endurance), paint.z}; }

    const Vec2 p;
    const float radius;
    const float angle;   // radians clockwise from the top
    float endurance = 1; // as a sprite erodes from 0 to 1, the texel goes when this is passed

private:
    const float texelWidth;
    Vec3 paint{0}; // premultiplied
};
