/*
 * Turns shapes into one list of vertices and one of indices. A shape's surface is coloured and
 * given its paint coordinates once, in its own space, and then copied for each repeat and mirror
 * image, so all its copies share one paint cell. Flat triangles are gathered apart and appended
 * only after the others have been sorted into painted and bare, which gives the order that the two
 * index counts describe.
 */
#include "engine/render/models/model_mesh.h"

#include "engine/render/models/shape_surface.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr int ANGULAR_SEGMENTS = 4;
constexpr int ROUND_SEGMENTS = 6;
// Keeps vertices off the cell's border: the farthest one lies 0.5 / 1.08 = 0.463 of a cell from
// the centre.
constexpr float CELL_MARGIN = 1.08f;
// Added to a cosine, so paint reaches normals up to about 98.6 degrees from its front.
constexpr float PAINT_WRAP = 0.15f;  // how far round the side the paint reaches
constexpr float GRADIENT_TOP = 0.8f; // share of a shape's height at which its top colour is reached

using Vertices = std::vector<ModelMesh::Vertex>;

Vertices ColorSurface(const Shape& shape, const ShapeSurface& surface) {
    const auto height = [&](const ShapeSurface::Point& point) {
        return (surface.placement * glm::vec4(point.position, 1)).y;
    };
    // Needs at least one point; AppendShape leaves early when a surface has no triangles. Heights
    // are measured after placement, though the stored positions stay unplaced.
    const auto [lowest, highest] = std::ranges::minmax(surface.points, {}, height);
    // The small addition prevents a division by zero for a shape without height.
    const float bottom = height(lowest), span = height(highest) - bottom + 1e-5f;
    Vertices vertices;
    for (const auto& point : surface.points) {
        const float blend = glm::smoothstep(0.f, GRADIENT_TOP, (height(point) - bottom) / span);
        const Vec3 color = glm::mix(shape.bottomColor, shape.topColor, blend);
        // The part is filled in by AppendCopy. A paintFacing of -1 means unpainted, and stands
        // unless ProjectPaint replaces it.
        vertices.push_back(
            {point.position, 0, point.normal, shape.gloss, color, shape.glow, {0, 0}, -1, point.hullNormal});
    }
    return vertices;
}

ModelMesh::PaintCell ProjectPaint(const Shape& shape, Vertices& vertices, std::size_t cell) {
    const float elevation = glm::radians(shape.paintElevation);
    // The axes of the plane that the paint is projected from. At elevation 0 it faces +z with y
    // up; at 90 it faces +y, and the top of the picture points to -z.
    const Vec3 up(0, std::cos(elevation), -std::sin(elevation)), front(0, std::sin(elevation), std::cos(elevation));
    float halfSize = 0;
    for (auto& vertex : vertices) {
        vertex.paintAt = {vertex.position.x, glm::dot(vertex.position, up)};
        vertex.paintFacing = glm::dot(vertex.normal, front) + PAINT_WRAP;
        halfSize = std::max({halfSize, std::abs(vertex.paintAt.x), std::abs(vertex.paintAt.y)});
    }
    halfSize *= CELL_MARGIN;
    // Moves the coordinates from the shape's units into the row of cells. In cell 2 with a
    // halfSize of 1.08, an x of 1 becomes 1 / 2.16 + 2.5 = 2.963.
    for (auto& vertex : vertices) vertex.paintAt = vertex.paintAt / (2 * halfSize) + Vec2(cell + 0.5f, 0.5f);
    return {shape.paint, halfSize};
}

void AppendCopy(ModelMesh& mesh, std::vector<std::uint32_t>& indices, const ShapeSurface& surface,
                const Vertices& vertices, const glm::mat4& transform, int part) {
    // A surface counts its corners from 0, so each copy shifts them past the vertices already in
    // the mesh.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const glm::mat3 rotation(transform);
    for (auto vertex : vertices) {
        vertex.position = transform * glm::vec4(vertex.position, 1);
        vertex.normal = rotation * vertex.normal;
        vertex.hullNormal = rotation * vertex.hullNormal;
        vertex.part = static_cast<float>(part);
        mesh.vertices.push_back(vertex);
    }
    // A mirrored copy winds the other way, and keeps the last corner last.
    const bool mirrored = glm::determinant(rotation) < 0;
    // With first at 100, the triangle 0, 1, 2 becomes 100, 101, 102, or 101, 100, 102 when
    // mirrored.
    for (const auto& [a, b, c] : surface.triangles)
        indices.insert(indices.end(), {first + (mirrored ? b : a), first + (mirrored ? a : b), first + c});
}

