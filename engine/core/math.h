#pragma once

// Vectors, rotations and the scalar helpers that go with them. The world has y up and +z forward; yaw is atan2(x, z),
// a positive pitch looks down, and every angle is in degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// An axis-aligned rectangle; `min` is its lower left corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 size;

    Vec3 Min() const { return center - size * 0.5f; }
    Vec3 Max() const { return center + size * 0.5f; }
};

namespace Math {

inline constexpr float PI = 3.14159265f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 57.29578f;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

// Unlike std::clamp, this is defined for `low` > `high`.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
// Where `value` lies between the two ends, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
// `value` wrapped into [0, length).
float Repeat(float value, float length);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// Halves go to the even neighbour. The conversions saturate, and take a NaN as 0.
float Round(float value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

// A unit vector, or zero for a vector no longer than 1e-5. Inline, since a crowd asks for thousands a frame.
inline Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2(0);
}
inline Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}
Vec2 ClampLength(Vec2 vector, float maxLength);
Vec3 ClampLength(Vec3 vector, float maxLength);
inline float LengthSquared(Vec3 vector) {
    return glm::dot(vector, vector);
}
// The vector without its height.
constexpr Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
float Yaw(Vec3 direction);
// The unit vector on the ground that has this yaw.
Vec3 Heading(float yaw);
// The unsigned angle between two vectors; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
// Turns the direction and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
// Follows `target` like a critically damped spring. `velocity` is the caller's to keep between calls.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(Vec3 angles);
// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
// The rotation that points +z along `forward`; none for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
Quat Slerp(Quat from, Quat to, float t);

} // namespace Math
