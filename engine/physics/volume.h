// A sphere or an oriented box in the world, and the tests between them.
#pragma once

#include "engine/core/math.h"

#include <optional>

struct Volume {
    static Volume Sphere(Vec3 center, float radius) { return {center, radius}; }
    static Volume Box(Vec3 center, Vec3 halfSize, Quat rotation) { return {center, 0, halfSize, rotation, true}; }

    Bounds GetBounds() const;
    // The point of the volume that is nearest to `point`, which is `point` itself inside the volume.
    Vec3 ClosestPoint(Vec3 point) const;
    bool Overlaps(const Volume& other) const;
    // How far `sphere`, which starts clear of this volume, travels along a unit direction until it touches it.
    std::optional<float> Sweep(const Volume& sphere, Vec3 direction, float maxDistance) const;

    Vec3 center{0};
    float radius = 0; // a sphere's
    Vec3 halfSize{0}; // a box's
    Quat rotation = Math::NO_ROTATION;
    bool isBox = false;
};
