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

void StorePair(Vec2& pair, __m128 values) {
    _mm_storel_pi(reinterpret_cast<__m64*>(&pair), values);
}
#endif

// A link as the passes read it: its movers at hand, and its normal and their inverse masses laid out for both movers
// at once.
struct Tie {
    Mover* first;
    Mover* second;
    alignas(16) std::array<float, 4> normals; // the normal, twice
    std::array<float, 4> inverseMasses;       // the first's twice, then the second's twice
    float slack;
    float share;
    float push;
};

// One pass's work on a link, the same to the bit as Push and the rest, with both movers' moves in one register. The
// push is held at 0 or above without a branch, NaN and negative zero included: whether a link pushes is too even a bet
// for the processor.
void Relax(Tie& tie) {
    Mover& firstMover = *tie.first;
    Mover& secondMover = *tie.second;
#ifdef __SSE__
    const __m128 first = LoadPair(firstMover.move);
    const __m128 second = LoadPair(secondMover.move);
    const __m128 normals = _mm_load_ps(tie.normals.data());
    const __m128 along = _mm_mul_ps(normals, _mm_sub_ps(second, first));
    const __m128 gap = _mm_add_ss(_mm_load_ss(&tie.slack), _mm_add_ss(along, _mm_shuffle_ps(along, along, 1)));
    const __m128 last = _mm_load_ss(&tie.push);
    const __m128 push = _mm_max_ss(_mm_sub_ss(last, _mm_mul_ss(gap, _mm_load_ss(&tie.share))), _mm_setzero_ps());
    const __m128 change = _mm_sub_ss(push, last);
    const __m128 moves =
        _mm_mul_ps(_mm_mul_ps(normals, _mm_shuffle_ps(change, change, 0)), _mm_load_ps(tie.inverseMasses.data()));
    StorePair(firstMover.move, _mm_sub_ps(first, moves));
    StorePair(secondMover.move, _mm_add_ps(second, _mm_movehl_ps(moves, moves)));
    _mm_store_ss(&tie.push, push);
#else
    const Vec2 normal{tie.normals[0], tie.normals[1]};
    const float gap = tie.slack + glm::dot(normal, secondMover.move - firstMover.move);
    const float push = std::max(0.0f, tie.push - gap * tie.share);
    const Vec2 change = normal * (push - tie.push);
    firstMover.move -= change * tie.inverseMasses[0];
    secondMover.move += change * tie.inverseMasses[2];
    tie.push = push;
#endif
}

// The links in an order that gives the same moves as theirs, and keeps the processor busy: in rounds, each of links
// that share no mover, so that no link waits for the one before it. Two links that share a mover keep their order,
// and so every mover goes through the same pushes in the same order. The ground is shared freely, since nothing moves
// it: pushed through its inverse mass of 0, its move stays +0. The pushes carried from the last step are made while
// the links are placed, in their own order, which for each mover is the same.
struct Schedule {
    std::vector<int> lastRound; // by mover: the round of its latest link
    std::vector<int> rounds;    // by link
    std::vector<int> roundStarts;
    std::vector<int> order; // of the links, round after round
    std::vector<Tie> ties;  // in that order

    void Plan(std::span<Mover> movers, std::span<Link> given) {
        lastRound.assign(movers.size(), 0);
        rounds.resize(given.size());
        int roundCount = 0;
        for (size_t i = 0; i < given.size(); ++i) {
            const Link& link = given[i];
            const int round = 1 + (link.second == 0 ? lastRound[link.first]
                                                    : std::max(lastRound[link.first], lastRound[link.second]));
            lastRound[link.first] = round;
            if (link.second != 0) lastRound[link.second] = round;
            rounds[i] = round;
            roundCount = std::max(roundCount, round);
        }
        roundStarts.assign(roundCount + 2, 0);
        for (const int round : rounds) ++roundStarts[round + 1];
        for (int round = 1; round <= roundCount + 1; ++round) roundStarts[round] += roundStarts[round - 1];
        order.resize(given.size());
        ties.resize(given.size());
        for (size_t i = 0; i < given.size(); ++i) {
            Link& link = given[i];
            Mover& first = movers[link.first];
            Mover& second = movers[link.second];
            link.share = 1 / (first.inverseMass + second.inverseMass);
            link.slack = std::max(link.gap, link.gap * MENDED_OVERLAP);
            link.push *= CARRIED_PUSH;
            const int place = roundStarts[rounds[i]]++;
            order[place] = int(i);
            Tie& tie = ties[place];
            tie.first = &first;
            tie.second = &second;
            tie.slack = link.slack;
            tie.share = link.share;
            tie.push = link.push;
#ifdef __SSE__
            // The carried push, as Push makes it, for both movers in one register.
            const __m128 normal = LoadPair(link.normal);
            const __m128 normals = _mm_movelh_ps(normal, normal);
            const __m128 masses = _mm_unpacklo_ps(_mm_load_ss(&first.inverseMass), _mm_load_ss(&second.inverseMass));
            const __m128 inverseMasses = _mm_unpacklo_ps(masses, masses);
            _mm_store_ps(tie.normals.data(), normals);
            _mm_store_ps(tie.inverseMasses.data(), inverseMasses);
            const __m128 moves = _mm_mul_ps(_mm_mul_ps(normals, _mm_set1_ps(link.push)), inverseMasses);
            const __m128 firstMove = LoadPair(first.move);
            const __m128 secondMove = LoadPair(second.move);
            StorePair(first.move, _mm_sub_ps(firstMove, moves));
            StorePair(second.move, _mm_add_ps(secondMove, _mm_movehl_ps(moves, moves)));
#else
            tie.normals = {link.normal.x, link.normal.y, link.normal.x, link.normal.y};
            tie.inverseMasses = {first.inverseMass, first.inverseMass, second.inverseMass, second.inverseMass};
            Push(first, second, link.normal * link.push);
#endif
        }
    }

    void Return(std::span<Link> given) const {
        for (size_t place = 0; place < order.size(); ++place) given[order[place]].push = ties[place].push;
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
