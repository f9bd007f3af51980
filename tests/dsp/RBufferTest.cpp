#include "RBuffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Input k is k + 1, so a delayed sample names the call it entered at and a
// zero can only come from an empty slot.
float Input(int call)
{
  return static_cast<float>(call + 1);
}

float ExpectedOutput(int call, int delay)
{
  return call < delay ? 0.0f : Input(call - delay);
}
} // namespace

TEST(RBuffer, BothDelaysGiveEachInputBackNCallsLate)
{
  struct Case
  {
    int n;
    int delay;
  };
  // A length below 1 would read past the ring; it is taken as one slot.
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{40, 40}, Case{0, 1}, Case{-3, 1}})
  {
    RBuffer2 two;
    RBuffer one;
    two.SetUpRBuffer(c.n);
    one.SetUpRBuffer(c.n);
    for (int call = 0; call < 3 * c.delay + 5; ++call)
    {
      float a = -1.0f, b = -1.0f;
      two.Process(Input(call), -Input(call), a, b);
      ASSERT_EQ(a, ExpectedOutput(call, c.delay)) << "n " << c.n << " call " << call;
      ASSERT_EQ(b, -ExpectedOutput(call, c.delay)) << "n " << c.n << " call " << call;
      ASSERT_EQ(one.Process(Input(call)), ExpectedOutput(call, c.delay)) << "n " << c.n << " call " << call;
      ASSERT_EQ(one.mOut, ExpectedOutput(call, c.delay));
    }
  }
}

TEST(RBuffer, FirstStepAfterSetUpUsesSlotOne)
{
  RBuffer2 d;
  d.SetUpRBuffer(40);
  EXPECT_EQ(d.mLast, 39);
  EXPECT_EQ(d.mIdx, 0);
  float a = 0.0f, b = 0.0f;
  d.Process(5.0f, 6.0f, a, b);
  EXPECT_EQ(d.mIdx, 1);
  EXPECT_EQ(d.mBufA[1], 5.0f);
  EXPECT_EQ(d.mBufB[1], 6.0f);

  RBuffer single;
  single.SetUpRBuffer(1);
  single.Process(7.0f);
  EXPECT_EQ(single.mIdx, 0);
  EXPECT_EQ(single.mBuf[0], 7.0f);
}

// The sanitizer's leak check at exit shows that the first arrays are freed.
TEST(RBuffer, SecondSetUpDiscardsTheDelayedSamples)
{
  RBuffer2 two;
  RBuffer one;
  two.SetUpRBuffer(40);
  one.SetUpRBuffer(40);
  for (int call = 0; call < 55; ++call)
  {
    float a = 0.0f, b = 0.0f;
    two.Process(Input(call), Input(call), a, b);
    one.Process(Input(call));
  }
  two.SetUpRBuffer(12);
  one.SetUpRBuffer(12);
  for (int call = 0; call < 30; ++call)
  {
    float a = -1.0f, b = -1.0f;
    two.Process(Input(call), Input(call), a, b);
    ASSERT_EQ(a, ExpectedOutput(call, 12)) << call;
    ASSERT_EQ(b, ExpectedOutput(call, 12)) << call;
    ASSERT_EQ(one.Process(Input(call)), ExpectedOutput(call, 12)) << call;
  }
}

// The plug-in frees a delay's arrays itself before deleting the delay; doing
// it through ReleaseBuffers leaves nothing for the destructor to free again.
TEST(RBuffer, OwnerReleasingTheArraysThenDeletingFreesEachOnce)
{
  auto* delay = new RBuffer2;
  delay->SetUpRBuffer(40);
  delay->SetUpRBuffer(40);
  delay->ReleaseBuffers();
  EXPECT_EQ(delay->mBufA, nullptr);
  EXPECT_EQ(delay->mBufB, nullptr);
  delete delay;

  auto* never = new RBuffer2; // destroyed before any set-up
  delete never;

  auto* single = new RBuffer;
  single->SetUpRBuffer(3);
  single->ReleaseBuffers();
  EXPECT_EQ(single->mBuf, nullptr);
  delete single;
}
