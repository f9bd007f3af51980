#pragma once

// The test executable replaces the global operator new and delete to count
// allocations, so a test can arm the counter around a call and assert that
// the call allocated nothing, or that memory in use returned to its level.

#include <cstddef>

namespace enginetest
{

// Starts counting allocations from zero.
void ArmAllocationCounter();
// Stops counting; returns what was counted since arming.
long long DisarmAllocationCounter();
// Blocks from operator new not yet returned to operator delete.
long long LiveBlocks();
} // namespace enginetest
