#pragma once
// Counts the program's heap allocations, so that a benchmark can report how many its steady state
// makes. Include it in one source file of a benchmark program: it replaces the global operator
// new and delete (kept out of line, so the compiler sees a plain pair of new and delete).
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> gAllocations{0};

[[gnu::noinline]] void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
