/*
 * Paints every built-in shape from formulas, one texel at a time. Bake gives a fresh ShapeBrush
 * the place of each texel in a square from -1 to 1 and calls the shape's paint function, which it
 * finds in the shape's row of SHAPES. The paint functions work out signed distances, negative
 * inside, and lay inks over one another, so the order of their calls is the order of the layers.
 * Many also set endurance, which is lowest where the shape erodes first.
 */
#include "engine/effects/sprites/sprite_shape.h"

#include "engine/assets/data_node.h"
#include "engine/effects/sprites/shape_brush.h"

#include <algorithm>

namespace {

using glm::length;
using glm::smoothstep;
using std::abs;
using std::max;
using std::min;
using std::sin;

constexpr float TAU = 2 * Math::PI;
// The first number is the share of the tint, the second that of white. A sum below 1 darkens, as
// in SHADE.
constexpr Ink WHITE{0, 1};
constexpr Ink PALE{0.45f, 0.55f};
constexpr Ink TINT{1, 0};
constexpr Ink SHADE{0.72f, 0};
constexpr Ink DEEP{0.45f, 0};
constexpr Ink OUTLINE{0.16f, 0.03f};

float Square(float value) {
    return value * value;
}

// 1 on each of that many spokes, 0 halfway between them.
float Spokes(const ShapeBrush& b, float count) {
    return abs(glm::fract(b.angle / TAU * count) - 0.5f) * 2;
}

// From 0 to 1, in blotches.
float Blotches(Vec2 p) {
    return 0.5f + 0.25f * (sin(p.x * 5 + 2 * sin(p.y * 4 + 1)) + sin(p.y * 6 + 2 * sin(p.x * 3.5f + 2)));
}

// The extent reaches to the outside of the rounding. With extent 0.92 and rounding 0.12, the point
// (0.92, 0) gives q.x = 0.12 and a distance of 0.
float ToBox(Vec2 p, Vec2 extent, float rounding) {
    const Vec2 q = glm::abs(p) - extent + rounding;
    return length(glm::max(q, 0.0f)) + min(max(q.x, q.y), 0.0f) - rounding;
}

// Measures to the bare line, so callers subtract half the stroke's width. Neighbouring points must
// differ, since a segment's squared length is a divisor.
float ToPath(Vec2 p, std::initializer_list<Vec2> path) {
    float distance = 9;
    for (const Vec2* from = path.begin(); from + 1 != path.end(); ++from) {
        const Vec2 span = from[1] - *from;
        const float along = Math::Clamp01(glm::dot(p - *from, span) / glm::dot(span, span));
        distance = min(distance, length(p - *from - span * along));
    }
    return distance;
}

// A round head at the top and a pointed tail.
float ToDrop(Vec2 p, float width, float headHeight) {
    // The head is half an ellipse that tops out at y = 0.92; the tail runs from the neck to a
    // point at y = -0.95.
    const float neck = 0.92f - headHeight;
    if (p.y > neck) return length(Vec2(p.x, (p.y - neck) * width / headHeight)) - width;
    const float tail = (neck - p.y) / (neck + 0.95f);
    return abs(p.x) - width * (1 - tail * std::sqrt(tail));
}

float ToCloud(Vec2 p) {
    constexpr Vec3 LOBES[] = {{0, 0, 0.6f},           {-0.5f, -0.1f, 0.42f}, {0.52f, -0.12f, 0.4f},
                              {-0.25f, 0.42f, 0.44f}, {0.3f, 0.36f, 0.42f},  {-0.18f, -0.46f, 0.38f},
                              {0.24f, -0.46f, 0.34f}};
    float distance = 9;
    for (const Vec3& lobe : LOBES) distance = min(distance, length(p - Vec2(lobe)) - lobe.z);
    return distance;
}

// Whole multiples of the angle make the outline meet itself after a full turn. Its radius stays
// within 0.66 and 0.94.
float ToSplat(const ShapeBrush& b) {
    return b.radius - 0.8f - 0.06f * sin(b.angle * 5 + 1) - 0.05f * sin(b.angle * 3) - 0.03f * sin(b.angle * 8);
}

void Halo(ShapeBrush& b, float strength) {
    // Without the max, the square would grow again in the corners, where the radius passes 1.
    b.Wash(TINT, strength * Square(max(0.0f, 1 - b.radius)));
}

// The look of anything made of energy: a tinted edge round a white core.
void Blaze(ShapeBrush& b, float distance, float rim) {
    b.Put(distance, TINT);
    b.Put(distance + rim * 0.6f, PALE);
    b.Put(distance + rim, WHITE);
    // 0 at the edge, 0.5 where the white begins and 1 at twice the rim, so the shape erodes from
    // the outside in.
    b.endurance = -distance / (rim * 2);
}

constexpr float GLOW_REACH = 0.8f; // past it, the glow is under a tenth as strong as at its heart

void Glow(ShapeBrush& b) {
    // With its edges swapped, smoothstep falls instead of rising, as in several shapes below. Here
    // it is 1 up to radius 0.64 and 0 from 0.8, so no square edge shows where the trimmed picture
    // ends.
    const float rim = smoothstep(GLOW_REACH, GLOW_REACH * 0.8f, b.radius);
    b.Wash(TINT, Square(max(0.0f, 1 - b.radius * b.radius)) * (1 - 0.5f * b.radius) * rim);
    b.Wash(PALE, 0.6f * Square(max(0.0f, 1 - b.radius * 2)));
}

void Disc(ShapeBrush& b) {
    b.Put(b.radius - 0.96f, TINT);
    b.endurance = b.radius;
}

void Tile(ShapeBrush& b) {
    b.Put(ToBox(b.p, Vec2(0.92f), 0.12f), TINT);
}

void Block(ShapeBrush& b) {
    const float edge = ToBox(b.p, Vec2(0.97f), 0.3f);
    b.Put(edge, {0.3f, 0.02f});
    b.Put(edge + 0.08f, {0.66f, 0});
    // This box ends at y = -0.49 and the one before at -0.89, which leaves a darker side below.
    // The next is offset again, so a light strip remains along the top and left.
    b.Put(ToBox(b.p - Vec2(0, 0.2f), {0.89f, 0.69f}, 0.22f), {0.85f, 0.2f});
    b.Put(ToBox(b.p - Vec2(0.04f, 0.15f), {0.85f, 0.64f}, 0.22f), TINT);
}

void Ring(ShapeBrush& b) {
    b.Put(abs(b.radius - 0.88f) - 0.1f, TINT);
    b.endurance = (b.radius - 0.78f) * 5;
}

void Wave(ShapeBrush& b) {
    b.Put(b.radius - 0.98f, TINT, 0.85f * Square(smoothstep(0.5f, 0.98f, b.radius + 0.03f * sin(b.angle * 23))));
    b.Put(abs(b.radius - 0.955f) - 0.018f, PALE);
    b.endurance = b.radius * 2 - 1;
}

void Star(ShapeBrush& b) {
    // The curve where this is 1 has hollow sides and four tips on the axes. It is not a true
    // distance, so it is scaled before use.
    const float reach = std::sqrt(abs(b.p.x)) + std::sqrt(abs(b.p.y));
    Halo(b, 0.8f);
    b.Put((reach - 1) * 0.4f, TINT);
    b.Put((reach - 0.82f) * 0.4f, WHITE);
}

void Burst(ShapeBrush& b) {
    // The second factor is 1 on every other spike and 0.75 on those between, so the tips alternate
    // between radius 0.9 and 0.765.
    const float spike = std::pow(Spokes(b, 8), 1.8f) * (0.75f + 0.25f * Spokes(b, 4));
    const float edge = (b.radius - glm::mix(0.36f, 0.9f, spike)) * 0.6f;
    b.Put(edge - 0.04f, {0.85f, 0});
    b.Put(edge, TINT);
    b.Put((b.radius - glm::mix(0.22f, 0.66f, spike)) * 0.6f, WHITE);
    b.endurance = b.radius * 1.4f;
}

void Rays(ShapeBrush& b) {
    b.Wash(TINT, smoothstep(0.45f, 0.55f, Spokes(b, 12)) * smoothstep(1.0f, 0.25f, b.radius));
    Halo(b, 1);
}

void Spark(ShapeBrush& b) {
    Blaze(b, abs(b.p.x) - 0.9f * (1 - abs(b.p.y)) + 0.03f, 0.45f);
}

void Bolt(ShapeBrush& b) {
    const float edge = ToDrop(b.p, 0.85f, 0.35f);
    b.Put(edge, SHADE, 0.6f * (b.p.y + 1));
    Blaze(b, edge + 0.2f, 0.3f);
}

void Drop(ShapeBrush& b) {
    b.Put(ToDrop(b.p, 0.85f, 0.6f), SHADE);
    b.Put(ToDrop(b.p, 0.85f, 0.6f) + 0.2f, TINT);
    b.Put(length(b.p - Vec2(-0.25f, 0.45f)) - 0.2f, PALE);
}

void Streak(ShapeBrush& b) {
    b.Put(ToDrop(b.p, 0.9f, 0.2f), TINT, 0.45f * (b.p.y + 1));
    b.endurance = b.p.y * 0.5f + 0.5f;
}

void Muzzle(ShapeBrush& b) {
    const float side = abs(b.p.x);
    const float tongue = ToDrop({b.p.x, -b.p.y}, 0.45f, 0.4f);
    // Measuring by side mirrors one stroke into two wings, whose half-width shrinks from 0.19 in
    // the middle to 0.01 at the tips.
    Blaze(b, min(tongue, ToPath({side, b.p.y}, {{0, -0.7f}, {0.9f, -0.05f}}) - 0.2f * (0.95f - side)), 0.16f);
}

void Puff(ShapeBrush& b) {
    const float edge = ToCloud(b.p);
    b.Put(edge, {0.78f, 0});
    // The max keeps the shifted cloud inside the outline; the shift leaves the shade showing at
    // the lower right.
    b.Put(max(edge, ToCloud(b.p - Vec2(-0.1f, 0.2f)) + 0.05f), TINT);
    // Multiplying the point by 1.9 shrinks the cloud, and dividing the result by 1.9 turns it back
    // into a distance in the picture's units.
    b.Put(ToCloud((b.p - Vec2(-0.16f, 0.3f)) * 1.9f) / 1.9f, {0.85f, 0.15f});
    b.endurance = min(0.1f - edge * 2, 1.0f) * (0.35f + 0.65f * Blotches(b.p));
}

void Fireball(ShapeBrush& b) {
    const float edge = ToCloud(b.p);
    b.Put(edge, {0.85f, 0});
    b.Put(edge + 0.08f, TINT);
    b.Put(ToCloud((b.p - Vec2(0, 0.05f)) * 1.35f) / 1.35f, {1, 0.16f});
    b.Put(ToCloud((Vec2(0, 0.1f) - b.p) * 2.2f) / 2.2f, {1, 0.45f});
    b.endurance = 0.7f * b.radius + 0.4f * Blotches(b.p);
}

void Flame(ShapeBrush& b) {
    // The sway is 0 below y = -0.5, which keeps the foot still. The flipped y turns the point of
    // the drop upwards.
    const Vec2 q(b.p.x + 0.13f * sin(b.p.y * 5) * smoothstep(-0.5f, 0.5f, b.p.y), -b.p.y);
    b.Put(ToDrop(q, 0.62f, 0.6f), TINT);
    b.Put(ToDrop((q - Vec2(0, 0.25f)) * 1.5f, 0.62f, 0.6f), {1, 0.25f});
    b.Put(ToDrop((q - Vec2(0, 0.45f)) * 2.8f, 0.62f, 0.6f), {1, 0.65f});
    b.endurance = (0.5f + 0.5f * b.p.y) * 0.6f + 0.4f * Blotches(b.p);
}

void Shard(ShapeBrush& b) {
    const Vec2 p = b.p;
    // Each term is the distance to one side's line, as its factors form a vector of about unit
    // length. The largest bounds a four-sided shape.
    const float edge = max(max(0.9f * p.x + 0.43f * p.y - 0.45f, -0.85f * p.x + 0.52f * p.y - 0.45f),
                           max(-0.5f * p.x - 0.86f * p.y - 0.5f, 0.75f * p.x - 0.66f * p.y - 0.6f));
    b.Put(edge, OUTLINE);
    b.Put(edge + 0.11f, SHADE);
    b.Put(max(edge + 0.11f, p.x - 0.1f * p.y), {0.85f, 0.15f});
}

// A crescent that sweeps clockwise; its tail erodes first.
void Slash(ShapeBrush& b) {
    const float along = Math::Clamp01((b.angle + 2.2f) / 3.5f);
    const float width = 0.62f * along * std::sqrt(1 - std::pow(along, 5.0f));
    const float depth = 0.97f - b.radius;
    // Covers a share of the width, inwards from radius 0.97. The extra 0.005 makes the band vanish
    // where the width is 0, at both ends of the sweep.
    const auto band = [&](float share) { return max(-depth, depth - width * share + 0.005f); };
    b.Put(band(1.35f + 0.1f * sin(b.radius * 70)), SHADE, 0.45f * along);
    b.Put(band(1), TINT, along * 1.6f);
    b.Put(band(0.5f), PALE, along * 2);
    b.Put(band(0.26f), WHITE);
    b.endurance = along * (1 - depth) + 0.06f * sin(b.radius * 45);
}

void Lightning(ShapeBrush& b) {
    const float trunk =
        ToPath(b.p, {{0, -0.92f}, {0.35f, -0.5f}, {-0.3f, -0.28f}, {0.38f, 0.15f}, {-0.25f, 0.38f}, {0.1f, 0.92f}});
    const float fork = ToPath(b.p, {{-0.3f, -0.28f}, {-0.45f, 0.05f}, {-0.75f, 0.2f}}) + 0.04f;
    const float edge = min(trunk, fork) - 0.14f * (1 - 0.7f * Square(b.p.y));
    b.Wash(TINT, 0.4f * smoothstep(0.2f, 0.0f, edge) * smoothstep(1.0f, 0.8f, b.radius));
    Blaze(b, edge, 0.06f);
}

void Dome(ShapeBrush& b) {
    const Vec2 period(1, 1.732f);
    // The scale grows from 5.5 in the middle to 10 at the rim, so the cells shrink as if they lay
    // on a ball.
    const Vec2 q = b.p * 5.5f / (0.55f + 0.45f * std::sqrt(max(0.0f, 1 - b.radius * b.radius)));
    // The centres of hexagons form two rectangular grids, half a period apart. The nearer of the
    // two centres tells which hexagon the point is in.
    const Vec2 even = glm::mod(q, period) - period * 0.5f;
    const Vec2 odd = glm::mod(q - period * 0.5f, period) - period * 0.5f;
    const Vec2 cell = glm::abs(length(even) < length(odd) ? even : odd);
    // At a hexagon's border this maximum is 0.5, so the joint has full strength over the last
    // 0.03.
    const float joint = smoothstep(0.4f, 0.47f, max(cell.x, glm::dot(cell, period * 0.5f)));
    b.Put(b.radius - 0.95f, {0.55f, 0}, 0.35f + 0.3f * b.radius * b.radius);
    b.Put(b.radius - 0.95f, TINT, std::pow(b.radius, 4.5f) * (0.5f + 0.5f * joint));
    b.Wash(TINT, 0.6f * std::exp(-abs(b.radius - 0.94f) * 45) * smoothstep(1.0f, 0.97f, b.radius));
    b.Put(abs(b.radius - 0.945f) - 0.014f, TINT);
    b.Put(max(abs(b.radius - 0.945f) - 0.011f, sin(b.angle * 5 + 1) * 0.05f - 0.015f), WHITE);
    b.endurance = b.radius;
}

void Bubble(ShapeBrush& b) {
    b.Put(b.radius - 0.95f, TINT, 0.3f + 0.6f * std::pow(b.radius, 4.0f));
    b.Put(abs(b.radius - 0.92f) - 0.04f, PALE);
    b.Put(max(abs(b.radius - 0.66f) - 0.07f, abs(b.angle + 0.75f) * 0.6f - 0.25f), WHITE);
}

void Orb(ShapeBrush& b) {
    Halo(b, 3);
    b.Put(b.radius - 0.62f, SHADE);
    Blaze(b, b.radius - 0.56f, 0.24f);
}

void Swirl(ShapeBrush& b) {
    const float arm = abs(glm::fract(b.angle / TAU * 3 + b.radius * 1.3f) - 0.5f);
    // The sine makes the arms widest at radius 0.5. At the centre and from radius 1 on it is 0,
    // and the 0.03 leaves no arm.
    const float edge = (arm - 0.26f * sin(min(b.radius, 1.0f) * Math::PI) + 0.03f) * 0.5f;
    b.Wash(DEEP, 0.6f * smoothstep(1.0f, 0.3f, b.radius));
    b.Put(edge, TINT);
    b.Put(edge + 0.07f, PALE);
    b.endurance = 1 - b.radius;
}

void Target(ShapeBrush& b) {
    const float offAxis = min(abs(b.p.x), abs(b.p.y));
    b.Put(b.radius - 0.84f, TINT, 0.16f);
    // offAxis is 0 on both axes, so the second term cuts four gaps, 0.32 wide, into the ring.
    b.Put(max(abs(b.radius - 0.84f) - 0.045f, 0.16f - offAxis), TINT);
    b.Put(max(abs(b.radius - 0.78f) - 0.2f, offAxis - (b.radius - 0.56f) * 0.2f), PALE);
    b.Put(abs(b.radius - 0.36f) - 0.02f, TINT);
    b.Put(b.radius - 0.09f, PALE);
}

// Warnings have a pale line in their edge, which shows on a floor of their own hue and on a dark one.
void Zone(ShapeBrush& b) {
    b.Put(b.radius - 0.97f, TINT, 0.24f + 0.3f * std::pow(b.radius, 8.0f));
    b.Put(abs(b.radius - 0.95f) - 0.038f, TINT, 0.95f);
    b.Put(abs(b.radius - 0.95f) - 0.011f, PALE);
}

void Lane(ShapeBrush& b) {
    const float side = abs(b.p.x);
    const float fade = smoothstep(-1.0f, -0.85f, b.p.y) * smoothstep(1.0f, 0.97f, b.p.y);
    b.Put(side - 0.95f, TINT, 0.3f * fade);
    b.Put(abs(side - 0.86f) - 0.11f, TINT, 0.95f * fade);
    b.Put(abs(side - 0.86f) - 0.04f, PALE, fade);
    // The side term lowers the stripes away from the middle, so they form chevrons that point up.
    // Dividing by 3 undoes the stretch of y and makes the strokes about 0.08 thick.
    b.Put(max(side - 0.6f, (abs(glm::fract(b.p.y * 3 + side * 0.4f) - 0.5f) - 0.12f) / 3), PALE, 0.6f * fade);
    b.endurance = b.p.y * 0.5f + 0.5f;
}

void Runes(ShapeBrush& b) {
    // Folds the picture onto one spoke: the angle is 0 on each of the three and a sixth of a turn
    // halfway between, so the single circle around (0, 0.52) appears three times.
    const float spoke = (1 - Spokes(b, 3)) * TAU / 6;
    const float satellites = abs(length(b.radius * Vec2(sin(spoke), std::cos(spoke)) - Vec2(0, 0.52f)) - 0.21f);
    b.Put(b.radius - 0.96f, DEEP, 0.3f);
    b.Put(min(abs(b.radius - 0.96f), abs(b.radius - 0.75f)) - 0.016f, TINT);
    b.Put(min(satellites, abs(b.radius - 0.3f)) - 0.014f, TINT);
    b.Put(abs(b.radius - 0.855f) + (1 - Spokes(b, 18)) * 0.15f - 0.06f, PALE);
}

void Puddle(ShapeBrush& b) {
    const float edge = ToSplat(b);
    b.Put(edge, DEEP, 0.9f);
    b.Put(edge + 0.035f, TINT, 0.9f);
    b.Put(edge + 0.13f, SHADE, 0.7f);
    b.Put(max(edge + 0.2f, (0.74f - Blotches(b.p * 1.4f)) * 0.3f), TINT);
    b.Put(max(abs(edge + 0.085f) - 0.016f, abs(b.angle + 0.7f) * 0.5f - 0.25f), PALE);
    b.endurance = -edge * 1.3f * (0.6f + 0.4f * Blotches(b.p));
}

void Scorch(ShapeBrush& b) {
    const float reach = 0.8f + 0.1f * sin(b.angle * 11) + 0.08f * sin(b.angle * 17 + 1);
    b.Wash({0.08f, 0.04f}, smoothstep(reach, 0.25f, b.radius));
}

void Cracks(ShapeBrush& b) {
    const float zigzag = (abs(glm::fract(b.radius * 3.5f + 0.4f * sin(b.angle * 2)) - 0.5f) - 0.25f) * 0.4f;
    // Turns a share of the sector into a length along the arc; otherwise the cracks would widen
    // with the radius.
    const float crack = abs(glm::fract(b.angle / TAU * 7 + zigzag) - 0.5f) * b.radius * TAU / 7;
    // The half-width reaches 0 near radius 0.85. The tint is inset by 0.03, so it ends earlier,
    // near 0.42.
    const float edge = crack - 0.07f * (0.85f + 0.1f * sin(b.angle * 3) - b.radius);
    b.Wash(OUTLINE, 0.45f * smoothstep(0.6f, 0.1f, b.radius));
    b.Put(edge, OUTLINE, 0.9f);
    b.Put(edge + 0.03f, TINT);
    b.endurance = 1 - b.radius;
}

void Spiked(ShapeBrush& b) {
    const float edge = b.radius - 0.5f - 0.15f * std::pow(Spokes(b, 8), 1.5f);
    b.Wash(TINT, 1.7f * (1 - b.radius));
    b.Put(edge - 0.1f, {0.2f, 0});
    b.Put(edge, TINT);
    b.Put(b.radius - 0.34f, PALE);
    b.Put(b.radius - 0.25f, WHITE);
}

void Emblem(ShapeBrush& b, float edge) {
    b.Put(edge - 0.12f, DEEP);
    b.Put(edge, TINT);
    b.Put(edge + 0.12f, PALE);
}

void Plus(ShapeBrush& b) {
    Emblem(b, min(ToBox(b.p, {0.8f, 0.26f}, 0.1f), ToBox(b.p, {0.26f, 0.8f}, 0.1f)));
}

void Chevron(ShapeBrush& b) {
    Emblem(b, ToPath(b.p, {{-0.6f, -0.3f}, {0, 0.35f}, {0.6f, -0.3f}}) - 0.22f);
}

void Snowflake(ShapeBrush& b) {
    // Folded as in Runes, onto six spokes. Both sides of a spoke fold together, so one branch
    // shows on each side.
    const float spoke = (1 - Spokes(b, 6)) * TAU / 12;
    const Vec2 q = b.radius * Vec2(sin(spoke), std::cos(spoke));
    Blaze(b, min(ToPath(q, {{0, 0}, {0, 0.85f}}), ToPath(q, {{0, 0.45f}, {0.22f, 0.66f}})) - 0.1f, 0.05f);
}

void Pillar(ShapeBrush& b) {
    const float foot = -0.86f - 0.12f * std::sqrt(max(0.0f, 1 - b.p.x * b.p.x));
    const float strength =
        smoothstep(foot, foot + 0.1f, b.p.y) * smoothstep(1.0f, -0.7f, b.p.y + 0.15f * sin(b.p.x * 14) + 0.15f);
    b.Wash(TINT, strength * smoothstep(1.0f, 0.75f, abs(b.p.x)) * 0.8f);
    b.Wash(PALE, strength * smoothstep(0.6f, 0.0f, abs(b.p.x)) * 0.7f);
}

// The rest are the same all along, for ribbons.

void Laser(ShapeBrush& b) {
    b.Wash(TINT, 1.3f * (1 - abs(b.p.x)));
    Blaze(b, abs(b.p.x) - 0.55f, 0.32f);
}

void Band(ShapeBrush& b) {
    b.Put(abs(b.p.x) - 0.92f, TINT);
    b.endurance = 1 - abs(b.p.x);
}

void Smear(ShapeBrush& b) {
    b.Wash(TINT, 1.8f * (1 - b.p.x * b.p.x));
    b.Wash(PALE, smoothstep(0.45f, 0.1f, abs(b.p.x)));
    b.endurance = 1 - abs(b.p.x);
}

void Slime(ShapeBrush& b) {
    b.Put(abs(b.p.x) - 0.96f, DEEP, 0.9f);
    b.Put(abs(b.p.x) - 0.9f, TINT, 0.9f);
    b.Put(abs(b.p.x) - 0.72f, SHADE, 0.7f);
    b.endurance = 1 - abs(b.p.x);
}

// The name is what Find looks up, and the first match wins, so names must stay unique. Bake
// divides by pixels - 1, so pixels must be above 1. A row without a reach keeps 1.
constexpr SpriteShape SHAPES[] = {
    {"glow", 64, Glow, GLOW_REACH},
    {"disc", 128, Disc},
    {"square", 32, Tile},
    {"block", 48, Block},
    {"ring", 256, Ring},
    {"wave", 256, Wave},
    {"star", 48, Star},
    {"burst", 160, Burst},
    {"rays", 192, Rays},
    {"spark", 32, Spark},
    {"bolt", 64, Bolt},
    {"drop", 32, Drop},
    {"streak", 48, Streak},
    {"muzzle", 64, Muzzle},
    {"puff", 96, Puff},
    {"fireball", 128, Fireball},
    {"flame", 80, Flame},
    {"shard", 40, Shard},
    {"slash", 320, Slash},
    {"lightning", 80, Lightning},
    {"dome", 384, Dome},
    {"bubble", 96, Bubble},
    {"orb", 80, Orb},
    {"swirl", 224, Swirl},
    {"target", 192, Target},
    {"zone", 256, Zone},
    {"lane", 256, Lane},
    {"runes", 256, Runes},
    {"puddle", 224, Puddle},
    {"scorch", 96, Scorch},
    {"cracks", 192, Cracks},
    {"spiked", 96, Spiked},
    {"plus", 40, Plus},
    {"chevron", 48, Chevron},
    {"snowflake", 48, Snowflake},
    {"pillar", 96, Pillar},
    {"laser", 64, Laser},
    {"band", 32, Band},
    {"smear", 32, Smear},
    {"slime", 128, Slime},
};

} // namespace

