// ostrival-host: loads a VST3 bundle or VST 2 library, lists or sets its parameters and
// presets, renders audio files through it and saves or restores its state.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "HostError.h"
#include "ParamSetting.h"
#include "PluginLoader.h"
#include "Render.h"
#include "StateFile.h"

namespace
{

// Also the text --help prints; the order of settings it states is the order Run applies them in.
constexpr const char* kUsage =
  "usage: ostrival-host PLUGIN [options]\n"
  "\n"
  "PLUGIN is a VST3 bundle (Name.vst3) or a VST2 library (.so). Settings apply in the\n"
  "order --load-state, --preset, --set; the state is saved last.\n"
  "\n"
  "  -l, --list               list the parameters with their values, and the presets\n"
  "  -p, --preset NAME        select a preset by name\n"
  "  -s, --set NAME=VALUE     set a parameter to a plain value (\"-20\", \"-20 dB\", \"1\")\n"
  "                           or a display text (\"Fast\"); NAME may be #INDEX; repeatable\n"
  "      --load-state FILE    restore a state saved with --save-state\n"
  "      --save-state FILE    save the plug-in's state (after rendering, if any)\n"
  "  -i, --input FILE         render this audio file (mono or stereo; WAV, FLAC, ...)\n"
  "  -o, --output FILE        where the render goes; the extension picks the format\n"
  "      --sidechain FILE     side-chain signal at the input's sample rate\n"
  "  -b, --block N            block size in samples (default 512)\n"
  "      --float32            32-bit host buffers (default)\n"
  "      --float64            64-bit host buffers\n"
  "  -q, --quiet              no progress display\n"
  "  -h, --help               this text\n";

// A separate type so that main can answer bad command lines with exit code 2 and a pointer to
// --help.
class UsageError : public HostError
{
public:
  using HostError::HostError;
};

struct Options
{
  std::string plugin;
  bool list = false;
  std::string preset;
  std::vector<std::string> sets;
  std::string loadState;
  std::string saveState;
  RenderOptions render;
  bool quiet = false;
};

Options Parse(int argc, char** argv)
{
  Options options;
  // Takes the next argument as the flag's value and advances i past it, so a value beginning with
  // '-' is still taken as a value.
  auto value = [&](int& i, const std::string& flag) -> std::string {
    if (i + 1 >= argc)
      throw UsageError(flag + " needs a value");
    return argv[++i];
  };
  // Options may sit anywhere around PLUGIN; a repeated single-valued option keeps its last value,
  // while every --set is kept in order.
  for (int i = 1; i < argc; ++i)
  {
    const std::string arg = argv[i];
    if (arg == "-h" || arg == "--help")
    {
      std::fputs(kUsage, stdout);
      // Arguments are handled left to right, so -h exits at once even when a bad option follows
      // it, while a bad option before it throws first.
      std::exit(0);
    }
    else if (arg == "-l" || arg == "--list")
      options.list = true;
    else if (arg == "-p" || arg == "--preset")
      options.preset = value(i, arg);
    else if (arg == "-s" || arg == "--set")
      options.sets.push_back(value(i, arg));
    else if (arg == "--load-state")
      options.loadState = value(i, arg);
    else if (arg == "--save-state")
      options.saveState = value(i, arg);
    else if (arg == "-i" || arg == "--input")
      options.render.input = value(i, arg);
    else if (arg == "-o" || arg == "--output")
      options.render.output = value(i, arg);
    else if (arg == "--sidechain")
      options.render.sideChain = value(i, arg);
    else if (arg == "-b" || arg == "--block")
    {
      const std::string text = value(i, arg);
      char* end = nullptr;
      const long block = std::strtol(text.c_str(), &end, 10);
      // end must have moved and must have reached the terminator: "" and "512k" are rejected, as
      // are 0 and anything above 65536.
      if (end == text.c_str() || *end != '\0' || block < 1 || block > 65536)
        throw UsageError("the block size must be a whole number from 1 to 65536, not '" + text + "'");
      options.render.blockSize = static_cast<int>(block);
    }
    else if (arg == "--float32")
      options.render.use64 = false;
    else if (arg == "--float64")
      options.render.use64 = true;
    else if (arg == "-q" || arg == "--quiet")
      options.quiet = true;
    else if (!arg.empty() && arg[0] == '-')
      throw UsageError("unknown option '" + arg + "'");
    else if (options.plugin.empty())
      options.plugin = arg;
    else
      throw UsageError("unexpected argument '" + arg + "' (one plug-in at a time)");
  }

  if (options.plugin.empty())
    throw UsageError("no plug-in given");
  if (options.render.input.empty() != options.render.output.empty())
    throw UsageError("--input and --output go together");
  if (!options.render.sideChain.empty() && options.render.input.empty())
    throw UsageError("--sidechain needs --input and --output");
  // Loading a state or setting parameters alone is refused: without a listing, a render or a saved
  // state the run would have no effect.
  if (!options.list && options.render.input.empty() && options.saveState.empty())
    throw UsageError("nothing to do: give --list, --input/--output or --save-state");
  return options;
}

void Run(const Options& options)
{
  // A restored state is the base that --preset and then each --set change, and a later --set of
  // the same parameter wins.
  auto plugin = LoadPlugin(options.plugin);
  if (!options.loadState.empty())
    plugin->LoadState(ReadStateFile(options.loadState, plugin->Identity()));
  if (!options.preset.empty())
    SelectPresetByName(*plugin, options.preset);
  for (const std::string& assignment : options.sets)
    SetParameter(*plugin, assignment);
  // The listing comes after all settings, so it shows the values they produced.
  if (options.list)
    PrintListing(*plugin, stdout);
  if (!options.render.input.empty())
  {
    // A copy, since options is const; progress is shown only when stderr is a terminal and --quiet
    // was not given.
    RenderOptions render = options.render;
    render.showProgress = !options.quiet && isatty(STDERR_FILENO) != 0;
    Render(*plugin, render);
  }
  // Saving comes after the render, so the state is taken from the plug-in as it stands after
  // processing.
  if (!options.saveState.empty())
    WriteStateFile(options.saveState, plugin->Identity(), plugin->SaveState());
}

} // namespace

int main(int argc, char** argv)
{
  // Exit codes are 0 on success, 2 for command-line errors and 1 for anything else; UsageError is
  // a HostError and both are std::exception, so the catch order matters.
  try
  {
    Run(Parse(argc, argv));
    return 0;
  }
  catch (const UsageError& error)
  {
    std::fprintf(stderr, "ostrival-host: %s (see --help)\n", error.what());
    return 2;
  }
  catch (const HostError& error)
  {
    std::fprintf(stderr, "ostrival-host: %s\n", error.what());
    return 1;
  }
  catch (const std::exception& error)
  {
    std::fprintf(stderr, "ostrival-host: unexpected failure: %s\n", error.what());
    return 1;
  }
}
