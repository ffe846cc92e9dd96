#include "engine/physics/ground_grid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#ifdef __SSE2__
#include <immintrin.h>
#endif

namespace {

constexpr int SIDE = GroundGrid::SIDE;
constexpr float CELL_SIZE = 1.5f;        // units: about one enemy
constexpr float OVERSIZED_RADIUS = 1.5f; // a larger circle would widen every search, and is always tried instead
constexpr size_t FEW = 8;                // circles or searches, for which sorting does not pay
constexpr float FARTHEST_CELL = 1 << 20;

// Counted from a far corner, so that it is never negative. Defined for any float.
[[maybe_unused]] int CellOf(float coordinate) {
    const float cell = coordinate / CELL_SIZE + FARTHEST_CELL;
    return cell > 0 ? static_cast<int>(std::min(cell, 2 * FARTHEST_CELL)) : 0;
}

#ifdef __SSE2__
// CellOf of each lane: the maximum gives 0 for "not a number", and the minimum comes second.
__m128 CellsOf(__m128 coordinates) {
    const __m128 cells = _mm_add_ps(_mm_div_ps(coordinates, _mm_set1_ps(CELL_SIZE)), _mm_set1_ps(FARTHEST_CELL));
    return _mm_min_ps(_mm_max_ps(cells, _mm_setzero_ps()), _mm_set1_ps(2 * FARTHEST_CELL));
}
#endif

// CellOf of the four sides of a square round a point, all at once: left, bottom, right and top.
std::array<int, 4> CellsRound(Vec2 center, float reach) {
#ifdef __SSE2__
    const __m128 sides =
        _mm_sub_ps(_mm_setr_ps(center.x, center.y, center.x, center.y), _mm_setr_ps(reach, reach, -reach, -reach));
    std::array<int, 4> found;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(found.data()), _mm_cvttps_epi32(CellsOf(sides)));
    return found;
#else
    return {CellOf(center.x - reach), CellOf(center.y - reach), CellOf(center.x + reach), CellOf(center.y + reach)};
#endif
}

int Wrapped(int cell) {
    return cell & (SIDE - 1);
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

// Ranks the wrapped cells of an axis that the cells from `low` to `high` take, in their own order, and gives the
// count of them. Where those reach all the way round, they are all taken, and `low` and `high` become 0 and the
// largest cell.
int RankCells(int& low, int& high, std::array<int, SIDE>& ranks) {
    if (high < low) {
        low = 0;
        high = -1;
        return 0;
    }
    if (high - low >= SIDE) {
        low = 0;
        high = INT_MAX;
        for (int cell = 0; cell < SIDE; ++cell) ranks[cell] = cell;
        return SIDE;
    }
    // The cells below the seam, the wrapped cell of `low`, come first if they are in use, and otherwise the seam does.
    const int count = high - low + 1;
    const int seam = Wrapped(low);
    const int skipped = std::min(seam, SIDE - count);
    for (int cell = 0; cell < SIDE; ++cell) ranks[cell] = cell - (cell >= seam ? skipped : 0);
    return count;
}

// Writes the pairs of the probe with each circle from `begin` to `end` that touches it, and gives the end of them. Of
// the many circles tried so, few touch: four at a time are tried, and only those that touch are written.
GroundGrid::Pair* TryAll(const GroundGrid::Circle& probe, const GroundGrid::Circle* begin,
                         const GroundGrid::Circle* end, GroundGrid::Pair* hit) {
#ifdef __SSE2__
    const __m128 x = _mm_set1_ps(probe.center.x);
    const __m128 y = _mm_set1_ps(probe.center.y);
    const __m128 radius = _mm_set1_ps(probe.radius);
    for (; end - begin >= 4; begin += 4) {
        const float* const numbers = &begin->center.x;
        const __m128 first = _mm_loadu_ps(numbers);
        const __m128 second = _mm_loadu_ps(numbers + 4);
        const __m128 third = _mm_loadu_ps(numbers + 8);
        const __m128 fourth = _mm_loadu_ps(numbers + 12);
        const __m128 centers = _mm_unpacklo_ps(first, second); // x, x, y, y
        const __m128 moreCenters = _mm_unpacklo_ps(third, fourth);
        const __m128 radii = _mm_movelh_ps(_mm_unpackhi_ps(first, second), _mm_unpackhi_ps(third, fourth));
        const __m128 apartX = _mm_sub_ps(_mm_movelh_ps(centers, moreCenters), x);
        const __m128 apartY = _mm_sub_ps(_mm_movehl_ps(moreCenters, centers), y);
        const __m128 reach = _mm_add_ps(radii, radius);
        const __m128 distance = _mm_add_ps(_mm_mul_ps(apartX, apartX), _mm_mul_ps(apartY, apartY));
        auto touching = static_cast<unsigned>(_mm_movemask_ps(_mm_cmple_ps(distance, _mm_mul_ps(reach, reach))));
        for (; touching != 0; touching &= touching - 1) *hit++ = {probe.id, begin[std::countr_zero(touching)].id};
    }
#endif
    for (; begin != end; ++begin) {
        const Vec2 apart = begin->center - probe.center;
        const float reach = begin->radius + probe.radius;
        *hit = {probe.id, begin->id};
        hit += glm::dot(apart, apart) <= reach * reach;
    }
    return hit;
}

} // namespace

