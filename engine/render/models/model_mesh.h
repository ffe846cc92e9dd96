// All of a model's shapes as one list of triangles, in the rest pose and in the model file's space.
#pragma once

#include "engine/render/models/shape.h"

#include <cstdint>
#include <span>

struct ModelMesh {
    // Laid out as the model shader reads it.
    struct Vertex {
        Vec3 position;
        float part;
        Vec3 normal;
        float gloss;
        Vec3 color;
        float glow;
        Vec2 paintAt;      // in cells
        float paintFacing; // negative where the paint does not reach
        Vec3 hullNormal;
    };

    // The square in which one shape's marks are painted. Cells lie side by side, in this order.
    struct PaintCell {
        std::span<const PaintMark> marks;
        float halfSize; // in the shape's units
    };

    // The box round one part's vertices; its half-size is negative for a part without any.
    struct PartBox {
        Vec3 centre;
        Vec3 halfSize;
    };

    // The shapes must outlive the mesh. A `detail` below 1 takes segments from the rounder ones.
    explicit ModelMesh(std::span<const Shape> shapes, float detail = 1);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; // the triangles that paint reaches come first, and flat ones last
    int paintedIndexCount = 0;
    int flatIndexCount = 0;         // of triangles that take their last corner's normal: see ShapeSurface
    std::vector<PartBox> partBoxes; // up to the last part that has vertices
    std::vector<PaintCell> paintCells;
    Vec3 low{0, 0, 0}; // corners of the box around it
    Vec3 high{0, 0, 0};
};
