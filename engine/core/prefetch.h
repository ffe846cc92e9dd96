// Asks for memory that a loop reads a few turns later, so that a pass over objects scattered in memory seldom waits for
// each in turn. It never faults, whatever the address.
#pragma once

#include <cstddef>

// Turns of a loop between a request and the read.
constexpr int FETCH_AHEAD = 6;

// Both cache lines of a small object.
inline void FetchSoon(const void* address) {
    __builtin_prefetch(address);
    __builtin_prefetch(static_cast<const char*>(address) + 64);
}

// Every cache line of an object of this many bytes, two to a turn.
inline void FetchSoon(const void* address, size_t size) {
    const char* bytes = static_cast<const char*>(address);
    for (size_t offset = 0; offset < size; offset += 128) {
        __builtin_prefetch(bytes + offset);
        __builtin_prefetch(bytes + offset + 64);
    }
}
