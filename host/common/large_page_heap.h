#pragma once

// Sets aside the first stretch of the process's heap for the game and asks the kernel to back it with large pages.
// A frame walks hundreds of objects and components scattered over tens of megabytes, and on small pages most of those
// reads miss the processor's page cache. Only the first call does anything; it costs no memory that is not used, and
// it does nothing where the allocator or the kernel cannot oblige (under the address sanitizer, say).
void ReserveLargePageHeap();
