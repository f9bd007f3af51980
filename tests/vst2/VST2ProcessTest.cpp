// Audio through the record: both precisions, the side-chain, speaker
// arrangements, and the resets that the host's set-up calls bring.

#include "VST2Fixture.h"

#include <functional>
#include <string>

namespace vst2test {
namespace {

// The delay, in frames at 44100 Hz, between input and output when Process is "Out".
constexpr int kLatency44k = 140;

/** Feeds the inputs block by block; returns the concatenated outputs. */
template <typename T>
std::vector<std::vector<T>> RunBlocks(Instance& plug, const std::vector<std::vector<T>>& in, size_t blockSize)
{
  // Every input channel is taken to be as long as channel 0. Only the two main outputs are kept.
  const size_t frames = in[0].size();
  std::vector<std::vector<T>> result(2, std::vector<T>(frames));
  for (size_t start = 0; start < frames; start += blockSize)
  {
    // The last block is shorter: 2000 frames in blocks of 512 run as 512, 512, 512 and 464.
    const size_t n = std::min(blockSize, frames - start);
    // Every input channel is sliced, the side-chain pair included, so the plug-in always sees four
    // inputs.
    std::vector<std::vector<T>> block(in.size());
    for (size_t c = 0; c < in.size(); ++c)
      block[c].assign(in[c].begin() + static_cast<long>(start), in[c].begin() + static_cast<long>(start + n));
    std::vector<std::vector<T>> out;
    plug.Process(block, out);
    for (size_t c = 0; c < 2; ++c)
      std::copy(out[c].begin(), out[c].end(), result[c].begin() + static_cast<long>(start));
  }
  return result;
}

// Sum of squares from index from on. Callers start it past the latency or the envelope's settling
// time.
double Energy(const std::vector<double>& x, size_t from)
{
  double sum = 0.0;
  for (size_t i = from; i < x.size(); ++i)
    sum += x[i] * x[i];
  return sum;
}

/** A strong compressor keyed from the side-chain input. */
void SetUpSideChainCompressor(Instance& plug)
{
  plug.SetParameter(kRatio, 0.0f);  // 0.1
  plug.SetParameter(kThresh, 0.0f); // -40 dB
  plug.SetParameter(kSideCh, 1.0f); // "ExtSC"
}

TEST_F(VST2Test, ProcessOutPassesEachChannelDelayedByTheLatencyInBothPrecisions)
{
  auto plug = CreateStarted();
  plug->SetParameter(kProcess, 0.0f);
  const size_t frames = 2000;

  // Double then float on one instance. The float input starts at offset 2000 so the sine goes on
  // without a jump. The first 140 float outputs are the tail of the double run, which is why both
  // comparisons start at kLatency44k.
  const auto inD = MakeInputs<double>(frames, 0.5, 0.9);
  const auto outD = RunBlocks(*plug, inD, 512);
  const auto inF = MakeInputs<float>(frames, 0.5, 0.9, frames);
  const auto outF = RunBlocks(*plug, inF, 512);
  for (size_t c = 0; c < 2; ++c)
    for (size_t i = kLatency44k; i < frames; ++i)
    {
      ASSERT_EQ(outD[c][i], inD[c][i - kLatency44k]) << "channel " << c << " sample " << i;
      ASSERT_EQ(outF[c][i], inF[c][i - kLatency44k]) << "channel " << c << " sample " << i;
    }
}

// Two instances fed the same samples, rounded to float by MakeInputs. The float output must then
// equal the double output rounded to float, bit for bit.
TEST_F(VST2Test, FloatAndDoubleProcessingGiveTheSameSamples)
{
  for (bool sideChain : {false, true})
  {
    auto plugF = CreateStarted();
    auto plugD = CreateStarted();
    for (Instance* plug : {plugF.get(), plugD.get()})
    {
      plug->Dispatch(effSetProgram, 0, 1); // "Vocal" compresses, gates and clips
      if (sideChain)
        SetUpSideChainCompressor(*plug);
    }
    const size_t frames = 3000;
    const auto outF = RunBlocks(*plugF, MakeInputs<float>(frames, 0.7, 0.9), 256);
    const auto outD = RunBlocks(*plugD, MakeInputs<double>(frames, 0.7, 0.9), 256);
    for (size_t c = 0; c < 2; ++c)
      for (size_t i = 0; i < frames; ++i)
        ASSERT_EQ(outF[c][i], static_cast<float>(outD[c][i]))
          << (sideChain ? "side-chain" : "internal") << " channel " << c << " sample " << i;
    // Guards against both outputs matching only because they are silent.
    EXPECT_GT(Energy(outD[0], kLatency44k), 1.0);
  }
}

/** Output of a side-chain-keyed compressor on a quiet main input, with the
 *  side-chain loud, for a given host set-up before processing. */
std::vector<std::vector<double>> KeyedRun(Instance& plug, double scAmp, const std::function<void(Instance&)>& setUp)
{
  // The host set-up runs after the compressor settings, so it can undo one of them, as the unkeyed
  // run does with kSideCh.
  SetUpSideChainCompressor(plug);
  if (setUp)
    setUp(plug);
  return RunBlocks(plug, MakeInputs<double>(4000, 0.05, scAmp), 512);
}

TEST_F(VST2Test, ALoudSideChainPullsTheOutputDown)
{
  auto quietKey = CreateStarted();
  auto loudKey = CreateStarted();
  const auto quiet = KeyedRun(*quietKey, 0.0, nullptr);
  const auto loud = KeyedRun(*loudKey, 0.9, nullptr);
  // The first 1000 frames are skipped so the compressor has settled. The loud key must cut the
  // energy to under a tenth.
  EXPECT_LT(Energy(loud[0], 1000), 0.1 * Energy(quiet[0], 1000));
}

TEST_F(VST2Test, SpeakerArrangementsDecideWhetherTheSideChainIsHeard)
{
  auto reference = CreateStarted();
  const auto keyed = KeyedRun(*reference, 0.9, nullptr);
  auto internal = CreateStarted();
  const auto unkeyed = KeyedRun(*internal, 0.9, [](Instance& p) { p.SetParameter(kSideCh, 0.0f); });

  struct Case
  {
    const char* what;
    VstInt32 inputs;
    VstInt32 outputs;
    VstIntPtr answer;
    bool sideChainHeard;
  };
  // A refused arrangement changes nothing, so the side-chain stays heard, except for two in and
  // three out, where the inputs were applied before the refusal.
  const Case cases[] = {
    {"stereo in, stereo out", 2, 2, 1, false},
    {"four in, stereo out", 4, 2, 1, true},
    {"six in: refused, nothing changes", 6, 2, 0, true},
    {"two in, three out: refused after the inputs are applied", 2, 3, 0, false},
    {"sixty-four in: refused", 64, 2, 0, true},
  };
  for (const Case& c : cases)
  {
    auto plug = CreateStarted();
    const auto out = KeyedRun(*plug, 0.9, [&](Instance& p) {
      Arrangement in(kSpeakerArrUserDefined, c.inputs);
      Arrangement outArr(kSpeakerArrStereo, c.outputs);
      EXPECT_EQ(p.Dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr>(in.Get()), outArr.Get()),
                c.answer)
        << c.what;
    });
    EXPECT_EQ(out, c.sideChainHeard ? keyed : unkeyed) << c.what;
  }
  // Without this difference the cases above could not tell the two outcomes apart.
  EXPECT_NE(keyed, unkeyed);
}

TEST_F(VST2Test, AfterAStereoArrangementTheHostMayPassTwoInputPointers)
{
  auto plug = CreateStarted();
  plug->SetParameter(kProcess, 0.0f);
  Arrangement stereo(kSpeakerArrStereo, 2);
  ASSERT_EQ(plug->Dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr>(stereo.Get()), stereo.Get()), 1);
  auto input = MakeInputs<float>(400, 0.5, 0.0);
  std::vector<float> outL(400), outR(400);
  // Only two input pointers after a stereo arrangement: reading a third would overrun ins.
  float* ins[2] = {input[0].data(), input[1].data()};
  float* outs[2] = {outL.data(), outR.data()};
  plug->Effect()->processReplacing(plug->Effect(), ins, outs, 400);
  plug->Effect()->process(plug->Effect(), ins, outs, 400);
  // processReplacing wrote the delayed input and process then added it once more, so frame 399
  // holds twice input frame 259.
  EXPECT_EQ(outR[399], 2.0f * input[1][399 - kLatency44k]);
}

