// The primitives that a model is composed of, and the marks painted on them, as a model file describes them.
// docs/formats/models.md explains each attribute.
#pragma once

#include "engine/core/math.h"

#include <optional>
#include <vector>

// The colour of outlines, pupils and painted edges.
inline const Vec3 MODEL_INK = Vec3(0x1c, 0x12, 0x30) / 255.f;

// Something painted on the front of a shape, in the shape's own units.
struct PaintMark {
    enum class Kind { EYE, MOUTH, OVAL, RECT, LINE, POLY };

    Kind kind = Kind::OVAL;
    Vec2 at{0, 0};
    Vec2 size{0.1f, 0.1f}; // half-size
    float rotation = 0;    // degrees
    std::vector<Vec2> points;
    Vec3 color = MODEL_INK;
    float alpha = 1;
    float width = 0.06f;      // of a line
    float edge = 0;           // width of the ink around it
    float round = 0.03f;      // corner radius of a rectangle
    std::optional<float> lid; // height of an eye's lid, as a share of its half-height
    float slant = 0.55f;      // slope of the lid
    float pupil = 0.55f;      // share of the eye
    int teeth = 2;
    int repeat = 1; // copies round the centre
    bool mirror = false;
};

struct Shape {
    enum class Kind { SPHERE, BOX, TORUS, LATHE, CONE, CYLINDER, CAPSULE };
    struct PathPoint {
        Vec3 at;
        float radius;
        bool operator==(const PathPoint& other) const { return at == other.at; }
    };

    Kind kind = Kind::SPHERE;
    int segments = 10;
    Vec3 at{0, 0, 0};
    Vec3 rotation{0, 0, 0}; // degrees
    Vec3 size{1, 1, 1};     // half-size
    float radius = 0.1f;    // torus, cone, cylinder
    float thickness = 0.1f; // torus: radius of the tube
    float round = 0.08f;    // box: corner radius
    Vec3 from{0, 0, 0};     // cone, cylinder
    Vec3 to{0, 1, 0};
    std::vector<Vec2> profile;   // lathe: radius and height
    std::vector<PathPoint> path; // capsule

    Vec3 topColor{1, 1, 1};
    Vec3 bottomColor{1, 1, 1};
    float gloss = 0.6f;
    float glow = 0;
    bool faceted = false;
    std::vector<PaintMark> paint;
    float paintElevation = 20; // degrees above the front from which the paint is projected

    // Copies: `repeat` of them round the y axis, then tilted and moved to the hub, then mirrored in x.
    int repeat = 1;
    Vec3 tilt{0, 0, 0}; // degrees
    Vec3 hub{0, 0, 0};
    bool mirror = false;

    int part = 0;       // index of the part that carries it
    int mirrorPart = 0; // that part's mirror image, or the same part if it has none
};
