// Every failure ends with one clear line on stderr, a non-zero exit and no output file.
#include <filesystem>
#include <fstream>

#include "HostTestSupport.h"

namespace
{

// One failure scenario: the host arguments before placeholder expansion, the expected exit code,
// and a piece of text that must appear somewhere in stderr.
struct ErrorCase
{
  const char* name;
  std::vector<std::string> args; // "{dir}" is the test folder, "{plugin}" the build under test
  // The table uses 1 for plug-ins, files, names and states that the host rejects, and 2 for
  // command lines it cannot act on at all.
  int exitCode;
  const char* message;
};

// Files such as missing.wav, Missing.vst3 and missing.state are never created, while garbage.so,
// garbage.wav, three.wav, in44.wav and Empty.vst3 come from SetUp. Rows that name their plug-in
// directly instead of using "{plugin}" run the same command in both instantiations.
const ErrorCase kCases[] = {
  // Plug-ins that cannot be loaded.
  {"MissingPlugin", {"{dir}/Missing.vst3", "--list"}, 1, "plug-in not found"},
  {"NotASharedLibrary", {"{dir}/garbage.so", "--list"}, 1, "cannot load plug-in"},
  {"LibraryWithoutEntryPoints", {FAKE_NONE, "--list"}, 1, "neither a VST3 module nor a VST2 plug-in"},
  {"Vst2EntryMakesNoPlugin", {FAKE_VST2, "--list"}, 1, "refused to create an instance"},
  {"Vst3ModuleEntryFails", {FAKE_VST3_BUNDLE, "--list"}, 1, "failed to initialise (ModuleEntry returned false)"},
  {"FolderWithoutModule", {"{dir}/Empty.vst3", "--list"}, 1, "is not a VST3 bundle"},
  // Audio files.
  {"MissingInput", {"{plugin}", "-i", "{dir}/missing.wav", "-o", "{dir}/out.wav"}, 1, "audio file not found"},
  {"UnreadableAudio", {"{plugin}", "-i", "{dir}/garbage.wav", "-o", "{dir}/out.wav"}, 1, "cannot read audio file"},
  {"ThreeChannelInput", {"{plugin}", "-i", "{dir}/three.wav", "-o", "{dir}/out.wav"}, 1, "only mono and stereo"},
  {"MissingSideChain",
   {"{plugin}", "-i", "{dir}/in.wav", "--sidechain", "{dir}/missing.wav", "-o", "{dir}/out.wav"},
   1,
   "audio file not found"},
  {"SideChainAtAnotherRate",
   {"{plugin}", "-i", "{dir}/in.wav", "--sidechain", "{dir}/in44.wav", "-o", "{dir}/out.wav"},
   1,
   "runs at 44100 Hz, the input at 48000 Hz"},
  {"UnknownOutputFormat", {"{plugin}", "-i", "{dir}/in.wav", "-o", "{dir}/out.xyz"}, 1, "cannot tell the audio format"},
  // Names and values.
  {"UnknownParameter", {"{plugin}", "-s", "Nope=1", "--list"}, 1, "unknown parameter 'Nope'; the plug-in has: LkAhead"},
  {"UnknownValue", {"{plugin}", "-s", "Speed=Warp", "--list"}, 1, "'Warp' is not a value of parameter 'Speed'"},
  {"AssignmentWithoutValue", {"{plugin}", "-s", "Speed", "--list"}, 1, "--set needs NAME=VALUE"},
  {"UnknownPreset", {"{plugin}", "-p", "Nope", "--list"}, 1, "unknown preset 'Nope'; the plug-in has: Default, Vocal"},
  // State files.
  {"MissingStateFile", {"{plugin}", "--load-state", "{dir}/missing.state", "--list"}, 1, "state file not found"},
  {"DamagedStateFile", {"{plugin}", "--load-state", "{dir}/garbage.wav", "--list"}, 1, "not a state file saved by"},
  // Command line.
  {"NoPlugin", {"--list"}, 2, "no plug-in given"},
  {"NothingToDo", {"{plugin}"}, 2, "nothing to do"},
  {"BlockSizeZero", {"{plugin}", "-b", "0", "-i", "{dir}/in.wav", "-o", "{dir}/out.wav"}, 2, "block size"},
  {"OutputWithoutInput", {"{plugin}", "-o", "{dir}/out.wav"}, 2, "--input and --output go together"},
};

// Lets GoogleTest print a parameter by its name in failure messages instead of dumping the
// struct's bytes.
void PrintTo(const ErrorCase& c, std::ostream* os)
{
  *os << c.name;
}

class HostErrors : public HostTest, public ::testing::WithParamInterface<std::tuple<ErrorCase, std::string>>
{
protected:
  // HostTest::SetUp must run first, because it creates mDir, on which Path and Signal build.
  void SetUp() override
  {
    HostTest::SetUp();
    Signal("in.wav", 2, 0.1);
    // A 44100 Hz file next to the 48000 Hz default of in.wav gives the rate mismatch that
    // SideChainAtAnotherRate expects in its message.
    Signal("in44.wav", 2, 0.1, 1, 44100);
    Signal("three.wav", 3, 0.1);
    // The temporary stream writes and closes at the end of the statement, leaving a text file that
    // is neither a loadable library nor audio.
    std::ofstream(Path("garbage.so")) << "not a shared library\n";
    std::ofstream(Path("garbage.wav")) << "not audio either\n";
    std::filesystem::create_directories(Path("Empty.vst3"));
  }

  // Replaces every occurrence of each placeholder, searching again from the start after each
  // replacement; "{dir}/out.wav" becomes mDir + "/out.wav".
  std::string Expand(const std::string& arg, const std::string& plugin) const
  {
    std::string out = arg;
    // "{dir}" is replaced before "{plugin}", so a "{dir}" inside the plug-in path itself stays as
    // written.
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"{dir}", mDir}, {"{plugin}", plugin}})
    {
      for (auto at = out.find(key); at != std::string::npos; at = out.find(key))
        out.replace(at, key.size(), value);
    }
    return out;
  }
};

TEST_P(HostErrors, FailWithOneClearLine)
{
  const auto& [c, plugin] = GetParam();
  std::vector<std::string> args;
  for (const std::string& arg : c.args)
    args.push_back(Expand(arg, plugin));

  const RunResult result = RunHost(args);
  EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
  // rfind with position 0 can only match at the very start, so this checks that stderr begins with
  // the program's prefix.
  EXPECT_EQ(result.err.rfind("ostrival-host: ", 0), 0u) << result.err;
  EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  // Passes only when the first newline is the last character, meaning exactly one line that ends
  // in a newline. For an empty stderr, size() - 1 wraps to npos and this check passes, so the
  // prefix and message checks are what catch silence.
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line only:\n" << result.err;
  EXPECT_FALSE(std::filesystem::exists(Path("out.wav")));
  // The partial file is checked as well, so a failure must not leave out.wav.part behind either.
  EXPECT_FALSE(std::filesystem::exists(Path("out.wav.part")));
  EXPECT_FALSE(std::filesystem::exists(Path("out.xyz")));
}

// Every row runs against both builds. The name generator appends _Vst3 or _Vst2, as in
// MissingPlugin_Vst3, so each instance gets a unique name.
INSTANTIATE_TEST_SUITE_P(Paths, HostErrors,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(kVst3, kVst2)),
                         [](const ::testing::TestParamInfo<std::tuple<ErrorCase, std::string>>& param) {
                           return std::string(std::get<0>(param.param).name) +
                                  (std::get<1>(param.param) == kVst3 ? "_Vst3" : "_Vst2");
                         });

} // namespace
