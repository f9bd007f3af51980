// Rendering through both builds: the same preset gives the same bits in VST3 and VST2,
// 32 and 64-bit host buffers agree, and the output lines up with the input.
#include <sndfile.h>

#include "HostTestSupport.h"

namespace {

struct FormatsCase
{
  const char* name;
  const char* preset;
  int channels;
  int block;
  int sideChannels; // 0: no side-chain file
  std::vector<std::string> sets;
};

void PrintTo(const FormatsCase& c, std::ostream* os)
{
  *os << c.name;
}

class RenderAcrossFormats : public HostTest, public ::testing::WithParamInterface<FormatsCase>
{
};

TEST_P(RenderAcrossFormats, Vst3AndVst2GiveTheSameSamples)
{
  const FormatsCase& c = GetParam();
  const std::string input = c.channels == 1 && c.sideChannels == 0 ? OSTRIVAL_EXAMPLE : Signal("in.wav", c.channels);
  std::vector<std::string> args{"-p", c.preset, "-b", std::to_string(c.block), "-i", input};
  for (const std::string& set : c.sets)
    args.insert(args.end(), {"-s", set});
  if (c.sideChannels > 0)
    args.insert(args.end(), {"--sidechain", Signal("sc.wav", c.sideChannels, 0.5, 7)});

  for (const auto& [plugin, out] : {std::pair{kVst3, Path("vst3.wav")}, std::pair{kVst2, Path("vst2.wav")}})
  {
    std::vector<std::string> run{plugin};
    run.insert(run.end(), args.begin(), args.end());
    run.insert(run.end(), {"-o", out});
    const RunResult result = RunHost(run);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "") << "progress is for terminals only";
  }

  const Audio in = ReadAudio(input);
  const Audio vst3 = ReadAudio(Path("vst3.wav"));
  EXPECT_TRUE(SameAudio(vst3, ReadAudio(Path("vst2.wav"))));
  EXPECT_EQ(vst3.Frames(), in.Frames());
  EXPECT_FALSE(SameAudio(vst3, in)) << "the preset should change the signal";
}

INSTANTIATE_TEST_SUITE_P(
  Presets, RenderAcrossFormats,
  ::testing::Values(FormatsCase{"VocalOnTheExample", "Vocal", 1, 512, 0, {}},
                    FormatsCase{"BusGlueStereo", "BusGlue", 2, 256, 0, {}},
                    FormatsCase{"LevelerLookAheadUnevenBlocks", "Leveler", 2, 1000, 0, {}},
                    FormatsCase{"GSnareGateSmallBlocks", "G-Snare", 2, 64, 0, {}},
                    FormatsCase{"HeavyParalStereoSideChain", "HeavyParal", 2, 512, 2, {"SideCh=ExtSC"}},
                    FormatsCase{"AcousticGMonoSideChain", "AcousticG", 1, 300, 1, {"SideCh=ExtSC"}},
                    FormatsCase{"BassGtrStereoWithMonoSideChain", "BassGtr", 2, 128, 1, {"SideCh=ExtSC"}}),
  [](const ::testing::TestParamInfo<FormatsCase>& param) { return std::string(param.param.name); });

TEST_F(HostTest, BufferPrecisionDoesNotChangeTheRender)
{
  // The example is 16-bit, so 32 and 64-bit buffers hold the same values.
  for (const std::string& plugin : {kVst3, kVst2})
  {
    for (const char* precision : {"--float32", "--float64"})
    {
      const RunResult result = RunHost({plugin, "-p", "Leveler", "-s", "DeEss=6", precision, "-i", OSTRIVAL_EXAMPLE,
                                        "-o", Path(std::string(precision + 2) + ".wav")});
      ASSERT_EQ(result.exitCode, 0) << result.err;
    }
    EXPECT_TRUE(SameAudio(ReadAudio(Path("float32.wav")), ReadAudio(Path("float64.wav")))) << plugin;
  }
}

TEST_F(HostTest, OutputLinesUpWithTheInput)
{
  // With Process "Out" the plug-in only delays the input by its latency, so a
  // compensated render gives the input back unchanged.
  struct Case
  {
    int channels;
    int block;
    double seconds;
    int sampleRate;
  };
  const Case cases[] = {
    {1, 1, 0.1, 48000},         // one-sample blocks
    {2, 37, 0.25, 48000},       // blocks that do not divide the file
    {2, 4096, 0.25, 96000},     // a longer latency at 96 kHz
    {1, 512, 100.0 / 48000, 48000}, // a file shorter than the latency
  };
  for (const std::string& plugin : {kVst3, kVst2})
  {
    for (const Case& c : cases)
    {
      const std::string input = Signal("in.wav", c.channels, c.seconds, 3, c.sampleRate);
      const RunResult result =
        RunHost({plugin, "-s", "Process=Out", "-b", std::to_string(c.block), "-i", input, "-o", Path("out.wav")});
      ASSERT_EQ(result.exitCode, 0) << result.err;
      EXPECT_TRUE(SameAudio(ReadAudio(Path("out.wav")), ReadAudio(input)))
        << plugin << ", " << c.channels << " ch, blocks of " << c.block << ", " << c.sampleRate << " Hz";
    }
  }
}

TEST_F(HostTest, ReadsAndWritesOtherFileFormats)
{
  // The same 16-bit signal as FLAC and as WAV renders the same; the output format
  // follows the extension.
  const Audio signal = MakeSignal(2, 44100, 0.25, 5);
  WriteAudio(Path("in.flac"), signal, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
  WriteAudio(Path("in.wav"), signal, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  for (const auto& [input, output] : {std::pair{"in.flac", "from-flac.wav"}, std::pair{"in.wav", "from-wav.wav"},
                                      std::pair{"in.wav", "out.flac"}, std::pair{"in.wav", "out.aiff"}})
  {
    const RunResult result = RunHost({kVst3, "-p", "BusGlue", "-i", Path(input), "-o", Path(output)});
    ASSERT_EQ(result.exitCode, 0) << result.err;
  }
  const Audio fromWav = ReadAudio(Path("from-wav.wav"));
  EXPECT_TRUE(SameAudio(ReadAudio(Path("from-flac.wav")), fromWav));
  EXPECT_TRUE(SameAudio(ReadAudio(Path("out.aiff")), fromWav)) << "AIFF holds the same floats";
  const Audio flac = ReadAudio(Path("out.flac"));
  EXPECT_EQ(flac.channels, 2);
  EXPECT_EQ(flac.sampleRate, 44100);
  EXPECT_EQ(flac.Frames(), signal.Frames());
}

TEST_F(HostTest, SideChainFileDrivesTheDetector)
{
  // A loud side-chain presses the quiet bed down; without one the main input is the key.
  const std::string input = Signal("in.wav", 2);
  const std::string side = Signal("sc.wav", 2, 0.5, 9);
  for (const std::string& plugin : {kVst3, kVst2})
  {
    const std::vector<std::string> settings{plugin, "-p", "HeavyParal", "-s", "SideCh=ExtSC", "-i", input};
    std::vector<std::string> keyed = settings;
    keyed.insert(keyed.end(), {"--sidechain", side, "-o", Path("keyed.wav")});
    std::vector<std::string> unkeyed = settings;
    unkeyed.insert(unkeyed.end(), {"-o", Path("unkeyed.wav")});
    ASSERT_EQ(RunHost(keyed).exitCode, 0);
    ASSERT_EQ(RunHost(unkeyed).exitCode, 0);
    EXPECT_FALSE(SameAudio(ReadAudio(Path("keyed.wav")), ReadAudio(Path("unkeyed.wav")))) << plugin;
  }
}

} // namespace
