/*
 * Tests the audio side of TestPlug: sample rate and latency, per-channel connections, and
 * ProcessBuffers. ProcessBuffers takes host buffers attached with AttachBuffers, splits long host
 * blocks into pieces of the block size, and converts float buffers to doubles and back.
 * RecordingPlug logs each block's length, the input pointers of its first block and the sum of all
 * input samples. Its output formula makes every output sample traceable to its input and channel.
 */
#include "AllocationCounter.h"
#include "TestPlug.h"

#include <gtest/gtest.h>

#include <vector>

using namespace iplug;

namespace
{
// Records what ProcessBlock saw and writes out[c][s] = in[c][s] + 1000 * c
// + 1 (zero for inputs beyond the outputs).
class RecordingPlug : public TestPlug
{
public:
  // Output channel c reads inputs[c], so this relies on there being at least as many inputs (4) as
  // outputs (2).
  void ProcessBlock(double** inputs, double** outputs, int nFrames) override
  {
    mBlocks.push_back(nFrames);
    // Only the first block's pointers are kept, so later blocks cannot overwrite what the test
    // checks.
    if (mFirstIn.empty())
      for (int c = 0; c < MaxNChannels(kInput); ++c)
        mFirstIn.push_back(inputs[c]);
    for (int c = 0; c < MaxNChannels(kInput); ++c)
      for (int s = 0; s < nFrames; ++s)
        mInputSum += inputs[c][s];
    for (int c = 0; c < MaxNChannels(kOutput); ++c)
      for (int s = 0; s < nFrames; ++s)
        outputs[c][s] = inputs[c][s] + 1000.0 * c + 1.0;
  }
  std::vector<int> mBlocks;
  std::vector<double*> mFirstIn;
  double mInputSum = 0.0;
};
} // namespace

TEST(Processor, StartsAt48kWithTheConfiguredLatencyAndTheLayoutsMaxima)
{
  TestPlug plug;
  EXPECT_EQ(plug.GetSampleRate(), 48000.0);
  EXPECT_EQ(plug.GetLatency(), 5);
  plug.SetLatency(140);
  EXPECT_EQ(plug.GetLatency(), 140);
  EXPECT_EQ(plug.MaxNChannels(kInput), 4);
  EXPECT_EQ(plug.MaxNChannels(kOutput), 2);
  EXPECT_EQ(plug.MaxNBuses(kInput), 2);
  EXPECT_EQ(plug.NIOConfigs(), 5);
  EXPECT_EQ(plug.GetIOConfig(5), nullptr);
  EXPECT_FALSE(plug.GetBypassed());
  // Zero and negative sample rates are ignored, and 48000 stays.
  plug.SetSampleRate(0.0);
  plug.SetSampleRate(-44100.0);
  EXPECT_EQ(plug.GetSampleRate(), 48000.0);
  plug.SetSampleRate(96000.0);
  EXPECT_EQ(plug.GetSampleRate(), 96000.0);
}

TEST(Processor, ConnectionsAreSetPerChannelAndIndicesOutsideTheListAreNeverConnected)
{
  TestPlug plug;
  EXPECT_EQ(plug.NChannelsConnected(kInput), 0);
  // A count past the last channel stops at channel 3, so all 4 inputs are connected.
  plug.SetChannelConnections(kInput, 0, 100, true);
  EXPECT_EQ(plug.NChannelsConnected(kInput), 4);
  // Disconnects channels 2 and 3.
  plug.SetChannelConnections(kInput, 2, 2, false);
  plug.SetChannelConnections(kInput, -5, 3, false); // touches nothing inside
  plug.SetChannelConnections(kOutput, 1, 1, true);
  const bool expectedIn[] = {true, true, false, false};
  for (int c = 0; c < 4; ++c)
    EXPECT_EQ(plug.IsChannelConnected(kInput, c), expectedIn[c]) << c;
  EXPECT_FALSE(plug.IsChannelConnected(kOutput, 0));
  EXPECT_TRUE(plug.IsChannelConnected(kOutput, 1));
  for (int bad : {-1, 4, 1 << 30})
    EXPECT_FALSE(plug.IsChannelConnected(kInput, bad));
  EXPECT_FALSE(plug.IsChannelConnected(kOutput, 2));
}

TEST(Processor, ConnectedChannelsSeeHostBuffersUnconnectedOnesZeroedScratch)
{
  RecordingPlug plug;
  // The block size of 64 exceeds the 48 host frames, so there is a single call.
  plug.SetBlockSize(64);
  plug.SetChannelConnections(kInput, 0, 2, true);
  plug.SetChannelConnections(kOutput, 0, 2, true);
  std::vector<double> in[4], out[2];
  double* inPtrs[4];
  double* outPtrs[2];
  for (int c = 0; c < 4; ++c)
  {
    in[c].assign(48, 0.5);
    inPtrs[c] = in[c].data();
  }
  for (int c = 0; c < 2; ++c)
  {
    out[c].assign(48, -1.0);
    outPtrs[c] = out[c].data();
  }
  // The arguments are the direction, the first channel, the channel count, the buffers and the
  // frame count.
  plug.AttachBuffers(kInput, 0, 4, inPtrs, 48);
  plug.AttachBuffers(kOutput, 0, 2, outPtrs, 48);
  plug.ProcessBuffers(0.0, 48);

  ASSERT_EQ(plug.mFirstIn.size(), 4u);
  EXPECT_EQ(plug.mFirstIn[0], in[0].data());
  EXPECT_EQ(plug.mFirstIn[1], in[1].data());
  EXPECT_NE(plug.mFirstIn[2], in[2].data()); // unconnected: scratch of zeros
  // Only channels 0 and 1 add input: 2 * 48 * 0.5 = 48. The zeroed scratch adds nothing.
  EXPECT_DOUBLE_EQ(plug.mInputSum, 2 * 48 * 0.5);
  // out[0] = 0.5 + 0 + 1 = 1.5 and out[1] = 0.5 + 1000 + 1 = 1001.5.
  EXPECT_EQ(out[0][47], 1.5);
  EXPECT_EQ(out[1][0], 1001.5);

  // Buffers are detached after each call: a call without attaching writes
  // nothing into the old host buffers.
  out[0].assign(48, -1.0);
  plug.ProcessBuffers(0.0, 48);
  EXPECT_EQ(out[0][0], -1.0);
}

