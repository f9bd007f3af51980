// Processing through the host interface: parameter changes before the block, bypass,
// 32 and 64-bit buffers, the side-chain bus, block splitting and allocation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <random>

#include "ParamIds.h"
#include "ProcessAllocations.h"
#include "TestHost.h"

namespace vst3test {
namespace {

constexpr int kLatency44k = 140;

template <class T>
void FillNoise(std::vector<T>& channel, unsigned seed, double amplitude)
{
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
  for (T& s : channel)
    s = static_cast<T>(static_cast<float>(amplitude) * dist(rng));
}

template <class T>
double Rms(const std::vector<T>& channel, size_t from)
{
  double sum = 0.0;
  for (size_t i = from; i < channel.size(); ++i)
    sum += static_cast<double>(channel[i]) * static_cast<double>(channel[i]);
  return std::sqrt(sum / static_cast<double>(channel.size() - from));
}

TEST(VST3Process, AppliesTheLastValueOfEachQueueBeforeTheBlock)
{
  Instance plug;
  plug.Start(44100, 512, kSample64);
  Block<double> block(512, 2, 0, 2);
  FillNoise(block.mainIn[0], 1, 0.5);
  FillNoise(block.mainIn[1], 2, 0.5);

  // Process goes "Out" at the last point: the whole block is the input delayed by the
  // latency, as the chain's float samples.
  ParameterChanges changes;
  changes.Add(kProcess, 1.0, 0);
  changes.Add(kProcess, 0.0, 300);
  ASSERT_EQ(block.Run(plug.processor, &changes), kResultOk);
  for (int c = 0; c < 2; ++c)
  {
    for (int n = 0; n < 512; ++n)
    {
      const double expected = n < kLatency44k ? 0.0 : static_cast<double>(static_cast<float>(block.mainIn[c][n - kLatency44k]));
      ASSERT_EQ(block.out[c][n], expected) << c << ":" << n;
    }
  }
  EXPECT_EQ(plug.Slot(kProcess), 0.0);
}

TEST(VST3Process, IgnoresChangesItDoesNotOwnAndValuesThatAreNotNumbers)
{
  Instance plug;
  plug.Start(44100, 64, kSample32);
  const std::vector<uint8_t> before = plug.State();
  ParameterChanges changes;
  changes.Add(kMix, std::nan(""));        // Mix: not a number
  changes.Add(kPresetParamId, 1.0);       // Preset: not taken from the audio thread
  changes.Add(14, 1.0);                   // no such parameter
  changes.Add(0x7FFFFFFF, 0.5);
  int32 index = 0;
  const ParamID emptyQueue = kThresh;
  changes.addParameterData(emptyQueue, index);
  Block<float> block(64, 2, 0, 2);
  ASSERT_EQ(block.Run(plug.processor, &changes), kResultOk);
  EXPECT_EQ(plug.State(), before);

  // A parameter flush: no samples and no buffers, the change still lands.
  ParameterChanges flush;
  flush.Add(kMix, 0.4);
  ProcessData data{};
  data.symbolicSampleSize = kSample32;
  data.inputParameterChanges = &flush;
  ASSERT_EQ(plug.processor->process(data), kResultOk);
  EXPECT_EQ(plug.Slot(kMix), 40.0);
  // Out-of-range values are clamped to the parameter's range.
  ParameterChanges wild;
  wild.Add(kThresh, -3.0);
  wild.Add(kGain, 7.0);
  data.inputParameterChanges = &wild;
  ASSERT_EQ(plug.processor->process(data), kResultOk);
  EXPECT_EQ(plug.Slot(kThresh), -40.0);
  EXPECT_EQ(plug.Slot(kGain), 20.0);
}

TEST(VST3Process, BypassPassesTheAudioThroughAndIsStoredInTheState)
{
  Instance plug;
  plug.Start(44100, 256, kSample32);
  Block<float> block(256, 2, 0, 2);
  FillNoise(block.mainIn[0], 3, 0.9);
  FillNoise(block.mainIn[1], 4, 0.9);

  ParameterChanges on;
  on.Add(kBypassParamId, 1.0);
  ASSERT_EQ(block.Run(plug.processor, &on), kResultOk);
  EXPECT_EQ(block.out[0], block.mainIn[0]);
  EXPECT_EQ(block.out[1], block.mainIn[1]);
  std::vector<uint8_t> state = plug.State();
  ASSERT_EQ(state.size(), 116u);
  int32 flag = 0;
  std::memcpy(&flag, state.data() + 112, 4);
  EXPECT_EQ(flag, 1);

  // In place: the host's input buffers are its output buffers.
  Block<float> inPlace(256, 2, 0, 2);
  FillNoise(inPlace.mainIn[0], 5, 0.9);
  FillNoise(inPlace.mainIn[1], 6, 0.9);
  const std::vector<float> original = inPlace.mainIn[0];
  inPlace.outputs[0].channelBuffers32 = inPlace.mainPtrs.data();
  ASSERT_EQ(inPlace.Run(plug.processor), kResultOk);
  EXPECT_EQ(inPlace.mainIn[0], original);

  ParameterChanges off;
  off.Add(kBypassParamId, 0.5); // on only above 0.5
  ASSERT_EQ(block.Run(plug.processor, &off), kResultOk);
  EXPECT_NE(block.out[0], block.mainIn[0]); // the chain runs again (its latency delays the input)
  state = plug.State();
  std::memcpy(&flag, state.data() + 112, 4);
  EXPECT_EQ(flag, 0);
}

TEST(VST3Process, GivesTheSameSamplesFor32And64BitBuffersAndAnyBlockSplit)
{
  constexpr int kFrames = 2000;
  std::vector<float> left(kFrames), right(kFrames);
  FillNoise(left, 7, 0.8);
  FillNoise(right, 8, 0.8);
  ParameterChanges settings; // compress hard so the chain does real work
  settings.Add(kThresh, Norm(-30, -40, 0));
  settings.Add(kRatio, Norm(0.2, 0.1, 1.9));
  settings.Add(kOutClip, 1.0); // output clipper on

  auto render = [&](int32 sampleSize, const std::vector<int>& splits) {
    Instance plug;
    plug.Start(48000, 256, sampleSize);
    std::vector<float> out;
    bool first = true;
    size_t pos = 0;
    for (size_t i = 0; pos < kFrames; ++i)
    {
      const int n = std::min<int>(splits[i % splits.size()], kFrames - static_cast<int>(pos));
      auto run = [&](auto& block) {
        for (int s = 0; s < n; ++s)
        {
          block.mainIn[0][s] = left[pos + s];
          block.mainIn[1][s] = right[pos + s];
        }
        EXPECT_EQ(block.Run(plug.processor, first ? &settings : nullptr), kResultOk);
        for (int s = 0; s < n; ++s)
          out.push_back(static_cast<float>(block.out[1][s]));
      };
      if (sampleSize == kSample32)
      {
        Block<float> block(n, 2, 0, 2);
        run(block);
      }
      else
      {
        Block<double> block(n, 2, 0, 2);
        run(block);
      }
      first = false;
      pos += static_cast<size_t>(n);
    }
    return out;
  };

  const std::vector<float> reference = render(kSample64, {kFrames}); // longer than the block size
  EXPECT_EQ(render(kSample32, {kFrames}), reference);
  EXPECT_EQ(render(kSample64, {1, 63, 64, 256, 7}), reference);
  EXPECT_EQ(render(kSample32, {0, 5, 511}), reference);
}

TEST(VST3Process, ReadsTheSideChainFromTheAuxBusOnlyOnceItIsActivated)
{
  // A loud main signal and a hard compressor listening to the external side-chain: gain
  // reduction follows whichever signal reaches the detector, and without an active aux bus
  // that is the main input.
  auto outputRms = [](bool activateAux, double sideAmplitude) {
    Instance plug;
    if (activateAux)
    {
      EXPECT_EQ(plug.component->activateBus(kAudio, kInput, 1, 1), kResultOk);
    }
    plug.Start(44100, 32768, kSample32);
    Block<float> block(32768, 2, 2, 2);
    for (int n = 0; n < 32768; ++n)
      block.mainIn[0][n] = block.mainIn[1][n] = static_cast<float>(0.5 * std::sin(0.05 * n));
    FillNoise(block.sideIn[0], 9, sideAmplitude);
    FillNoise(block.sideIn[1], 10, sideAmplitude);
    ParameterChanges settings;
    settings.Add(kSideCh, 1.0); // SideCh "ExtSC"
    settings.Add(kThresh, 0.0); // Thresh -40 dB
    settings.Add(kRatio, 0.0);  // Ratio 0.1
    EXPECT_EQ(block.Run(plug.processor, &settings), kResultOk);
    return Rms(block.out[0], 28000); // after the slowest envelope lane has settled
  };
  const double uncompressed = 0.5 / std::sqrt(2.0);
  EXPECT_NEAR(outputRms(true, 0.0), uncompressed, 0.05 * uncompressed); // silent side-chain
  EXPECT_LT(outputRms(true, 0.9), 0.5 * uncompressed);                  // loud side-chain
  EXPECT_LT(outputRms(false, 0.0), 0.5 * uncompressed);                 // main input detected
}

TEST(VST3Process, AllocatesNothingWhileProcessing)
{
  if (!testsupport::AllocationHooksExist())
  {
    GTEST_SKIP() << "allocation hooks exist in the sanitizer build only";
  }
  ASSERT_TRUE(testsupport::InstallAllocationHooks());

  for (int32 sampleSize : {kSample32, kSample64})
  {
    Instance plug;
    ASSERT_EQ(plug.component->activateBus(kAudio, kInput, 1, 1), kResultOk);
    plug.Start(96000, 512, sampleSize);
    ParameterChanges changes;
    for (ParamID id = 0; id < kNumParams; ++id)
      changes.Add(id, 0.7, 3);
    changes.Add(kBypassParamId, 0.0);
    Block<float> block32(512, 2, 2, 2);
    Block<double> block64(512, 2, 2, 2);
    block32.data.numSamples = block64.data.numSamples = 500;

    tresult result = kResultFalse;
    const int allocations = testsupport::AllocationsDuring([&] {
      result = sampleSize == kSample32 ? block32.Run(plug.processor, &changes) : block64.Run(plug.processor, &changes);
    });
    EXPECT_EQ(result, kResultOk);
    EXPECT_EQ(allocations, 0) << "sample size " << sampleSize;
  }
}

} // namespace
} // namespace vst3test
