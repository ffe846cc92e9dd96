// Turns one primitive into triangles.
#pragma once

#include "engine/render/models/shape.h"

#include <glm/mat4x4.hpp>

#include <array>
#include <cstdint>

struct ShapeSurface {
    struct Point {
        Vec3 position;
        Vec3 normal;
        Vec3 hullNormal; // shared by points that coincide, so that an inflated copy does not crack
    };

    std::vector<Point> points;                           // in the shape's own space
    std::vector<std::array<std::uint32_t, 3>> triangles; // anticlockwise from outside
    glm::mat4 placement{1};                              // from there to the model's space
    bool flat = false; // each triangle takes its last corner's normal, and shares the other corners' points
};

ShapeSurface BuildSurface(const Shape& shape);

// A model file's angles: about x first, then z, then y.
glm::mat4 ModelRotation(Vec3 degrees);
