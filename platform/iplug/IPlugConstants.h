#pragma once

// Values shared by the whole framework layer.

namespace iplug
{
// Where a parameter change comes from. The numeric values are stable: hooks
// receive them and tests compare them.
enum EParamSource
{
  kReset = 0,        // parameters reset at initialisation
  kHost = 1,         // host automation or a host-side set
  kPresetRecall = 2, // preset or stored state recalled
  kUI = 3,           // an edit in the editor
  kDelegate = 4,     // the plug-in pushed a value to the editor
  kRecompile = 5,    // reserved for live-reload builds
  kUnknown = 6
};

// Direction of a channel or bus.
enum ERoute
{
  kInput = 0,
  kOutput = 1
};

constexpr int kNumRoutes = 2;

constexpr double DEFAULT_SAMPLE_RATE = 48000.0;
constexpr int DEFAULT_BLOCK_SIZE = 1024;
// The largest block size the wrappers size the processor's buffers for. A host
// that announces (VST2, VST3) or brings (AAX) longer blocks gets buffers of this
// size, and its longer blocks are processed in pieces of at most this many
// frames (IPlugProcessor). The buffers follow the host's size below this, so
// the limit costs memory only for hosts that ask for such blocks: at the limit,
// 8 MiB for each of the processor's channels.
constexpr int MAX_BLOCK_SIZE = 1 << 20;
constexpr int IDLE_TIMER_RATE = 20; // ms between two OnIdle calls
constexpr int MAX_PRESET_NAME_LEN = 256;
constexpr int MAX_PARAM_NAME_LEN = 32;
constexpr int MAX_PARAM_DISPLAY_LEN = 32;
} // namespace iplug
