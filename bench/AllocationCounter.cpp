/*
 * Replaces the global operator new and delete so that an allocation bumps a process-wide counter
 * and a per-thread one before taking memory from the C heap. Nothing resets the counters, so a
 * measurement is the difference between two readings.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> g_allocations{0};
// Constant-initialised, so touching it from operator new never runs a thread-local constructor.
constinit thread_local uint64_t t_allocations = 0;

void* CountedAllocate(std::size_t size) {
    // Relaxed order is enough, as the total guards no other data. Counting comes first, so a
    // failed attempt counts too.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    ++t_allocations;
    // malloc(0) may return null, which would be taken for exhaustion below.
    if (size == 0) size = 1;
    if (void* p = std::malloc(size)) return p;
    throw std::bad_alloc();
}

void* CountedAllocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    ++t_allocations;
    std::size_t a = static_cast<std::size_t>(align);
    // aligned_alloc wants a multiple of the alignment: 33 bytes at 32 become 64.
    std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return p;
    throw std::bad_alloc();
}
} // namespace

uint64_t AllocationCounter::Count() { return g_allocations.load(std::memory_order_relaxed); }
uint64_t AllocationCounter::ThisThreadCount() { return t_allocations; }

void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return CountedAllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return CountedAllocateAligned(size, align); }
// free accepts memory from both malloc and aligned_alloc, so the deletes can ignore size and
// alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