void GroundGrid::Clear() {
    circles.clear();
    sorted = false;
}

void GroundGrid::FindTouching(const Circle& probe, std::vector<Pair>& found) {
    Sort();
    Search({&probe, 1}, false, found);
}

void GroundGrid::FindPairs(GroundGrid& other, std::vector<Pair>& found) {
    if (other.circles.size() < circles.size()) return other.FindPairs(*this, found);
    if (circles.size() > FEW) other.Sort();
    other.Search(circles, &other == this, found);
}

// A counting sort: each bucket's start serves as its cursor, and so ends up as the start of the cell after it. Bucket
// 0 holds the oversized circles, and then come only the cells in use, a few hundred for a crowd, in the order of their
// wrapped cells. So the circles come out in the order of a sort over every cell.
void GroundGrid::Sort() {
    if (sorted || circles.size() <= FEW) return;
    sorted = true;
    // The loops go through copies of the vectors' pointers, which their stores would make them load again and again.
    const size_t count = circles.size();
    placed.resize(count);
    buckets.resize(count);
    spare.resize(count);
    const Circle* const all = circles.data();
    Int2* const cells = placed.data();
    float largest = 0;
#ifdef __SSE2__
    // Both cells of a centre at once, and the lowest and highest before they are cut to whole cells, which keeps their
    // order.
    __m128 lowCells = _mm_set1_ps(2 * FARTHEST_CELL);
    __m128 highCells = _mm_setzero_ps();
    bool anyInCells = false;
    for (size_t i = 0; i < count; ++i) {
        if (all[i].radius > OVERSIZED_RADIUS) {
            cells[i] = Int2(-1);
            continue;
        }
        const __m128 center = _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&all[i].center)));
        const __m128 cell = CellsOf(center);
        lowCells = _mm_min_ps(lowCells, cell);
        highCells = _mm_max_ps(highCells, cell);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&cells[i]), _mm_cvttps_epi32(cell));
        largest = std::max(largest, all[i].radius);
        anyInCells = true;
    }
    Int2 low{INT_MAX};
    Int2 high{INT_MIN};
    if (anyInCells) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&low), _mm_cvttps_epi32(lowCells));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&high), _mm_cvttps_epi32(highCells));
    }
#else
    Int2 low{INT_MAX};
    Int2 high{INT_MIN};
    for (size_t i = 0; i < count; ++i) {
        if (all[i].radius > OVERSIZED_RADIUS) {
            cells[i] = Int2(-1);
            continue;
        }
        cells[i] = {CellOf(all[i].center.x), CellOf(all[i].center.y)};
        low = glm::min(low, cells[i]);
        high = glm::max(high, cells[i]);
        largest = std::max(largest, all[i].radius);
    }
