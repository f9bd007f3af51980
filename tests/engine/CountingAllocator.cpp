/*
 * Replaces the global new and delete so tests can count heap allocations: ArmAllocationCounter
 * zeroes and starts the count, DisarmAllocationCounter stops it and returns it, and LiveBlocks
 * reports blocks allocated but not yet freed, tracked whether armed or not.
 */
#include "CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<bool> gArmed{false};
std::atomic<long long> gAllocations{0};
std::atomic<long long> gLive{0};

void* Allocate(std::size_t size)
{
  if (gArmed.load(std::memory_order_relaxed))
    gAllocations.fetch_add(1, std::memory_order_relaxed);
  gLive.fetch_add(1, std::memory_order_relaxed);
  // A zero-byte request still gets a distinct non-null block, as operator new requires.
  if (void* p = std::malloc(size == 0 ? 1 : size))
    return p;
  throw std::bad_alloc();
}

void Release(void* p) noexcept
{
  // Deleting null frees nothing, so the live count stays unchanged.
  if (p == nullptr)
    return;
  gLive.fetch_sub(1, std::memory_order_relaxed);
  std::free(p);
}
} // namespace

namespace enginetest
{
void ArmAllocationCounter()
{
  gAllocations.store(0);
  gArmed.store(true);
}

long long DisarmAllocationCounter()
{
  gArmed.store(false);
  return gAllocations.load();
}

long long LiveBlocks() { return gLive.load(); }
} // namespace enginetest

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
