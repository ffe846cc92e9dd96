#include "engine/physics/crowd_solver.h"

#include <algorithm>

namespace CrowdSolver {
namespace {

// With more of either share a packed crowd begins to tremble; with less it sinks together.
constexpr float CARRIED_PUSH = 0.8f;
constexpr float MENDED_OVERLAP = 0.8f;
constexpr int PASSES = 6;

void Push(Mover& first, Mover& second, Vec2 push) {
    first.move -= push * first.inverseMass;
    second.move += push * second.inverseMass;
}

} // namespace

void Solve(std::span<Mover> movers, std::span<Link> links) {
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
            const float push = std::max(0.0f, link.push - gap * link.share);
            Push(first, second, link.normal * (push - link.push));
            link.push = push;
        }
    }
    // The passes may leave a circle a little inside another, but never inside a wall.
    for (const Link& link : links) {
        if (movers[link.second].inverseMass > 0) continue;
        movers[link.first].move += link.normal * std::min(0.0f, FinalGap(movers, link));
    }
}

} // namespace CrowdSolver
