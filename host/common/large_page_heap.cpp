#include "host/common/large_page_heap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define VELMORA_LARGE_PAGES 1
#endif

namespace {

#ifdef VELMORA_LARGE_PAGES
constexpr size_t RESERVE = size_t{64} << 20; // well over what a run's objects need
constexpr size_t BLOCK = size_t{120} << 10;  // under the size that the allocator maps on its own
constexpr uintptr_t LARGE_PAGE = uintptr_t{2} << 20;

uintptr_t Break() {
    return reinterpret_cast<uintptr_t>(sbrk(0));
}

// Grows the heap by blocks until it has grown by RESERVE, keeps the last block so that the others stay in the heap as
// one free stretch, and gives that stretch's pages back until they are first written, now on large pages.
void Reserve() {
    const uintptr_t start = Break();
    std::vector<void*> blocks;
    blocks.reserve(RESERVE / BLOCK + 64);
    while (Break() - start < RESERVE && blocks.size() < blocks.capacity())
        if (void* block = malloc(BLOCK))
            blocks.push_back(block);
        else
            break;
    const bool grown = Break() - start >= RESERVE;
    void* const keep = grown ? blocks.back() : nullptr;
    for (void* block : blocks)
        if (block != keep) free(block);
    if (!grown) return;
    malloc_trim(0);
    const uintptr_t from = (start + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
    const uintptr_t to = reinterpret_cast<uintptr_t>(keep) & ~(LARGE_PAGE - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}
#endif

} // namespace

void ReserveLargePageHeap() {
#ifdef VELMORA_LARGE_PAGES
    static const bool reserved = (Reserve(), true);
    (void)reserved;
#endif
}
