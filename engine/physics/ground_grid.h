// Finds the circles on the ground that touch a given one. The grid wraps round, so it covers an endless arena with a
// fixed number of cells, and it is sorted only when a search needs that: a few circles are simply all tried.
#pragma once

#include "engine/core/math.h"

#include <array>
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
    static constexpr int SIDE = 64; // cells along each side; a power of two

    void Clear();
    void Add(const Circle& circle) { circles.push_back(circle); }

    // Appends (the probe's id, id) for every circle that touches `probe`.
    void FindTouching(const Circle& probe, std::vector<Pair>& found);
    // Appends each touching pair of one circle from here and one from `other`, which may be this grid, once.
    void FindPairs(GroundGrid& other, std::vector<Pair>& found);

private:
    void Sort();
    // Appends the touching pairs of each probe in turn. With `amongThese` the probes are these very circles, and each
    // is tried only against those after it.
    void Search(std::span<const Circle> probes, bool amongThese, std::vector<Pair>& found);

    std::vector<Circle> circles; // once sorted: the oversized ones, then cell after cell of those in use
    std::vector<Circle> spare;
    // Indices into `circles`, once sorted: the oversized ones' end, then the start of each cell in use, row after row,
    // in the order of their wrapped cells, and the end.
    std::vector<uint32_t> cellStarts;
    std::vector<Int2> placed;      // the cell of each circle, while sorting
    std::vector<uint32_t> buckets; // of each circle, while sorting
    std::vector<Pair> hits;
    // The cells in use, counted as CellOf counts them; where they reach all the way round an axis, from 0 on.
    Int2 lowest{0};
    Int2 highest{-1};
    int width = 0;                     // columns in use
    std::array<int, SIDE> columnRanks; // of each wrapped column in use
    std::array<int, SIDE> rowStarts;   // in `cellStarts`, for each wrapped row in use
    float largestInCells = 0;          // radius
    bool sorted = false;
};
