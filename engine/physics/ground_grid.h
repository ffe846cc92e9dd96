// Finds the circles on the ground that touch a given one. The grid wraps round, so it covers an endless arena with a
// fixed number of cells, and it is sorted only when a search needs that: a few circles are simply all tried.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <span>
#include <vector>

// A point of the world, seen from above.
inline Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

class GroundGrid final {
public:
    struct Circle {
        Vec2 center;
        float radius;
        int id;
    };
    struct Pair {
        int first;
        int second;
    };

    void Clear();
    void Add(const Circle& circle) { circles.push_back(circle); }

    // Appends (the probe's id, id) for every circle that touches `probe`.
    void FindTouching(const Circle& probe, std::vector<Pair>& found);
    // Appends each touching pair of one circle from here and one from `other`, which may be this grid, once.
    void FindPairs(GroundGrid& other, std::vector<Pair>& found);

private:
    void Sort();
    // Among the circles from index `first` on.
    void Search(const Circle& probe, size_t first, std::vector<Pair>& found);

    std::vector<Circle> circles; // once sorted: the oversized ones, then cell after cell
    std::vector<Circle> spare;
    std::vector<uint32_t> cellStarts; // indices into `circles`
    std::vector<uint32_t> buckets;    // of each circle, while sorting
    std::vector<int> hits;
    float largestInCells = 0; // radius
    bool sorted = false;
};
