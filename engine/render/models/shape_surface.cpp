/*
 * Turns a shape into points, triangles and a placement matrix. Spheres, tori, lathes, cones and
 * cylinders supply a profile that Revolve spins round the y axis, while capsules and boxes lay out
 * their own points. Points and their normals come first and triangles after, because AddTriangle
 * picks the winding by the normals. BuildSurface then stretches, welds the hull normals and
 * facets, in an order that matters, since each step reads what the one before has left.
 */
#include "engine/render/models/shape_surface.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr float TURN = glm::two_pi<float>();
constexpr int SMOOTH_SEGMENTS = 7; // from here on, boxes and capsules get an extra row at their corners and ends

struct ProfilePoint {
    Vec2 at; // radius, height
    Vec2 normal;
};

std::uint32_t PointCount(const ShapeSurface& surface) {
    return static_cast<std::uint32_t>(surface.points.size());
}

void AddPoint(ShapeSurface& surface, Vec3 position, Vec3 normal) {
    surface.points.push_back({position, normal, normal});
}

Vec3 FaceNormal(const ShapeSurface& surface, std::array<std::uint32_t, 3> corners) {
    const Vec3 first = surface.points[corners[0]].position;
    // Not normalized: its length is twice the triangle's area, by which AddTriangle finds the
    // empty ones.
    return glm::cross(surface.points[corners[1]].position - first, surface.points[corners[2]].position - first);
}

// Winds the triangle to agree with its normals, and drops it if it has no area.
void AddTriangle(ShapeSurface& surface, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 face = FaceNormal(surface, {a, b, c});
    // Where a row shrinks to one point, as at a pole, half of each quad collapses and is dropped
    // here, so the builders need no special case for their ends.
    if (glm::length(face) < 1e-7f) return;
    const auto& points = surface.points;
    if (glm::dot(face, points[a].normal + points[b].normal + points[c].normal) < 0) std::swap(b, c);
    surface.triangles.push_back({a, b, c});
}

void AddQuad(ShapeSurface& surface, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(surface, a, b, c);
    AddTriangle(surface, a, c, d);
}

// Joins the points from `first` on, which lie in rows of `columns`.
void JoinRows(ShapeSurface& surface, std::uint32_t first, int columns, bool closed) {
    // Ends at the last row, which has none after it to join: 12 points in rows of 4 give rows at 0
    // and 4, and 8 + 4 fails the test.
    for (std::uint32_t row = first; row + columns < PointCount(surface); row += columns)
        for (int column = 0; column < (closed ? columns : columns - 1); ++column) {
            // In a closed row the last column joins the first again. An open row stops one column
            // earlier and never wraps.
            const std::uint32_t here = row + column, next = row + (column + 1) % columns;
            AddQuad(surface, here, next, next + columns, here + columns);
        }
}

// Needs an empty surface, since the rows are joined from point 0. Segment 0 lies toward +z, and no
// seam point is doubled because each row is closed.
void Revolve(ShapeSurface& surface, const std::vector<ProfilePoint>& profile, int segments) {
    for (const auto& [at, normal] : profile)
        for (int segment = 0; segment < segments; ++segment) {
            const float angle = TURN * segment / segments;
            const Vec3 out(std::sin(angle), 0, std::cos(angle));
            AddPoint(surface, out * at.x + Vec3(0, at.y, 0), glm::normalize(out * normal.x + Vec3(0, normal.y, 0)));
        }
    JoinRows(surface, 0, segments, true);
}

// The direction in which a polyline runs at one of its points.
template <class Point, class Position>
auto Tangent(const std::vector<Point>& line, std::size_t index, Position at) {
    auto tangent = at(line[index]) * 0.f;
    if (index > 0) tangent += glm::normalize(at(line[index]) - at(line[index - 1]));
    if (index + 1 < line.size()) tangent += glm::normalize(at(line[index + 1]) - at(line[index]));
    return glm::normalize(tangent);
}

std::vector<ProfilePoint> SphereProfile(const Shape& shape) {
    // 10 segments give 6 bands from the bottom pole to the top, and very few segments still give
    // 2.
    const int bands = std::max(2, static_cast<int>(std::lround(shape.segments * 0.56f)));
    std::vector<ProfilePoint> profile;
    for (int band = 0; band <= bands; ++band) {
        const float angle = TURN / 2 * band / bands;
        // The sine of half a turn is not quite 0 in floats, so both poles get a radius of exactly
        // 0. On the unit sphere the point is its own normal.
        const Vec2 point(band % bands == 0 ? 0 : std::sin(angle), -std::cos(angle));
        profile.push_back({point, point});
    }
    return profile;
}