TEST_F(VST2Test, AMonoOutputArrangementRunsTheMonoChain)
{
  auto plug = CreateStarted();
  plug->SetParameter(kProcess, 0.0f);
  Arrangement in(kSpeakerArrMono, 1);
  Arrangement out(kSpeakerArrMono, 1);
  ASSERT_EQ(plug->Dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr>(in.Get()), out.Get()), 1);
  const auto input = MakeInputs<double>(1000, 0.5, 0.0);
  const auto output = RunBlocks(*plug, input, 512);
  for (size_t i = kLatency44k; i < 1000; ++i)
    ASSERT_EQ(output[0][i], input[0][i - kLatency44k]) << i;
}

/** The first latency's worth of output after a host event: silent only when the
 *  event reset the plug-in (zeroed look-ahead line, latency delays and filters). */
TEST_F(VST2Test, SampleRateBlockSizeAndSwitchOffResetThePlugin)
{
  struct Case
  {
    const char* event;
    std::function<void(Instance&)> apply;
    bool reset;
  };
  const Case cases[] = {
    {"nothing", [](Instance&) {}, false},
    {"sample rate set again", [](Instance& p) { p.SetSampleRate(44100.f); }, true},
    {"block size set", [](Instance& p) { p.SetBlockSize(256); }, true},
    {"switched off and on", [](Instance& p) { p.Suspend(); p.Resume(); }, true},
    {"switched off, then processed", [](Instance& p) { p.Suspend(); }, true},
    {"switched on again without a switch-off", [](Instance& p) { p.Resume(); }, false},
  };
  for (const Case& c : cases)
  {
    auto plug = CreateStarted();
    // 2048 frames fill the delay lines with signal. Without a reset, the first 140 frames
    // afterwards cannot be silent.
    RunBlocks(*plug, MakeInputs<double>(2048, 0.5, 0.0), 256);
    c.apply(*plug);
    // Offset 2048 carries on the sine where the first run stopped.
    const auto after = RunBlocks(*plug, MakeInputs<double>(512, 0.5, 0.0, 2048), 256);
    bool silent = true;
    for (size_t i = 0; i < kLatency44k; ++i)
      silent = silent && after[0][i] == 0.0 && after[1][i] == 0.0;
    EXPECT_EQ(silent, c.reset) << c.event;
    // Past the latency the signal must come through in every case, reset or not.
    EXPECT_GT(Energy(after[0], kLatency44k), 1.0) << c.event;
  }
}

