#include "engine/core/ref.h"

#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/type_name.h"

// Every use of a Ref reads its lifeline, and a crowd has thousands. Made one by one, each would lie alone on a cache
// line among the objects; side by side, in blocks of their own, most of those that a frame reads stay in the cache. A
// freed one is the next to be reused. Like the objects, lifelines belong to the game's thread.
namespace {

constexpr size_t LIFELINES_PER_BLOCK = 512;

union LifelineSlot {
    alignas(8) unsigned char lifeline[8];
    LifelineSlot* nextFree;
};

struct LifelinePool {
    std::vector<std::unique_ptr<LifelineSlot[]>> blocks;
    LifelineSlot* firstFree = nullptr;
};

// Under the address sanitizer each lifeline is an allocation of its own, so that a use after its last holder is caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool POOLED = false;
#else
constexpr bool POOLED = true;
#endif

// Lasts as long as the process, since a Ref may outlive every application.
LifelinePool& Pool() {
    static auto* pool = new LifelinePool;
    return *pool;
}

} // namespace

Referable::Lifeline* Referable::NewLifeline() {
    static_assert(sizeof(Lifeline) <= sizeof(LifelineSlot::lifeline) && alignof(Lifeline) <= 8);
    if constexpr (!POOLED) return new Lifeline;
    LifelinePool& pool = Pool();
    if (!pool.firstFree) {
        LifelineSlot* block = pool.blocks.emplace_back(new LifelineSlot[LIFELINES_PER_BLOCK]).get();
        for (size_t index = 0; index < LIFELINES_PER_BLOCK; ++index)
            block[index].nextFree = index + 1 < LIFELINES_PER_BLOCK ? &block[index + 1] : nullptr;
        pool.firstFree = block;
    }
    LifelineSlot* slot = std::exchange(pool.firstFree, pool.firstFree->nextFree);
    return new (slot->lifeline) Lifeline;
}

void Referable::Free(Lifeline* lifeline) {
    if constexpr (!POOLED) {
        delete lifeline;
        return;
    }
    lifeline->~Lifeline();
    auto* slot = reinterpret_cast<LifelineSlot*>(lifeline);
    slot->nextFree = std::exchange(Pool().firstFree, slot);
}

void Referable::ThrowUnusable(const std::type_info& pointerType, bool wasSet) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw std::logic_error(wasSet ? "Used a " + name + " that has been destroyed"
                                  : "Used an unset reference to a " + name);
}
