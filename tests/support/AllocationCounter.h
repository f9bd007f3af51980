#pragma once

// A test executable that links this library has its global operator new and
// delete replaced with counting ones, so a test can arm the counter around a
// call and assert that the call allocated nothing, or that the memory in use
// came back to its level. The replacement hides the sanitizer's new/delete
// checks, so only the executables with real-time checks link it.

namespace testsupport
{
// Starts counting allocations and frees from zero.
void ArmAllocationCounter();
// Stops counting; returns the allocations counted since arming.
int DisarmAllocationCounter();
// What has been counted since the last arming.
int CountedAllocations();
int CountedDeallocations();
// Blocks from operator new not yet returned to operator delete, armed or not.
long long LiveBlocks();

// Counts the allocations and frees made while it lives.
class AllocationCounter
{
public:
  AllocationCounter() { ArmAllocationCounter(); }
  ~AllocationCounter() { DisarmAllocationCounter(); }
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  int Allocations() const { return CountedAllocations(); }
  int Deallocations() const { return CountedDeallocations(); }
};
} // namespace testsupport
