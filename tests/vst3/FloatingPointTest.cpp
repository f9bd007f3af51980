// Hosts and debugging set-ups that run the audio thread with invalid
// operation, division by zero and overflow unmasked: no process call raises
// one, in any channel layout, with 32 and 64-bit buffers, for every factory
// preset with the clipper and the look-ahead either way, over silence,
// denormals, full-scale DC, a full-scale Nyquist tone and samples that are
// not finite floats.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "FloatingPointTraps.h"
#include "HostFloatingPointModes.h"
#include "ParamIds.h"
#include "TestHost.h"

namespace vst3test {
namespace {

using testsupport::FpSignal;

constexpr int kFrames = 192; // two blocks of these: past the latency of 140

struct BusLayout
{
  const char* name;
  SpeakerArrangement main;
  SpeakerArrangement side; // kEmpty: no side-chain
  SpeakerArrangement out;
};

int Channels(SpeakerArrangement a) { return a == SpeakerArr::kStereo ? 2 : (a == SpeakerArr::kMono ? 1 : 0); }

// The first fault over every preset, setting and signal in one layout, with
// where it happened; "" when there was none.
template <class T>
std::string FirstFault(const BusLayout& layout, int32 sampleSize)
{
  Instance plug;
  SpeakerArrangement ins[2] = {layout.main, layout.side};
  SpeakerArrangement outs[1] = {layout.out};
  if (plug.processor->setBusArrangements(ins, 2, outs, 1) != kResultTrue)
    return "layout refused";
  if (layout.side != SpeakerArr::kEmpty && plug.component->activateBus(kAudio, kInput, 1, 1) != kResultOk)
    return "side-chain bus not activated";
  plug.Start(44100, kFrames, sampleSize);
  Block<T> block(kFrames, Channels(layout.main), Channels(layout.side), Channels(layout.out));

  for (int preset = 0; preset < 10; ++preset)
  {
    plug.controller->setParamNormalized(kPresetParamId, preset / 9.0);
    for (int clip = 0; clip < 2; ++clip)
      for (int lookAhead = 0; lookAhead < 2; ++lookAhead)
        for (FpSignal signal : testsupport::kFpSignals)
        {
          // Every parameter through the audio thread's path, the preset's
          // values apart from the two switches.
          ParameterChanges changes;
          for (ParamID id = 0; id < kNumParams; ++id)
            changes.Add(id, id == kOutClip ? clip : id == kLkAhead ? lookAhead : plug.controller->getParamNormalized(id));
          int channel = 0;
          for (auto* bus : {&block.mainIn, &block.sideIn})
            for (std::vector<T>& samples : *bus)
            {
              for (int i = 0; i < kFrames; ++i)
                samples[static_cast<size_t>(i)] = testsupport::FpSignalSample<T>(signal, channel, i);
              ++channel;
            }
          const std::string fault = testsupport::RunTrappingFloatingPointExceptions([&] {
            block.Run(plug.processor, &changes);
            block.Run(plug.processor);
          });
          if (!fault.empty())
          {
            std::ostringstream where;
            where << "preset " << preset << ", clipper " << clip << ", look-ahead " << lookAhead << ", "
                  << testsupport::Name(signal) << ": " << fault;
            return where.str();
          }
        }
  }
  return "";
}

TEST(VST3FloatingPoint, ProcessRaisesNoInvalidOperationDivisionByZeroOrOverflow)
{
  const SpeakerArrangement M = SpeakerArr::kMono, S = SpeakerArr::kStereo, E = SpeakerArr::kEmpty;
  const BusLayout layouts[] = {
    {"1-1", M, E, M}, {"1.1-1", M, M, M}, {"2-2", S, E, S}, {"2.1-2", S, M, S}, {"2.2-2", S, S, S}};
  for (const BusLayout& layout : layouts)
  {
    EXPECT_EQ(FirstFault<float>(layout, kSample32), "") << layout.name << ", 32-bit";
    EXPECT_EQ(FirstFault<double>(layout, kSample64), "") << layout.name << ", 64-bit";
  }
}

// Blocks with frames and an empty one under each of a host's modes, in the
// stereo layout with the side-chain: the modes come back as they were, and
// the output is the same bits whatever they were (rounding to nearest). The
// input carries subnormal samples among plain ones.
template <class T>
void CheckHostModesKept(int32 sampleSize)
{
  testsupport::SameOutputUnderEveryMode<T> sameOutput;
  for (const testsupport::HostModes& modes : testsupport::HostModeCases())
  {
    SCOPED_TRACE(std::string(sampleSize == kSample32 ? "32-bit, " : "64-bit, ") + modes.name);
    Instance plug;
    ASSERT_EQ(plug.component->activateBus(kAudio, kInput, 1, 1), kResultOk);
    plug.Start(44100, kFrames, sampleSize);
    Block<T> block(kFrames, 2, 2, 2);
    int channel = 0;
    for (auto* bus : {&block.mainIn, &block.sideIn})
      for (std::vector<T>& samples : *bus)
      {
        for (int i = 0; i < kFrames; ++i)
          samples[size_t(i)] = i % 5 == channel
                                 ? testsupport::FpSignalSample<T>(FpSignal::kDenormals, channel, i)
                                 : static_cast<T>(static_cast<float>(0.5 * std::sin(0.05 * (i + 1) * (channel + 1))));
        ++channel;
      }
    std::vector<std::vector<T>> all;
    for (int run = 0; run < 2; ++run)
    {
      block.data.numSamples = kFrames;
      EXPECT_EQ(testsupport::ModesAfter(modes.csr, [&] { EXPECT_EQ(block.Run(plug.processor), kResultOk); }),
                modes.csr);
      all.insert(all.end(), block.out.begin(), block.out.end());
      block.data.numSamples = 0;
      EXPECT_EQ(testsupport::ModesAfter(modes.csr, [&] { EXPECT_EQ(block.Run(plug.processor), kResultOk); }),
                modes.csr);
    }
    sameOutput.Check(modes, all);
  }
}

// Hosts run their audio threads with flush-to-zero and denormals-are-zero
// on or off: a process call leaves both, and every other mode, as the host
// had them.
TEST(VST3FloatingPoint, ProcessLeavesTheHostThreadsModesAsTheyWere)
{
  CheckHostModesKept<float>(kSample32);
  CheckHostModesKept<double>(kSample64);
}

} // namespace
} // namespace vst3test