TEST_F(VST2Test, OutputDoesNotDependOnHowTheHostSplitsBlocks)
{
  // Blocks longer than the announced block size, in place and out of place.
  auto whole = CreateStarted(4096);
  auto pieces = CreateStarted(64);
  const auto input = MakeInputs<float>(3000, 0.7, 0.0);
  const auto expected = RunBlocks(*whole, input, 3000);
  EXPECT_EQ(RunBlocks(*pieces, input, 1000), expected) << "host blocks of 1000 after a block size of 64";

  auto inPlace = CreateStarted(512);
  std::vector<std::vector<float>> buffers = input;
  float* ins[4] = {buffers[0].data(), buffers[1].data(), buffers[2].data(), buffers[3].data()};
  // The outputs alias inputs 0 and 1, so every block is processed in place.
  float* outs[2] = {buffers[0].data(), buffers[1].data()};
  for (VstInt32 start = 0; start < 3000; start += 500)
  {
    float* inBlock[4];
    float* outBlock[2];
    for (int c = 0; c < 4; ++c)
      inBlock[c] = ins[c] + start;
    for (int c = 0; c < 2; ++c)
      outBlock[c] = outs[c] + start;
    inPlace->Effect()->processReplacing(inPlace->Effect(), inBlock, outBlock, 500);
  }
  EXPECT_EQ(buffers[0], expected[0]);
  EXPECT_EQ(buffers[1], expected[1]);
}

TEST_F(VST2Test, TheAccumulatingProcessAddsToTheOutputs)
{
  auto replacing = CreateStarted();
  auto accumulating = CreateStarted();
  const auto input = MakeInputs<float>(1500, 0.5, 0.0);
  const auto expected = RunBlocks(*replacing, input, 500);

  std::vector<std::vector<float>> in = input;
  // Outputs start at 0.25, so each sample must be 0.25 plus the replacing result; a replacing
  // write would lose the 0.25.
  std::vector<std::vector<float>> out(2, std::vector<float>(1500, 0.25f));
  for (VstInt32 start = 0; start < 1500; start += 500)
  {
    float* inBlock[4] = {in[0].data() + start, in[1].data() + start, in[2].data() + start, in[3].data() + start};
    float* outBlock[2] = {out[0].data() + start, out[1].data() + start};
    accumulating->Effect()->process(accumulating->Effect(), inBlock, outBlock, 500);
  }
  for (size_t c = 0; c < 2; ++c)
    for (size_t i = 0; i < 1500; ++i)
      ASSERT_EQ(out[c][i], 0.25f + expected[c][i]) << c << " " << i;
}

} // namespace
} // namespace vst2test
