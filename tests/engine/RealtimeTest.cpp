// Real-time rules that are cheap to check: the block path allocates nothing,
// and resets do not accumulate memory.

#include "CountingAllocator.h"
#include "EngineRig.h"

#include <gtest/gtest.h>

namespace enginetest
{
namespace
{
TEST(Realtime, ProcessBlockAllocatesNothing)
{
  for (const Layout& layout : {Layout{true, false, false}, Layout{false, true, false}, Layout{true, true, true}})
    for (bool clip : {false, true})
    {
      Settings s;
      s.outClip = clip;
      s.lookAhead = true;
      s.eGate = 0;
      s.ratio = 0.3;
      auto plug = MakeReady(s, 48000.0, layout);
      Buffers b(1024);
      for (int c = 0; c < 4; ++c)
        Fill(b.in[size_t(c)], Wave::kNoise, 0.9, unsigned(c));
      double* in[4] = {b.in[0].data(), b.in[1].data(), b.in[2].data(), b.in[3].data()};
      double* out[2] = {b.out[0].data(), b.out[1].data()};

      ArmAllocationCounter();
      plug->ProcessBlock(in, out, 1024);
      plug->ProcessBlock(in, out, 0);
      plug->OnParamChange(kRatio); // automation arrives on the audio thread too
      plug->OnActivate(true);
      EXPECT_EQ(DisarmAllocationCounter(), 0) << "stereo " << layout.stereoOut << " clip " << clip;
    }
}

TEST(Realtime, AThousandResetsLeaveTheMemoryInUseUnchanged)
{
  ProbeOstrival plug;
  plug.SetSampleRate(44100.0);
  plug.OnReset();
  const long long before = LiveBlocks();
  for (int i = 0; i < 1000; ++i)
  {
    plug.SetSampleRate(i % 2 ? 192000.0 : 44100.0);
    plug.OnReset();
  }
  EXPECT_EQ(LiveBlocks(), before);
}
} // namespace
} // namespace enginetest
