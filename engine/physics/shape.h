// A sphere or an oriented box in the world, and the tests between them.
#pragma once

#include "engine/core/math.h"

#include <optional>

struct Shape {
    static Shape Sphere(Vec3 center, float radius) { return {center, radius}; }
    static Shape Box(Vec3 center, Vec3 halfSize, Quat rotation) { return {center, 0, halfSize, rotation, true}; }

    Bounds GetBounds() const;
    // The point of the shape that is nearest to `point`, which is `point` itself inside the shape.
    Vec3 ClosestPoint(Vec3 point) const;
    bool Overlaps(const Shape& other) const;
    // How far `sphere`, which starts clear of this shape, travels along a unit direction until it touches it.
    std::optional<float> Sweep(const Shape& sphere, Vec3 direction, float maxDistance) const;

    Vec3 center{0};
    float radius = 0; // a sphere's
    Vec3 halfSize{0}; // a box's
    Quat rotation = Math::NO_ROTATION;
    bool isBox = false;
};
