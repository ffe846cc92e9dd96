#include "engine/physics/volume.h"

namespace {

constexpr float SWEEP_PRECISION = 1e-4f; // units
constexpr int MAX_SWEEP_STEPS = 24;

// Half the length of a box's shadow on an axis.
float ExtentAlong(Vec3 axis, const glm::mat3& boxAxes, Vec3 halfSize) {
    float extent = 0;
    for (int i = 0; i < 3; ++i) {
        // Skipping zeros keeps an endless side from giving "not a number".
        if (const float share = std::abs(glm::dot(axis, boxAxes[i])); share > 0) extent += share * halfSize[i];
    }
    return extent;
}

// Two boxes are apart exactly when their shadows are, on a face's normal or across an edge of each.
bool BoxesOverlap(const Volume& a, const Volume& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const auto separates = [&](Vec3 axis) {
        return std::abs(glm::dot(axis, b.center - a.center)) >
               ExtentAlong(axis, axesA, a.halfSize) + ExtentAlong(axis, axesB, b.halfSize);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(axesA[i], axesB[j]))) return false;
        }
    }
    return true;
}

} // namespace

Bounds Volume::GetBounds() const {
    if (!isBox) return {center, Vec3(2 * radius)};
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const auto size = [&](Vec3 axis) { return 2 * ExtentAlong(axis, axes, halfSize); };
    return {center, {size(Math::RIGHT), size(Math::UP), size(Math::FORWARD)}};
}

Vec3 Volume::ClosestPoint(Vec3 point) const {
    if (!isBox) return center + Math::ClampLength(point - center, radius);
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    return point + rotation * (glm::clamp(local, -halfSize, halfSize) - local);
}

bool Volume::Overlaps(const Volume& other) const {
    if (other.isBox) return isBox ? BoxesOverlap(*this, other) : other.Overlaps(*this);
    const float reach = radius + other.radius;
    return Math::LengthSquared(other.center - (isBox ? ClosestPoint(other.center) : center)) <= reach * reach;
}

// Each step goes as far as the plane that touches the volume at its nearest point, which cannot be too far.
std::optional<float> Volume::Sweep(const Volume& sphere, Vec3 direction, float maxDistance) const {
    float travelled = 0;
    for (int step = 0; step < MAX_SWEEP_STEPS; ++step) {
        const Vec3 position = sphere.center + direction * travelled;
        const Vec3 toward = ClosestPoint(position) - position;
        const float distance = glm::length(toward);
        if (distance - sphere.radius <= SWEEP_PRECISION) break;

        const float approach = glm::dot(toward, direction) / distance;
        if (!(approach > 0)) return std::nullopt;
        travelled += (distance - sphere.radius) / approach;
        if (travelled > maxDistance) return std::nullopt;
    }
    return travelled;
}
