/*
 * Replaces the global operator new and delete so that plain and array allocations made while
 * gArmed is set add one to gCount. Memory is taken with malloc and returned with free.
 */
#include "AllocCounter.h"

#include <cstdlib>
#include <new>

namespace alloccounter
{
std::atomic<bool> gArmed{false};
std::atomic<long> gCount{0};
} // namespace alloccounter

void* operator new(std::size_t size)
{
  if (alloccounter::gArmed)
    ++alloccounter::gCount;
  // A zero-byte request asks malloc for one byte, so new still returns a usable pointer.
  if (void* p = std::malloc(size ? size : 1))
    return p;
  throw std::bad_alloc();
}

// The array form forwards to the single form, so array allocations are counted as well.
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