std::vector<ProfilePoint> TorusProfile(const Shape& shape) {
    const int sides = shape.segments > 12 ? 6 : 4;
    std::vector<ProfilePoint> profile;
    // Nothing joins the last ring to the first, so the first is repeated to close the tube: 4
    // sides make 5 rings.
    for (int side = 0; side <= sides; ++side) {
        const Vec2 normal(std::cos(TURN * side / sides), std::sin(TURN * side / sides));
        profile.push_back({Vec2(shape.radius, 0) + normal * shape.thickness, normal});
    }
    return profile;
}

std::vector<ProfilePoint> LatheProfile(const Shape& shape) {
    std::vector<ProfilePoint> profile;
    for (std::size_t index = 0; index < shape.profile.size(); ++index) {
        const Vec2 at = shape.profile[index];
        const Vec2 tangent = Tangent(shape.profile, index, [](Vec2 point) { return point; });
        const bool bluntPole = at.x == 0 && std::abs(tangent.x) > std::abs(tangent.y);
        // The tangent turned a quarter, which points outward where the profile runs upward. At a
        // blunt pole the radial share is dropped, so all points of that ring agree on straight up
        // or down: tangent (0.8, 0.6) gives (0, -0.8), which Revolve normalizes. A sharp tip keeps
        // its slanting normals.
        profile.push_back({at, {bluntPole ? 0 : tangent.y, -tangent.x}});
    }
    return profile;
}

std::vector<ProfilePoint> RodProfile(const Shape& shape) {
    const float length = glm::distance(shape.from, shape.to), radius = shape.radius;
    // A cone is its side alone, with no base. Its normal is perpendicular to the slope: radius 3
    // and length 4 give (4, 3), or (0.8, 0.6) once normalized.
    if (shape.kind == Shape::Kind::CONE) return {{{radius, 0}, {length, radius}}, {{0, length}, {length, radius}}};
    // Each rim appears twice with different normals, which keeps the edge sharp. The quads between
    // the two copies have no area and are dropped.
    return {{{0, 0}, {0, -1}},          {{radius, 0}, {0, -1}},     {{radius, 0}, {1, 0}},
            {{radius, length}, {1, 0}}, {{radius, length}, {0, 1}}, {{0, length}, {0, 1}}};
}

// Stands the y axis on `from`, pointing at `to`, and keeps z as near to the front as it can.
glm::mat4 RodPlacement(const Shape& shape) {
    const Vec3 y = glm::normalize(shape.to - shape.from);
    // A rod that runs nearly along z would leave almost nothing of the cross product, so another
    // axis stands in. An upright rod gets x, y and z unchanged. The two ends must differ.
    const Vec3 x = glm::normalize(glm::cross(y, std::abs(y.z) > 0.95f ? Vec3(0, -1, 0) : Vec3(0, 0, 1)));
    return {glm::vec4(x, 0), glm::vec4(y, 0), glm::vec4(glm::cross(x, y), 0), glm::vec4(shape.from, 1)};
}

void BuildCapsule(ShapeSurface& surface, const Shape& shape) {
    const int segments = shape.segments;
    Vec3 side(0.01f, 0.02f, 1); // off the axes, so that no path runs exactly along it
    for (std::size_t index = 0; index < shape.path.size(); ++index) {
        const Shape::PathPoint point = shape.path[index];
        const Vec3 along = Tangent(shape.path, index, [](const Shape::PathPoint& each) { return each.at; });
        // Takes the previous ring's side and removes the share along the new direction, so that
        // segment 0 follows the path round bends and the tube does not twist.
        side = glm::normalize(side - along * glm::dot(side, along));
        // Latitude runs from -1 behind the point to 1 ahead of it along the path. At either end
        // the spread is 0 and the whole ring falls on one point.
        const auto addRing = [&](float latitude) {
            const float spread = std::sqrt(1 - latitude * latitude);
            for (int segment = 0; segment < segments; ++segment) {
                const float angle = TURN * segment / segments;
                const Vec3 out = side * std::cos(angle) + glm::cross(along, side) * std::sin(angle);
                const Vec3 normal = out * spread + along * latitude;
                AddPoint(surface, point.at + normal * point.radius, normal);
            }
        };
        // A radius of 0 is a closed tip already. With 4 segments or fewer the start stays open,
        // while the end is still capped.
        const bool capsStart = index == 0 && point.radius > 0 && segments > 4;
        const bool capsEnd = index + 1 == shape.path.size() && point.radius > 0;
        // Rings must be added from back to front, because JoinRows links each to the next. A path
        // of two points with 8 segments has six: -1, -0.71, 0, 0, 0.71 and 1.
        if (capsStart) addRing(-1);
        if (capsStart && segments >= SMOOTH_SEGMENTS) addRing(-glm::one_over_root_two<float>());
        addRing(0);
        if (capsEnd && segments >= SMOOTH_SEGMENTS) addRing(glm::one_over_root_two<float>());
        if (capsEnd) addRing(1);
    }
    JoinRows(surface, 0, segments, true);
}