std::span<const SpriteShape> SpriteShape::All() {
    return SHAPES;
}

const SpriteShape* SpriteShape::Find(std::string_view name) {
    const auto found = std::ranges::find(SHAPES, name, &SpriteShape::name);
    return found == std::end(SHAPES) ? nullptr : found;
}

// The shape is already null when Fail is called.
void ReadValue(const DataNode& node, const SpriteShape*& shape) {
    shape = SpriteShape::Find(node.text);
    if (!shape) node.Fail("no shape \"" + node.text + "\"");
}

Bitmap SpriteShape::Bake() const {
    Bitmap picture{pixels, pixels, {}};
    picture.pixels.reserve(size_t(pixels) * pixels * 4);
    // Puts the outermost texels right on the borders: with 32 pixels the step is 2 / 31, and
    // column 31 lands on 1.
    const float texelWidth = 2.0f / float(pixels - 1);
    for (int row = 0; row < pixels; ++row) {
        for (int column = 0; column < pixels; ++column) {
            const Vec2 point{float(column) * texelWidth - 1, 1 - float(row) * texelWidth};
            // The texel width shrinks along with the point, so it still matches the spacing of the
            // samples.
            ShapeBrush brush(point * reach, texelWidth * reach);
            paint(brush);
            // The cast cuts off, so adding a half rounds: 1 becomes 255.5 and then 255. Channels
            // must lie between 0 and 1 to fit a byte.
            const Vec4 texel = brush.Texel() * 255.0f + 0.5f;
            for (int channel = 0; channel < 4; ++channel) picture.pixels.push_back(uint8_t(texel[channel]));
        }
    }
    return picture;
}
