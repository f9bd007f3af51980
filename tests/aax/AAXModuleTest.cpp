// The built Ostrival-aax library, loaded with dlopen and driven only through
// its exported entry points and the objects they hand out, as a host would.

#include "AAX_Exports.h"
#include "AAX_IEffectGUI.h"
#include "ExpectedDescription.h"
#include "FloatingPointTraps.h"
#include "HostFakes.h"
#include "HostFloatingPointModes.h"
#include "ParamIds.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace aax_test
{
namespace
{
// The host sees 13 parameters, but the chunk stores 14 values: the 14th is the blank parameter,
// kUnusedParam, which AAX hosts do not see.
constexpr int kNumHostParams = 13;
constexpr int kNumStoredParams = 14;
constexpr double kRate = 48000.0;

// The module, registered once with a recording host for the whole suite.
class AAXModule : public ::testing::Test
{
protected:
  // RTLD_NOW resolves every symbol at load, so a missing symbol fails here rather than mid-test.
  // RTLD_LOCAL keeps the library's symbols out of later lookups. The three entry points are
  // resolved, startup installs the recording services, and registration runs once. Its result and
  // answer slot are kept for the tests to check.
  static void SetUpTestSuite()
  {
    sHandle = dlopen(OSTRIVAL_AAX_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(sHandle, nullptr) << dlerror();
    sStartup = reinterpret_cast<ACFStartupProc>(dlsym(sHandle, "ACFStartup"));
    sRegister = reinterpret_cast<ACFRegisterPluginProc>(dlsym(sHandle, "ACFRegisterPlugin"));
    sShutdown = reinterpret_cast<ACFShutdownProc>(dlsym(sHandle, "ACFShutdown"));
    ASSERT_NE(sStartup, nullptr);
    ASSERT_NE(sRegister, nullptr);
    ASSERT_NE(sShutdown, nullptr);
    // These live on the heap for the whole suite and are deleted in TearDownTestSuite only after
    // sShutdown has run.
    sServices = new RecordingHostServices;
    sHost = new RecordingHost;
    ASSERT_EQ(sStartup(sServices), AAX_SUCCESS);
    AAX_IACFCollection* filled = nullptr;
    sResult = sRegister(sHost->Collection(), &filled);
    sFilled = filled;
  }

  static void TearDownTestSuite()
  {
    // Each step is guarded because SetUpTestSuite may have stopped at a failed assertion, leaving
    // later pointers null.
    if (sShutdown)
      sShutdown();
    delete sHost;
    delete sServices;
    if (sHandle)
      dlclose(sHandle);
  }

  // Creates the instance through the procedure stored at registration, as a host would. The result
  // is null if no procedure was stored.
  static std::unique_ptr<AAX_IEffectParameters> CreateEffect()
  {
    auto create = reinterpret_cast<AAX_CreateEffectParametersProc>(sHost->Proc(AAX_eProcPtrID_Create_EffectParameters));
    return std::unique_ptr<AAX_IEffectParameters>(create ? create() : nullptr);
  }

  // Reads the normalized value of each host-visible parameter, indices 0 to 12, and fails on any
  // error code.
  static std::vector<double> Values(const AAX_IEffectParameters& effect)
  {
    std::vector<double> values(kNumHostParams);
    for (int32_t i = 0; i < kNumHostParams; ++i)
      EXPECT_EQ(effect.GetParameterNormalizedValue(i, &values[static_cast<size_t>(i)]), AAX_SUCCESS);
    return values;
  }

  static inline void* sHandle = nullptr;
  static inline ACFStartupProc sStartup = nullptr;
  static inline ACFRegisterPluginProc sRegister = nullptr;
  static inline ACFShutdownProc sShutdown = nullptr;
  static inline RecordingHostServices* sServices = nullptr;
  static inline RecordingHost* sHost = nullptr;
  // Starts at -1, so a setup that never reached registration shows up as a failure in
  // RegistrationDescribesThePlugInCallByCall.
  static inline AAX_Result sResult = -1;
  static inline AAX_IACFCollection* sFilled = nullptr;
};

// Only the ACF entry points resolve. The description function, under both its plain and its
// mangled C++ name, and the plug-in factory stay hidden.
TEST_F(AAXModule, ExportsOnlyTheEntryPoints)
{
  EXPECT_EQ(dlsym(sHandle, "AAXDescribeEffects"), nullptr);
  EXPECT_EQ(dlsym(sHandle, "_Z18AAXDescribeEffectsP15AAX_ICollection"), nullptr);
  EXPECT_EQ(dlsym(sHandle, "_ZN5iplug8MakePlugERKNS_12InstanceInfoE"), nullptr);
}

TEST_F(AAXModule, RegistrationDescribesThePlugInCallByCall)
{
  EXPECT_EQ(sResult, AAX_SUCCESS);
  EXPECT_EQ(sFilled, sHost->Collection());
  EXPECT_EQ(sHost->Log(), ExpectedDescription());
  EXPECT_TRUE(sServices->mNotes.empty());
}

TEST_F(AAXModule, InstanceShowsThirteenParametersReportsItsLatencyAndOpensItsEditor)
{
  std::unique_ptr<AAX_IEffectParameters> effect = CreateEffect();
  ASSERT_NE(effect, nullptr);
  TestController controller(AAX_eStemFormat_Stereo, kRate);
  ASSERT_EQ(effect->Initialize(&controller), AAX_SUCCESS);
  // Initialize reports the latency to the controller exactly once.
  EXPECT_EQ(controller.mLatencies, std::vector<int32_t>{140}) << "look-ahead 100 plus the resampler's 40";

  int32_t count = 0;
  ASSERT_EQ(effect->GetNumberOfParameters(&count), AAX_SUCCESS);
  EXPECT_EQ(count, kNumHostParams);
  const char* names[kNumHostParams] = {"LkAhead", "OutClip", "SideCh", "Process", "EGate", "Ratio",   "Thresh",
                                       "Gain",    "Speed",   "Mix",    "DeEss",   "SCHPF", "ClipThsh"};
  for (int32_t i = 0; i < kNumHostParams; ++i)
  {
    char name[32];
    ASSERT_EQ(effect->GetParameterName(i, name, sizeof(name)), AAX_SUCCESS);
    EXPECT_STREQ(name, names[i]);
  }
  double value = 0.0;
  // The blank parameter: AAX hosts do not see it.
  EXPECT_EQ(effect->GetParameterNormalizedValue(kUnusedParam, &value), AAX_ERROR_STANDIN_INVALID_PARAMETER);

  auto createGUI = reinterpret_cast<AAX_CreateEffectGUIProc>(sHost->Proc(AAX_eProcPtrID_Create_EffectGUI));
  ASSERT_NE(createGUI, nullptr);
  std::unique_ptr<AAX_IEffectGUI> gui(createGUI());
  ASSERT_EQ(gui->Initialize(effect.get()), AAX_SUCCESS);
  int32_t width = 0, height = 0;
  EXPECT_EQ(gui->GetViewSize(&width, &height), AAX_SUCCESS);
  EXPECT_EQ(width, 498);
  EXPECT_EQ(height, 214);
  int parentWindow = 0;
  EXPECT_EQ(gui->OpenView(&parentWindow), AAX_SUCCESS) << "the editor opens";
  EXPECT_EQ(gui->CloseView(), AAX_SUCCESS);
  EXPECT_EQ(gui->OpenView(&parentWindow), AAX_SUCCESS) << "and opens again";
  // The GUI, initialised against this effect, is destroyed before the effect is uninitialised.
  gui.reset();
  EXPECT_EQ(effect->Uninitialize(), AAX_SUCCESS);
}

TEST_F(AAXModule, ZoreChunkHoldsFourteenValuesAndRoundTrips)
{
  std::unique_ptr<AAX_IEffectParameters> effect = CreateEffect();
  TestController controller(AAX_eStemFormat_Stereo, kRate);
  ASSERT_EQ(effect->Initialize(&controller), AAX_SUCCESS);

  // The default chunk is 14 raw doubles, 8 bytes each, compared bit for bit.
  const std::vector<uint8_t> defaults = SaveChunk(*effect);
  ASSERT_EQ(defaults.size(), 8u * kNumStoredParams);
  // The clip threshold is stored as a float widened to double, so the slot holds double(-0.1f),
  // not -0.1.
  const double expected[kNumStoredParams] = {0, 0, 0, 1, 1, 1.0, -20, 0, 0, 100, 0, 70, double(-0.1f), 0};
  for (size_t i = 0; i < kNumStoredParams; ++i)
  {
    double stored = 0.0;
    std::memcpy(&stored, defaults.data() + 8 * i, 8);
    EXPECT_EQ(stored, expected[i]) << "slot " << i;
  }

  // Five parameters are moved off their defaults, so the saved chunk differs from the default one.
  for (int32_t i : {kLkAhead, kRatio, kThresh, kMix, kSCHPF})
    ASSERT_EQ(effect->SetParameterNormalizedValue(i, 0.3), AAX_SUCCESS);
  const std::vector<double> edited = Values(*effect);
  const std::vector<uint8_t> saved = SaveChunk(*effect);

  ASSERT_EQ(LoadChunk(*effect, defaults), AAX_SUCCESS);
  bool equal = true;
  // The probe refers to the saved bytes. Comparing after loading the defaults must report
  // inequality, and after loading the saved chunk equality.
  AAX_SPlugInChunk probe{kChunkID, static_cast<uint32_t>(saved.size()), const_cast<uint8_t*>(saved.data())};
  EXPECT_EQ(effect->CompareActiveChunk(&probe, &equal), AAX_SUCCESS);
  EXPECT_FALSE(equal);

  ASSERT_EQ(LoadChunk(*effect, saved), AAX_SUCCESS);
  EXPECT_EQ(Values(*effect), edited);
  EXPECT_EQ(effect->CompareActiveChunk(&probe, &equal), AAX_SUCCESS);
  EXPECT_TRUE(equal);

  // A chunk of 13 values, as a host that knew only the visible parameters
  // might keep, and a chunk with trailing bytes.
  EXPECT_EQ(LoadChunk(*effect, std::vector<uint8_t>(defaults.begin(), defaults.end() - 8)),
            AAX_ERROR_STANDIN_INVALID_CHUNK);
  // The refused short chunk leaves the edited values in place.
  EXPECT_EQ(Values(*effect), edited);
  std::vector<uint8_t> longer = defaults;
  longer.insert(longer.end(), 4, 0);
  // Four trailing bytes are accepted and ignored, so saving again reproduces the 112 default bytes
  // exactly.
  EXPECT_EQ(LoadChunk(*effect, longer), AAX_SUCCESS);
  EXPECT_EQ(SaveChunk(*effect), defaults);
}

TEST_F(AAXModule, SideChainDrivesTheDetectorInBothComponents)
{
  const AAX_CProcessProc render = sHost->ProcessProc();
  ASSERT_NE(render, nullptr);
  constexpr int kFrames = 512;
  constexpr int kBlocks = 24;

  // Sets the side-chain mode to external, the ratio and the threshold to their lowest values, and
  // renders a 1 kHz tone for 24 blocks of 512 frames. The main channels carry amplitude 0.005,
  // below the -40 dB threshold, and the side-chain slot carries 0.9. Only the last block's left
  // output is measured, after the detector has settled.
  auto level = [&](AAX_EStemFormat stem, bool withSideChain) {
    std::unique_ptr<AAX_IEffectParameters> effect = CreateEffect();
    TestController controller(stem, kRate);
    EXPECT_EQ(effect->Initialize(&controller), AAX_SUCCESS);
    EXPECT_EQ(effect->SetParameterNormalizedValue(kSideCh, 1.0), AAX_SUCCESS); // SideCh: ExtSC
    EXPECT_EQ(effect->SetParameterNormalizedValue(kRatio, 0.0), AAX_SUCCESS);  // Ratio 0.1
    EXPECT_EQ(effect->SetParameterNormalizedValue(kThresh, 0.0), AAX_SUCCESS); // Thresh -40 dB

    const int nMain = AAX_StemFormatChannelCount(stem);
    std::vector<std::vector<float>> in(3, std::vector<float>(kFrames)), out(2, std::vector<float>(kFrames));
    float* inputs[3] = {in[0].data(), in[1].data(), in[2].data()};
    float* outputs[2] = {out[0].data(), out[1].data()};
    // withSideChain false puts 0 in the side-chain field, so the host connects no side-chain and
    // the loud tone in slot nMain goes unused.
    RenderCall call(inputs, outputs, kFrames, withSideChain ? nMain : 0, effect.get());

    double sum = 0.0;
    for (int b = 0; b < kBlocks; ++b)
    {
      for (int s = 0; s < kFrames; ++s)
      {
        // The phase counts from the start of the run, b * kFrames + s, so the tone stays
        // continuous across block edges.
        const double phase = 2.0 * 3.14159265358979323846 * 1000.0 * (b * kFrames + s) / 48000.0;
        for (int c = 0; c < nMain; ++c)
          in[static_cast<size_t>(c)][static_cast<size_t>(s)] = static_cast<float>(0.005 * std::sin(phase));
        in[static_cast<size_t>(nMain)][static_cast<size_t>(s)] = static_cast<float>(0.9 * std::sin(phase));
      }
      call.Run(render);
      if (b == kBlocks - 1)
        for (float v : out[0])
          sum += double(v) * double(v);
    }
    // Divides by kFrames because only the last block was summed.
    return std::sqrt(sum / kFrames);
  };

  for (AAX_EStemFormat stem : {AAX_eStemFormat_Mono, AAX_eStemFormat_Stereo})
  {
    const double alone = level(stem, false);
    const double keyed = level(stem, true);
    EXPECT_GT(alone, 1e-4) << "stem " << Hex(stem);
    // The limit of a quarter of the level corresponds to at least 20*log10(0.25), about 12 dB, of
    // gain reduction.
    EXPECT_LT(keyed, alone * 0.25) << "stem " << Hex(stem) << ": the loud side-chain pulls the gain down";
  }
}

// The factory presets' 14 stored values, in index order.
const double kPresets[10][kNumStoredParams] = {
  {0, 0, 0, 1, 1, 1.0, -20, 0, 0, 100, 0, 70, -0.1, 0},     {0, 1, 0, 1, 0, 0.333, -32, 10, 1, 100, 8, 100, -0.5, 0},
  {1, 1, 0, 1, 1, 0.142, -28, 15, 2, 100, 0, 70, -0.1, 0},  {1, 1, 0, 1, 2, 0.14, -26, 10, 1, 100, 2.5, 50, -0.5, 0},
  {0, 1, 0, 1, 1, 0.1, -40, 20, 1, 40, 0, 50, -0.5, 0},     {1, 1, 0, 1, 1, 0.333, -29, 10, 0, 80, 2, 70, -0.5, 0},
  {1, 0, 0, 1, 1, 1.25, 0, 3, 1, 100, 0, 70, -0.1, 0},      {1, 0, 0, 1, 0, 1.0, -29, 0, 0, 100, 0, 70, -0.1, 0},
  {0, 1, 0, 1, 1, 0.714, -24, 4.5, 0, 100, 0, 70, -0.5, 0}, {0, 1, 0, 1, 1, 0.25, -29, 10, 0, 100, 0, 50, -0.1, 0}};

// Hosts and debugging set-ups that run the audio thread with invalid
// operation, division by zero and overflow unmasked: neither parameter edits
// nor render calls raise one (the first render, longer than the block size,
// also resets the effect inside it), in the mono and the stereo component
// with and without the side-chain, for every factory preset with the clipper
// and the look-ahead either way, over silence, denormals, full-scale DC, a
// full-scale Nyquist tone and samples that are not finite floats.
TEST_F(AAXModule, RenderRaisesNoInvalidOperationDivisionByZeroOrOverflow)
{
  const AAX_CProcessProc render = sHost->ProcessProc();
  ASSERT_NE(render, nullptr);
  constexpr int kFrames = 192; // two calls of these: past the latency of 140
  constexpr int kFirstFrames = 1536;

  for (AAX_EStemFormat stem : {AAX_eStemFormat_Mono, AAX_eStemFormat_Stereo})
    for (bool sideChain : {false, true})
    {
      const int nMain = AAX_StemFormatChannelCount(stem);
      SCOPED_TRACE(testing::Message() << nMain << " main channels" << (sideChain ? " and the side-chain" : ""));
      std::unique_ptr<AAX_IEffectParameters> effect = CreateEffect();
      TestController controller(stem, kRate);
      ASSERT_EQ(effect->Initialize(&controller), AAX_SUCCESS);
      // The buffers are sized for the long first call. Later calls use the first kFrames samples
      // of each.
      std::vector<std::vector<float>> in(3, std::vector<float>(kFirstFrames)), out(2, std::vector<float>(kFirstFrames));
      float* inputs[3] = {in[0].data(), in[1].data(), in[2].data()};
      float* outputs[2] = {out[0].data(), out[1].data()};
      RenderCall call(inputs, outputs, kFirstFrames, sideChain ? nMain : 0, effect.get());

      for (int preset = 0; preset < 10; ++preset)
        for (int clip = 0; clip < 2; ++clip)
          for (int lookAhead = 0; lookAhead < 2; ++lookAhead)
          {
            // The preset's 14 doubles are copied byte for byte into the chunk, in the same layout
            // the chunk test checks.
            std::vector<uint8_t> chunk(8 * kNumStoredParams);
            std::memcpy(chunk.data(), kPresets[preset], chunk.size());
            ASSERT_EQ(LoadChunk(*effect, chunk), AAX_SUCCESS);
            for (testsupport::FpSignal signal : testsupport::kFpSignals)
            {
              // All three input slots are filled, so the side-chain slot carries the same kind of
              // signal when it is connected.
              for (int c = 0; c < 3; ++c)
                for (int i = 0; i < kFirstFrames; ++i)
                  in[size_t(c)][size_t(i)] = testsupport::FpSignalSample<float>(signal, c, i);
              // Both the parameter edits and the renders run inside the trap, so a fault from
              // either is caught. The returned text is empty when nothing was raised.
              const std::string fault = testsupport::RunTrappingFloatingPointExceptions([&] {
                // clip and lookAhead are 0 or 1, so each switch is driven to its two ends through
                // its normalized value.
                effect->SetParameterNormalizedValue(1, clip);      // OutClip
                effect->SetParameterNormalizedValue(0, lookAhead); // LkAhead
                call.Run(render);
                call.frames = kFrames;
                call.Run(render);
              });
              ASSERT_EQ(fault, "") << "preset " << preset << ", clipper " << clip << ", look-ahead " << lookAhead
                                   << ", " << testsupport::Name(signal);
            }
          }
    }
}
// Hosts run their audio threads with flush-to-zero and denormals-are-zero
// on or off: a render call, with frames or none, leaves both and every other
// mode as the host had them, and the output is the same bits whatever they
// were (rounding to nearest). Stereo with the side-chain; the input carries
// subnormal samples among plain ones.
TEST_F(AAXModule, RenderLeavesTheHostThreadsModesAsTheyWere)
{
  const AAX_CProcessProc render = sHost->ProcessProc();
  ASSERT_NE(render, nullptr);
  constexpr int kFrames = 192;
  testsupport::SameOutputUnderEveryMode<float> sameOutput;
  // Each mode case gets a fresh instance, so no state from an earlier case reaches the output
  // compared below.
  for (const testsupport::HostModes& modes : testsupport::HostModeCases())
  {
    SCOPED_TRACE(modes.name);
    std::unique_ptr<AAX_IEffectParameters> effect = CreateEffect();
    TestController controller(AAX_eStemFormat_Stereo, kRate);
    ASSERT_EQ(effect->Initialize(&controller), AAX_SUCCESS);
    std::vector<std::vector<float>> in(3, std::vector<float>(kFrames)), out(2, std::vector<float>(kFrames));
    // Subnormals fall where i % 5 equals the channel: channel 0 at samples 0, 5, 10 and so on,
    // channel 2 at 2, 7, 12. The other samples are ordinary sine values.
    for (int c = 0; c < 3; ++c)
      for (int i = 0; i < kFrames; ++i)
        in[size_t(c)][size_t(i)] = i % 5 == c
                                     ? testsupport::FpSignalSample<float>(testsupport::FpSignal::kDenormals, c, i)
                                     : static_cast<float>(0.5 * std::sin(0.05 * (i + 1) * (c + 1)));
    float* inputs[3] = {in[0].data(), in[1].data(), in[2].data()};
    float* outputs[2] = {out[0].data(), out[1].data()};
    // Index 2 connects channel 2 as the side-chain of the stereo component.
    RenderCall call(inputs, outputs, kFrames, 2, effect.get());
    std::vector<std::vector<float>> all;
    for (int run = 0; run < 2; ++run)
    {
      call.frames = kFrames;
      // ModesAfter sets the thread's control register to modes.csr, runs the call and returns the
      // register's value afterwards, so equality means the call restored every mode.
      EXPECT_EQ(testsupport::ModesAfter(modes.csr, [&] { call.Run(render); }), modes.csr);
      // The output of both runs is gathered, and SameOutputUnderEveryMode compares the gathered
      // samples across all mode cases.
      all.insert(all.end(), out.begin(), out.end());
      // A zero-frame call must leave the modes just as a full call does.
      call.frames = 0;
      EXPECT_EQ(testsupport::ModesAfter(modes.csr, [&] { call.Run(render); }), modes.csr);
    }
    sameOutput.Check(modes, all);
  }
}
} // namespace
} // namespace aax_test
