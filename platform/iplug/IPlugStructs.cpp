/*
 * Builds and queries the per-direction bus lists of one channel-I/O configuration; buses keep the
 * order in which they were added.
 */
#include "IPlugStructs.h"

namespace iplug
{
void IOConfig::AddBusInfo(ERoute direction, int nChans)
{
  IBusInfo info;
  info.mDirection = direction;
  info.mNChans = nChans;
  // No check on nChans: the value is stored as given and summed as is by GetTotalNChannels.
  mBusInfo[direction].push_back(info);
}

const IBusInfo* IOConfig::GetBusInfo(ERoute direction, int index) const
{
  const auto& buses = mBusInfo[direction];
  if (index < 0 || index >= static_cast<int>(buses.size()))
    return nullptr;
  return &buses[static_cast<size_t>(index)];
}

int IOConfig::NChansOnBusSAFE(ERoute direction, int index) const
{
  const IBusInfo* pInfo = GetBusInfo(direction, index);
  return pInfo ? pInfo->mNChans : 0;
}

int IOConfig::NBuses(ERoute direction) const
{
  return static_cast<int>(mBusInfo[direction].size());
}

int IOConfig::GetTotalNChannels(ERoute direction) const
{
  int total = 0;
  // An empty direction gives 0; e.g. buses of 2 and 1 give 3.
  for (const IBusInfo& info : mBusInfo[direction])
    total += info.mNChans;
  return total;
}
} // namespace iplug
