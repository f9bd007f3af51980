// The factory presets at the low rates of 8000 and 11025 Hz, where 7 kHz is at
// or above Nyquist and the de-essing emphasis moves below it: each preset
// keeps the output level it has at 22050 Hz.

#include "EngineRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace enginetest
{
namespace
{
constexpr double kTwoPi = 6.283185307179586;
constexpr double kSeconds = 3.0;
constexpr double kSettleSeconds = 1.0; // the slowest envelope lane's time constant is 453 ms

// A generated programme whose content all lies below 3.4 kHz, so every rate
// from 8 kHz up carries the same signal: a voice-like tone of harmonics of
// 180 Hz in syllables at 4 Hz, a kick and a snare-like burst of partials
// twice a second each, and a near-silent half second for the gates.
std::vector<double> Programme(double fs, unsigned seed)
{
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> phase(0.0, kTwoPi);
  std::uniform_real_distribution<double> partial(200.0, 3400.0);
  std::vector<double> snareHz(24), snarePhase(24);
  for (size_t k = 0; k < snareHz.size(); ++k)
  {
    snareHz[k] = partial(rng);
    snarePhase[k] = phase(rng);
  }

  std::vector<double> x(static_cast<size_t>(fs * kSeconds));
  for (size_t i = 0; i < x.size(); ++i)
  {
    const double t = static_cast<double>(i) / fs;
    double voice = 0.0;
    for (int h = 1; h * 180.0 < 3400.0; ++h)
      voice += std::sin(kTwoPi * 180.0 * h * t + h) / h;
    const double syllables = 0.5 - 0.5 * std::cos(kTwoPi * 4.0 * t);
    const double kickT = std::fmod(t, 0.5);
    const double snareT = std::fmod(t + 0.25, 0.5);
    double snare = 0.0;
    for (size_t k = 0; k < snareHz.size(); ++k)
      snare += std::sin(kTwoPi * snareHz[k] * snareT + snarePhase[k]);
    double v = 0.25 * syllables * voice + 0.6 * std::exp(-20.0 * kickT) * std::sin(kTwoPi * 60.0 * kickT) +
               0.08 * std::exp(-30.0 * snareT) * snare;
    if (t > 2.0 && t < 2.5)
      v *= 0.001;
    x[i] = v;
  }
  return x;
}

// Output level relative to the input in dB, in stereo, after the settling time.
double PresetGainDb(int preset, double fs, const Buffers& programme)
{
  auto plug = std::make_unique<ProbeOstrival>();
  plug->SetSampleRate(fs);
  Connect(*plug, Layout{true, false, false});
  EXPECT_TRUE(plug->RestorePreset(preset));
  plug->OnReset();
  plug->OnActivate(true);
  Buffers b = programme;
  Process(*plug, b);

  double outEnergy = 0.0, inEnergy = 0.0;
  for (size_t c = 0; c < 2; ++c)
    for (size_t i = static_cast<size_t>(fs * kSettleSeconds); i < b.out[c].size(); ++i)
    {
      outEnergy += b.out[c][i] * b.out[c][i];
      inEnergy += b.in[c][i] * b.in[c][i];
    }
  return 10.0 * std::log10(outEnergy / inEnergy);
}

Buffers ProgrammeAt(double fs)
{
  Buffers b(static_cast<int>(fs * kSeconds));
  b.in[0] = Programme(fs, 1);
  b.in[1] = Programme(fs, 2);
  return b;
}

TEST(LowRates, EveryPresetKeepsItsLevelAt22050Hz)
{
  const Buffers at22050 = ProgrammeAt(22050.0);
  const double lowRates[] = {8000.0, 11025.0};
  const Buffers atLow[] = {ProgrammeAt(lowRates[0]), ProgrammeAt(lowRates[1])};
  for (int preset = 0; preset < 10; ++preset)
  {
    const double reference = PresetGainDb(preset, 22050.0, at22050);
    for (size_t r = 0; r < 2; ++r)
      EXPECT_NEAR(PresetGainDb(preset, lowRates[r], atLow[r]), reference, 1.0)
        << "preset " << preset << " at " << lowRates[r] << " Hz against 22050 Hz";
  }
}
} // namespace
} // namespace enginetest
