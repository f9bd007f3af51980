#pragma once

#include <atomic>

// Counts global allocations while armed; the replacement operators live in
// AllocCounter.cpp.
namespace alloccounter
{
extern std::atomic<bool> gArmed;
extern std::atomic<long> gCount;

struct Scope
{
  Scope()
  {
    gCount = 0;
    gArmed = true;
  }
  ~Scope() { gArmed = false; }
  long Count() const { return gCount.load(); }
};
} // namespace alloccounter
