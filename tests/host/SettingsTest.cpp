// Parameters and presets by name: plain values and display texts mean the same thing,
// and the listing shows what was set.
#include "HostTestSupport.h"

namespace {

// Each pair is rendered once as display text and once as a plain value on top of the Vocal preset.
// display.wav and plain.wav are overwritten for each pair, so each comparison sees only that
// pair's renders.
TEST_F(HostTest, PlainValuesAndDisplayTextsGiveTheSameRender)
{
  const std::pair<const char*, const char*> pairs[] = {
    {"Speed=Fast", "Speed=1"},
    {"EGate=3.0:1", "EGate=2"},
    {"Thresh=-30 dB", "Thresh=-30"},
    {"OutClip=On", "OutClip=1"},
    {"Process=Processing", "Process=1"}, // longer than a VST2 display
  };
  const std::string input = Signal("in.wav", 1, 0.25);
  for (const std::string& plugin : {kVst3, kVst2})
  {
    for (const auto& [display, plain] : pairs)
    {
      for (const auto& [set, out] : {std::pair{display, "display.wav"}, std::pair{plain, "plain.wav"}})
      {
        const RunResult result = RunHost({plugin, "-p", "Vocal", "-s", set, "-i", input, "-o", Path(out)});
        ASSERT_EQ(result.exitCode, 0) << plugin << " " << set << ": " << result.err;
      }
      EXPECT_TRUE(SameAudio(ReadAudio(Path("display.wav")), ReadAudio(Path("plain.wav"))))
        << plugin << ": " << display << " vs " << plain;
    }
  }
}

TEST_F(HostTest, ListingShowsParametersPresetsAndTheSettingsMade)
{
  // The ten preset names, in the order the listing is expected to give them.
  const char* presets[] = {"Default", "Vocal", "Leveler", "G-Snare", "HeavyParal",
                           "AcousticG", "Expander", "SoftGate", "BusGlue", "BassGtr"};
  for (const std::string& plugin : {kVst3, kVst2})
  {
    // Preset names are matched ignoring case.
    const RunResult result = RunHost({plugin, "-p", "busglue", "-s", "Speed=Slow", "--list"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string& text = result.out;
    EXPECT_NE(text.find("Ostrival by Vorsandel"), std::string::npos) << text;
    EXPECT_NE(text.find("  Speed      = Slow"), std::string::npos) << text;
    EXPECT_NE(text.find("  Thresh     = -24.0 dB"), std::string::npos) << text;
    EXPECT_NE(text.find("  * BusGlue\n"), std::string::npos) << text;
    // Each preset is searched for from where the previous one was found, so the list must appear
    // in this order. The search text " name\n" needs the leading space and the line end, so that
    // one name is not matched inside a longer one; "  * BusGlue\n" still contains " BusGlue\n".
    std::size_t at = text.find("Presets:");
    for (const char* preset : presets)
    {
      const std::size_t next = text.find(std::string(" ") + preset + "\n", at);
      ASSERT_NE(next, std::string::npos) << preset << " missing or out of order in\n" << text;
      at = next;
    }
  }
}

} // namespace
