#include "engine/physics/ground_grid.h"

#include <algorithm>
#include <array>
#ifdef __SSE2__
#include <immintrin.h>
#endif

namespace {

constexpr int SIDE = 64; // cells; a power of two
constexpr int CELL_COUNT = SIDE * SIDE;
constexpr float CELL_SIZE = 1.5f;        // units: about one enemy
constexpr float OVERSIZED_RADIUS = 1.5f; // a larger circle would widen every search, and is always tried instead
constexpr size_t FEW = 8;                // circles or searches, for which sorting does not pay
constexpr float FARTHEST_CELL = 1 << 20;

// Counted from a far corner, so that it is never negative. Defined for any float.
int CellOf(float coordinate) {
    const float cell = coordinate / CELL_SIZE + FARTHEST_CELL;
    return cell > 0 ? static_cast<int>(std::min(cell, 2 * FARTHEST_CELL)) : 0;
}

// CellOf of the four sides of a square round a point, all at once: left, bottom, right and top.
std::array<int, 4> CellsRound(Vec2 center, float reach) {
#ifdef __SSE2__
    const __m128 sides =
        _mm_sub_ps(_mm_setr_ps(center.x, center.y, center.x, center.y), _mm_setr_ps(reach, reach, -reach, -reach));
    const __m128 cells = _mm_add_ps(_mm_div_ps(sides, _mm_set1_ps(CELL_SIZE)), _mm_set1_ps(FARTHEST_CELL));
    // As in CellOf: the maximum gives 0 for "not a number", and the minimum comes second.
    const __m128 kept = _mm_min_ps(_mm_max_ps(cells, _mm_setzero_ps()), _mm_set1_ps(2 * FARTHEST_CELL));
    std::array<int, 4> found;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(found.data()), _mm_cvttps_epi32(kept));
    return found;
#else
    return {CellOf(center.x - reach), CellOf(center.y - reach), CellOf(center.x + reach), CellOf(center.y + reach)};
#endif
}

// Makes each count the sum of those up to it, eight at a time where the processor can.
void AddUp(std::span<uint32_t> counts) {
    uint32_t* count = counts.data();
    uint32_t* const end = count + counts.size();
    uint32_t sum = 0;
#ifdef __SSE2__
    const auto addUp = [](__m128i values) {
        values = _mm_add_epi32(values, _mm_slli_si128(values, 4));
        return _mm_add_epi32(values, _mm_slli_si128(values, 8));
    };
    const auto last = [](__m128i values) { return _mm_shuffle_epi32(values, _MM_SHUFFLE(3, 3, 3, 3)); };
    // The eight are summed apart from what comes before them, so that each turn waits on the one before it for a
    // single addition.
    __m128i carried = _mm_setzero_si128();
    for (; end - count >= 8; count += 8) {
        __m128i* const values = reinterpret_cast<__m128i*>(count);
        const __m128i low = addUp(_mm_loadu_si128(values));
        const __m128i high = _mm_add_epi32(addUp(_mm_loadu_si128(values + 1)), last(low));
        _mm_storeu_si128(values, _mm_add_epi32(low, carried));
        _mm_storeu_si128(values + 1, _mm_add_epi32(high, carried));
        carried = _mm_add_epi32(carried, last(high));
    }
    sum = static_cast<uint32_t>(_mm_cvtsi128_si32(carried));
#endif
    for (; count != end; ++count) *count = sum += *count;
}

int Wrapped(int cell) {
    return cell & (SIDE - 1);
}

// 0 for an oversized circle, then one for each cell.
int BucketOf(const GroundGrid::Circle& circle) {
    if (circle.radius > OVERSIZED_RADIUS) return 0;
    return 1 + Wrapped(CellOf(circle.center.y)) * SIDE + Wrapped(CellOf(circle.center.x));
}

} // namespace

void GroundGrid::Clear() {
    circles.clear();
    sorted = false;
}

void GroundGrid::FindTouching(const Circle& probe, std::vector<Pair>& found) {
    Sort();
    hits.resize(circles.size() + 1);
    Search(probe, 0, found);
}

void GroundGrid::FindPairs(GroundGrid& other, std::vector<Pair>& found) {
    if (other.circles.size() < circles.size()) return other.FindPairs(*this, found);
    if (circles.size() > FEW) other.Sort();
    other.hits.resize(other.circles.size() + 1);
    for (size_t i = 0; i < circles.size(); ++i) other.Search(circles[i], &other == this ? i + 1 : 0, found);
}

// A counting sort: each bucket's start serves as its cursor, and so ends up as the start of the cell after it.
void GroundGrid::Sort() {
    if (sorted || circles.size() <= FEW) return;
    sorted = true;
    cellStarts.assign(CELL_COUNT + 2, 0);
    buckets.resize(circles.size());
    float largest = 0; // kept out of the member, which the counts' writes would make the loop store and load again
    for (size_t i = 0; i < circles.size(); ++i) {
        buckets[i] = BucketOf(circles[i]);
        ++cellStarts[buckets[i] + 1];
        if (circles[i].radius <= OVERSIZED_RADIUS) largest = std::max(largest, circles[i].radius);
    }
    largestInCells = largest;
    AddUp(cellStarts);
    spare.resize(circles.size());
    for (size_t i = 0; i < circles.size(); ++i) spare[cellStarts[buckets[i]]++] = circles[i];
    circles.swap(spare);
}

void GroundGrid::Search(const Circle& probe, size_t first, std::vector<Pair>& found) {
    size_t count = 0;
    // Without a branch: whether neighbours in a crowd touch is too even a bet for the processor.
    const auto tryRange = [&](size_t begin, size_t end) {
        for (size_t i = std::max(begin, first); i < end; ++i) {
            const Vec2 apart = circles[i].center - probe.center;
            const float reach = circles[i].radius + probe.radius;
            hits[count] = circles[i].id;
            count += glm::dot(apart, apart) <= reach * reach;
        }
    };

    const float reach = probe.radius + largestInCells;
    if (!sorted || !(reach < CELL_SIZE * SIDE / 4)) {
        tryRange(0, circles.size());
    } else {
        tryRange(0, cellStarts[0]);
        const auto [leftmost, bottom, rightmost, top] = CellsRound(probe.center, reach);
        const int left = Wrapped(leftmost);
        const int right = Wrapped(rightmost);
        for (int row = bottom; row <= top; ++row) {
            const uint32_t* cells = &cellStarts[Wrapped(row) * SIDE];
            if (left > right) tryRange(cells[left], cells[SIDE]);
            tryRange(cells[left > right ? 0 : left], cells[right + 1]);
        }
    }
    for (size_t i = 0; i < count; ++i) found.push_back({probe.id, hits[i]});
}
