// The component's stored state: layout, round trips, bad streams and the controller's
// empty state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "ParamIds.h"
#include "TestHost.h"

namespace vst3test {
namespace {

constexpr int kNumSlots = 14;

std::vector<uint8_t> MakeState(const std::vector<double>& values, int32 bypass, size_t extraBytes = 0)
{
  std::vector<uint8_t> bytes(values.size() * 8 + 4 + extraBytes, 0xAB);
  std::memcpy(bytes.data(), values.data(), values.size() * 8);
  std::memcpy(bytes.data() + values.size() * 8, &bypass, 4);
  return bytes;
}

std::vector<double> Slots(const std::vector<uint8_t>& state)
{
  std::vector<double> values(kNumSlots);
  std::memcpy(values.data(), state.data(), kNumSlots * 8);
  return values;
}

const std::vector<double> kDefaults = {0, 0, 0, 1, 1, 1.0, -20, 0, 0, 100, 0, 70, static_cast<double>(-0.1f), 0};

TEST(VST3State, AtDefaultsIsFourteenDoublesAndAFlagIn116Bytes)
{
  Instance plug;
  MemoryStream stream;
  ASSERT_EQ(plug.component->getState(&stream), kResultOk);
  EXPECT_EQ(stream.Bytes(), MakeState(kDefaults, 0));
  EXPECT_EQ(stream.Writes(), 2); // the values, then the flag
}

// A save that does not reach the host's stream whole must fail, so that the host does not
// keep a project without the plug-in's settings. Writing stops at the first failed write.
TEST(VST3State, SavingFailsWhenTheStreamDoesNotTakeEveryByte)
{
  using F = MemoryStream::EWriteFaults;
  struct Case
  {
    const char* name;
    size_t room;
    F faults;
    bool leaveCountAlone;
    tresult result;
    int writes;
  };
  const Case cases[] = {
    {"room for all", 116, F::kShort, false, kResultOk, 2},
    {"the values cut short", 50, F::kShort, false, kResultFalse, 1},
    {"no room, an error", 0, F::kError, false, kResultFalse, 1},
    {"the values cut short, an error and no count", 50, F::kErrorUncounted, false, kResultFalse, 1},
    {"the flag cut short", 114, F::kShort, false, kResultFalse, 2},
    {"the flag refused", 112, F::kError, false, kResultFalse, 2},
    {"no count kept, room for all", 116, F::kShort, true, kResultOk, 2},
    {"no count kept, the flag refused", 112, F::kError, true, kResultFalse, 2}};
  for (const Case& c : cases)
  {
    Instance plug;
    ASSERT_EQ(plug.controller->setParamNormalized(kGain, 0.5), kResultOk);
    MemoryStream stream;
    stream.LimitWrites(c.room, c.faults);
    if (c.leaveCountAlone)
      stream.LeaveCountAlone();
    EXPECT_EQ(plug.component->getState(&stream), c.result) << c.name;
    EXPECT_EQ(stream.Writes(), c.writes) << c.name;
    // A failed save changes nothing: the next one into a sound stream is complete.
    std::vector<double> expected = kDefaults;
    expected[kGain] = 10.0;
    EXPECT_EQ(plug.State(), MakeState(expected, 0)) << c.name;
  }
}

// Every state call refuses a null stream alike, on the component and on the controller.
TEST(VST3State, NullStreamsAreRefusedByComponentAndController)
{
  Instance plug;
  ASSERT_EQ(plug.controller->setParamNormalized(kThresh, 0.25), kResultOk);
  const std::vector<uint8_t> before = plug.State();
  EXPECT_EQ(plug.component->setState(nullptr), kInvalidArgument);
  EXPECT_EQ(plug.component->getState(nullptr), kInvalidArgument);
  EXPECT_EQ(plug.controller->setComponentState(nullptr), kInvalidArgument);
  EXPECT_EQ(plug.controller->setEditorState(nullptr), kInvalidArgument);
  EXPECT_EQ(plug.controller->getEditorState(nullptr), kInvalidArgument);
  EXPECT_EQ(plug.State(), before);
  EXPECT_EQ(plug.controller->getParamNormalized(kThresh), 0.25);
}

TEST(VST3State, RoundTripsEveryParameterExactly)
{
  // Values with full double precision, as a host may automate them.
  const std::vector<double> normalized = {1.0, 1.0, 1.0, 0.0, 1.0, 0.123456789012345, 0.987654321,
                                          0.333333333333333, 0.5, 0.71, 0.4242, 0.1111111, 0.0, 1.0};
  Instance source;
  for (ParamID id = 0; id < kNumSlots; ++id)
    ASSERT_EQ(source.controller->setParamNormalized(id, normalized[id]), kResultOk);
  const std::vector<uint8_t> saved = source.State();

  Instance restored;
  ASSERT_EQ(restored.Restore(saved), kResultOk);
  EXPECT_EQ(restored.State(), saved);
  for (ParamID id = 0; id < kNumSlots; ++id)
    EXPECT_EQ(restored.controller->getParamNormalized(id), source.controller->getParamNormalized(id)) << id;
  EXPECT_EQ(Slots(saved)[kEGate], 2.0);       // EGate "3.0:1"
  EXPECT_EQ(Slots(saved)[kUnusedParam], 1.0); // the blank slot can be set by a host
}

TEST(VST3State, RestoringABypassedStateSetsTheControllersBypass)
{
  std::vector<double> values = kDefaults;
  values[kMix] = 55.0;
  Instance plug;
  ASSERT_EQ(plug.Restore(MakeState(values, 1)), kResultOk);
  EXPECT_EQ(plug.controller->getParamNormalized(kBypassParamId), 1.0);
  EXPECT_EQ(plug.Slot(kMix), 55.0);
  // The processor's own switch follows the host's next "Bypass" value, not the state.
  EXPECT_EQ(plug.State().back(), 0);
}

TEST(VST3State, RoundsEnumerationsAndClampsToTheRanges)
{
  struct Case
  {
    int slot;
    double stored;
    double restored;
  };
  const Case cases[] = {{kEGate, 1.4, 1.0},   {kSpeed, 2.6, 2.0},   {kLkAhead, -7.0, 0.0}, {kThresh, -55.0, -40.0},
                        {kRatio, 3.0, 1.9},   {kSCHPF, 5.0, 20.0},  {kMix, 1e300, 100.0},  {kClipThsh, 0.0, -0.1}};
  for (const Case& c : cases)
  {
    std::vector<double> values = kDefaults;
    values[static_cast<size_t>(c.slot)] = c.stored;
    Instance plug;
    ASSERT_EQ(plug.Restore(MakeState(values, 0)), kResultOk);
    EXPECT_EQ(plug.Slot(c.slot), c.restored) << "slot " << c.slot;
  }
  // A value that is not a number leaves the parameter as it was.
  std::vector<double> values = kDefaults;
  values[kGain] = std::numeric_limits<double>::quiet_NaN();
  values[kMix] = std::numeric_limits<double>::infinity();
  Instance plug;
  ASSERT_EQ(plug.Restore(MakeState(values, 0)), kResultOk);
  EXPECT_EQ(plug.Slot(kGain), 0.0);
  EXPECT_EQ(plug.Slot(kMix), 100.0);
}

TEST(VST3State, ShortEmptyAndLongStreams)
{
  std::vector<double> changed = kDefaults;
  changed[kRatio] = 0.5;
  changed[kThresh] = -30.0;
  changed[kMix] = 60.0;
  changed[kUnusedParam] = 1.0;
  const std::vector<uint8_t> full = MakeState(changed, 0);

  struct Case
  {
    const char* name;
    size_t length;
    tresult result;
    bool applied; // the stored values replace the current ones
  };
  const Case cases[] = {
    {"empty", 0, kResultFalse, false},
    {"half a value", 4, kResultFalse, false},
    {"13 values", 104, kResultFalse, false},
    {"13 values and a half", 108, kResultFalse, false},
    {"14 values, no flag", 112, kResultOk, true},
    {"14 values, part of a flag", 114, kResultOk, true},
    {"complete", 116, kResultOk, true}};
  for (const Case& c : cases)
  {
    Instance plug;
    const std::vector<uint8_t> before = plug.State();
    const std::vector<uint8_t> bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(c.length));
    EXPECT_EQ(plug.Restore(bytes), c.result) << c.name;
    EXPECT_EQ(Slots(plug.State()), c.applied ? changed : Slots(before)) << c.name;
  }

