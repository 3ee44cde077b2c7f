/*
 * Replaces the global new and delete with malloc and free, counting each new, even one that fails.
 */
#include "tools/bench/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::int64_t> count = 0;
}

std::int64_t AllocationCount() {
    return count;
}

#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    // Relaxed order is enough, since the number guards no other memory.
    count.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif
