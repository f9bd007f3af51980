#pragma once

#include "IPlugStructs.h"

#include <vector>

namespace iplug
{
// Parses a channel-I/O string such as "1-1 1.1-1 2-2 2.1-2 2.2-2": blanks
// separate configurations, a dash separates inputs from outputs, a point
// separates buses, and each number is one bus's channel count (0 adds no
// bus). Appends one IOConfig per configuration to list, in string order, and
// reports over all of them the largest input and output channel totals and
// bus counts. A configuration without a dash or with a token that is not a
// non-negative number is skipped. Returns the number of configurations
// appended. Main thread; allocates.
int ParseChannelIOStr(const char* str, std::vector<IOConfig>& list, int& totalNInChans, int& totalNOutChans,
                      int& totalNInBuses, int& totalNOutBuses);
} // namespace iplug
