/*
 * Gives each collider a numbered slot and reuses freed slots, the last freed first.
 */
#include "engine/physics/collider_table.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace {

uint64_t AgeOf(const Collider& collider) {
    const auto& components = collider.Object().Components();
    const auto place = std::ranges::find(components, &collider, &std::unique_ptr<Component>::get) - components.begin();
    // Orders colliders by object id first, then by place among the object's components: id 3 and
    // place 1 give 3 * 2^32 + 1.
    return static_cast<uint64_t>(collider.Object().Id()) << 32 | static_cast<uint64_t>(place);
}

} // namespace

int ColliderTable::Add(Collider& collider) {
    if (freeSlots.empty()) {
        freeSlots.push_back(SlotCount());
        entries.emplace_back();
    }
    const int slot = freeSlots.back();
    freeSlots.pop_back();
    entries[slot].collider = &collider;
    entries[slot].object = &collider.Object();
    entries[slot].age = AgeOf(collider);
    return slot;
}

void ColliderTable::Remove(int slot) {
    const uint32_t generation = entries[slot].generation + 1;
    // Clears the pointers too, so the generation, raised by one, has to be put back afterwards.
    entries[slot] = {};
    entries[slot].generation = generation;
    freeSlots.push_back(slot);
}
