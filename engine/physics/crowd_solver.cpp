#include "engine/physics/crowd_solver.h"

#include "engine/core/app_static.h"

#include <algorithm>
#include <array>
#include <vector>
#ifdef __SSE__
#include <cstring>
#include <immintrin.h>
#endif

namespace CrowdSolver {
namespace {

// With more of either share a packed crowd begins to tremble; with less it sinks together.
constexpr float CARRIED_PUSH = 0.8f;
constexpr float MENDED_OVERLAP = 0.8f;
constexpr int PASSES = 6;

#ifndef __SSE__
void Push(Mover& first, Mover& second, Vec2 push) {
    first.move -= push * first.inverseMass;
    second.move += push * second.inverseMass;
}
#endif

#ifdef __SSE__
// A pair of floats lies on a four-byte boundary only, so it is read as a double's bits by copying.
__m128 LoadPair(const Vec2& pair) {
    static_assert(sizeof(Vec2) == sizeof(double));
    double bits;
    std::memcpy(&bits, &pair, sizeof bits);
    return _mm_castpd_ps(_mm_set_sd(bits));
}

// Two pairs, the first in the lower half.
__m128 LoadPairs(const Vec2& lower, const Vec2& upper) {
    return _mm_loadh_pi(LoadPair(lower), reinterpret_cast<const __m64*>(&upper));
}

void StorePairs(Vec2& lower, Vec2& upper, __m128 values) {
    _mm_storel_pi(reinterpret_cast<__m64*>(&lower), values);
    _mm_storeh_pi(reinterpret_cast<__m64*>(&upper), values);
}
#endif

// Two links of a round as the passes read them, side by side: the one's values in the lower half of each row, the
// other's in the upper, and a value that both axes of a move use given twice. A round of an odd count is filled up with
// a link at rest between two movers of the solver's own.
struct alignas(16) Tie {
    std::array<Mover*, 2> firsts;
    std::array<Mover*, 2> seconds;
    std::array<float, 4> normals;
    std::array<float, 4> slacks;
    std::array<float, 4> shares;
    std::array<float, 4> pushes;
    std::array<float, 4> firstMasses; // inverse
    std::array<float, 4> secondMasses;
};

// One pass's work on two links, the same to the bit as Push and the rest, with both links' moves in one register. A
// sum over the axes comes out in both lanes of its link, as additions turned round give the same bits. The push is held
// at 0 or above without a branch, NaN and negative zero included: whether a link pushes is too even a bet for the
// processor.
void Relax(Tie& tie) {
#ifdef __SSE__
    const auto [lowerFirst, upperFirst] = tie.firsts;
    const auto [lowerSecond, upperSecond] = tie.seconds;
    const __m128 first = LoadPairs(lowerFirst->move, upperFirst->move);
    const __m128 second = LoadPairs(lowerSecond->move, upperSecond->move);
    const __m128 normals = _mm_load_ps(tie.normals.data());
    const __m128 along = _mm_mul_ps(normals, _mm_sub_ps(second, first));
    const __m128 gaps =
        _mm_add_ps(_mm_load_ps(tie.slacks.data()), _mm_add_ps(along, _mm_shuffle_ps(along, along, 0xb1)));
    const __m128 last = _mm_load_ps(tie.pushes.data());
    const __m128 pushes =
        _mm_max_ps(_mm_sub_ps(last, _mm_mul_ps(gaps, _mm_load_ps(tie.shares.data()))), _mm_setzero_ps());
    const __m128 pulls = _mm_mul_ps(normals, _mm_sub_ps(pushes, last));
    StorePairs(lowerFirst->move, upperFirst->move,
               _mm_sub_ps(first, _mm_mul_ps(pulls, _mm_load_ps(tie.firstMasses.data()))));
    StorePairs(lowerSecond->move, upperSecond->move,
               _mm_add_ps(second, _mm_mul_ps(pulls, _mm_load_ps(tie.secondMasses.data()))));
    _mm_store_ps(tie.pushes.data(), pushes);
#else
    for (int half = 0; half < 2; ++half) {
        Mover& firstMover = *tie.firsts[half];
        Mover& secondMover = *tie.seconds[half];
        const int lane = 2 * half;
        const Vec2 normal{tie.normals[lane], tie.normals[lane + 1]};
        const float gap = tie.slacks[lane] + glm::dot(normal, secondMover.move - firstMover.move);
        const float push = std::max(0.0f, tie.pushes[lane] - gap * tie.shares[lane]);
        const Vec2 change = normal * (push - tie.pushes[lane]);
        firstMover.move -= change * tie.firstMasses[lane];
        secondMover.move += change * tie.secondMasses[lane];
        tie.pushes[lane] = tie.pushes[lane + 1] = push;
    }
#endif
}

// The links in an order that gives the same moves as theirs, and keeps the processor busy: in rounds, each of links
// that share no mover, so that no link waits for the one before it. Two links that share a mover keep their order,
// and so every mover goes through the same pushes in the same order. The ground is shared freely, since nothing moves
// it: pushed through its inverse mass of 0, its move stays +0. The pushes carried from the last step are made while
// the links are placed, in their own order, which for each mover is the same.
struct Schedule {
    std::vector<int> lastRound; // by mover: the round of its latest link
    std::vector<int> places;    // by link: first its round, then its place in the order of rounds
    std::vector<int> roundStarts;
    std::vector<Tie> ties; // two places each, round after round, each round of an even count of places
    Mover spare;           // both movers of the links that fill rounds up