#endif
    largestInCells = largest;
    width = RankCells(low.x, high.x, columnRanks);
    const int rows = RankCells(low.y, high.y, rowStarts);
    for (int& start : rowStarts) start *= width;
    lowest = low;
    highest = high;

    cellStarts.assign(rows * width + 2, 0);
    uint32_t* const starts = cellStarts.data();
    uint32_t* const bucket = buckets.data();
    const int* const rowStart = rowStarts.data();
    const int* const columnRank = columnRanks.data();
    for (size_t i = 0; i < count; ++i) {
        bucket[i] = cells[i].x < 0 ? 0 : 1 + rowStart[Wrapped(cells[i].y)] + columnRank[Wrapped(cells[i].x)];
        ++starts[bucket[i] + 1];
    }
    AddUp(cellStarts);
    Circle* const sortedAll = spare.data();
    for (size_t i = 0; i < count; ++i) {
        Circle& to = sortedAll[starts[bucket[i]]++];
#ifdef __SSE2__
        // In one move, where the compiler would copy field by field.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&to), _mm_loadu_si128(reinterpret_cast<const __m128i*>(&all[i])));
#else
        to = all[i];
#endif
    }
    circles.swap(spare);
}

// A probe tries no circle twice, so the hits of one take at most as many places as there are circles; they are
// handed on once they fill half of `hits`. What the loop reads of the grid is copied first, since the writes of the
// hits might otherwise change it for all that the compiler knows.
void GroundGrid::Search(std::span<const Circle> probes, bool amongThese, std::vector<Pair>& found) {
    const size_t limit = circles.size();
    hits.resize(2 * limit + 1);
    Pair* const hit = hits.data();
    const Circle* const circle = circles.data();
    const uint32_t* const starts = cellStarts.data();
    const std::array<int, SIDE> ranks = columnRanks;
    const std::array<int, SIDE> rowsAt = rowStarts;
    const Int2 low = lowest;
    const Int2 high = highest;
    const int columns = width;
    const float largest = largestInCells;
    const bool inCells = sorted;
    size_t count = 0;
    for (size_t p = 0; p < probes.size(); ++p) {
        const Circle& probe = probes[p];
        const size_t first = amongThese ? p + 1 : 0;
        // Without a branch: whether neighbours in a crowd touch is too even a bet for the processor.
        const auto tryRange = [&](size_t begin, size_t end) {
            for (size_t i = std::max(begin, first); i < end; ++i) {
                const Vec2 apart = circle[i].center - probe.center;
                const float reach = circle[i].radius + probe.radius;
                hit[count] = {probe.id, circle[i].id};
                count += glm::dot(apart, apart) <= reach * reach;
            }
        };

        const float reach = probe.radius + largest;
        if (!inCells || !(reach < CELL_SIZE * SIDE / 4)) {
            count = TryAll(probe, circle + std::min(first, limit), circle + limit, hit + count) - hit;
        } else {
            tryRange(0, starts[0]);
            // Only the cells in use are tried, since no circle that touches the probe lies in another.
            const auto [leftmost, bottom, rightmost, top] = CellsRound(probe.center, reach);
            const int left = std::max(leftmost, low.x);
            const int right = std::min(rightmost, high.x);
            const int end = std::min(top, high.y) + 1;
            if (left <= right) {
                const int from = ranks[Wrapped(left)];
                const int to = ranks[Wrapped(right)];
                int row = std::max(bottom, low.y);
                if (from <= to) {
                    for (; row < end; ++row) {
                        const uint32_t* cells = starts + rowsAt[Wrapped(row)];
                        tryRange(cells[from], cells[to + 1]);
                    }
                } else {
                    for (; row < end; ++row) {
                        const uint32_t* cells = starts + rowsAt[Wrapped(row)];
                        tryRange(cells[from], cells[columns]);
                        tryRange(cells[0], cells[to + 1]);
                    }
                }
            }
        }
        if (count >= limit) {
            found.insert(found.end(), hit, hit + count);
            count = 0;
        }
    }
    found.insert(found.end(), hit, hit + count);
}
