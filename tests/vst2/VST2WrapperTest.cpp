// The VST 2 wrapper with a small probe plug-in compiled in: which framework
// hooks each host call reaches, in which order and with which source, and
// what the per-block path allocates.

#include "AllocationCounter.h"
#include "IPlugVST2.h"
#include "VST2Opcodes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Shared by every Probe. Tests clear it before the calls they check.
std::vector<VstInt32> sHostOpcodes;

// Records the opcode and answers 0 to everything, so nothing the wrapper queries returns data.
VstIntPtr RecordingHost(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float)
{
  sHostOpcodes.push_back(opcode);
  return 0;
}

// The default "1-1 2.2-2" gives a widest layout of four inputs over two buses and two outputs.
iplug::Config ProbeConfig(const char* io = "1-1 2.2-2")
{
  iplug::Config c;
  c.nParams = 2;
  c.nPresets = 2;
  c.channelIOStr = io;
  c.pluginName = "Probe";
  c.productName = "Probe";
  c.mfrName = "Maker";
  c.vendorVersion = 0x00010203;
  c.uniqueID = 0x50726F62;
  return c;
}

iplug::InstanceInfo ProbeInfo()
{
  iplug::InstanceInfo info;
  // The wrapper receives the host callback through InstanceInfo as an untyped pointer.
  info.mVSTHostCallback = reinterpret_cast<void*>(&RecordingHost);
  return info;
}

/** Records the hooks that the wrapper reaches. */
class Probe : public iplug::IPlugVST2
{
public:
  explicit Probe(const iplug::Config& config = ProbeConfig())
  : iplug::IPlugVST2(ProbeInfo(), config)
  {
    GetParam(0)->InitDouble("Gain", 0.0, -10.0, 10.0, 0.1, "dB");
    GetParam(1)->InitEnum("Mode", 0, 2, "", 0, "", "A", "B");
    MakeDefaultPreset("First", 1);
    // "Second" sets one named parameter: index 0 (Gain) to 5.0.
    MakePresetFromNamedParams("Second", 1, 0, 5.0);
    // Cleared after set-up, so the log holds only hooks reached from later host calls.
    mLog.clear();
  }

  void OnParamChange(int idx, iplug::EParamSource source, int offset) override
  {
    mLog.push_back("change " + std::to_string(idx) + " " + std::to_string(source));
    // Forwarding keeps the wrapper's own handling of the change in place.
    IPlugVST2::OnParamChange(idx, source, offset);
  }
  void OnParamChangeUI(int idx, iplug::EParamSource source) override
  {
    mLog.push_back("ui " + std::to_string(idx) + " " + std::to_string(source));
  }
  void OnReset() override
  {
    mLog.push_back("reset " + std::to_string(static_cast<int>(GetSampleRate())) + " " +
                   std::to_string(GetBlockSize()));
  }
  void OnActivate(bool active) override { mLog.push_back(active ? "activate" : "deactivate"); }
  void OnIdle() override { ++mIdles; }

  std::vector<std::string> TakeLog()
  {
    std::vector<std::string> log;
    // The swap returns the entries so far and leaves mLog empty for the next step.
    log.swap(mLog);
    return log;
  }

  std::vector<std::string> mLog;
  int mIdles = 0;
};

VstIntPtr Dispatch(Probe& probe, VstInt32 opcode, VstInt32 idx = 0, VstIntPtr value = 0, void* ptr = nullptr,
                   float opt = 0.f)
{
  AEffect& e = probe.GetAEffect();
  // Goes through the record's dispatcher, as a host would, not through wrapper methods.
  return e.dispatcher(&e, opcode, idx, value, ptr, opt);
}

using Log = std::vector<std::string>;

TEST(VST2Wrapper, HostSetUpCallsReachTheHooksInOrder)
{
  Probe probe;
  Dispatch(probe, effOpen);
  // effOpen sends each parameter once to both hooks, with source 0.
  EXPECT_EQ(probe.TakeLog(), (Log{"change 0 0", "ui 0 0", "change 1 0", "ui 1 0"}));

  Dispatch(probe, effSetSampleRate, 0, 0, nullptr, 96000.f);
  // 1024 is the block size in use before the host sets one.
  EXPECT_EQ(probe.TakeLog(), (Log{"reset 96000 1024"})) << "the rate is stored before the reset";
  Dispatch(probe, effSetBlockSize, 0, 256);
  EXPECT_EQ(probe.TakeLog(), (Log{"reset 96000 256"})) << "the block size is stored before the reset";
  Dispatch(probe, effMainsChanged, 0, 1);
  EXPECT_EQ(probe.TakeLog(), (Log{"activate"}));
  Dispatch(probe, effMainsChanged, 0, 0);
  // Switching off reports the deactivation, then resets with the stored rate and block size.
  EXPECT_EQ(probe.TakeLog(), (Log{"deactivate", "reset 96000 256"}));
  Dispatch(probe, effStartProcess);
  Dispatch(probe, effStopProcess);
  // Starting and stopping processing reach none of the logged hooks.
  EXPECT_TRUE(probe.TakeLog().empty());
}

