/*
 * Tests for iplug::Timer, pumped by hand through Advance. It fires once per whole interval,
 * carries the leftover milliseconds into the next call, ignores zero and negative steps, obeys
 * Stop from inside its callback, and caps a long stall.
 */
#include "IPlugTimer.h"

#include <gtest/gtest.h>

using iplug::Timer;

TEST(Timer, FiresOncePerWholeIntervalPumpedAndCarriesTheRemainder)
{
  int fired = 0;
  Timer timer([&](Timer&) { ++fired; }, 20);
  EXPECT_TRUE(timer.IsRunning());
  EXPECT_EQ(timer.GetIntervalMs(), 20);
  timer.Advance(19);
  EXPECT_EQ(fired, 0);
  timer.Advance(1);
  EXPECT_EQ(fired, 1);
  // The first 20 ms fired once and left nothing over. These 45 ms give two firings and carry 5.
  timer.Advance(45);
  EXPECT_EQ(fired, 3);
  timer.Advance(15); // 5 left over + 15
  EXPECT_EQ(fired, 4);
  timer.Advance(0);
  timer.Advance(-100);
  EXPECT_EQ(fired, 4);
}

TEST(Timer, StopEndsFiringAlsoFromInsideTheCallback)
{
  int fired = 0;
  Timer timer(
    [&](Timer& t) {
      if (++fired == 2)
        t.Stop();
    },
    20);
  // 200 ms would be ten ticks, but Stop in the second callback ends the run at once.
  timer.Advance(200);
  EXPECT_EQ(fired, 2);
  EXPECT_FALSE(timer.IsRunning());
  timer.Advance(200);
  EXPECT_EQ(fired, 2);
}

TEST(Timer, ALongStallReplaysAtMostOneSecondOfTicks)
{
  int fired = 0;
  Timer timer([&](Timer&) { ++fired; }, 20);
  // The largest int step replays only kMaxCatchUpMs worth of ticks. The next 20 ms then fires
  // exactly once, so the excess is not carried either.
  timer.Advance(0x7FFFFFFF);
  EXPECT_EQ(fired, Timer::kMaxCatchUpMs / 20);
  timer.Advance(20);
  EXPECT_EQ(fired, Timer::kMaxCatchUpMs / 20 + 1);
}
