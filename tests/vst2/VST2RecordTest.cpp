// The record and the dispatcher's fixed answers, as a host reads them.

#include "VST2Fixture.h"

#include <cstring>

namespace vst2test {
namespace {

TEST_F(VST2Test, RecordCarriesTheConfiguration)
{
  auto plug = Create();
  // Read straight after creation, before effOpen, as hosts do when scanning.
  ASSERT_TRUE(plug->Valid());
  const AEffect& e = *plug->Effect();
  EXPECT_EQ(e.magic, 0x56737450);
  EXPECT_EQ(e.numPrograms, 10);
  EXPECT_EQ(e.numParams, 14);
  EXPECT_EQ(e.numInputs, 4);
  EXPECT_EQ(e.numOutputs, 2);
  EXPECT_EQ(e.flags, 0x1019);
  EXPECT_EQ(e.uniqueID, 0x7A6F7265); // 'zore'
  // This must equal the effGetVendorVersion answer checked below.
  EXPECT_EQ(e.version, 2370);
  EXPECT_EQ(e.initialDelay, 0);
  EXPECT_EQ(e.ioRatio, 1.0f);
  EXPECT_EQ(e.resvd1, 0);
  EXPECT_EQ(e.resvd2, 0);
  EXPECT_NE(e.object, nullptr);
  EXPECT_NE(e.dispatcher, nullptr);
  EXPECT_NE(e.process, nullptr);
  EXPECT_NE(e.setParameter, nullptr);
  EXPECT_NE(e.getParameter, nullptr);
  EXPECT_NE(e.processReplacing, nullptr);
  EXPECT_NE(e.processDoubleReplacing, nullptr);
  // Sized from the field itself, so every byte of future must be zero.
  const char zeros[sizeof(e.future)] = {};
  EXPECT_EQ(std::memcmp(e.future, zeros, sizeof(zeros)), 0);
}

TEST_F(VST2Test, BothEntryPointsGiveIndependentObjectsThatDifferOnlyInTheirObject)
{
  auto a = Create("VSTPluginMain");
  auto b = Create("main");
  ASSERT_TRUE(a->Valid());
  ASSERT_TRUE(b->Valid());
  // Each entry point call creates a new record and a new object.
  EXPECT_NE(a->Effect(), b->Effect());
  EXPECT_NE(a->Effect()->object, b->Effect()->object);

  AEffect copyA = *a->Effect();
  AEffect copyB = *b->Effect();
  // The object pointers differ, so they are nulled in the copies. The remaining bytes, including
  // every function pointer, must then match exactly.
  copyA.object = copyB.object = nullptr;
  EXPECT_EQ(std::memcmp(&copyA, &copyB, sizeof(AEffect)), 0);

  a->SetParameter(kThresh, 0.25f);
  EXPECT_EQ(a->GetParameter(kThresh), 0.25f);
  // An edit on one instance leaves the other at its starting value.
  EXPECT_EQ(b->GetParameter(kThresh), 0.5f);
}

TEST_F(VST2Test, EntryRefusesANullCallback)
{
  Library::EntryProc entry = mLibrary.Entry("VSTPluginMain");
  ASSERT_NE(entry, nullptr);
  // Without a host callback, both entry points must refuse to create an instance.
  EXPECT_EQ(entry(nullptr), nullptr);
  Library::EntryProc legacy = mLibrary.Entry("main");
  ASSERT_NE(legacy, nullptr);
  EXPECT_EQ(legacy(nullptr), nullptr);
}

TEST_F(VST2Test, OpenIdentifiesTheHost)
{
  auto plug = Create();
  // Cleared after creation, so only calls made during effOpen are counted.
  mHost.ClearCalls();
  plug->Open();
  // At least one query of each kind is required; repeated queries are allowed.
  EXPECT_GE(mHost.CountCalls(audioMasterGetProductString, plug->Effect()), 1);
  EXPECT_GE(mHost.CountCalls(audioMasterGetVendorVersion, plug->Effect()), 1);
}

TEST_F(VST2Test, DispatcherAnswersFromTheConfiguration)
{
  auto plug = Create();
  plug->Open();
  EXPECT_EQ(plug->GetString(effGetEffectName, 0, kVstMaxEffectNameLen), "Ostrival");
  EXPECT_EQ(plug->GetString(effGetProductString, 0, kVstMaxProductStrLen), "Ostrival");
  EXPECT_EQ(plug->GetString(effGetVendorString, 0, kVstMaxVendorStrLen), "Vorsandel");
  // With a null buffer, nothing is written and 0 is returned.
  EXPECT_EQ(plug->Dispatch(effGetEffectName, 0, 0, nullptr), 0);
  EXPECT_EQ(plug->Dispatch(effGetVendorVersion), 2370);
  EXPECT_EQ(plug->Dispatch(effGetVstVersion), 2400);
  EXPECT_EQ(plug->Dispatch(effGetPlugCategory), kPlugCategEffect);
  EXPECT_EQ(plug->Dispatch(effSetProcessPrecision, 0, kVstProcessPrecision32), 1);
  EXPECT_EQ(plug->Dispatch(effSetProcessPrecision, 0, kVstProcessPrecision64), 1);
  // 2 is neither 32-bit nor 64-bit precision, so it is refused with 0.
  EXPECT_EQ(plug->Dispatch(effSetProcessPrecision, 0, 2), 0);
  EXPECT_EQ(plug->Dispatch(effGetChunk), 0) << "no chunks are offered";

  struct CanDo
  {
    const char* query;
    VstIntPtr answer;
  };
  // VST 2 canDo answers are 1 for yes, -1 for no and 0 for unknown, so unrecognised queries must
  // give 0.
  const CanDo canDos[] = {{"receiveVstTimeInfo", 1},   {"receiveVstEvents", -1}, {"receiveVstMidiEvent", -1},
                          {"sendVstEvents", -1},       {"sendVstMidiEvent", -1}, {"offline", 0},
                          {"somethingNobodyAsks", 0}};
  for (const CanDo& c : canDos)
  {
    char query[64];
    // Copied into a writable buffer because the dispatcher takes a non-const pointer. Queries
    // longer than 63 characters would be cut, but none here are.
    std::strncpy(query, c.query, sizeof(query) - 1);
    query[sizeof(query) - 1] = '\0';
    EXPECT_EQ(plug->Dispatch(effCanDo, 0, 0, query), c.answer) << c.query;
  }
}

TEST_F(VST2Test, EditorRectangleIsTheEditorSizeAndBelongsToThePlugin)
{
  auto plug = Create();
  plug->Open();
  ERect* rect = nullptr;
  // effEditGetRect stores a pointer to the plug-in's own ERect in the host's pointer variable.
  ASSERT_EQ(plug->Dispatch(effEditGetRect, 0, 0, &rect), 1);
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->top, 0);
  EXPECT_EQ(rect->left, 0);
  EXPECT_EQ(rect->bottom, 214);
  EXPECT_EQ(rect->right, 498);
  ERect* again = nullptr;
  plug->Dispatch(effEditGetRect, 0, 0, &again);
  // Both calls return the same address, so the rectangle belongs to the plug-in and must not be
  // freed by the host.
  EXPECT_EQ(again, rect);
}

TEST_F(VST2Test, LatencyReachesTheInitialDelayAndTheHostIsTold)
{
  auto plug = Create();
  plug->Open();
  EXPECT_EQ(plug->Effect()->initialDelay, 0);

  struct Step
  {
    float rate;
    VstInt32 delay;
    int ioChangedCalls; // the host learns of a change only
  };
  // Rates are paired just below and at 88200 and 176400 to test both sides of each latency step:
  // 88199 keeps 140 and 88200 gives 240. Only steps that change the delay expect one IOChanged
  // call.
  const Step steps[] = {{44100.f, 140, 1}, {44100.f, 140, 0}, {88199.f, 140, 0}, {88200.f, 240, 1},
                        {176399.f, 240, 0}, {176400.f, 440, 1}, {192000.f, 440, 0}, {48000.f, 140, 1}};
  for (const Step& step : steps)
  {
    // Cleared on every step, so the counts apply to that step alone.
    mHost.ClearCalls();
    plug->SetSampleRate(step.rate);
    EXPECT_EQ(plug->Effect()->initialDelay, step.delay) << step.rate;
    EXPECT_EQ(mHost.CountCalls(audioMasterIOChanged, plug->Effect()), step.ioChangedCalls) << step.rate;
    for (const HostCall& call : mHost.Calls())
    {
      if (call.opcode == audioMasterIOChanged)
      {
        // initialDelayAtCall was captured by Host::Answer when the call arrived.
        EXPECT_EQ(call.initialDelayAtCall, step.delay) << "the record must be current when the host re-reads it";
      }
    }
  }
}

TEST_F(VST2Test, SwitchedOnAt44100TheInitialDelayIs140AndTheHostWasTold)
{
  auto plug = Create();
  plug->Open();
  mHost.ClearCalls();
  plug->SetSampleRate(44100.f);
  plug->SetBlockSize(512);
  plug->Resume();
  EXPECT_EQ(plug->Effect()->initialDelay, 140);
  // Exactly one IOChanged across rate, block size and resume, so block size and resume do not
  // report the latency again.
  EXPECT_EQ(mHost.CountCalls(audioMasterIOChanged, plug->Effect()), 1);
}

} // namespace
} // namespace vst2test