TEST(Processor, HostBlocksLongerThanTheBlockSizeAreProcessedInPieces)
{
  RecordingPlug plug;
  plug.SetBlockSize(16);
  plug.SetChannelConnections(kInput, 0, 4, true);
  plug.SetChannelConnections(kOutput, 0, 2, true);
  std::vector<double> in(40), out(40);
  for (int s = 0; s < 40; ++s)
    in[static_cast<size_t>(s)] = s;
  // Input channels 2 and 3 and output channel 1 are given null buffers, yet are marked connected.
  double* ip[4] = {in.data(), in.data(), nullptr, nullptr};
  double* op[2] = {out.data(), nullptr};
  plug.AttachBuffers(kInput, 0, 4, ip, 40);
  plug.AttachBuffers(kOutput, 0, 2, op, 40);
  plug.ProcessBuffers(0.0, 40);
  // 40 frames at a block size of 16 give pieces of 16, 16 and 8. The expected outputs show each
  // piece continues where the last one stopped.
  EXPECT_EQ(plug.mBlocks, (std::vector<int>{16, 16, 8}));
  for (int s = 0; s < 40; ++s)
    EXPECT_EQ(out[static_cast<size_t>(s)], s + 1.0);
}

TEST(Processor, FloatHostBuffersAreConvertedToDoublesAndBackInPlace)
{
  RecordingPlug plug;
  plug.SetBlockSize(32);
  plug.SetChannelConnections(kInput, 0, 2, true);
  plug.SetChannelConnections(kOutput, 0, 2, true);
  std::vector<float> l(20, 0.25f), r(20, -0.5f);
  float* io[2] = {l.data(), r.data()};
  plug.AttachBuffers(kInput, 0, 2, io, 20);
  // Input and output share the same arrays. l gives 0.25 + 1 = 1.25 and r gives -0.5 + 1000 + 1 =
  // 1000.5.
  plug.AttachBuffers(kOutput, 0, 2, io, 20); // in place
  plug.ProcessBuffers(0.0f, 20);
  EXPECT_EQ(l[19], 1.25f);
  EXPECT_EQ(r[0], 1000.5f);
}

TEST(Processor, DefaultProcessBlockAndPassThroughCopyInputsToOutputs)
{
  // One input and two outputs with the default ProcessBlock. Output 0 copies input 0, and output
  // 1, which has no matching input, comes out as 0.
  TestPlug plug(TestPlug::MakeConfig("1-2"));
  plug.SetChannelConnections(kInput, 0, 1, true);
  plug.SetChannelConnections(kOutput, 0, 2, true);
  std::vector<double> in(8, 0.75), out0(8, 9.0), out1(8, 9.0);
  double* ip[1] = {in.data()};
  double* op[2] = {out0.data(), out1.data()};
  plug.AttachBuffers(kInput, 0, 1, ip, 8);
  plug.AttachBuffers(kOutput, 0, 2, op, 8);
  plug.ProcessBuffers(0.0, 8);
  EXPECT_EQ(out0[7], 0.75);
  EXPECT_EQ(out1[7], 0.0);

  std::vector<float> fin(8, 0.5f), fout0(8, 9.0f), fout1(8, 9.0f);
  float* fip[1] = {fin.data()};
  float* fop[2] = {fout0.data(), fout1.data()};
  plug.AttachBuffers(kInput, 0, 1, fip, 8);
  plug.AttachBuffers(kOutput, 0, 2, fop, 8);
  // Pass-through with float buffers gives the same copy-or-zero result.
  plug.PassThroughBuffers(0.0f, 8);
  EXPECT_EQ(fout0[3], 0.5f);
  EXPECT_EQ(fout1[3], 0.0f);
}

TEST(Processor, ProcessingAllocatesNothing)
{
  RecordingPlug plug;
  // Reserving beforehand keeps the recording vectors from growing inside the counted section. Two
  // calls of 200 frames at 64 make 8 blocks, and 4 input pointers are stored.
  plug.mBlocks.reserve(64);
  plug.mFirstIn.reserve(4);
  plug.SetBlockSize(64);
  plug.SetChannelConnections(kInput, 0, 1, true);
  plug.SetChannelConnections(kOutput, 0, 2, true);
  std::vector<double> d(200, 0.1), o(200);
  std::vector<float> f(200, 0.1f);
  double* ip[1] = {d.data()};
  double* op[2] = {o.data(), nullptr};
  // One float array serves as the input and both outputs, so the in-place path is counted too.
  float* fp[2] = {f.data(), f.data()};
  testsupport::AllocationCounter counter;
  plug.AttachBuffers(kInput, 0, 1, ip, 200);
  plug.AttachBuffers(kOutput, 0, 2, op, 200);
  plug.ProcessBuffers(0.0, 200);
  plug.AttachBuffers(kInput, 0, 1, fp, 200);
  plug.AttachBuffers(kOutput, 0, 2, fp, 200);
  plug.ProcessBuffers(0.0f, 200);
  plug.PassThroughBuffers(0.0f, 200);
  EXPECT_EQ(counter.Allocations(), 0);
}
