// Writes the example input: three seconds of a drum groove under a sung-vowel-like
// voice with sibilants, mono, 48 kHz, 16-bit WAV. Fully deterministic, so the
// committed file can be made again bit for bit.
//
//   ostrival-make-example examples/drums-and-voice.wav
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSampleRate = 48000;
constexpr double kSeconds = 3.0;
constexpr double kPi = 3.14159265358979323846;

// Pseudo-random source for every noise hit. One instance is shared, so each hit draws the next
// stretch of the same stream, and the file comes out the same only while the calls run in the same
// order.
class Noise
{
public:
  double Next()
  {
    // A 32-bit xorshift step with shifts 13, 17 and 5; a nonzero state never becomes zero, so the
    // stream does not stall.
    mState ^= mState << 13;
    mState ^= mState >> 17;
    mState ^= mState << 5;
    // The state lies in 1 to 2^32 - 1, so dividing by 2^31 and subtracting 1 gives a value just
    // above -1 and below 1.
    return static_cast<double>(mState) / 2147483648.0 - 1.0;
  }

private:
  std::uint32_t mState = 0x2545F491u;
};

// One-pole high-pass, enough to thin out noise for snare, hat and sibilants.
class HighPass
{
public:
  // The pole is fixed by the cutoff at 48 kHz: 6000 Hz gives about 0.46, and 900 Hz about 0.89.
  explicit HighPass(double cutoff)
    : mPole(std::exp(-2.0 * kPi * cutoff / kSampleRate))
  {
  }
  double Process(double x)
  {
    // mLow is a one-pole low-pass of the input; subtracting it leaves what lies above the cutoff.
    mLow = (1.0 - mPole) * x + mPole * mLow;
    return x - mLow;
  }

private:
  double mPole;
  double mLow = 0.0;
};

void AddKick(std::vector<double>& out, double at, double level)
{
  double phase = 0.0;
  // Start times are truncated to a sample index, and the bound on start + i drops whatever would
  // run past the buffer.
  const auto start = static_cast<std::size_t>(at * kSampleRate);
  for (std::size_t i = 0; i < static_cast<std::size_t>(0.45 * kSampleRate) && start + i < out.size(); ++i)
  {
    const double t = static_cast<double>(i) / kSampleRate;
    // The pitch falls from 120 Hz toward 45 Hz with a 30 ms time constant; accumulating phase
    // keeps the sweep free of jumps.
    const double frequency = 45.0 + 75.0 * std::exp(-t / 0.03);
    phase += 2.0 * kPi * frequency / kSampleRate;
    const double click = t < 0.004 ? 0.4 * (1.0 - t / 0.004) : 0.0;
    out[start + i] += level * (std::sin(phase) * std::exp(-t / 0.16) + click);
  }
}

void AddNoiseHit(std::vector<double>& out, Noise& noise, double at, double level, double decay, double cutoff,
                 double toneHz)
{
  HighPass filter(cutoff);
  const auto start = static_cast<std::size_t>(at * kSampleRate);
  // A hit lasts 8 decay constants, where the envelope is down to about 0.0003; the snare's 0.07 s
  // gives 0.56 s.
  for (std::size_t i = 0; i < static_cast<std::size_t>(8.0 * decay * kSampleRate) && start + i < out.size(); ++i)
  {
    const double t = static_cast<double>(i) / kSampleRate;
    // A toneHz of zero means pure noise; otherwise a half-level sine with a 50 ms decay adds body,
    // as in the 190 Hz snare.
    const double tone = toneHz > 0.0 ? 0.5 * std::sin(2.0 * kPi * toneHz * t) * std::exp(-t / 0.05) : 0.0;
    out[start + i] += level * (filter.Process(noise.Next()) * std::exp(-t / decay) + tone);
  }
}

struct Vowel
{
  double formants[3];
  double gains[3];
};

constexpr Vowel kA{{800.0, 1150.0, 2900.0}, {1.0, 0.5, 0.12}};
constexpr Vowel kE{{400.0, 2000.0, 2550.0}, {1.0, 0.25, 0.15}};
constexpr Vowel kO{{450.0, 800.0, 2830.0}, {1.0, 0.35, 0.06}};
constexpr Vowel kI{{300.0, 2300.0, 3000.0}, {1.0, 0.2, 0.18}};

