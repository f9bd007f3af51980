// One object as component, processor, controller and unit info: queries, reference counts,
// buses, processing set-up and latency, and the call orders real hosts use.
#include <gtest/gtest.h>

#include <string>

#include "TestHost.h"

namespace vst3test {
namespace {

std::u16string Name(const char16_t* text)
{
  // Bus names arrive as zero-terminated char16_t arrays. Converting them lets gtest compare them
  // with literals.
  return std::u16string(text);
}

TEST(VST3Component, AnswersItsInterfacesFromOneObjectAndRefusesTheRest)
{
  Instance plug;
  struct Case
  {
    const InterfaceId* iid;
    FUnknown* expected;
  };
  const Case offered[] = {
    {&FUnknown::iid, plug.component},    {&IPluginBase::iid, plug.component}, {&IComponent::iid, plug.component},
    {&IAudioProcessor::iid, plug.processor}, {&IEditController::iid, plug.controller}, {&IUnitInfo::iid, plug.units},
    {&IProcessContextRequirements::iid, nullptr}};
  for (const Case& c : offered)
  {
    void* raw = nullptr;
    // Every query goes through the controller pointer, so any interface reaches all the others
    // through the one object.
    ASSERT_EQ(plug.controller->queryInterface(c.iid->Data(), &raw), kResultOk);
    if (c.expected)
    {
      EXPECT_EQ(raw, static_cast<void*>(c.expected));
    }
    // Each successful query added a reference, so it is released to keep the count the fixture
    // expects.
    static_cast<FUnknown*>(raw)->release();
  }
  for (const InterfaceId* iid : {&IConnectionPoint::iid, &IEditController2::iid, &IMidiMappingId::iid,
                                 &IAudioPresentationLatencyId::iid, &IPluginFactory::iid, &IPlugView::iid})
  {
    // raw starts non-null, so a refusal must clear it explicitly.
    void* raw = &raw;
    EXPECT_EQ(plug.processor->queryInterface(iid->Data(), &raw), kNoInterface);
    EXPECT_EQ(raw, nullptr);
  }

  // One count for the whole object: four host references are held by the fixture.
  EXPECT_EQ(plug.component->addRef(), 5u);
  // Released through another interface, the same count drops back to 4.
  EXPECT_EQ(plug.units->release(), 4u);

  TUID cid{};
  // The controller is part of the same object, so no separate controller class is named.
  EXPECT_EQ(plug.component->getControllerClassId(cid), kNotImplemented);
  EXPECT_EQ(plug.component->setIoMode(kAdvanced), kNotImplemented);
}

TEST(VST3Component, KeepsLivingWhileAnyInterfaceIsHeld)
{
  IPluginFactory* factory = Module::Get().GetFactory();
  void* raw = nullptr;
  ASSERT_EQ(factory->createInstance(PluginCid(), IComponent::iid.Data(), &raw), kResultOk);
  // Releasing the factory right away shows the instance does not depend on it.
  factory->release();
  auto* component = static_cast<IComponent*>(raw);
  HostApplication app;
  ASSERT_EQ(component->initialize(&app), kResultOk);
  EXPECT_EQ(component->initialize(&app), kResultFalse); // once only

  ASSERT_EQ(component->queryInterface(IEditController::iid.Data(), &raw), kResultOk);
  auto* controller = static_cast<IEditController*>(raw);
  component->terminate();
  // The controller reference taken above keeps the object alive, so the count is 1, not 0.
  EXPECT_EQ(component->release(), 1u);
  // The controller still works after the component pointer is gone.
  EXPECT_EQ(controller->getParameterCount(), 0); // terminated
  // The last release destroys the object.
  EXPECT_EQ(controller->release(), 0u);
  EXPECT_EQ(app.Refs(), 1u); // the context reference taken in initialize was given back
}

TEST(VST3Component, ListsMainAuxAndOutputBuses)
{
  Instance plug;
  // Two audio inputs (main and aux), one audio output and no event buses.
  EXPECT_EQ(plug.component->getBusCount(kAudio, kInput), 2);
  EXPECT_EQ(plug.component->getBusCount(kAudio, kOutput), 1);
  EXPECT_EQ(plug.component->getBusCount(kEvent, kInput), 0);
  EXPECT_EQ(plug.component->getBusCount(kEvent, kOutput), 0);

  struct Case
  {
    BusDirection dir;
    int32 index;
    const char16_t* name;
    BusType type;
    uint32 flags;
  };
  for (const Case& c : {Case{kInput, 0, u"Main", kMain, BusInfo::kDefaultActive}, Case{kInput, 1, u"Aux", kAux, 0u},
                        Case{kOutput, 0, u"Output", kMain, BusInfo::kDefaultActive}})
  {
    BusInfo info{};
    ASSERT_EQ(plug.component->getBusInfo(kAudio, c.dir, c.index, info), kResultOk);
    EXPECT_EQ(info.mediaType, kAudio);
    EXPECT_EQ(info.direction, c.dir);
    EXPECT_EQ(info.channelCount, 2); // the widest layout, "2.2-2"
    EXPECT_EQ(Name(info.name), c.name);
    EXPECT_EQ(info.busType, c.type);
    EXPECT_EQ(info.flags, c.flags);
    SpeakerArrangement arr = 0;
    ASSERT_EQ(plug.processor->getBusArrangement(c.dir, c.index, arr), kResultOk);
    EXPECT_EQ(arr, SpeakerArr::kStereo);
  }

  struct Bad
  {
    MediaType type;
    BusDirection dir;
    int32 index;
  };
  // Each bad case is refused by both calls: a negative index, one past the last bus, a missing
  // event bus, an unknown media type (7) and an unknown direction (5).
  for (const Bad& b : {Bad{kAudio, kInput, -1}, Bad{kAudio, kInput, 2}, Bad{kAudio, kOutput, 1}, Bad{kEvent, kInput, 0},
                       Bad{7, kInput, 0}, Bad{kAudio, 5, 0}})
  {
    BusInfo info{};
    EXPECT_NE(plug.component->getBusInfo(b.type, b.dir, b.index, info), kResultOk);
    EXPECT_NE(plug.component->activateBus(b.type, b.dir, b.index, 1), kResultOk);
  }
  SpeakerArrangement arr = 0;
  EXPECT_NE(plug.processor->getBusArrangement(kInput, 2, arr), kResultOk);
  EXPECT_NE(plug.processor->getBusArrangement(9, 0, arr), kResultOk);
}

TEST(VST3Component, AcceptsTheChannelLayoutsOfItsConfigurationsOnly)
{
  const SpeakerArrangement M = SpeakerArr::kMono, S = SpeakerArr::kStereo, E = SpeakerArr::kEmpty;
  const SpeakerArrangement surround = 0x3F;
  struct Case
  {
    std::vector<SpeakerArrangement> ins;
    std::vector<SpeakerArrangement> outs;
    tresult expected;
  };
  // Accepted layouts are mono main with empty or mono aux and a mono output, or stereo main with
  // no, empty, mono or stereo aux and a stereo output. A lone centre speaker has one channel but
  // is not kMono, so it is refused.
  const Case cases[] = {
    {{M, E}, {M}, kResultTrue},      {{M, M}, {M}, kResultTrue},  {{S, E}, {S}, kResultTrue},
    {{S, M}, {S}, kResultTrue},      {{S, S}, {S}, kResultTrue},  {{S}, {S}, kResultTrue},
    {{M, S}, {M}, kResultFalse},     {{S, S}, {M}, kResultFalse}, {{M, E}, {S}, kResultFalse},
    {{surround, E}, {S}, kResultFalse}, {{S, S}, {}, kResultFalse}, {{}, {S}, kResultFalse},
    {{S, S, S}, {S}, kResultFalse},  {{Speakers::kSpeakerC, E}, {Speakers::kSpeakerC}, kResultFalse}};
  Instance plug;
  for (const Case& c : cases)
  {
    // Copied because setBusArrangements takes non-const pointers. Empty lists are passed as null
    // with a count of 0.
    std::vector<SpeakerArrangement> ins = c.ins, outs = c.outs;
    EXPECT_EQ(plug.processor->setBusArrangements(ins.empty() ? nullptr : ins.data(), static_cast<int32>(ins.size()),
                                                 outs.empty() ? nullptr : outs.data(), static_cast<int32>(outs.size())),
              c.expected)
      << ins.size() << " inputs";
  }
  // The last accepted layout ("2-2") stands, and the bus reports its channel count.
  std::vector<SpeakerArrangement> ins = {S, M}, outs = {S};
  ASSERT_EQ(plug.processor->setBusArrangements(ins.data(), 2, outs.data(), 1), kResultTrue);
  BusInfo info{};
  ASSERT_EQ(plug.component->getBusInfo(kAudio, kInput, 1, info), kResultOk);
  // The aux bus was set to mono, so it now reports 1 channel.
  EXPECT_EQ(info.channelCount, 1);
}

TEST(VST3Component, ReportsLatencyFromTheProcessingSetUpAndAsksForOneRestartPerChange)
{
  Instance plug;
  ComponentHandler handler;
  ASSERT_EQ(plug.controller->setComponentHandler(&handler), kResultOk);
  EXPECT_EQ(plug.processor->canProcessSampleSize(kSample32), kResultTrue);
  EXPECT_EQ(plug.processor->canProcessSampleSize(kSample64), kResultTrue);
  EXPECT_EQ(plug.processor->canProcessSampleSize(2), kResultFalse);
  EXPECT_EQ(plug.processor->getTailSamples(), 0u);

  struct Step
  {
    double rate;
    int32 sampleSize;
    tresult result;
    uint32 latency;
    size_t restarts;
  };
  // Latency steps at rates as in the VST 2 plug-in: 140 at 44100 and 48000, 240 at 96000, 440 at
  // 192000. A restart is asked for only when the value changes. Refused set-ups keep both the
  // latency and the restart count.
  const Step steps[] = {
    {44100, kSample32, kResultOk, 140, 1},    // first set-up reports
    {44100, kSample64, kResultOk, 140, 1},    // same latency: no restart
    {96000, kSample32, kResultOk, 240, 2},    //
    {192000, 2, kResultFalse, 240, 2},        // unsupported sample size: refused, no reset
    {-1.0, kSample32, kResultFalse, 240, 2},  // nonsense rate: refused
    {192000, kSample64, kResultOk, 440, 3},   //
    {48000, kSample32, kResultOk, 140, 4}};
  for (const Step& s : steps)
  {
    // Fields in order: process mode, sample size, maximum block size and sample rate.
    ProcessSetup setup{kRealtime, s.sampleSize, 512, s.rate};
    EXPECT_EQ(plug.processor->setupProcessing(setup), s.result) << s.rate;
    EXPECT_EQ(plug.processor->getLatencySamples(), s.latency) << s.rate;
    EXPECT_EQ(handler.mRestarts.size(), s.restarts) << s.rate;
  }
  for (int32 flags : handler.mRestarts)
    EXPECT_EQ(flags, kLatencyChanged);

  // Switching the handler off: latency still follows, nobody is asked.
  ASSERT_EQ(plug.controller->setComponentHandler(nullptr), kResultOk);
  ProcessSetup setup{kRealtime, kSample32, 512, 88200};
  ASSERT_EQ(plug.processor->setupProcessing(setup), kResultOk);
  EXPECT_EQ(plug.processor->getLatencySamples(), 240u);
  EXPECT_EQ(handler.mRestarts.size(), 4u);
  // The plug-in gave back its reference to the handler when the handler was set to null.
  EXPECT_EQ(handler.Refs(), 1u);
}

TEST(VST3Component, ToleratesTheCallOrdersOfRealHosts)
{
  HostApplication app; // outlives the instance that keeps it
  Instance plug;
  // Deactivating and stopping what was never started, activating before any set-up.
  EXPECT_EQ(plug.processor->setProcessing(false), kResultOk);
  EXPECT_EQ(plug.component->setActive(false), kResultOk);
  EXPECT_EQ(plug.component->setActive(true), kResultOk);
  Block<float> block(64, 2, 0, 2);
  // Processing is accepted even after activation without any processing set-up.
  EXPECT_EQ(block.Run(plug.processor), kResultOk);
  EXPECT_EQ(plug.component->setActive(false), kResultOk);

  // A usual restart cycle, with setProcessing pairs and no process calls in between.
  plug.Start(44100, 256, kSample32);
  EXPECT_EQ(plug.processor->setProcessing(false), kResultOk);
  EXPECT_EQ(plug.processor->setProcessing(true), kResultOk);
  EXPECT_EQ(block.Run(plug.processor), kResultOk);

  // Terminated and initialized again: the same buses and parameters come back.
  EXPECT_EQ(plug.processor->setProcessing(false), kResultOk);
  EXPECT_EQ(plug.component->setActive(false), kResultOk);
  EXPECT_EQ(plug.component->terminate(), kResultOk);
  EXPECT_EQ(plug.component->initialize(&app), kResultOk);
  EXPECT_EQ(plug.component->getBusCount(kAudio, kInput), 2);
  // After re-initialising, the same 16 parameters come back.
  EXPECT_EQ(plug.controller->getParameterCount(), 16);
  plug.Start(44100, 256, kSample32);
}

TEST(VST3Component, AnUninitializedObjectAnswersWithoutCrashing)
{
  Instance plug(nullptr, false);
  // Before initialize, queries answer with empty results.
  EXPECT_EQ(plug.component->getBusCount(kAudio, kInput), 0);
  EXPECT_EQ(plug.controller->getParameterCount(), 0);
  BusInfo info{};
  EXPECT_NE(plug.component->getBusInfo(kAudio, kInput, 0, info), kResultOk);
  Block<double> block(32, 2, 0, 2);
  EXPECT_EQ(block.Run(plug.processor), kResultOk);
  // A null host context is accepted.
  EXPECT_EQ(plug.component->initialize(nullptr), kResultOk); // a host without a context
}

} // namespace
} // namespace vst3test
