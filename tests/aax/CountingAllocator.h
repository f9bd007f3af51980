#pragma once
// Counts the global allocations made while armed; for the real-time checks.

namespace aax_test
{
void ArmAllocationCounter();
// Disarms and returns the allocations made since arming.
int DisarmAllocationCounter();
} // namespace aax_test
