// Shortens and bends the moves of one step so that circles on the ground end up apart. Each contact is a straight
// constraint along its normal, relaxed in a few passes. A contact starts from most of the push that it needed in the
// last step: that carries the weight of a deep crowd, which the passes alone would let sink into itself.
#pragma once

#include "engine/core/math.h"

#include <span>

namespace CrowdSolver {

struct Mover {
    Vec2 move{0};          // units in this step: what it wants, then what it gets
    float inverseMass = 0; // 0: nothing pushes it
};

struct Link {
    int first = 0; // indices of movers, of which only the second may be immovable
    int second = 0;
    Vec2 normal{0};  // from the first toward the second
    float gap = 0;   // units between them before they move; negative when they overlap
    float push = 0;  // the last step's push, then this step's; above 0 while they press on each other
    float share = 0; // the solver's own: the push that opens one unit of gap
    float slack = 0; // the solver's own: the gap that it closes
};

void Solve(std::span<Mover> movers, std::span<Link> links);

// The units between the two after their moves.
inline float FinalGap(std::span<const Mover> movers, const Link& link) {
    return link.gap + glm::dot(link.normal, movers[link.second].move - movers[link.first].move);
}

} // namespace CrowdSolver
