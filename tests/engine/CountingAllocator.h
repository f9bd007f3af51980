#pragma once

// The engine's real-time checks use the shared counting allocator.

#include "AllocationCounter.h"

namespace enginetest
{
using testsupport::ArmAllocationCounter;
using testsupport::DisarmAllocationCounter;
using testsupport::LiveBlocks;
} // namespace enginetest
