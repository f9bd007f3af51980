// State files: a state saved in one run reproduces the render in the next, with or
// without a render in the saving run; a state belongs to the build that saved it.
#include "HostTestSupport.h"

namespace
{

// a.state is saved in a run that also renders, and b.state in a run without audio; loading either
// must reproduce set.wav exactly. A run with no settings must differ from it, or the test would
// also pass with a state that changes nothing.
TEST_F(HostTest, SavedStateReproducesTheRender)
{
  const std::string input = Signal("in.wav", 2);
  for (const std::string& plugin : {kVst3, kVst2})
  {
    const std::vector<std::string> settings{plugin, "-p", "Vocal", "-s", "Thresh=-20", "-s", "Speed=Slow"};
    // An ASSERT inside the lambda only returns from the lambda, so a failed run is reported and
    // the later runs still happen.
    auto run = [&](std::vector<std::string> args) {
      const RunResult result = RunHost(args);
      ASSERT_EQ(result.exitCode, 0) << plugin << ": " << result.err;
    };
    std::vector<std::string> renderAndSave = settings;
    renderAndSave.insert(renderAndSave.end(), {"-i", input, "-o", Path("set.wav"), "--save-state", Path("a.state")});
    run(renderAndSave);
    std::vector<std::string> saveOnly = settings;
    saveOnly.insert(saveOnly.end(), {"--save-state", Path("b.state")});
    run(saveOnly);
    run({plugin, "--load-state", Path("a.state"), "-i", input, "-o", Path("restored-a.wav")});
    run({plugin, "--load-state", Path("b.state"), "-i", input, "-o", Path("restored-b.wav")});
    run({plugin, "-i", input, "-o", Path("default.wav")});

    const Audio reference = ReadAudio(Path("set.wav"));
    EXPECT_TRUE(SameAudio(ReadAudio(Path("restored-a.wav")), reference)) << plugin;
    EXPECT_TRUE(SameAudio(ReadAudio(Path("restored-b.wav")), reference)) << plugin;
    EXPECT_FALSE(SameAudio(ReadAudio(Path("default.wav")), reference)) << plugin << ": the state made no difference";
  }
}

TEST_F(HostTest, StateOfTheOtherBuildIsRefused)
{
  for (const auto& [from, to] : {std::pair{kVst2, kVst3}, std::pair{kVst3, kVst2}})
  {
    // The saving run needs no audio; only the loading run, by the other build, is expected to
    // fail, with exit code 1.
    ASSERT_EQ(RunHost({from, "--save-state", Path("s.state")}).exitCode, 0);
    const RunResult result = RunHost({to, "--load-state", Path("s.state"), "--list"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("holds the state of another plug-in"), std::string::npos) << result.err;
  }
}

} // namespace