TEST(VST2Wrapper, BlockSizesAboveTwoToTheTwentiethFramesSizeTheBuffersAtThatLimit)
{
  Probe probe;
  Dispatch(probe, effOpen);
  Dispatch(probe, effSetSampleRate, 0, 0, nullptr, 48000.f);
  probe.TakeLog();
  // Both sizes are expected to give 1048576 frames (1 << 20). 1 << 40 would become 0 if it were
  // cut to 32 bits.
  for (VstIntPtr size : {(VstIntPtr(1) << 20) + 1, VstIntPtr(1) << 40})
  {
    Dispatch(probe, effSetBlockSize, 0, size);
    EXPECT_EQ(probe.TakeLog(), (Log{"reset 48000 1048576"})) << size;
  }
}

TEST(VST2Wrapper, HostValuesReachThePluginAtOnceAndTheEditorAtTheNextIdle)
{
  Probe probe;
  Dispatch(probe, effOpen);
  probe.TakeLog();

  AEffect& e = probe.GetAEffect();
  // Gain ranges from -10 to 10, so normalised 0.75 gives -10 + 0.75 × 20 = 5.0. Source 1 marks a
  // host change.
  e.setParameter(&e, 0, 0.75f);
  EXPECT_EQ(probe.TakeLog(), (Log{"change 0 1"}));
  EXPECT_DOUBLE_EQ(probe.GetParam(0)->Value(), 5.0);
  char text[] = "B";
  // "B" is the second entry of the Mode enum, so the text is accepted and reported with source 1.
  EXPECT_EQ(Dispatch(probe, effString2Parameter, 1, 0, text), 1);
  EXPECT_EQ(probe.TakeLog(), (Log{"change 1 1"}));

  Dispatch(probe, effEditIdle);
  // The editor hears of both host changes only at idle, with source 4.
  EXPECT_EQ(probe.TakeLog(), (Log{"ui 0 4", "ui 1 4"}));
  Dispatch(probe, effEditIdle);
  EXPECT_TRUE(probe.TakeLog().empty()) << "each host value is handed over once";
}

TEST(VST2Wrapper, HostIdleCallsPumpTheIdleTimer)
{
  Probe probe;
  Dispatch(probe, effOpen);
  // 45 ms covers at least two 20 ms periods, so one effEditIdle must deliver at least two OnIdle
  // calls.
  std::this_thread::sleep_for(std::chrono::milliseconds(45));
  Dispatch(probe, effEditIdle);
  EXPECT_GE(probe.mIdles, 2) << "one OnIdle per 20 ms that passed";
  const int before = probe.mIdles;
  std::this_thread::sleep_for(std::chrono::milliseconds(25));
  // effIdle pumps the same timer as effEditIdle.
  Dispatch(probe, effIdle);
  EXPECT_GT(probe.mIdles, before);
}

TEST(VST2Wrapper, ProgramChangesAndRenamesStoreTheCurrentValues)
{
  Probe probe;
  Dispatch(probe, effOpen);
  AEffect& e = probe.GetAEffect();

  // Normalised 1.0 is the top of the -10 to 10 range.
  e.setParameter(&e, 0, 1.0f); // 10 dB in "First"
  Dispatch(probe, effSetProgram, 0, 1);
  probe.TakeLog();
  EXPECT_DOUBLE_EQ(probe.GetParam(0)->Value(), 5.0);
  double stored = 0.0;
  // The first double in the preset chunk is parameter 0.
  probe.GetPreset(0)->mChunk.Get(&stored, 0);
  EXPECT_DOUBLE_EQ(stored, 10.0) << "the program left keeps the edit";

  e.setParameter(&e, 0, 0.0f); // -10 dB in "Second", then renamed
  char name[] = "Renamed";
  // Renames the current program, program 1, and stores the current -10 into it.
  Dispatch(probe, effSetProgramName, 0, 0, name);
  EXPECT_STREQ(probe.GetPresetName(1), "Renamed");
  probe.GetPreset(1)->mChunk.Get(&stored, 0);
  EXPECT_DOUBLE_EQ(stored, -10.0) << "renaming stores the current values too";
}

