// Keeps solids apart: turns pairs that may touch during a step into the solver's links, and carries each link's push
// over to the next step.
#pragma once

#include "engine/physics/crowd_solver.h"
#include "engine/physics/ground_grid.h"

#include <array>

class ColliderTable;

class SolidContacts final {
public:
    // Changes the moves so that the `candidates`, pairs of slots, end up apart.
    void Solve(const ColliderTable& colliders, std::span<const GroundGrid::Pair> candidates,
               std::span<CrowdSolver::Mover> movers);

    // The pairs of the last Solve that touch and that someone listens to.
    std::span<const GroundGrid::Pair> Touching() const { return touching; }

private:
    // The pushes on one collider from larger ones, of which only so many fit round it.
    struct Pushes {
        static constexpr int CAPACITY = 7;

        float From(int slot) const;
        void Add(int slot, float amount);

        int count = 0;
        std::array<int, CAPACITY + 1> from{};      // slots
        std::array<float, CAPACITY + 1> amounts{}; // the last one stays 0, for a slot that is not there
    };

    // The slots of a link's two, and whether someone listens to either.
    struct LinkSlots {
        int first;
        int second;
        bool isHeard;
    };

    std::vector<CrowdSolver::Link> links;
    std::vector<LinkSlots> linkSlots; // beside `links`
    std::vector<Pushes> lastPushes;   // by slot
    std::vector<int> pushed;          // the slots of those that hold any
    std::vector<GroundGrid::Pair> touching;
};