  // A longer stream: the first 116 bytes count, and the stream is left right after them.
  std::vector<uint8_t> longer = MakeState(changed, 1, 300);
  Instance plug;
  MemoryStream stream(longer);
  ASSERT_EQ(plug.component->setState(&stream), kResultOk);
  EXPECT_EQ(Slots(plug.State()), changed);
  EXPECT_EQ(plug.controller->getParamNormalized(kBypassParamId), 1.0);
  EXPECT_EQ(stream.Position(), 116);

  // A state that starts inside a larger stream is read from the stream's position.
  std::vector<uint8_t> embedded(40, 0xEE);
  embedded.insert(embedded.end(), full.begin(), full.end());
  MemoryStream offsetStream(embedded);
  ASSERT_EQ(offsetStream.seek(40, IBStream::kIBSeekSet, nullptr), kResultOk);
  Instance other;
  ASSERT_EQ(other.component->setState(&offsetStream), kResultOk);
  EXPECT_EQ(Slots(other.State()), changed);
}

// After the 14 values the flag takes the bytes the stream still has (it starts at 0). Only
// a stream that reports an error when it finds its end fails the restore; then the values
// stay restored but the controller's "Bypass" is not refreshed.
TEST(VST3State, AMissingOrShortFlagIsReadAsFarAsTheStreamGoes)
{
  std::vector<double> changed = kDefaults;
  changed[kThresh] = -30.0;
  const std::vector<uint8_t> bypassed = MakeState(changed, 1);
  using E = MemoryStream::EReadErrors;
  struct Case
  {
    const char* name;
    size_t length;
    E errors;
    tresult result;
    ParamValue bypassAfter; // the controller's "Bypass", 1 beforehand
  };
  const Case cases[] = {
    {"no flag", 112, E::kNone, kResultOk, 0.0},
    {"one byte of the flag", 113, E::kNone, kResultOk, 1.0},
    {"no flag, the end reported as an error", 112, E::kEmptyReadIsError, kResultFalse, 1.0},
    {"part of the flag, the end reported as an error", 114, E::kEmptyReadIsError, kResultFalse, 1.0},
    {"complete, never reading past the end", 116, E::kEmptyReadIsError, kResultOk, 1.0}};
  for (const Case& c : cases)
  {
    Instance plug;
    ASSERT_EQ(plug.controller->setParamNormalized(kBypassParamId, 1.0), kResultOk);
    const std::vector<uint8_t> bytes(bypassed.begin(), bypassed.begin() + static_cast<std::ptrdiff_t>(c.length));
    EXPECT_EQ(plug.Restore(bytes, c.errors), c.result) << c.name;
    EXPECT_EQ(Slots(plug.State()), changed) << c.name;
    EXPECT_EQ(plug.controller->getParamNormalized(kBypassParamId), c.bypassAfter) << c.name;
  }
}

TEST(VST3State, ReadErrorsEndTheReadExceptForWaveLab)
{
  std::vector<double> changed = kDefaults;
  changed[kGain] = 12.5;
  const std::vector<uint8_t> full = MakeState(changed, 0);
  using E = MemoryStream::EReadErrors;
  struct Case
  {
    const char16_t* host;
    E errors;
    tresult result;
  };
  const Case cases[] = {
    {u"Some DAW", E::kShortReadIsError, kResultOk},  // no read asks past the state's end
    {u"Some DAW", E::kAlwaysError, kResultFalse},    // even the first read's bytes are dropped
    {u"WaveLab Pro 11", E::kAlwaysError, kResultOk}, // bytes kept despite the error
    {u"wavelab", E::kAlwaysError, kResultOk},
    {u"WaveLab Elements 11", E::kAlwaysError, kResultFalse}};
  for (const Case& c : cases)
  {
    HostApplication app(c.host);
    Instance plug(&app);
    EXPECT_EQ(plug.Restore(full, c.errors), c.result);
    EXPECT_EQ(plug.Slot(kGain), c.result == kResultOk ? 12.5 : 0.0);
  }
}

TEST(VST3State, SurvivesRandomStreams)
{
  Instance plug;
  std::mt19937 rng(20261214);
  std::uniform_int_distribution<int> length(0, 300);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> errors(0, 3);
  for (int i = 0; i < 400; ++i)
  {
    std::vector<uint8_t> bytes(static_cast<size_t>(length(rng)));
    for (uint8_t& b : bytes)
      b = static_cast<uint8_t>(byte(rng));
    const tresult result = plug.Restore(bytes, static_cast<MemoryStream::EReadErrors>(errors(rng)));
    EXPECT_TRUE(result == kResultOk || result == kResultFalse);
    // Whatever came in, every value stays inside its parameter's range.
    for (ParamID id = 0; id < 16; ++id)
    {
      const ParamValue v =
        plug.controller->getParamNormalized(id < kNumParams ? id : kBypassParamId + (id - kNumParams));
      ASSERT_TRUE(v >= 0.0 && v <= 1.0) << "stream " << i << " param " << id;
    }
  }
  EXPECT_EQ(plug.State().size(), 116u);
}

TEST(VST3State, TheControllerKeepsNoStateOfItsOwn)
{
  Instance plug;
  MemoryStream stream;
  EXPECT_EQ(plug.controller->getEditorState(&stream), kResultOk);
  EXPECT_TRUE(stream.Bytes().empty());
  MemoryStream input(MakeState(kDefaults, 1));
  EXPECT_EQ(plug.controller->setEditorState(&input), kResultOk);
  EXPECT_EQ(plug.controller->setComponentState(&input), kResultOk);
  EXPECT_EQ(input.Position(), 0); // nothing read
  EXPECT_EQ(plug.controller->getParamNormalized(kBypassParamId), 0.0);
}

} // namespace
} // namespace vst3test
