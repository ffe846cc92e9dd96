#include "engine/physics/crowd_solver.h"

#include "engine/core/app_static.h"

#include <algorithm>
#include <vector>
#ifdef __SSE__
#include <immintrin.h>
#endif

namespace CrowdSolver {
namespace {

// With more of either share a packed crowd begins to tremble; with less it sinks together.
constexpr float CARRIED_PUSH = 0.8f;
constexpr float MENDED_OVERLAP = 0.8f;
constexpr int PASSES = 6;

// std::max(0.0f, value), NaN and negative zero included, without a branch: whether a link pushes is too even a bet
// for the processor.
float AtLeastZero(float value) {
#ifdef __SSE__
    return _mm_cvtss_f32(_mm_max_ss(_mm_set_ss(value), _mm_setzero_ps()));
#else
    return std::max(0.0f, value);
#endif
}

void Push(Mover& first, Mover& second, Vec2 push) {
    first.move -= push * first.inverseMass;
    second.move += push * second.inverseMass;
}

// The links in an order that gives the same moves as theirs, and keeps the processor busy: in rounds, each of links
// that share no mover, so that no link waits for the one before it. Two links that share a mover keep their order,
// and so every mover goes through the same pushes in the same order. The ground is shared freely, since nothing moves
// it: pushed through its inverse mass of 0, its move stays +0.
struct Schedule {
    std::vector<int> lastRound; // by mover: the round of its latest link
    std::vector<int> rounds;    // by link
    std::vector<int> roundStarts;
    std::vector<int> order; // of the links, round after round
    std::vector<Link> links;

    void Plan(std::span<const Mover> movers, std::span<const Link> given) {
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
        links.resize(given.size());
        for (size_t i = 0; i < given.size(); ++i) {
            const int place = roundStarts[rounds[i]]++;
            order[place] = int(i);
            links[place] = given[i];
        }
    }

    void Return(std::span<Link> given) const {
        for (size_t place = 0; place < order.size(); ++place) given[order[place]] = links[place];
    }
};

AppStatic<Schedule> schedule;

void Relax(std::span<Mover> movers, std::span<Link> links) {
    for (Link& link : links) {
        Mover& first = movers[link.first];
        Mover& second = movers[link.second];
        link.share = 1 / (first.inverseMass + second.inverseMass);
        link.slack = std::max(link.gap, link.gap * MENDED_OVERLAP);
        link.push *= CARRIED_PUSH;
        Push(first, second, link.normal * link.push);
    }
    for (int pass = 0; pass < PASSES; ++pass) {
        for (Link& link : links) {
            Mover& first = movers[link.first];
            Mover& second = movers[link.second];
            const float gap = link.slack + glm::dot(link.normal, second.move - first.move);
            const float push = AtLeastZero(link.push - gap * link.share);
            Push(first, second, link.normal * (push - link.push));
            link.push = push;
        }
    }
}

} // namespace

void Solve(std::span<Mover> movers, std::span<Link> links) {
    schedule->Plan(movers, links);
    Relax(movers, schedule->links);
    schedule->Return(links);
    // The passes may leave a circle a little inside another, but never inside a wall.
    for (const Link& link : links) {
        if (movers[link.second].inverseMass > 0) continue;
        movers[link.first].move += link.normal * std::min(0.0f, FinalGap(movers, link));
    }
}

} // namespace CrowdSolver