// One side as a grid: 2 by 2 points when sharp, 4 by 4 with the rim bent over when rounded.
void BuildBoxSide(ShapeSurface& surface, const Shape& shape, int axis, float sign) {
    const std::uint32_t first = PointCount(surface);
    const int columns = shape.round > 0 ? 4 : 2;
    for (int index = 0; index < columns * columns; ++index) {
        Vec3 corner(sign), normal(sign);
        for (const int across : {1, 2}) {
            const int step = across == 1 ? index % columns : index / columns;
            const int other = (axis + across) % 3;
            // For four columns, steps 0 to 3 give corners -1, -1, 1, 1 and normals -1, 0, 0, 1.
            // Half-size 1 with round 0.2 puts the flat part's edge at 0.8 and the rim at 0.94,
            // halfway round the bend, where the next side's rim meets it.
            corner[other] = step < columns / 2 ? -1 : 1;
            normal[other] = shape.round > 0 && step % (columns - 1) == 0 ? corner[other] : 0;
        }
        normal = glm::normalize(normal);
        AddPoint(surface, corner * (shape.size - shape.round) + normal * shape.round, normal);
    }
    // Starts at this side's own points, so that it is not joined to the sides built before it.
    JoinRows(surface, first, columns, false);
}

// The cheap rounded box: three points at each corner, one on each side that meets there. A corner's number has a bit
// for each axis.
void BuildChamferedBox(ShapeSurface& surface, const Shape& shape) {
    for (int corner = 0; corner < 8; ++corner)
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            Vec3 normal(0);
            normal[axis] = signs[axis];
            AddPoint(surface, signs * (shape.size - shape.round) + normal * shape.round, normal);
        }
    const auto at = [](int corner, int axis) { return static_cast<std::uint32_t>(corner * 3 + axis); };
    for (int corner = 0; corner < 8; ++corner) {
        AddTriangle(surface, at(corner, 0), at(corner, 1), at(corner, 2));
        for (int a = 0; a < 3; ++a) {
            const int b = (a + 1) % 3, c = (a + 2) % 3;
            // Setting a bit that is already set changes nothing, so each of the 12 edges is built
            // only from its lower corner, and each of the 6 sides only from the corner where both
            // other bits are clear. For the low x side that is corner 0, with 2, 6 and 4.
            const int alongA = corner | 1 << a, alongB = corner | 1 << b, alongC = corner | 1 << c;
            if (alongA != corner) AddQuad(surface, at(corner, b), at(corner, c), at(alongA, c), at(alongA, b));
            if (alongB != corner && alongC != corner)
                AddQuad(surface, at(corner, a), at(alongB, a), at(alongB | alongC, a), at(alongC, a));
        }
    }
}

void BuildBox(ShapeSurface& surface, const Shape& shape) {
    // The chamfered box has 24 points, against 96 for six rounded sides. A sharp box takes the
    // other way whatever its segments.
    if (shape.round > 0 && shape.segments < SMOOTH_SEGMENTS) return BuildChamferedBox(surface, shape);
    for (int axis = 0; axis < 3; ++axis)
        for (const float sign : {-1.f, 1.f}) BuildBoxSide(surface, shape, axis, sign);
}

void Stretch(ShapeSurface& surface, Vec3 size) {
    for (auto& point : surface.points) {
        point.position *= size;
        // Normals are divided where positions are multiplied, to stay perpendicular to the
        // stretched surface: at size (2, 1, 1) the normal (0.71, 0.71, 0) becomes (0.45, 0.89, 0).
        // No component of the size may be 0.
        point.normal = glm::normalize(point.normal / size);
    }
}

