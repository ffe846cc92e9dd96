// A Catmull-Rom curve through points, measured so that it can be walked at an even speed. One that ends where it began
// is smooth there too.
#pragma once

#include "engine/core/math.h"

#include <vector>

class EvenPath final {
public:
    // The first of `waypoints` may be `start` again.
    EvenPath(Vec3 start, std::vector<Vec3> waypoints);

    // The point at this share of the length.
    Vec3 At(float share) const;

private:
    // `position` counts the stretches between points.
    Vec3 OnCurve(float position) const;

    std::vector<Vec3> points;     // with one more before the start and after the end, to steer by
    std::vector<float> distances; // from the start to each sample
};
