#pragma once

#include "IPlugConstants.h"

#include <string>
#include <vector>

namespace iplug
{
// One processor channel as the format wrapper describes it. Kept by
// IPlugProcessor per route, sized by the largest channel count of the
// channel-I/O configurations.
struct IChannelData
{
  bool mConnected = false;
  std::string mLabel;
};

// One bus of a channel-I/O configuration.
struct IBusInfo
{
  ERoute mDirection = kInput;
  int mNChans = 0;
};

// One configuration of the channel-I/O string, e.g. "2.1-2": input buses of
// 2 and 1 channels, one output bus of 2 channels.
class IOConfig
{
public:
  void AddBusInfo(ERoute direction, int nChans);

  // Null for a bus index outside the list.
  const IBusInfo* GetBusInfo(ERoute direction, int index) const;

  // The bus's channel count, 0 for a bus index outside the list.
  int NChansOnBusSAFE(ERoute direction, int index) const;

  int NBuses(ERoute direction) const;

  // Sum of the channel counts of all buses of the direction.
  int GetTotalNChannels(ERoute direction) const;

private:
  std::vector<IBusInfo> mBusInfo[kNumRoutes];
};
} // namespace iplug
