// Runs ostrival-host as a separate process and reads and writes the audio it works on.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct RunResult
{
  int exitCode = -1;
  std::string out;
  std::string err;
};

// argv without the program name; stdout and stderr are captured, stdin is empty.
RunResult RunHost(const std::vector<std::string>& args);

struct Audio
{
  int channels = 0;
  int sampleRate = 0;
  std::vector<float> samples; // interleaved
  std::size_t Frames() const { return channels ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

Audio ReadAudio(const std::string& path);
void WriteFloatWav(const std::string& path, const Audio& audio);
// Any libsndfile format, e.g. SF_FORMAT_FLAC | SF_FORMAT_PCM_16.
void WriteAudio(const std::string& path, const Audio& audio, int format);

// A deterministic test signal: tone bursts and noise at changing levels, so that
// compressor, gate, de-esser and clipper all have work to do.
Audio MakeSignal(int channels, int sampleRate, double seconds, unsigned seed);

// True when both hold the same channel count, rate and bit-identical samples.
::testing::AssertionResult SameAudio(const Audio& a, const Audio& b);

inline const std::string kVst3 = OSTRIVAL_VST3_BUNDLE;
inline const std::string kVst2 = OSTRIVAL_VST2_LIBRARY;

// A fresh, empty folder per test, removed afterwards.
class HostTest : public ::testing::Test
{
protected:
  void SetUp() override;
  void TearDown() override;
  std::string Path(const std::string& name) const { return mDir + "/" + name; }
  // Writes a signal into the test folder and returns its path.
  std::string Signal(const std::string& name, int channels, double seconds = 0.5, unsigned seed = 1,
                     int sampleRate = 48000);

  std::string mDir;
};
