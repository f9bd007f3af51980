// The chain against the plain reference, bit for bit, over settings, signals
// and channel layouts; and the same output however the host splits blocks.

#include "EngineRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace enginetest
{
namespace
{
struct NamedSettings
{
  const char* name;
  Settings s;
};

Settings Make(bool la, bool clip, int gate, double ratio, double thresh, double gain, int speed, double mix,
              double deEss, double hpf, double clipDb)
{
  Settings s;
  s.lookAhead = la;
  s.outClip = clip;
  s.eGate = gate;
  s.ratio = ratio;
  s.threshDb = thresh;
  s.gainDb = gain;
  s.speed = speed;
  s.mix = mix;
  s.deEssDb = deEss;
  s.scHpfHz = hpf;
  s.clipDb = clipDb;
  return s;
}

// -0.1 rounded to float and widened, the same value as the default clipDb.
const double kMinus01 = static_cast<double>(-0.1f);

// Factory settings plus the corners the chain switches on: the compressor
// lane floor either side of Ratio 0.5, Process "Out", Slow pairing.
std::vector<NamedSettings> SettingsTable()
{
  // Ten entries, the nine below plus ProcessOut; Range(0, 10) and the fixed indices 1 (Vocal) and
  // 3 (GSnare) used later depend on this order and count.
  std::vector<NamedSettings> t = {
    {"Default", Settings{}},
    {"Vocal", Make(false, true, 0, double(0.333f), -32, 10, 1, 100, 8, 100, -0.5)},
    {"Leveler", Make(true, true, 1, double(0.142f), -28, 15, 2, 100, 0, 70, kMinus01)},
    {"GSnare", Make(true, true, 2, double(0.14f), -26, 10, 1, 100, 2.5, 50, -0.5)},
    {"HeavyParal", Make(false, true, 1, double(0.1f), -40, 20, 1, 40, 0, 50, -0.5)},
    {"Expander", Make(true, false, 1, 1.25, 0, 3, 1, 100, 0, 70, kMinus01)},
    {"SoftGate", Make(true, false, 0, 1.0, -29, 0, 0, 100, 0, 70, kMinus01)},
    {"RatioHalf", Make(false, false, 2, 0.5, -30, 6, 2, 100, 3, 120, kMinus01)},
    {"RatioBelowHalf", Make(false, true, 2, 0.49, -30, 6, 2, 70, 3, 120, -3)},
  };
  // ProcessOut is built apart from the list because Make takes no processOn argument.
  Settings out = Make(true, true, 0, 0.3, -30, 10, 1, 60, 5, 90, -1);
  out.processOn = false;
  t.push_back({"ProcessOut", out});
  return t;
}

struct NamedLayout
{
  const char* name;
  Layout layout;
};

// The count must stay at five to match Range(0, 5); index 0 is Mono and index 2 is Stereo, as used
// by later tests.
const NamedLayout kLayouts[] = {
  {"Mono", {false, false, false}},
  {"MonoSC", {false, true, true}}, // channel 3 connected but never read in mono
  {"Stereo", {true, false, false}},
  {"StereoMonoSC", {true, true, false}},
  {"StereoSC", {true, true, true}},
};

struct NamedWave
{
  const char* name;
  Wave wave;
  double level;
};

// Five entries to match Range(0, 5); index 2, Noise, is the input for most of the single tests.
const NamedWave kWaves[] = {
  {"Silence", Wave::kSilence, 0.0},
  {"Impulse", Wave::kImpulse, 1.0},
  {"Noise", Wave::kNoise, 0.7},
  {"Sine", Wave::kSine, 0.9},
  {"TinyDC", Wave::kTinyDC, 0.0},
};

// Main input: the wave (the right channel a different take of it); side
// chain: loud noise, so an external source is plainly not the main input.
Buffers MakeInput(const NamedWave& w, int n)
{
  Buffers b(n);
  Fill(b.in[0], w.wave, w.level, 1, 0.01);
  Fill(b.in[1], w.wave, w.level * 0.5, 2, 0.013);
  // The side-chain channels get noise and a sine, never the main wave.
  Fill(b.in[2], Wave::kNoise, 0.9, 3);
  Fill(b.in[3], Wave::kSine, 0.6, 4, 0.21);
  return b;
}

using MatrixParam = std::tuple<int, int, int>; // settings, layout, wave

class ChainMatchesReference : public testing::TestWithParam<MatrixParam>
{
};

TEST_P(ChainMatchesReference, BitForBit)
{
  // Copied by value: SettingsTable returns a temporary vector, so a reference to an element would
  // dangle.
  const NamedSettings ns = SettingsTable()[static_cast<size_t>(std::get<0>(GetParam()))];
  const NamedLayout& nl = kLayouts[std::get<1>(GetParam())];
  const NamedWave& nw = kWaves[std::get<2>(GetParam())];

  Settings s = ns.s;
  // Layouts without a side-chain therefore keep detection on the main input.
  s.extSideChain = nl.layout.scLeft; // "ExtSC" wherever a side-chain is connected
  const double fs = 48000.0;
  const int n = 3000;

  Buffers plugOut = MakeInput(nw, n);
  // The reference gets an identical copy of the input, so any difference comes from processing
  // alone.
  Buffers refOut = plugOut;
  auto plug = MakeReady(s, fs, nl.layout);
  Process(*plug, plugOut);
  ProcessReference(s, fs, nl.layout, refOut);

  // In mono only output channel 0 is compared.
  const int channels = nl.layout.stereoOut ? 2 : 1;
  for (int c = 0; c < channels; ++c)
    for (int i = 0; i < n; ++i)
      ASSERT_EQ(Bits(plugOut.out[size_t(c)][size_t(i)]), Bits(refOut.out[size_t(c)][size_t(i)]))
        << "channel " << c << " sample " << i << ": " << plugOut.out[size_t(c)][size_t(i)] << " vs "
        << refOut.out[size_t(c)][size_t(i)];
}

// 10 x 5 x 5 = 250 cases, each named from its three parts, for example "Vocal_StereoSC_Noise".
INSTANTIATE_TEST_SUITE_P(Matrix, ChainMatchesReference,
                         testing::Combine(testing::Range(0, 10), testing::Range(0, 5), testing::Range(0, 5)),
                         [](const testing::TestParamInfo<MatrixParam>& p) {
                           return std::string(SettingsTable()[size_t(std::get<0>(p.param))].name) + "_" +
                                  kLayouts[std::get<1>(p.param)].name + "_" + kWaves[std::get<2>(p.param)].name;
                         });

TEST(ChainMatchesReference, AtHighRatesWithLongerLookAhead)
{
  for (double fs : {96000.0, 192000.0})
  {
    SCOPED_TRACE(fs);
    // GSnare; run at two rates that fall in the 200- and 400-sample look-ahead bands.
    const Settings s = SettingsTable()[3].s; // look-ahead, gate and clipper all on
    Buffers plugOut = MakeInput(kWaves[2], 2000);
    Buffers refOut = plugOut;
    auto plug = MakeReady(s, fs, kLayouts[2].layout);
    Process(*plug, plugOut);
    ProcessReference(s, fs, kLayouts[2].layout, refOut);
    for (int c = 0; c < 2; ++c)
      for (size_t i = 0; i < plugOut.out[0].size(); ++i)
        ASSERT_EQ(Bits(plugOut.out[size_t(c)][i]), Bits(refOut.out[size_t(c)][i])) << "sample " << i;
  }
}

// Every setting of the table (the factory presets among them) in every
// layout: at 8000 and 11025 Hz, where the de-essing centre follows the rate,
// and from 16 kHz up, where it is 7 kHz as at every rate before.
TEST(ChainMatchesReference, AtRatesBelowAndAbove16kHz)
{
  // 5 rates x 10 settings x 5 layouts = 250 runs; the plug-in is given the block list {500} while
  // the reference takes all 1200 samples in a single call.
  for (double fs : {8000.0, 11025.0, 16000.0, 44100.0, 96000.0})
    for (const NamedSettings& ns : SettingsTable())
      for (const NamedLayout& nl : kLayouts)
      {
        SCOPED_TRACE(testing::Message() << ns.name << ", " << nl.name << ", " << fs << " Hz");
        Settings s = ns.s;
        s.extSideChain = nl.layout.scLeft;
        Buffers plugOut = MakeInput(kWaves[2], 1200);
        Buffers refOut = plugOut;
        auto plug = MakeReady(s, fs, nl.layout);
        Process(*plug, plugOut, {500});
        ProcessReference(s, fs, nl.layout, refOut);
        const int channels = nl.layout.stereoOut ? 2 : 1;
        for (int c = 0; c < channels; ++c)
          for (size_t i = 0; i < plugOut.out[0].size(); ++i)
            ASSERT_EQ(Bits(plugOut.out[size_t(c)][i]), Bits(refOut.out[size_t(c)][i]))
              << "channel " << c << " sample " << i;
      }
}

// Seeded random settings, rates either side of the look-ahead bands, every
// layout with either SideCh setting (so also "IntSC" with a side-chain
// connected) and uneven block sizes; the block meters are compared after
// every block as well.
TEST(ChainMatchesReference, RandomSettingsRatesLayoutsAndBlockSizes)
{
  // A fixed seed makes the 80 runs repeat exactly, so a failing run number can be reproduced.
  std::mt19937 rng(20261214);
  const auto uniform = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // 88199/88200 and 176399/176400 sit on either side of the look-ahead band edges.
  const double rates[] = {22050, 44100, 48000, 88199, 88200, 96000, 176399, 176400, 192000};
  const Layout layouts[] = {{false, false, false}, {false, true, false}, {false, true, true},
                            {true, false, false},  {true, true, false},  {true, true, true}};

  for (int run = 0; run < 80; ++run)
  {
    Settings s;
    s.lookAhead = pick(0, 1) == 1;
    s.outClip = pick(0, 1) == 1;
    s.extSideChain = pick(0, 1) == 1;
    // Process is "Out" in about one run in five.
    s.processOn = pick(0, 4) != 0;
    s.eGate = pick(0, 2);
    // Ratio is exactly 0.5, the edge of the compressor floor, in about one run in six.
    s.ratio = pick(0, 5) == 0 ? 0.5 : uniform(0.1, 1.9);
    s.threshDb = uniform(-40, 0);
    s.gainDb = uniform(0, 20);
    s.speed = pick(0, 2);
    s.mix = uniform(0, 100);
    s.deEssDb = uniform(0, 10);
    s.scHpfHz = uniform(20, 200);
    s.clipDb = uniform(-10, -0.1);
    const double fs = rates[pick(0, 8)];
    const Layout layout = layouts[pick(0, 5)];
    SCOPED_TRACE(testing::Message() << "run " << run << ", " << fs << " Hz");

    // Every channel its own wave and level, quiet every third stretch so
    // the gate and the lanes' floors come into play.
    const int n = pick(200, 3000);
    Buffers plugBuf(n);
    // The base level ranges from 1e-4 up to about 20.
    const double level = std::pow(10.0, uniform(-4.0, 1.3));
    for (int c = 0; c < 4; ++c)
    {
      std::vector<double>& ch = plugBuf.in[size_t(c)];
      Fill(ch, static_cast<Wave>(pick(0, 4)), level * uniform(0.1, 1.0), unsigned(run * 4 + c), uniform(0.001, 0.3));
      // Stretches of 300 samples whose index divided by 300 is a multiple of 3 (0–299, 900–1199,
      // …) are scaled down by 1000.
      for (int i = 0; i < n; ++i)
        if ((i / 300) % 3 == 0)
          ch[size_t(i)] *= 0.001;
    }
    Buffers refBuf = plugBuf;

    auto plug = MakeReady(s, fs, layout);
    // The reference is stepped block for block with the plug-in, because LowestGain and ClipSeen
    // cover only the latest Run.
    ReferenceChain ref(s, fs, layout);
    for (int pos = 0; pos < n;)
    {
      // Block lengths run from 1 to 700, cut short at the end of the buffer.
      const int len = std::min(pick(1, 700), n - pos);
      double* in[4];
      const double* refIn[4];
      for (int c = 0; c < 4; ++c)
      {
        in[c] = plugBuf.in[size_t(c)].data() + pos;
        refIn[c] = refBuf.in[size_t(c)].data() + pos;
      }
      double* out[2] = {plugBuf.out[0].data() + pos, plugBuf.out[1].data() + pos};
      double* refOut[2] = {refBuf.out[0].data() + pos, refBuf.out[1].data() + pos};
      plug->ProcessBlock(in, out, len);
      ref.Run(refIn, refOut, len);
      // The meters are compared after every block, not just at the end.
      ASSERT_EQ(plug->mBlockMinGain, ref.LowestGain()) << "block at " << pos;
      ASSERT_EQ(plug->mClipDetected, ref.ClipSeen()) << "block at " << pos;
      pos += len;
    }

    const int channels = layout.stereoOut ? 2 : 1;
    for (int c = 0; c < channels; ++c)
      for (int i = 0; i < n; ++i)
        ASSERT_EQ(Bits(plugBuf.out[size_t(c)][size_t(i)]), Bits(refBuf.out[size_t(c)][size_t(i)]))
          << "channel " << c << " sample " << i;
  }
}

TEST(ChainOutput, DoesNotDependOnHowTheHostSplitsBlocks)
{
  const Settings s = SettingsTable()[3].s;
  const Layout stereoSC{true, true, true};
  Buffers whole = MakeInput(kWaves[2], 2500);
  auto plug = MakeReady(s, 44100.0, stereoSC);
  // The whole 2500 samples go in one block and serve as the expected output for every split.
  Process(*plug, whole, {2500});

  const std::vector<std::vector<int>> splits = {{1}, {63}, {64}, {512}, {1, 2, 3, 5, 7, 11, 13, 17, 129}};
  for (const auto& split : splits)
  {
    SCOPED_TRACE(testing::Message() << "first block " << split[0] << ", " << split.size() << " sizes");
    Buffers piecewise = MakeInput(kWaves[2], 2500);
    // A fresh plug-in for each split, so no state carries over between the splits.
    auto other = MakeReady(s, 44100.0, stereoSC);
    Process(*other, piecewise, split);
    for (int c = 0; c < 2; ++c)
      for (size_t i = 0; i < whole.out[0].size(); ++i)
        ASSERT_EQ(Bits(whole.out[size_t(c)][i]), Bits(piecewise.out[size_t(c)][i])) << "sample " << i;
  }
}

TEST(ChainOutput, InPlaceBuffersGiveTheSameResult)
{
  const Settings s = SettingsTable()[1].s;
  for (const NamedLayout& nl : {kLayouts[0], kLayouts[2]})
  {
    SCOPED_TRACE(nl.name);
    Buffers separate = MakeInput(kWaves[2], 1500);
    auto a = MakeReady(s, 48000.0, nl.layout);
    Process(*a, separate);

    // The host hands the input channels as outputs too.
    Buffers shared = MakeInput(kWaves[2], 1500);
    auto b = MakeReady(s, 48000.0, nl.layout);
    double* in[4] = {shared.in[0].data(), shared.in[1].data(), shared.in[2].data(), shared.in[3].data()};
    // The output pointers alias input channels 0 and 1, so each output sample overwrites the input
    // of the same frame.
    double* out[2] = {shared.in[0].data(), shared.in[1].data()};
    b->ProcessBlock(in, out, shared.Frames());

    const int channels = nl.layout.stereoOut ? 2 : 1;
    for (int c = 0; c < channels; ++c)
      for (size_t i = 0; i < separate.out[0].size(); ++i)
        ASSERT_EQ(Bits(separate.out[size_t(c)][i]), Bits(shared.in[size_t(c)][i])) << "sample " << i;
  }
}
} // namespace
} // namespace enginetest
