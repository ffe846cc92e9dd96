/*
 * Computes scalar, angle, vector and rotation helpers, taking and returning degrees and using
 * radians only around the trigonometry. They build on each other: angle blends go through Repeat,
 * and direction blends through Angle and AngleAxis. Zero directions and equal ends are often
 * tested first, so that a fallback replaces a division by zero.
 */
#include "engine/core/math.h"

#include <cmath>
#include <limits>

namespace Math {
namespace {

template <class Vector>
Vector Shortened(Vector vector, float maxLength) {
    const float length = glm::length(vector);
    // With a negative `maxLength` even a zero vector passes the first test; the second keeps it
    // from being divided by zero.
    return length > maxLength && length > 0 ? vector / length * maxLength : vector;
}

Vec3 AnyPerpendicular(Vec3 unit) {
    // The double cross product is UP less its part along `unit`, so UP itself for a horizontal
    // one. Near the vertical it would shrink to nothing, hence RIGHT.
    return glm::normalize(glm::cross(unit, std::abs(unit.y) < 0.99f ? glm::cross(UP, unit) : RIGHT));
}

} // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Adding `length` to a tiny negative value can round to `length` itself, which is outside the
    // range and becomes 0. So does the NaN that a zero length yields.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

float Round(float value) {
    return std::nearbyint(value);
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Converting a double outside the range of int is undefined, so it is clamped first. A NaN
    // would slip through the clamp's comparisons.
    return std::isnan(value) ? 0 : int(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the difference of 340 becomes -20; from 350 to 10, -340 wraps to 20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

Vec2 ClampLength(Vec2 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

float Yaw(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * RAD_TO_DEG;
}

Vec3 Heading(float yaw) {
    return {std::sin(yaw * DEG_TO_RAD), 0, std::cos(yaw * DEG_TO_RAD)};
}

float Angle(Vec3 from, Vec3 to) {
    const float sine = glm::length(glm::cross(from, to));
    const float cosine = glm::dot(from, to);
    // Sine and cosine both carry the product of the two lengths, which atan2 cancels, so the
    // vectors need not be unit length.
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * RAD_TO_DEG;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // About UP, the turn from RIGHT to FORWARD is -90, in keeping with yaw.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    if (start == Vec3(0) || end == Vec3(0)) return Lerp(from, to, t);

    // Opposite directions on the ground turn about the vertical.
    Vec3 axis = Normalized(glm::cross(start, end));
    // Equal directions also have no cross product, but their angle is 0, so any axis does.
    if (axis == Vec3(0)) axis = AnyPerpendicular(start);
    return AngleAxis(Angle(start, end) * Clamp01(t), axis) * start * Lerp(glm::length(from), glm::length(to), t);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;

    // The exact solution of x'' = -2wx' - w²x over the step.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 gap = current - target;
    const Vec3 drift = (velocity + stiffness * gap) * deltaTime;
    const Vec3 newGap = (gap + drift) * decay;
    // A gap that now points against the old one has passed the target, so the step ends on the
    // target with no velocity left.
    const bool overshoots = glm::dot(gap, newGap) < 0;
    velocity = overshoots ? Vec3(0) : (velocity - stiffness * drift) * decay;
    return overshoots ? target : target + newGap;
}

Quat FromEuler(Vec3 angles) {
    const Quat yaw = glm::angleAxis(angles.y * DEG_TO_RAD, UP);
    if (angles.x == 0 && angles.z == 0) return yaw;
    return yaw * glm::angleAxis(angles.x * DEG_TO_RAD, RIGHT) * glm::angleAxis(angles.z * DEG_TO_RAD, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 forward = rotation * FORWARD;
    const Vec3 right = rotation * RIGHT;
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        // Both heights shrink by the cosine of the pitch, which atan2 cancels; near the vertical
        // they vanish, hence the other branch.
        radians.z = std::atan2(right.y, (rotation * UP).y);
    } else {
        // Looking straight up or down, yaw and roll are one turn.
        radians.y = std::atan2(-right.z, right.x);
    }

    // Rounding must not make 359.9999 of an angle of 0.
    auto wrap = [](float angle) { return std::abs(angle) < 2e-6f ? 0 : Repeat(angle * RAD_TO_DEG, 360); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? NO_ROTATION : glm::angleAxis(angle * DEG_TO_RAD, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NO_ROTATION;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to the direction or zero, so UP replaces it, or RIGHT becomes the side axis
    // when the direction itself is nearly vertical.
    if (x == Vec3(0)) x = std::abs(z.y) > 0.99f ? RIGHT : Normalized(glm::cross(UP, z));
    // The columns are where the rotation takes the x, y and z axes.
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

} // namespace Math
