/*
 * Defines a small test plug-in on the AAX base. It has a fixed configuration, three parameters
 * that are set up, and hooks that record each block, reset and activation for the wrapper tests to
 * inspect. ProcessBlock adds the side-chain pair into the main pair, so a test can see which
 * channels the wrapper routed where.
 */
#include "TestPlug.h"

namespace aax_test
{
namespace
{
iplug::Config TestConfig()
{
  iplug::Config config;
  config.nParams = TestPlug::kNumParams;
  config.nPresets = 1;
  config.channelIOStr = "1-1 1.1-1 2-2 2.1-2 2.2-2";
  config.pluginName = "AAXTest";
  config.productName = "AAXTest";
  config.mfrName = "Tests";
  config.vendorVersion = 0x00010000;
  config.uniqueID = static_cast<int>(AAX_FourCC("zore"));
  config.mfrID = static_cast<int>(AAX_FourCC("Vsnd"));
  config.plugHasUI = true;
  config.plugWidth = 498;
  config.plugHeight = 214;
  return config;
}
} // namespace

TestPlug::TestPlug(const iplug::InstanceInfo& info) : iplug::IPlugAAX(info, TestConfig())
{
  GetParam(0)->InitDouble("Gain", 0.0, -24.0, 24.0, 0.1, "dB");
  GetParam(1)->InitEnum("Mode", 1, 3, "", 0, "", "A", "B", "C");
  GetParam(2)->InitDouble("Mix", 100.0, 0.0, 100.0, 1.0, "%");
  // Appending only while size is below the reserved capacity keeps ProcessBlock from allocating,
  // which lets the allocation counter stay at zero. Blocks after the 64th are not kept.
  mBlocks.reserve(64);
}

void TestPlug::ProcessBlock(double** inputs, double** outputs, int nFrames)
{
  Block block{};
  for (int c = 0; c < 4; ++c)
  {
    block.mConnected[c] = IsChannelConnected(iplug::kInput, c);
    // With zero frames, no sample is read and 0.0 is stored.
    block.mFirst[c] = nFrames > 0 ? inputs[c][0] : 0.0;
  }
  block.mFrames = nFrames;
  block.mBlockSize = GetBlockSize();
  if (mBlocks.size() < mBlocks.capacity())
    mBlocks.push_back(block);
  for (int s = 0; s < nFrames; ++s)
  {
    outputs[0][s] = inputs[0][s] + inputs[2][s];
    outputs[1][s] = inputs[1][s] + inputs[3][s];
  }
}

void TestPlug::OnReset()
{
  mResetRates.push_back(GetSampleRate());
  mResetBlockSizes.push_back(GetBlockSize());
  const int latency = GetSampleRate() < 88200.0 ? 100 : 200;
  // Only a change reaches SetLatency, so repeated resets at one rate do not report the latency
  // again.
  if (latency != GetLatency())
    SetLatency(latency);
}

void TestPlug::OnActivate(bool active)
{
  (void)active;
  ++mActivations;
}
} // namespace aax_test

iplug::Plugin* iplug::MakePlug(const iplug::InstanceInfo& info)
{
  return new aax_test::TestPlug(info);
}
