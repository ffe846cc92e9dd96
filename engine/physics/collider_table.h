// What a physics step knows of each enabled collider, side by side in memory. A collider keeps its slot from being
// enabled to being disabled; a handle outlives that and then finds nothing.
#pragma once

#include "engine/core/ref.h"
#include "engine/physics/volume.h"
#include "engine/scene/layer.h"

#include <cstdint>
#include <vector>

class Body;
class Collider;
class SceneObject;

// What the passes over pairs read comes first, on a cache line of its own.
struct alignas(64) ColliderEntry {
    Volume volume;
    int mover = 0; // 1 + its body's index, or 0 without a body
    Layer layer;
    bool isSolid = false;
    bool isHeard = false;          // some component listens to its meetings
    bool knowsBody = false;        // `body` and `isHeard` have been looked up
    bool isPlaced = false;         // a step has put it into the grids
    Collider* collider = nullptr;  // null: the slot is free
    SceneObject* object = nullptr; // the collider's, which it never leaves
    Ref<Body> body;
    const void* bodyAddress = nullptr; // only a hint for fetching ahead, which `body` may have outlived
    uint64_t age = 0;                  // rises in the order of creation
    uint32_t generation = 0;
};

class ColliderTable final {
public:
    struct Handle {
        int slot;
        uint32_t generation;
        bool operator==(const Handle&) const = default;
    };

    int Add(Collider& collider);
    void Remove(int slot);

    int SlotCount() const { return static_cast<int>(entries.size()); }
    ColliderEntry& operator[](int slot) { return entries[slot]; }
    const ColliderEntry& operator[](int slot) const { return entries[slot]; }

    Handle HandleOf(int slot) const { return {slot, entries[slot].generation}; }
    bool IsLive(Handle handle) const { return entries[handle.slot].generation == handle.generation; }

private:
    std::vector<ColliderEntry> entries;
    std::vector<int> freeSlots;
};
