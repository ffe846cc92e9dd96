/*
 * Lays a curve through the points and tabulates the distance travelled at evenly numbered samples,
 * so that a share of the length can be turned back into a point. Entry i of the table belongs to
 * curve position i / SAMPLES_PER_STRETCH, both when it is filled and when it is searched. Lengths
 * are sums of straight pieces, so the speed is even to within that precision.
 */
#include "engine/tweens/even_path.h"

#include <algorithm>

namespace {

constexpr int SAMPLES_PER_STRETCH = 10;
constexpr float SAME_POINT = 1e-4f; // units

} // namespace

EvenPath::EvenPath(Vec3 start, std::vector<Vec3> waypoints) : points(std::move(waypoints)) {
    if (points.empty()) points.push_back(start);
    // Leaves at least two points, so there is always a stretch, even if it has no length.
    if (points.size() == 1 || glm::distance(start, points.front()) > SAME_POINT) points.insert(points.begin(), start);

    const int stretches = static_cast<int>(points.size()) - 1;
    const bool closed = glm::distance(points.front(), points.back()) <= SAME_POINT;
    // A closed path A B C A steers by C before its start and by B after its end. An open one
    // mirrors the neighbouring point. Both are found before the inserts, which shift the indices.
    const Vec3 before = closed ? points[stretches - 1] : 2.0f * points.front() - points[1];
    const Vec3 after = closed ? points[1] : 2.0f * points.back() - points[stretches - 1];
    points.insert(points.begin(), before);
    points.push_back(after);

    const auto sample = [this](int index) { return OnCurve(static_cast<float>(index) / SAMPLES_PER_STRETCH); };
    distances.push_back(0);
    for (int i = 0; i < stretches * SAMPLES_PER_STRETCH; ++i) {
        distances.push_back(distances.back() + glm::distance(sample(i), sample(i + 1)));
    }
}

Vec3 EvenPath::At(float share) const {
    const float distance = std::max(0.0f, share) * distances.back();
    const auto next = std::ranges::upper_bound(distances, distance);
    // Shares from 1 on end here, as does a path without length. The last point is the one to steer
    // by, so the end of the path is the one before it.
    if (next == distances.end()) return points[points.size() - 2];
    const auto sample = static_cast<float>(next - distances.begin() - 1);
    return OnCurve((sample + Math::InverseLerp(next[-1], *next, distance)) / SAMPLES_PER_STRETCH);
}

Vec3 EvenPath::OnCurve(float position) const {
    // Holds the very end of the path in the last stretch, with t at 1.
    const size_t stretch = std::min(static_cast<size_t>(position), points.size() - 4);
    const float t = position - static_cast<float>(stretch);
    const Vec3 a = points[stretch], b = points[stretch + 1], c = points[stretch + 2], d = points[stretch + 3];
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}