TEST(VST2Wrapper, FlagsFollowTheConfiguration)
{
  struct Case
  {
    const char* io;
    bool hasUI;
    bool chunks;
    int type;
    VstInt32 flags;
    VstInt32 inputs;
    VstInt32 outputs;
  };
  // Each case changes one or two settings from the probe's defaults. vendorVersion stays
  // 0x00010203 throughout, so version is expected to stay 1230.
  const Case cases[] = {
    {"1-1 2.2-2", false, false, 0, 0x1018, 4, 2},
    {"2-2", true, false, 0, 0x1011, 2, 2},
    {"1.1-1", false, true, 0, 0x1030, 2, 1},
    {"0-2", false, false, 1, 0x1110, 0, 2},
  };
  for (const Case& c : cases)
  {
    iplug::Config config = ProbeConfig(c.io);
    config.plugHasUI = c.hasUI;
    config.plugDoesChunks = c.chunks;
    config.plugType = c.type;
    Probe probe(config);
    const AEffect& e = probe.GetAEffect();
    EXPECT_EQ(e.flags, c.flags) << c.io;
    EXPECT_EQ(e.numInputs, c.inputs) << c.io;
    EXPECT_EQ(e.numOutputs, c.outputs) << c.io;
    EXPECT_EQ(e.version, 1230) << c.io;
  }
}

TEST(VST2Wrapper, SetLatencyWritesTheInitialDelayBeforeTellingTheHost)
{
  Probe probe;
  // Cleared so that only the call made by SetLatency is seen: exactly one audioMasterIOChanged.
  sHostOpcodes.clear();
  probe.SetLatency(77);
  EXPECT_EQ(probe.GetAEffect().initialDelay, 77);
  EXPECT_EQ(probe.GetLatency(), 77);
  EXPECT_EQ(sHostOpcodes, (std::vector<VstInt32>{audioMasterIOChanged}));
}

TEST(VST2Wrapper, EditorResizesReachTheRectangleAndTheHost)
{
  iplug::Config config = ProbeConfig();
  config.plugHasUI = true;
  config.plugWidth = 498;
  config.plugHeight = 214;
  Probe probe(config);
  sHostOpcodes.clear();
  // The third argument set to true asks the host to resize, which sends audioMasterSizeWindow.
  // With false, as below, the host is not called.
  EXPECT_TRUE(probe.EditorResizeFromUI(747, 321, true));
  EXPECT_EQ(sHostOpcodes, (std::vector<VstInt32>{audioMasterSizeWindow}));
  ERect* rect = nullptr;
  ASSERT_EQ(Dispatch(probe, effEditGetRect, 0, 0, &rect), 1);
  EXPECT_EQ(rect->bottom, 321);
  EXPECT_EQ(rect->right, 747);

  sHostOpcodes.clear();
  EXPECT_TRUE(probe.EditorResizeFromUI(498, 214, false));
  EXPECT_TRUE(sHostOpcodes.empty()) << "the host resized the window itself";
  // A width of 0 is refused, and the rectangle keeps its last size.
  EXPECT_FALSE(probe.EditorResizeFromUI(0, 214, true));
  Dispatch(probe, effEditGetRect, 0, 0, &rect);
  EXPECT_EQ(rect->right, 498);
}

TEST(VST2Wrapper, TheBlockPathAllocatesNothing)
{
  Probe probe;
  Dispatch(probe, effOpen);
  Dispatch(probe, effSetSampleRate, 0, 0, nullptr, 48000.f);
  Dispatch(probe, effSetBlockSize, 0, 64);
  Dispatch(probe, effMainsChanged, 0, 1);

  // All buffers are allocated before the counter starts, so only allocations made by the wrapper
  // are counted.
  std::vector<float> f(200, 0.5f);
  std::vector<double> d(200, 0.5);
  float* fIn[4] = {f.data(), f.data(), f.data(), f.data()};
  std::vector<float> fOut0(200), fOut1(200);
  float* fOut[2] = {fOut0.data(), fOut1.data()};
  double* dIn[4] = {d.data(), d.data(), d.data(), d.data()};
  std::vector<double> dOut0(200), dOut1(200);
  double* dOut[2] = {dOut0.data(), dOut1.data()};

  AEffect& e = probe.GetAEffect();
  testsupport::AllocationCounter counter;
  // 200 frames is more than the 64-frame block size, so the wrapper must handle an oversized block
  // without allocating.
  e.processReplacing(&e, fIn, fOut, 200); // longer than the block size
  e.processDoubleReplacing(&e, dIn, dOut, 200);
  // The accumulating call adds to what processReplacing left: 0.5 + 0.5 = 1.0 at fOut0[150].
  e.process(&e, fIn, fOut, 200);
  // A host parameter change is also part of the checked path.
  e.setParameter(&e, 0, 0.3f);
  EXPECT_EQ(counter.Allocations(), 0);
  EXPECT_EQ(fOut0[150], 1.0f) << "accumulated on top of the replaced output";
  EXPECT_EQ(dOut1[150], 0.5);
}

} // namespace
