/*
 * Replaces the global operator new and delete with malloc and free wrappers that count calls.
 * Allocations and frees are counted only while armed, but live blocks are counted always. Arming
 * zeroes both counters before raising the flag. Disarming drops the flag and returns the
 * allocation count. The array and sized forms all route through Allocate and Release.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
// Atomic because other threads (timers, hosts) may allocate while a test is armed.
std::atomic<bool> gArmed{false};
std::atomic<int> gAllocations{0};
std::atomic<int> gDeallocations{0};
// Kept whether armed or not, so it includes blocks allocated before any test ran. Only its change
// between two reads is meaningful.
std::atomic<long long> gLive{0};

void* Allocate(std::size_t size)
{
  if (gArmed.load(std::memory_order_relaxed))
    gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like failure and throw. Asking for one byte gives
  // zero-size new a real pointer.
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr)
    throw std::bad_alloc();
  gLive.fetch_add(1, std::memory_order_relaxed);
  return p;
}

void Release(void* p) noexcept
{
  // Deleting null does nothing and must not lower the live count.
  if (p == nullptr)
    return;
  if (gArmed.load(std::memory_order_relaxed))
    gDeallocations.fetch_add(1, std::memory_order_relaxed);
  gLive.fetch_sub(1, std::memory_order_relaxed);
  std::free(p);
}
} // namespace

namespace testsupport
{
void ArmAllocationCounter()
{
  // Zeroing comes before arming, so nothing counted after arming is wiped.
  gAllocations.store(0);
  gDeallocations.store(0);
  gArmed.store(true);
}

int DisarmAllocationCounter()
{
  gArmed.store(false);
  return gAllocations.load();
}

int CountedAllocations() { return gAllocations.load(); }
int CountedDeallocations() { return gDeallocations.load(); }
long long LiveBlocks() { return gLive.load(); }
} // namespace testsupport

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
