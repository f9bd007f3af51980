/*
 * Replaces the global new and delete so that, between ArmAllocationCounter and
 * DisarmAllocationCounter, every scalar or array allocation adds one to a shared count; each
 * delete form just frees.
 */
#include "CountingAllocator.h"

#include <cstdlib>
#include <new>

namespace
{
bool sArmed = false;
int sCount = 0;
} // namespace

namespace aax_test
{
void ArmAllocationCounter()
{
  sCount = 0;
  sArmed = true;
}

int DisarmAllocationCounter()
{
  sArmed = false;
  return sCount;
}
} // namespace aax_test

void* operator new(std::size_t size)
{
  if (sArmed)
    ++sCount;
  // A zero-byte request asks malloc for one byte, so new still returns a distinct non-null pointer
  // for size 0.
  if (void* p = std::malloc(size ? size : 1))
    return p;
  throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
  return operator new(size);
}

void operator delete(void* p) noexcept
{
  std::free(p);
}

void operator delete[](void* p) noexcept
{
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
  std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
  std::free(p);
}
