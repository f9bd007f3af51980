/*
 * Tests ParseChannelIOStr. It splits a string of blank-separated "in-out" entries, where each side
 * lists bus channel counts separated by '.'. It fills one IOConfig per valid entry and returns how
 * many it made. It also reports the largest channel total and bus count seen on each side.
 */
#include "IPlugChannelIO.h"

#include <gtest/gtest.h>

using namespace iplug;

TEST(ChannelIO, ThePlugInsStringGivesFiveConfigurationsAndTheMaxima)
{
  std::vector<IOConfig> list;
  int inCh = -1, outCh = -1, inBus = -1, outBus = -1;
  // inCh is the largest input total: "2.2-2" has 2+2 = 4 channels over 2 buses. Every output side
  // has a single bus of at most 2 channels.
  EXPECT_EQ(ParseChannelIOStr("1-1 1.1-1 2-2 2.1-2 2.2-2", list, inCh, outCh, inBus, outBus), 5);
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(inCh, 4);
  EXPECT_EQ(outCh, 2);
  EXPECT_EQ(inBus, 2);
  EXPECT_EQ(outBus, 1);

  struct Expect
  {
    int nInBuses, in0, in1, nOutBuses, out0;
  };
  // One row per entry. For example, "2.1-2" gives two input buses of 2 and 1 channels and one
  // output bus of 2.
  const Expect expected[] = {{1, 1, 0, 1, 1}, {2, 1, 1, 1, 1}, {1, 2, 0, 1, 2}, {2, 2, 1, 1, 2}, {2, 2, 2, 1, 2}};
  for (size_t i = 0; i < 5; ++i)
  {
    const IOConfig& c = list[i];
    EXPECT_EQ(c.NBuses(kInput), expected[i].nInBuses) << i;
    EXPECT_EQ(c.NChansOnBusSAFE(kInput, 0), expected[i].in0) << i;
    EXPECT_EQ(c.NChansOnBusSAFE(kInput, 1), expected[i].in1) << i;
    EXPECT_EQ(c.NBuses(kOutput), expected[i].nOutBuses) << i;
    EXPECT_EQ(c.NChansOnBusSAFE(kOutput, 0), expected[i].out0) << i;
    // Each output side has one bus, so bus 1 has no info. A negative bus index reads as 0
    // channels, not as an error.
    EXPECT_EQ(c.GetBusInfo(kOutput, 1), nullptr);
    EXPECT_EQ(c.NChansOnBusSAFE(kInput, -1), 0);
  }
  EXPECT_EQ(list[4].GetTotalNChannels(kInput), 4);
}

TEST(ChannelIO, ZeroChannelBusesAddNoBusAndMalformedEntriesAreSkipped)
{
  struct Case
  {
    const char* str;
    int nConfigs, inCh, outCh, inBus, outBus;
  };
  // "0-2" counts as a config, but its zero-channel input adds no bus, so inBus stays 0. Every
  // entry in the fourth string is malformed: a bare number, letters, a double dot, a missing left
  // side or a missing right side. "2-2.2" puts 4 output channels on 2 buses.
  const Case cases[] = {
    {"0-2", 1, 0, 2, 0, 1},
    {"", 0, 0, 0, 0, 0},
    {"   ", 0, 0, 0, 0, 0},
    {"2 x-1 2-y 1..1-1 -2 2-", 0, 0, 0, 0, 0},
    {"  2-2   1-1 ", 2, 2, 2, 1, 1},
    {"2-2.2", 1, 2, 4, 1, 2},
  };
  for (const Case& c : cases)
  {
    std::vector<IOConfig> list;
    int inCh, outCh, inBus, outBus;
    EXPECT_EQ(ParseChannelIOStr(c.str, list, inCh, outCh, inBus, outBus), c.nConfigs) << c.str;
    EXPECT_EQ(inCh, c.inCh) << c.str;
    EXPECT_EQ(outCh, c.outCh) << c.str;
    EXPECT_EQ(inBus, c.inBus) << c.str;
    EXPECT_EQ(outBus, c.outBus) << c.str;
  }
  std::vector<IOConfig> list;
  int a, b, c, d;
  // A null string yields no configs.
  EXPECT_EQ(ParseChannelIOStr(nullptr, list, a, b, c, d), 0);
}