// Few segments, or facets, are meant to be seen. A coarser round shape keeps six at least where it had eight or more,
// since with fewer it would look square; with fewer to begin with, it keeps three quarters of them.
Shape WithDetail(Shape shape, float detail) {
    // At a detail of 0.5, 16 segments become 8, 8 become 6, and 6 become 4. At 1 the number stays
    // as it is.
    if (shape.segments > ANGULAR_SEGMENTS && !shape.faceted)
        shape.segments = std::max({ANGULAR_SEGMENTS, std::min(shape.segments * 3 / 4, ROUND_SEGMENTS),
                                   static_cast<int>(std::lround(shape.segments * detail))});
    return shape;
}

// Flat triangles go to `flat`, the others to the mesh.
void AppendShape(ModelMesh& mesh, std::vector<std::uint32_t>& flat, const Shape& shape, float detail) {
    // Only the surface comes from the coarser copy. The paint cell keeps a view of the marks, so
    // it must be made from the caller's shape, which outlives this call.
    const ShapeSurface surface = BuildSurface(WithDetail(shape, detail));
    if (surface.triangles.empty()) return;
    Vertices vertices = ColorSurface(shape, surface);
    if (!shape.paint.empty()) mesh.paintCells.push_back(ProjectPaint(shape, vertices, mesh.paintCells.size()));

    const glm::mat4 hub = glm::translate(glm::mat4(1), shape.hub) * ModelRotation(shape.tilt);
    const glm::mat4 mirror = glm::scale(glm::mat4(1), Vec3(-1, 1, 1));
    std::vector<std::uint32_t>& indices = surface.flat ? flat : mesh.indices;
    for (int copy = 0; copy < shape.repeat; ++copy) {
        // Read from the right: the surface is placed, turned about the hub's y axis, then tilted
        // and moved with the hub. A repeat of 4 gives turns of 0, 90, 180 and 270 degrees.
        const glm::mat4 transform = hub * ModelRotation({0, 360.f * copy / shape.repeat, 0}) * surface.placement;
        AppendCopy(mesh, indices, surface, vertices, transform, shape.part);
        // Mirroring comes last, so it reflects the whole placed copy, hub included, across the
        // model's x = 0 plane.
        if (shape.mirror) AppendCopy(mesh, indices, surface, vertices, mirror * transform, shape.mirrorPart);
    }
}

// One reached corner is enough to make a triangle painted. Order within both groups is kept. It
// must run before the flat triangles are appended, or they would be sorted in among the others.
void PutPaintedFirst(ModelMesh& mesh) {
    const auto isPainted = [&](std::uint32_t index) { return mesh.vertices[index].paintFacing >= 0; };
    std::vector<std::uint32_t> painted, bare;
    for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3) {
        auto& group = std::any_of(corner, corner + 3, isPainted) ? painted : bare;
        group.insert(group.end(), corner, corner + 3);
    }
    mesh.paintedIndexCount = static_cast<int>(painted.size());
    painted.insert(painted.end(), bare.begin(), bare.end());
    mesh.indices = std::move(painted);
}

std::vector<ModelMesh::PartBox> BoxParts(const Vertices& vertices) {
    constexpr float FAR = 1e9f;
    std::vector<std::pair<Vec3, Vec3>> corners;
    for (const auto& vertex : vertices) {
        const auto part = static_cast<std::size_t>(vertex.part);
        // A part without vertices keeps these reversed corners, which give it a half-size of -1e9.
        if (part >= corners.size()) corners.resize(part + 1, {Vec3(FAR), Vec3(-FAR)});
        auto& [low, high] = corners[part];
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    std::vector<ModelMesh::PartBox> boxes;
    for (const auto& [low, high] : corners) boxes.push_back({(low + high) / 2.f, (high - low) / 2.f});
    return boxes;
}

} // namespace

ModelMesh::ModelMesh(std::span<const Shape> shapes, float detail) {
    std::vector<std::uint32_t> flat;
    for (const Shape& shape : shapes) AppendShape(*this, flat, shape, detail);
    PutPaintedFirst(*this);
    flatIndexCount = static_cast<int>(flat.size());
    indices.insert(indices.end(), flat.begin(), flat.end());
    partBoxes = BoxParts(vertices);
    // Starting from a real vertex keeps the origin out of the box unless the model reaches it.
    if (!vertices.empty()) low = high = vertices.front().position;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
}