// A syllable by additive synthesis: harmonics of a gliding, vibrato-carrying pitch,
// weighted by the vowel's formant resonances.
void AddSyllable(std::vector<double>& out, double at, double length, const Vowel& vowel, double f0Start,
                 double f0End, double level)
{
  double phase = 0.0;
  const auto start = static_cast<std::size_t>(at * kSampleRate);
  const auto n = static_cast<std::size_t>(length * kSampleRate);
  for (std::size_t i = 0; i < n && start + i < out.size(); ++i)
  {
    const double t = static_cast<double>(i) / kSampleRate;
    const double f0 = (f0Start + (f0End - f0Start) * t / length) * (1.0 + 0.012 * std::sin(2.0 * kPi * 5.5 * t));
    phase += 2.0 * kPi * f0 / kSampleRate;
    double sample = 0.0;
    // Harmonics stop below 4500 Hz, so the count follows the pitch: at 200 Hz it is 22, since the
    // 23rd would sit at 4600 Hz.
    for (int k = 1; k * f0 < 4500.0; ++k)
    {
      const double f = k * f0;
      double weight = 0.0;
      for (int r = 0; r < 3; ++r)
      {
        // Each formant adds its gain through a bell 1 / (1 + d^2), with d counted in 90 Hz steps.
        // The 4th harmonic of 200 Hz sits on kA's 800 Hz formant and gets its full 1.0, while a
        // harmonic 90 Hz away gets half.
        const double detune = (f - vowel.formants[r]) / 90.0;
        weight += vowel.gains[r] / (1.0 + detune * detune);
      }
      sample += weight / k * std::sin(k * phase);
    }
    // A 30 ms fade-in and a 60 ms fade-out keep the syllable's edges from clicking.
    const double attack = std::fmin(1.0, t / 0.03);
    const double release = std::fmin(1.0, (length - t) / 0.06);
    out[start + i] += level * attack * release * sample;
  }
}

} // namespace

int main(int argc, char** argv)
{
  const char* path = argc > 1 ? argv[1] : "drums-and-voice.wav";
  std::vector<double> mix(static_cast<std::size_t>(kSeconds * kSampleRate), 0.0);
  Noise noise;

  // 120 BPM: a beat every 0.5 s, hats on the eighths.
  for (double beat : {0.0, 1.0, 2.0, 3.5, 4.0})
    AddKick(mix, 0.5 * beat, 0.9);
  for (double beat : {1.0, 3.0, 5.0})
    AddNoiseHit(mix, noise, 0.5 * beat, 0.45, 0.07, 900.0, 190.0);
  // Twelve hats, one every 0.25 s; the odd ones fall on the off-beats and are quieter.
  for (int eighth = 0; eighth < 12; ++eighth)
    AddNoiseHit(mix, noise, 0.25 * eighth, eighth % 2 ? 0.10 : 0.16, 0.02, 6000.0, 0.0);

  AddSyllable(mix, 0.30, 0.28, kA, 196.0, 220.0, 0.63);
  AddSyllable(mix, 0.66, 0.22, kE, 220.0, 233.0, 0.54);
  AddSyllable(mix, 0.95, 0.40, kO, 233.0, 196.0, 0.72);
  AddNoiseHit(mix, noise, 1.40, 0.20, 0.03, 5000.0, 0.0); // "s"
  AddSyllable(mix, 1.50, 0.30, kI, 247.0, 262.0, 0.45);
  AddSyllable(mix, 1.88, 0.25, kA, 220.0, 208.0, 0.81);
  AddNoiseHit(mix, noise, 2.16, 0.25, 0.035, 5000.0, 0.0);
  AddSyllable(mix, 2.28, 0.50, kO, 196.0, 175.0, 0.54);

  double peak = 0.0;
  for (double x : mix)
    peak = std::fmax(peak, std::fabs(x));
  // Scaling by the peak keeps the 16-bit conversion from clipping; a silent mix keeps gain 1
  // rather than dividing by zero.
  const double gain = peak > 0.0 ? 0.89 / peak : 1.0; // peaks at -1 dBFS
  for (double& x : mix)
    x *= gain;

  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path, SFM_WRITE, &info);
  if (!file)
  {
    std::fprintf(stderr, "ostrival-make-example: cannot write '%s': %s\n", path, sf_strerror(nullptr));
    return 1;
  }
  const auto frames = static_cast<sf_count_t>(mix.size());
  const bool ok = sf_writef_double(file, mix.data(), frames) == frames;
  sf_close(file);
  if (!ok)
  {
    std::fprintf(stderr, "ostrival-make-example: cannot write '%s'\n", path);
    return 1;
  }
  return 0;
}
