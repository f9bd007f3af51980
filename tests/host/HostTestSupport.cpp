/*
 * Gives the host tests a way to run ostrival-host as a child process and to make, read and compare
 * audio files. RunHost spawns the binary with stdin from /dev/null and with stdout and stderr sent
 * into files in a private temporary folder, waits for it and reads both files back. Audio goes
 * through libsndfile as interleaved floats: MakeSignal builds a reproducible signal from a seed,
 * and SameAudio compares layouts and then bits. The HostTest fixture creates a temporary folder in
 * SetUp and deletes it in TearDown. Path and Signal build on that folder, so subclasses must call
 * HostTest::SetUp first.
 */
#include "HostTestSupport.h"

#include <fcntl.h>
#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

extern char** environ;

namespace {

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string ReadFile(const std::string& path)
{
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::string MakeTempDir()
{
  std::string pattern = (std::filesystem::temp_directory_path() / "ostrival-host-test-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place and creates the folder; on failure an empty path
  // is returned.
  if (!mkdtemp(pattern.data()))
    return {};
  return pattern;
}

} // namespace

// Each call uses its own folder and removes it before returning, so successive runs never see each
// other's output.
RunResult RunHost(const std::vector<std::string>& args)
{
  const std::string dir = MakeTempDir();
  const std::string outPath = dir + "/stdout";
  const std::string errPath = dir + "/stderr";

  std::vector<std::string> argvStrings{OSTRIVAL_HOST};
  argvStrings.insert(argvStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : argvStrings)
    argv.push_back(arg.data());
  // An exec-style argv must end with a null pointer; the pointers stay valid because argvStrings
  // is not changed after this.
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // With streams going to /dev/null and to files, the host never sees a terminal on stdin, stdout
  // or stderr.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  RunResult result;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
  {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal reports 128 plus the signal number, such as 139 for signal 11, so
    // a crash never passes for exit code 1 or 2. If spawning fails, exitCode stays at -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  std::filesystem::remove_all(dir);
  return result;
}

// A file that libsndfile cannot open gives 0 channels, rate 0 and no samples, so Frames() is 0.
Audio ReadAudio(const std::string& path)
{
  Audio audio;
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file)
    return audio;
  audio.channels = info.channels;
  audio.sampleRate = info.samplerate;
  audio.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
  sf_readf_float(file, audio.samples.data(), info.frames);
  sf_close(file);
  return audio;
}

void WriteFloatWav(const std::string& path, const Audio& audio)
{
  WriteAudio(path, audio, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
}

void WriteAudio(const std::string& path, const Audio& audio, int format)
{
  SF_INFO info{};
  info.channels = audio.channels;
  info.samplerate = audio.sampleRate;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  // A failed ASSERT here only leaves this helper; the calling test carries on.
  ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
  sf_writef_float(file, audio.samples.data(), static_cast<sf_count_t>(audio.Frames()));
  sf_close(file);
}

Audio MakeSignal(int channels, int sampleRate, double seconds, unsigned seed)
{
  Audio audio;
  audio.channels = channels;
  audio.sampleRate = sampleRate;
  const std::size_t frames = static_cast<std::size_t>(seconds * sampleRate);
  audio.samples.resize(frames * static_cast<std::size_t>(channels));
  // The same seed, rate, length and channel count always give the same samples. The state steps
  // once per sample per channel and wraps modulo 2^32.
  unsigned state = seed * 2654435761u + 1u;
  for (std::size_t i = 0; i < frames; ++i)
  {
    const double t = static_cast<double>(i) / sampleRate;
    // Bursts every 125 ms, alternately loud and soft, over a quiet bed.
    const double phase = std::fmod(t, 0.125) / 0.125;
    // The level alternates by 125 ms slot: odd slots start at 0.9 and even slots at 0.15, decaying
    // as exp(-6 × phase) over a 0.02 floor. At t = 0.125 the level is 0.9 + 0.02 = 0.92; at t =
    // 0.0625 it is about 0.15 × 0.0498 + 0.02 ≈ 0.0275.
    const double level = (static_cast<int>(t / 0.125) % 2 ? 0.9 : 0.15) * std::exp(-6.0 * phase) + 0.02;
    for (int c = 0; c < channels; ++c)
    {
      state = state * 1664525u + 1013904223u;
      // The top 24 bits, 0 to 16777215, divided by 2^23 give 0 up to just under 2, so the noise
      // lies in [-1, 1).
      const double noise = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
      // Channel c gets its own tone, 220 Hz for channel 0 and 330 Hz for channel 1. Since 0.7 ×
      // tone + 0.3 × noise is at most 1 in size, every sample stays within ±0.92.
      const double tone = std::sin(2.0 * 3.14159265358979 * (220.0 + 110.0 * c) * t);
      audio.samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
        static_cast<float>(level * (0.7 * tone + 0.3 * noise));
    }
  }
  return audio;
}

::testing::AssertionResult SameAudio(const Audio& a, const Audio& b)
{
  if (a.channels != b.channels || a.sampleRate != b.sampleRate)
    return ::testing::AssertionFailure() << "layouts differ: " << a.channels << " ch at " << a.sampleRate << " Hz vs "
                                         << b.channels << " ch at " << b.sampleRate << " Hz";
  if (a.samples.size() != b.samples.size())
    return ::testing::AssertionFailure() << "lengths differ: " << a.Frames() << " vs " << b.Frames() << " frames";
  for (std::size_t i = 0; i < a.samples.size(); ++i)
  {
    // memcmp compares bits, so 0.0 against -0.0 counts as different and an identical NaN counts as
    // equal, unlike ==.
    if (std::memcmp(&a.samples[i], &b.samples[i], sizeof(float)) != 0)
      return ::testing::AssertionFailure() << "first difference at sample " << i << ": " << a.samples[i] << " vs "
                                           << b.samples[i];
  }
  return ::testing::AssertionSuccess();
}

void HostTest::SetUp()
{
  mDir = MakeTempDir();
  ASSERT_FALSE(mDir.empty());
}

void HostTest::TearDown()
{
  std::filesystem::remove_all(mDir);
}

// Float WAV stores the generated samples exactly, so reading the file back gives bit-identical
// input for SameAudio.
std::string HostTest::Signal(const std::string& name, int channels, double seconds, unsigned seed, int sampleRate)
{
  const std::string path = Path(name);
  WriteFloatWav(path, MakeSignal(channels, sampleRate, seconds, seed));
  return path;
}
