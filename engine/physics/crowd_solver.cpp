#include "engine/physics/crowd_solver.h"

#include "engine/core/app_static.h"

#include <algorithm>
#include <array>
#include <cstddef>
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
// it: pushed through its inverse mass of 0, its move stays +0. The pushes carried from the last step are made as the
// links are placed, in the order of rounds, which for each mover is theirs; and the ties are written one after the
// other, each from its two links.
struct Schedule {
    std::vector<int> lastRound; // by mover: the round of its latest link
    std::vector<int> rounds;    // by link
    std::vector<int> roundStarts;
    std::vector<int> order; // of the links, round after round, each round of an even count; -1 fills one up
    std::vector<Tie> ties;  // two places of that order each
    Mover spare;            // both movers of the links that fill rounds up
    Link rest;              // the link that fills them up

    void Plan(std::span<Mover> movers, std::span<Link> given) {
        lastRound.assign(movers.size(), 0);
        rounds.resize(given.size());
        int roundCount = 0;
        for (size_t i = 0; i < given.size(); ++i) {
            Link& link = given[i];
            link.share = 1 / (movers[link.first].inverseMass + movers[link.second].inverseMass);
            link.slack = std::max(link.gap, link.gap * MENDED_OVERLAP);
            link.push *= CARRIED_PUSH;
            const int round = 1 + (link.second == 0 ? lastRound[link.first]
                                                    : std::max(lastRound[link.first], lastRound[link.second]));
            lastRound[link.first] = round;
            if (link.second != 0) lastRound[link.second] = round;
            rounds[i] = round;
            roundCount = std::max(roundCount, round);
        }
        roundStarts.assign(roundCount + 2, 0);
        for (const int round : rounds) ++roundStarts[round + 1];
        for (int round = 1; round <= roundCount + 1; ++round)
            roundStarts[round] = roundStarts[round - 1] + (roundStarts[round] + 1) / 2 * 2;
        order.resize(roundStarts[roundCount + 1]);
        for (size_t i = 0; i < given.size(); ++i) order[roundStarts[rounds[i]]++] = int(i);
        // Each round has now moved its start to the end of its links, and an odd end is a place to fill.
        for (int round = 1; round <= roundCount; ++round) {
            if (roundStarts[round] % 2 != 0) order[roundStarts[round]] = -1;
        }
        ties.resize(order.size() / 2);
        const int* places = order.data();
        for (Tie& tie : ties) {
            Place(tie, movers, given, places[0], places[1]);
            places += 2;
        }
    }

    // Of the two links, only the second may fill up.
    void Place(Tie& tie, std::span<Mover> movers, std::span<const Link> given, int lower, int upper) {
        const Link& lowerLink = given[lower];
        const Link& upperLink = upper >= 0 ? given[upper] : rest;
        Mover& lowerFirst = movers[lowerLink.first];
        Mover& lowerSecond = movers[lowerLink.second];
        Mover& upperFirst = upper >= 0 ? movers[upperLink.first] : spare;
        Mover& upperSecond = upper >= 0 ? movers[upperLink.second] : spare;
        tie.firsts = {&lowerFirst, &upperFirst};
        tie.seconds = {&lowerSecond, &upperSecond};
#ifdef __SSE__
        // A link's gap, push, share and slack lie in that order, and are read at once.
        static_assert(offsetof(Link, push) == offsetof(Link, gap) + 4 &&
                      offsetof(Link, share) == offsetof(Link, gap) + 8 &&
                      offsetof(Link, slack) == offsetof(Link, gap) + 12);
        const __m128 lowerValues = _mm_loadu_ps(&lowerLink.gap);
        const __m128 upperValues = _mm_loadu_ps(&upperLink.gap);
        const __m128 normals = LoadPairs(lowerLink.normal, upperLink.normal);
        const __m128 pushes = _mm_shuffle_ps(lowerValues, upperValues, 0x55);
        const __m128 firstMasses =
            _mm_shuffle_ps(_mm_load_ss(&lowerFirst.inverseMass), _mm_load_ss(&upperFirst.inverseMass), 0);
        const __m128 secondMasses =
            _mm_shuffle_ps(_mm_load_ss(&lowerSecond.inverseMass), _mm_load_ss(&upperSecond.inverseMass), 0);
        _mm_store_ps(tie.normals.data(), normals);
        _mm_store_ps(tie.slacks.data(), _mm_shuffle_ps(lowerValues, upperValues, 0xff));
        _mm_store_ps(tie.shares.data(), _mm_shuffle_ps(lowerValues, upperValues, 0xaa));
        _mm_store_ps(tie.pushes.data(), pushes);
        _mm_store_ps(tie.firstMasses.data(), firstMasses);
        _mm_store_ps(tie.secondMasses.data(), secondMasses);
        // The carried pushes, as Push makes them.
        const __m128 pulls = _mm_mul_ps(normals, pushes);
        StorePairs(lowerFirst.move, upperFirst.move,
                   _mm_sub_ps(LoadPairs(lowerFirst.move, upperFirst.move), _mm_mul_ps(pulls, firstMasses)));
        StorePairs(lowerSecond.move, upperSecond.move,
                   _mm_add_ps(LoadPairs(lowerSecond.move, upperSecond.move), _mm_mul_ps(pulls, secondMasses)));
#else
        for (const int half : {0, 1}) {
            const Link& link = half == 0 ? lowerLink : upperLink;
            Mover& first = *tie.firsts[half];
            Mover& second = *tie.seconds[half];
            for (const int lane : {2 * half, 2 * half + 1}) {
                tie.normals[lane] = link.normal[lane % 2];
                tie.slacks[lane] = link.slack;
                tie.shares[lane] = link.share;
                tie.pushes[lane] = link.push;
                tie.firstMasses[lane] = first.inverseMass;
                tie.secondMasses[lane] = second.inverseMass;
            }
            Push(first, second, link.normal * link.push);
        }
#endif
    }

    void Return(std::span<Link> given) {
        const int* places = order.data();
        for (const Tie& tie : ties) {
            given[places[0]].push = tie.pushes[0];
            (places[1] >= 0 ? given[places[1]] : rest).push = tie.pushes[2];
            places += 2;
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