void WeldHullNormals(ShapeSurface& surface) {
    for (auto& point : surface.points) {
        Vec3 sum(0);
        for (const auto& other : surface.points) {
            const Vec3 apart = other.position - point.position;
            // Points within 0.0001 of each other count as one place and get the same hull normal,
            // so moving them along it opens no gap at a sharp edge. Every pair is compared, so the
            // cost grows with the square of the count.
            if (glm::dot(apart, apart) < 1e-8f) sum += other.normal;
        }
        // Opposite normals can cancel out, and then the point keeps its own.
        point.hullNormal = glm::length(sum) > 1e-3f ? glm::normalize(sum) : point.normal;
    }
}

// Gives each triangle a point of its own as its last corner, which carries the triangle's normal, and lets the other
// two corners share points with its neighbours: about a third as many points for a shader to transform.
void ShareFacets(ShapeSurface& surface) {
    // True for a point that already carries some triangle's normal and so cannot take another.
    std::vector<bool> owned(surface.points.size(), false);
    for (auto& triangle : surface.triangles) {
        const Vec3 normal = glm::normalize(FaceNormal(surface, triangle));
        int last = 2;
        while (last >= 0 && owned[triangle[last]]) --last;
        if (last < 0) {
            // All three corners are taken, so this triangle gets a copy of one. The copy keeps the
            // position and the hull normal.
            surface.points.push_back(surface.points[triangle[2]]);
            owned.push_back(false);
            triangle[last = 2] = static_cast<std::uint32_t>(surface.points.size() - 1);
        }
        // If the free corner is the first, (a, b, c) becomes (b, c, a); if it is the last, nothing
        // moves.
        std::rotate(triangle.begin(), triangle.begin() + last + 1, triangle.end()); // the same winding
        owned[triangle[2]] = true;
        surface.points[triangle[2]].normal = normal;
    }
    // Tells users of the surface that only a triangle's last corner holds its normal; the other
    // two may hold a neighbour's or a smooth one.
    surface.flat = true;
}

void Facet(ShapeSurface& surface) {
    std::vector<ShapeSurface::Point> points;
    for (auto& triangle : surface.triangles) {
        const Vec3 normal = glm::normalize(FaceNormal(surface, triangle));
        for (std::uint32_t& corner : triangle) {
            // The welded hull normal is kept, so the hull stays closed although the facets no
            // longer share points.
            points.push_back({surface.points[corner].position, normal, surface.points[corner].hullNormal});
            corner = static_cast<std::uint32_t>(points.size() - 1);
        }
    }
    surface.points = std::move(points);
}

} // namespace

glm::mat4 ModelRotation(Vec3 degrees) {
    glm::mat4 rotation(1);
    // Each turn is multiplied on the right, so a point is turned about x first, then z, then y.
    for (const int axis : {1, 2, 0}) {
        if (degrees[axis] == 0) continue;
        Vec3 about(0);
        about[axis] = 1;
        rotation = glm::rotate(rotation, glm::radians(degrees[axis]), about);
    }
    return rotation;
}

ShapeSurface BuildSurface(const Shape& shape) {
    ShapeSurface surface;
    surface.placement = glm::translate(glm::mat4(1), shape.at) * ModelRotation(shape.rotation);
    switch (shape.kind) {
    case Shape::Kind::SPHERE: Revolve(surface, SphereProfile(shape), shape.segments); break;
    case Shape::Kind::TORUS: Revolve(surface, TorusProfile(shape), shape.segments); break;
    case Shape::Kind::LATHE: Revolve(surface, LatheProfile(shape), shape.segments); break;
    case Shape::Kind::CAPSULE: BuildCapsule(surface, shape); break;
    case Shape::Kind::BOX: BuildBox(surface, shape); break;
    case Shape::Kind::CONE:
    case Shape::Kind::CYLINDER:
        Revolve(surface, RodProfile(shape), shape.segments);
        // On the right, so the rod is first stood between its ends, then turned and moved with the
        // whole shape. The stretch below acts on the points before either, along the rod's own
        // axes.
        surface.placement *= RodPlacement(shape);
        break;
    }
    // A box has used its size already, which keeps its corners evenly round.
    if (shape.kind != Shape::Kind::BOX) Stretch(surface, shape.size);
    // After the stretch, which changes positions and normals, and before the faceting, which
    // overwrites the smooth normals that are summed here.
    WeldHullNormals(surface);
    // Where paint lies, each facet keeps points of its own, since whether the paint reaches round follows the normal.
    if (shape.faceted) shape.paint.empty() ? ShareFacets(surface) : Facet(surface);
    return surface;
}
