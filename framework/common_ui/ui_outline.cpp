/*
 * Builds and paints a textured band along a rounded rectangle. BuildVertices walks the four
 * corners clockwise and emits a group of two vertices for each step, or three when the centre is
 * filled. BuildMesh joins each group to the next with triangles, and PaintContent hands the result
 * to the painter. The straight sides need no steps of their own: they are the spans between the
 * last group of one corner and the first of the next.
 */
#include "framework/common_ui/ui_outline.h"

#include "engine/assets/fields.h"
#include "engine/ui/skin/icon.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(UiOutline);

namespace {

constexpr int CORNER_COUNT = 4;

// Outward, at a share of the way round a corner.
Vec2 Direction(int corner, float share) {
    // Corner 0 turns from down (0, -1) at share 0 to left (-1, 0) at share 1. Corner 1 carries on
    // from left to up, and so on round.
    const float angle = Math::PI / 2 * (1 + share - 3 * static_cast<float>(corner));
    return {std::cos(angle), -std::sin(angle)};
}

// The nearest diagonal, or the axis that the direction lies on.
Vec2 Snapped(Vec2 direction) {
    // The threshold removes rounding noise: a cosine meant to be 0 comes out as a tiny number,
    // whose sign alone would turn an axis into a diagonal.
    return Math::Normalized(glm::sign(direction) * glm::step(0.01f, glm::abs(direction)));
}

} // namespace

void UiOutline::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("outlineType", outlineType);
    fields("texture", texture);
    fields("outlineWidth", outlineWidth);
    fields("cornerRadius", cornerRadius);
    fields("cornerSegments", cornerSegments);
    fields("mappingBias", mappingBias);
    fields("fillCenter", fillCenter);
    fields.Check(cornerSegments >= 1, "a corner needs at least one segment");
}

UiOutline::Mesh UiOutline::BuildMesh(Rect rect) const {
    Mesh mesh{BuildVertices(rect), {}};
    const int stride = VerticesPerStep();
    // One cornerSegment gives 4 * 2 groups and a closing one, so 9 groups and 8 spans. The loop
    // ends when no next group is left.
    for (int step = 0, next = stride; next < std::ssize(mesh.vertices); step = next, next += stride) {
        mesh.triangles.insert(mesh.triangles.end(), {step, step + 1, next + 1, step, next + 1, next});
        if (fillCenter) mesh.triangles.insert(mesh.triangles.end(), {step + 2, step, next, step + 2, next, next + 2});
    }
    return mesh;
}

void UiOutline::PaintContent(Painter& painter, Rect rect) const {
    const Mesh mesh = BuildMesh(rect);
    const IconBrush brush{.icon = texture, .size = texture ? texture->size : Vec2(0), .repeats = true};
    painter.DrawMesh(brush, mesh.vertices, mesh.triangles);
}

std::vector<MeshVertex> UiOutline::BuildVertices(Rect rect) const {
    // The radius is held to half the shorter side, so that the corner centres cannot cross: a 200
    // by 60 rectangle with a cornerRadius of 50 gets 30.
    const float radius = std::min({cornerRadius, rect.Width() / 2, rect.Height() / 2});
    const Rect inner{rect.min + radius, rect.max - radius};
    const Vec2 centres[CORNER_COUNT] = {inner.min, {inner.min.x, inner.max.y}, inner.max, {inner.max.x, inner.min.y}};
    // Four quarter turns make one full circle. With a 300 by 200 rectangle and the default sizes,
    // arcs is about 628 and length about 1228, so a corner takes about 0.128 of u.
    const float arcs = 2 * Math::PI * (radius + outlineWidth * Math::Clamp01(mappingBias));
    const float length = 2 * inner.Height() + 2 * inner.Width() + arcs;
    const int segments = std::max(cornerSegments, 1);
    const float stepShare = 1 / static_cast<float>(segments);

    std::vector<MeshVertex> vertices;
    float u = 0;
    const auto add = [&](Vec2 position, float v) { vertices.push_back({position, {u, v}, GetColor()}); };
    for (int corner = 0; corner < CORNER_COUNT; ++corner) {
        const Vec2 centre = centres[corner];
        for (int step = 0; step <= segments; ++step) {
            const Vec2 direction = Direction(corner, static_cast<float>(step) * stepShare);
            if (outlineType == Type::OUTER) {
                add(centre + radius * direction, 0);
                add(centre + (radius + outlineWidth) * direction, 1);
            } else {
                // The share here is stepShare and does not follow the step, so all steps of a
                // corner use the same inner point and the band fans out from it.
                add(centre + (radius - outlineWidth) * Snapped(Direction(corner, stepShare)), 1);
                add(centre + radius * direction, 0);
            }
            // The centre takes the v of its group's first vertex, so v stays constant over the
            // fill.
            if (fillCenter) add(rect.Center(), outlineType == Type::OUTER ? 0 : 1);

            // After its last step a corner advances u by the side that follows: the left or right
            // side after corners 0 and 2, the top or bottom after 1 and 3.
            const float nextSide = corner % 2 == 0 ? inner.Height() : inner.Width();
            if (length > 0) u += (step < segments ? arcs / CORNER_COUNT * stepShare : nextSide) / length;
        }
    }

    // The first group is repeated with u = 1. Joining back to the original vertices, where u is 0,
    // would run the whole texture backwards over the last side.
    u = 1;
    for (int index = 0; index < VerticesPerStep(); ++index) add(vertices[index].position, vertices[index].uv.y);
    return vertices;
}