    void Plan(std::span<Mover> movers, std::span<Link> given) {
        lastRound.assign(movers.size(), 0);
        places.resize(given.size());
        int roundCount = 0;
        for (size_t i = 0; i < given.size(); ++i) {
            const Link& link = given[i];
            const int round = 1 + (link.second == 0 ? lastRound[link.first]
                                                    : std::max(lastRound[link.first], lastRound[link.second]));
            lastRound[link.first] = round;
            if (link.second != 0) lastRound[link.second] = round;
            places[i] = round;
            roundCount = std::max(roundCount, round);
        }
        roundStarts.assign(roundCount + 2, 0);
        for (const int round : places) ++roundStarts[round + 1];
        for (int round = 1; round <= roundCount + 1; ++round)
            roundStarts[round] = roundStarts[round - 1] + (roundStarts[round] + 1) / 2 * 2;
        ties.resize(size_t(roundStarts[roundCount + 1]) / 2);
        for (size_t i = 0; i < given.size(); ++i) {
            Link& link = given[i];
            Mover& first = movers[link.first];
            Mover& second = movers[link.second];
            link.share = 1 / (first.inverseMass + second.inverseMass);
            link.slack = std::max(link.gap, link.gap * MENDED_OVERLAP);
            link.push *= CARRIED_PUSH;
            const unsigned place = unsigned(roundStarts[places[i]]++);
            places[i] = int(place);
            Place(ties[place / 2], place % 2, link, first, second);
        }
        // Each round has now moved its start to the end of its links, and an odd end is a place to fill.
        for (int round = 1; round <= roundCount; ++round) {
            const unsigned end = unsigned(roundStarts[round]);
            if (end % 2 != 0) Place(ties[end / 2], 1, Link{}, spare, spare);
        }
    }

    // The link's values, and the push that it carries, made as Push makes it.
    static void Place(Tie& tie, unsigned half, const Link& link, Mover& first, Mover& second) {
        tie.firsts[half] = &first;
        tie.seconds[half] = &second;
        const unsigned lane = 2 * half;
#ifdef __SSE__
        const auto storeHalf = [lane](std::array<float, 4>& row, __m128 values) {
            _mm_storel_pi(reinterpret_cast<__m64*>(row.data() + lane), values);
        };
        const __m128 normal = LoadPair(link.normal);
        const __m128 firstMass = _mm_set1_ps(first.inverseMass);
        const __m128 secondMass = _mm_set1_ps(second.inverseMass);
        storeHalf(tie.normals, normal);
        storeHalf(tie.slacks, _mm_set1_ps(link.slack));
        storeHalf(tie.shares, _mm_set1_ps(link.share));
        storeHalf(tie.pushes, _mm_set1_ps(link.push));
        storeHalf(tie.firstMasses, firstMass);
        storeHalf(tie.secondMasses, secondMass);
        const __m128 carried = _mm_mul_ps(normal, _mm_set1_ps(link.push));
        _mm_storel_pi(reinterpret_cast<__m64*>(&first.move),
                      _mm_sub_ps(LoadPair(first.move), _mm_mul_ps(carried, firstMass)));
        _mm_storel_pi(reinterpret_cast<__m64*>(&second.move),
                      _mm_add_ps(LoadPair(second.move), _mm_mul_ps(carried, secondMass)));
#else
        for (const unsigned axis : {0U, 1U}) {
            tie.normals[lane + axis] = link.normal[int(axis)];
            tie.slacks[lane + axis] = link.slack;
            tie.shares[lane + axis] = link.share;
            tie.pushes[lane + axis] = link.push;
            tie.firstMasses[lane + axis] = first.inverseMass;
            tie.secondMasses[lane + axis] = second.inverseMass;
        }
        Push(first, second, link.normal * link.push);
#endif
    }

    void Return(std::span<Link> given) const {
        for (size_t i = 0; i < given.size(); ++i) {
            const unsigned place = unsigned(places[i]);
            given[i].push = ties[place / 2].pushes[place % 2 * 2];
        }
    }
};

AppStatic<Schedule> schedule;

} // namespace

void Solve(std::span<Mover> movers, std::span<Link> links) {
    schedule->Plan(movers, links);
    for (int pass = 0; pass < PASSES; ++pass) {
        for (Tie& tie : schedule->ties) Relax(tie);
    }
    schedule->Return(links);
    // The passes may leave a circle a little inside another, but never inside a wall.
    for (const Link& link : links) {
        if (movers[link.second].inverseMass > 0) continue;
        movers[link.first].move += link.normal * std::min(0.0f, FinalGap(movers, link));
    }
}

} // namespace CrowdSolver
