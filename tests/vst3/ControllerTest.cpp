// The edit controller: the parameters a host lists, text conversions, the program list,
// preset recall through the "Preset" parameter, and the editor view.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "ParamIds.h"
#include "ParamTextCases.h"
#include "ProcessAllocations.h"
#include "ProcessLocale.h"
#include "TestHost.h"

namespace vst3test {
namespace {

// Wraps a zero-terminated UTF-16 buffer in a std::u16string, so that EXPECT_EQ compares String128
// and ParameterInfo text by its characters, up to the first zero, and not by pointer.
std::u16string Text(const char16_t* text)
{
  return std::u16string(text);
}

TEST(VST3Controller, ListsFourteenPluginParametersThenBypassAndPreset)
{
  Instance plug;
  // Plug-in parameters sit at indices equal to their ids, and Bypass and Preset follow at
  // kNumParams and kNumParams + 1. The table below checks only a subset field by field, but the
  // count and the refused index 16 fix the total.
  ASSERT_EQ(plug.controller->getParameterCount(), 16);
  struct Case
  {
    int32 index;
    ParamID id;
    const char16_t* title;
    const char16_t* units;
    int32 stepCount;
    double defaultValue;
    int32 flags;
  };
  const int32 kAuto = ParameterInfo::kCanAutomate;
  const int32 kList = ParameterInfo::kIsList;
  // SCHPF's default is log10(70 / 20) ≈ 0.544, a scale where log10(f / 20) is the normalised
  // value, so 20 Hz gives 0 and 200 Hz gives 1. ClipThsh's default starts from the float -0.1,
  // whose difference from the double -0.1 is far larger than the 1e-12 tolerance. Preset's nine
  // steps give ten positions, one per factory program. EGate's default 0.5 is the middle of its
  // three entries.
  const Case cases[] = {
    {kLkAhead, kLkAhead, u"LkAhead", u"", 1, 0.0, kAuto | kList},
    {kProcess, kProcess, u"Process", u"", 1, 1.0, kAuto | kList},
    {kEGate, kEGate, u"EGate", u"", 2, 0.5, kAuto | kList},
    {kRatio, kRatio, u"Ratio", u"", 0, Norm(1.0, 0.1, 1.9), kAuto},
    {kThresh, kThresh, u"Thresh", u"dB", 0, 0.5, kAuto},
    {kMix, kMix, u"Mix", u"%", 0, 1.0, kAuto},
    {kSCHPF, kSCHPF, u"SCHPF", u"Hz", 0, std::log(70.0 / 20.0) / std::log(10.0), kAuto},
    {kClipThsh, kClipThsh, u"ClipThsh", u"dB", 0, Norm(static_cast<double>(-0.1f), -10, -0.1), kAuto},
    {kUnusedParam, kUnusedParam, u"", u"", 1, 0.0, kAuto},
    {kNumParams, kBypassParamId, u"Bypass", u"", 1, 0.0, 0x10009},
    {kNumParams + 1, kPresetParamId, u"Preset", u"", 9, 0.0, 0x8000}};
  for (const Case& c : cases)
  {
    ParameterInfo info{};
    // ASSERT, not EXPECT, so that a refused index never goes on to be read from a half-filled
    // info.
    ASSERT_EQ(plug.controller->getParameterInfo(c.index, info), kResultOk) << c.index;
    EXPECT_EQ(info.id, c.id);
    EXPECT_EQ(Text(info.title), c.title);
    EXPECT_EQ(Text(info.units), c.units);
    EXPECT_EQ(info.stepCount, c.stepCount) << c.index;
    EXPECT_NEAR(info.defaultNormalizedValue, c.defaultValue, 1e-12) << c.index;
    EXPECT_EQ(info.unitId, kRootUnitId);
    EXPECT_EQ(info.flags, c.flags) << c.index;
  }
  ParameterInfo info{};
  // Both ends are refused: -1 below the first index and 16 one past the last.
  EXPECT_NE(plug.controller->getParameterInfo(-1, info), kResultOk);
  EXPECT_NE(plug.controller->getParameterInfo(16, info), kResultOk);
}

TEST(VST3Controller, ConvertsValuesToTextAndBack)
{
  Instance plug;
  struct Case
  {
    ParamID id;
    double normalized;
    const char16_t* text;
    double plain;
  };
  // Plain values for the lists are their index, so EGate's 1.0 over two steps is 2. Preset is the
  // exception: its plain value equals its normalised one (5 / 9). Thresh at 0.5 reads -20,
  // consistent with a -40..0 dB range: -40 + 0.5 * 40 = -20.
  const Case cases[] = {{kEGate, 1.0, u"3.0:1", 2.0},
                        {kProcess, 0.0, u"Out", 0.0},
                        {kThresh, 0.5, u"-20.0", -20.0},
                        {kMix, 0.4, u"40", 40.0},
                        {kUnusedParam, 1.0, u"1", 1.0},
                        {kBypassParamId, 1.0, u"on", 1.0},
                        {kSpeed, 0.5, u"Fast", 1.0},
                        {kPresetParamId, 5.0 / 9.0, u"AcousticG", 5.0 / 9.0}};
  for (const Case& c : cases)
  {
    String128 text{};
    ASSERT_EQ(plug.controller->getParamStringByValue(c.id, c.normalized, text), kResultOk) << c.id;
    EXPECT_EQ(Text(text), c.text) << c.id;
    // The text is copied into a mutable string because getParamValueByString takes a non-const
    // TChar pointer.
    std::u16string typed = c.text;
    ParamValue back = -1.0;
    ASSERT_EQ(plug.controller->getParamValueByString(c.id, typed.data(), back), kResultOk) << c.id;
    EXPECT_NEAR(back, c.normalized, 1e-12) << c.id;
    // Both plain conversions are checked against the table, so normalised and plain have to agree
    // in each direction, not only after a round trip.
    EXPECT_NEAR(plug.controller->normalizedParamToPlain(c.id, c.normalized), c.plain, 1e-9) << c.id;
    EXPECT_NEAR(plug.controller->plainParamToNormalized(c.id, c.plain), c.normalized, 1e-9) << c.id;
  }
  String128 text{};
  EXPECT_NE(plug.controller->getParamStringByValue(99, 0.5, text), kResultOk);
  std::u16string junk = u"loud";
  ParamValue value = 0.0;
  EXPECT_NE(plug.controller->getParamValueByString(kThresh, junk.data(), value), kResultOk);
  EXPECT_NE(plug.controller->getParamValueByString(99, junk.data(), value), kResultOk);
  // An unknown id reads as 0.0 from getParamNormalized, while setParamNormalized (next line)
  // reports the failure through its result.
  EXPECT_EQ(plug.controller->getParamNormalized(99), 0.0);
  EXPECT_NE(plug.controller->setParamNormalized(99, 0.5), kResultOk);
  // NaN is refused even for a known id, so a NaN can never be stored as a parameter value.
  EXPECT_NE(plug.controller->setParamNormalized(kThresh, std::nan("")), kResultOk);
}

// Typed text gives a normalised value the parameter can show (inside 0..1, on a step when
// it has steps) or is refused with kResultFalse. Lists take their texts (any case) or a
// whole index; numeric parameters a number, optionally with their own unit. Numbers out
// of range are clamped.
TEST(VST3Controller, TypedTextGivesAValueTheParameterCanShowOrIsRefused)
{
  // -1.0 lies outside 0..1, so no accepted text can produce it, and the exact == test further down
  // cannot match a real result.
  constexpr double kRefused = -1.0;
  struct Case
  {
    ParamID id;
    const char16_t* text;
    double normalized; // kRefused: kResultFalse
  };
  // Worked values: Ratio over 0.1..1.9 takes "0.55" to (0.55 - 0.1) / 1.8 = 0.25. Thresh over
  // -40..0 takes "-12" to 28 / 40 = 0.7. ClipThsh over -10..-0.1 takes "-5.05" to 4.95 / 9.9 =
  // 0.5. "-1e-999" underflows to a zero and lands on Thresh's top, 1.0. "1e999" and "-1e999" clamp
  // like any number out of range. A list index is clamped ("7" on LkAhead gives 1), but a
  // fractional one ("1.5" on EGate) is refused.
  const Case cases[] = {
    // Lists: texts, whole indices (clamped), nothing else.
    {kLkAhead, u"Ahead", 1.0}, {kLkAhead, u" ahead ", 1.0}, {kLkAhead, u"1", 1.0}, {kLkAhead, u"7", 1.0},
    {kLkAhead, u"-3", 0.0}, {kLkAhead, u"0.5", kRefused}, {kLkAhead, u"On", kRefused}, {kLkAhead, u"0x1", kRefused},
    {kProcess, u"out", 0.0}, {kProcess, u"PROCESSING", 1.0},
    {kEGate, u"1.5:1", 0.0}, {kEGate, u"Out", 0.5}, {kEGate, u"3.0:1", 1.0}, {kEGate, u"2", 1.0},
    {kEGate, u"1.5", kRefused},
    {kSpeed, u"slow", 1.0}, {kSpeed, u"Fast dB", kRefused},
    // Numbers with the parameter's own unit, clamped to the range.
    {kRatio, u"0.55", 0.25}, {kRatio, u"5", 1.0}, {kRatio, u"-12", 0.0}, {kRatio, u"-12 dB", kRefused},
    {kThresh, u"-12 dB", 0.7}, {kThresh, u"-12dB", 0.7}, {kThresh, u"  -12 db ", 0.7}, {kThresh, u"+0", 1.0},
    {kThresh, u"-55", 0.0}, {kThresh, u"12 dB", 1.0}, {kThresh, u"-1e999 dB", 0.0}, {kThresh, u"1e999", 1.0},
    {kThresh, u"-1e-999", 1.0}, {kThresh, u"0x10", kRefused}, {kThresh, u"-12 %", kRefused},
    {kThresh, u"-20,5", kRefused}, {kThresh, u"inf", kRefused}, {kThresh, u"nan", kRefused},
    {kThresh, u"-", kRefused}, {kThresh, u"dB", kRefused}, {kThresh, u"", kRefused},
    {kThresh, u"-12 dB dB", kRefused}, {kThresh, u"1e", kRefused},
    {kGain, u"10", 0.5}, {kMix, u"100 %", 1.0}, {kMix, u"50%", 0.5}, {kMix, u"150 %", 1.0}, {kMix, u".5e2", 0.5},
    {kMix, u"50 dB", kRefused}, {kDeEss, u"2.5 dB", 0.25},
    {kSCHPF, u"200 Hz", 1.0}, {kSCHPF, u"20", 0.0}, {kSCHPF, u"5 hz", 0.0}, {kSCHPF, u"1e6 Hz", 1.0},
    {kClipThsh, u"0", 1.0}, {kClipThsh, u"-10", 0.0}, {kClipThsh, u"-5.05 dB", 0.5},
    // The blank parameter: two states, numbers go to the nearer one.
    {kUnusedParam, u"1", 1.0}, {kUnusedParam, u"0.7", 1.0}, {kUnusedParam, u"0.2", 0.0}, {kUnusedParam, u"5", 1.0},
    {kUnusedParam, u"-1", 0.0}, {kUnusedParam, u"x", kRefused},
    // Bypass: "off" and "on", or their index.
    {kBypassParamId, u"on", 1.0}, {kBypassParamId, u"Off", 0.0}, {kBypassParamId, u"1", 1.0},
    {kBypassParamId, u"2", 1.0}, {kBypassParamId, u"0.5", kRefused}, {kBypassParamId, u"bypass", kRefused},
    // Preset: a preset name or its index, index / 9.
    {kPresetParamId, u"AcousticG", 5.0 / 9.0}, {kPresetParamId, u"acousticg", 5.0 / 9.0},
    {kPresetParamId, u"Default", 0.0}, {kPresetParamId, u"BassGtr", 1.0}, {kPresetParamId, u"5", 5.0 / 9.0},
    {kPresetParamId, u"12", 1.0}, {kPresetParamId, u"-1", 0.0}, {kPresetParamId, u"0.5", kRefused},
    {kPresetParamId, u"-12 dB", kRefused}, {kPresetParamId, u"0x10", kRefused}, {kPresetParamId, u"100 %", kRefused},
    {kPresetParamId, u"Vocals", kRefused}, {kPresetParamId, u"", kRefused}};

  Instance plug;
  for (const Case& c : cases)
  {
    std::u16string typed = c.text;
    // Seeded with -7, so the failure message for a refusal shows whether the output was written
    // anyway.
    ParamValue value = -7.0;
    const tresult result = plug.controller->getParamValueByString(c.id, typed.data(), value);
    // Narrowed one character at a time, only for the failure messages; the case texts are ASCII.
    std::string shown(typed.begin(), typed.end());
    if (c.normalized == kRefused)
    {
      EXPECT_EQ(result, kResultFalse) << c.id << " '" << shown << "' gave " << value;
      continue;
    }
    ASSERT_EQ(result, kResultOk) << c.id << " '" << shown << "'";
    EXPECT_NEAR(value, c.normalized, 1e-12) << c.id << " '" << shown << "'";
  }

  // Unknown ids and a missing text are refused as invalid.
  std::u16string typed = u"1";
  ParamValue value = 0.0;
  // Unknown ids and a null text give kInvalidArgument, which keeps them apart from kResultFalse,
  // the answer for text that simply doesn't read.
  EXPECT_EQ(plug.controller->getParamValueByString(99, typed.data(), value), kInvalidArgument);
  EXPECT_EQ(plug.controller->getParamValueByString(65538, typed.data(), value), kInvalidArgument);
  EXPECT_EQ(plug.controller->getParamValueByString(kThresh, nullptr, value), kInvalidArgument);
}

// For every parameter, whatever text is accepted reads back as the text the parameter shows
// for that value, and that text reads as the same value again.
TEST(VST3Controller, AcceptedTextIsAValueThatPrintsAndReadsBackTheSame)
{
  // The mix covers numbers with and without units, hex, overflow and underflow, list texts in
  // several cases, padding, an empty string and junk. Every parameter gets every text, so a text
  // meant for one parameter is also tried on all the others.
  const char16_t* texts[] = {u"0",       u"1",      u"2",         u"9",      u"-1",        u"0.5",   u"0.25",
                             u"-12 dB",  u"100 %",  u"70 Hz",     u"0x10",   u"1e999",     u"-1e999", u"1e-320",
                             u"Off",     u"on",     u"Fast",      u"3.0:1",  u"Processing", u"Vocal", u"bassgtr",
                             u"junk",    u"",       u" 42 ",      u"-0",     u"0.33"};
  Instance plug;
  for (int32 index = 0; index < plug.controller->getParameterCount(); ++index)
  {
    ParameterInfo info{};
    ASSERT_EQ(plug.controller->getParameterInfo(index, info), kResultOk);
    for (const char16_t* text : texts)
    {
      std::u16string typed = text;
      ParamValue value = -1.0;
      const tresult result = plug.controller->getParamValueByString(info.id, typed.data(), value);
      // The only refusal allowed for a known id and real text is kResultFalse; any other code
      // fails.
      if (result != kResultOk)
      {
        EXPECT_EQ(result, kResultFalse) << info.id;
        continue;
      }
      ASSERT_TRUE(value >= 0.0 && value <= 1.0) << info.id << " gave " << value;
      if (info.stepCount > 0)
      {
        // A stepped parameter must return a value on a step: for example, Preset's 5 / 9 times 9
        // has to be whole.
        EXPECT_EQ(value * info.stepCount, std::round(value * info.stepCount)) << info.id << " gave " << value;
      }
      // The fixed point is the text, not the value. For continuous parameters the printed digits
      // lose precision, so only the text is required to repeat, and exact value equality is asked
      // only of stepped ones.
      String128 shown{};
      ASSERT_EQ(plug.controller->getParamStringByValue(info.id, value, shown), kResultOk);
      ParamValue again = -1.0;
      ASSERT_EQ(plug.controller->getParamValueByString(info.id, shown, again), kResultOk)
        << info.id << " cannot read its own text";
      String128 shownAgain{};
      ASSERT_EQ(plug.controller->getParamStringByValue(info.id, again, shownAgain), kResultOk);
      EXPECT_EQ(Text(shownAgain), Text(shown)) << info.id;
      if (info.stepCount > 0)
      {
        EXPECT_EQ(again, value) << info.id;
      }
    }
  }
}

// Every text the controller shows for a parameter reads back as a value that shows the
// same text, and the texts are the same in the C locale and in a comma-decimal one set for
// the whole process, as hosts started from a European desktop set it. Text that is no
// value of the parameter is refused in both.
TEST(VST3Controller, TextsReadBackAndAreTheSameInEveryLocale)
{
  // Texts are collected in the same parameter and value order in both passes, so the vectors can
  // be compared element by element at the end.
  std::vector<std::u16string> shownIn[2];
  const char* locales[2] = {testsupport::kCLocale, testsupport::kCommaLocale};
  for (int l = 0; l < 2; ++l)
  {
    // Declared inside the loop, so each pass has its own locale object. The Instance is built
    // after it, so construction also runs under that locale.
    testsupport::ProcessLocale locale(locales[l]);
    ASSERT_TRUE(locale.Ok()) << locales[l];
    Instance plug;
    for (int32 index = 0; index < plug.controller->getParameterCount(); ++index)
    {
      ParameterInfo info{};
      ASSERT_EQ(plug.controller->getParameterInfo(index, info), kResultOk);
      // The values come from the helper for the parameter's step count. Each must print, read back
      // and print the same text.
      for (double x : testsupport::NormalisedSpread(info.stepCount))
      {
        String128 shown{};
        ASSERT_EQ(plug.controller->getParamStringByValue(info.id, x, shown), kResultOk);
        shownIn[l].push_back(Text(shown));
        ParamValue back = -1.0;
        ASSERT_EQ(plug.controller->getParamValueByString(info.id, shown, back), kResultOk)
          << locales[l] << ": " << info.id << " cannot read its own text";
        String128 again{};
        ASSERT_EQ(plug.controller->getParamStringByValue(info.id, back, again), kResultOk);
        EXPECT_EQ(Text(again), Text(shown)) << locales[l] << ": " << info.id << " at " << x;
      }
      for (const char* junk : testsupport::kNotAValue)
      {
        std::u16string typed(junk, junk + std::strlen(junk));
        ParamValue value = -1.0;
        EXPECT_EQ(plug.controller->getParamValueByString(info.id, typed.data(), value), kResultFalse)
          << locales[l] << ": " << info.id << " took '" << junk << "'";
        // A refusal must also leave the output untouched, not only return kResultFalse.
        EXPECT_EQ(value, -1.0);
      }
    }
  }
  EXPECT_EQ(shownIn[0], shownIn[1]);
}

// Hosts may ask for texts from any thread, the audio thread included: neither direction
// allocates, for any parameter, with texts that read and texts that do not.
TEST(VST3Controller, TextConversionsAllocateNothing)
{
  // Without the hooks nothing can be counted, so the test is skipped, not passed.
  if (!testsupport::AllocationHooksExist())
  {
    GTEST_SKIP() << "allocation hooks exist in the sanitizer build only";
  }
  ASSERT_TRUE(testsupport::InstallAllocationHooks());
  // The comma-decimal locale is set before the instance is built, so the measured calls run under
  // it.
  testsupport::ProcessLocale locale(testsupport::kCommaLocale);
  ASSERT_TRUE(locale.Ok());
  Instance plug;
  // The inputs, the String128 and the output value all exist before the counted lambda, so their
  // own allocations are left out of the count.
  std::vector<std::u16string> typed;
  for (const char* text : testsupport::kNotAValue)
    typed.emplace_back(text, text + std::strlen(text));
  typed.emplace_back(u"-12.5 dB");
  typed.emplace_back(u" processing ");
  // 127 euro signs plus a terminator fill exactly 128 TChars, the size of a String128: the longest
  // non-ASCII text a host could pass from such a buffer.
  typed.emplace_back(128 - 1, u'\u20AC');
  for (int32 index = 0; index < plug.controller->getParameterCount(); ++index)
  {
    ParameterInfo info{};
    ASSERT_EQ(plug.controller->getParameterInfo(index, info), kResultOk);
    String128 shown{};
    ParamValue value = 0.0;
    const int allocations = testsupport::AllocationsDuring([&] {
      for (double x : {0.0, 0.37, 1.0})
      {
        // Results are ignored here; only allocations matter. Passing shown back in measures the
        // read path on the plug-in's own texts as well.
        plug.controller->getParamStringByValue(info.id, x, shown);
        plug.controller->getParamValueByString(info.id, shown, value);
      }
      for (std::u16string& text : typed)
        plug.controller->getParamValueByString(info.id, text.data(), value);
    });
    EXPECT_EQ(allocations, 0) << "parameter " << info.id;
  }
}

TEST(VST3Controller, OffersTheRootUnitAndTheFactoryPresetsList)
{
  Instance plug;
  ASSERT_EQ(plug.units->getUnitCount(), 1);
  UnitInfo unit{};
  ASSERT_EQ(plug.units->getUnitInfo(0, unit), kResultOk);
  EXPECT_EQ(unit.id, kRootUnitId);
  EXPECT_EQ(unit.parentUnitId, kNoParentUnitId);
  EXPECT_EQ(Text(unit.name), u"Root");
  // The unit names the list by this id, which is also the id the list reports and the one
  // getProgramName needs.
  EXPECT_EQ(unit.programListId, 65537);
  EXPECT_NE(plug.units->getUnitInfo(1, unit), kResultOk);

  ASSERT_EQ(plug.units->getProgramListCount(), 1);
  ProgramListInfo list{};
  ASSERT_EQ(plug.units->getProgramListInfo(0, list), kResultOk);
  EXPECT_EQ(list.id, 65537);
  EXPECT_EQ(Text(list.name), u"Factory Presets");
  // Ten programs match the Preset parameter's nine steps (indices 0..9).
  EXPECT_EQ(list.programCount, 10);
  EXPECT_EQ(plug.units->getProgramListInfo(1, list), kResultFalse);
  EXPECT_EQ(plug.units->getProgramListInfo(-1, list), kResultFalse);

  const char16_t* names[] = {u"Default",    u"Vocal",     u"Leveler",  u"G-Snare",  u"HeavyParal",
                             u"AcousticG", u"Expander", u"SoftGate", u"BusGlue", u"BassGtr"};
  for (int32 i = 0; i < 10; ++i)
  {
    String128 name{};
    ASSERT_EQ(plug.units->getProgramName(65537, i, name), kResultOk);
    EXPECT_EQ(Text(name), names[i]);
  }
  // Out-of-range program indices still return kResultOk but write an empty name; the 'x' prefill
  // shows the buffer really is overwritten.
  for (int32 i : {-1, 10, 1000})
  {
    String128 name{u'x'};
    EXPECT_EQ(plug.units->getProgramName(65537, i, name), kResultOk);
    EXPECT_EQ(Text(name), u"");
  }
  String128 name{};
  // Only the list's own id is accepted; the unit id 0 and another id are refused.
  EXPECT_EQ(plug.units->getProgramName(0, 0, name), kResultFalse);
  EXPECT_EQ(plug.units->getProgramName(65536, 0, name), kResultFalse);
}

TEST(VST3Controller, RecallsTheNearestPresetThroughThePresetParameter)
{
  struct Case
  {
    double x;
    double ratio; // the Ratio slot afterwards
    double thresh;
    double mix;
  };
  // Traces with Preset's ten positions: 0.05 * 9 = 0.45 goes to 0, and 0.5 * 9 = 4.5 goes to 5. At
  // 1.2 nothing is recalled, and every slot keeps the value written at start. The expectations are
  // plain values: Ratio 0.5 and Thresh -10 as written, and Mix's normalised 0.1 reads as 10.
  const Case cases[] = {{0.05, 1.0, -20, 100},                              // 0.45 -> "Default"
                        {0.5, static_cast<double>(0.333f), -29, 80},        // 4.5 -> 5, "AcousticG"
                        {1.0, 0.25, -29, 100},                              // "BassGtr"
                        {1.2, 0.5, -10, 10}};                               // index 11: nothing happens
  for (const Case& c : cases)
  {
    // A fresh instance per case, so each recall starts from the same state.
    Instance plug;
    // Start away from every preset so a recall is visible.
    ParameterChanges start;
    // Each start value differs from every preset's value for that slot, so a recall must change
    // them and the lack of a recall shows.
    start.Add(kRatio, Norm(0.5, 0.1, 1.9));
    start.Add(kThresh, Norm(-10, -40, 0));
    start.Add(kMix, 0.1);
    start.Add(kUnusedParam, 1.0);
    // Zero-initialised, so it carries no buffers and no samples; the call only delivers the start
    // changes.
    ProcessData flush{};
    flush.inputParameterChanges = &start;
    ASSERT_EQ(plug.processor->process(flush), kResultOk);

    ASSERT_EQ(plug.controller->setParamNormalized(kPresetParamId, c.x), kResultOk);
    // The stored normalised value is clamped to 1 even when, as for 1.2, nothing is recalled.
    EXPECT_EQ(plug.controller->getParamNormalized(kPresetParamId), std::min(c.x, 1.0));
    EXPECT_EQ(plug.Slot(kRatio), c.ratio) << c.x;
    EXPECT_EQ(plug.Slot(kThresh), c.thresh) << c.x;
    EXPECT_EQ(plug.Slot(kMix), c.mix) << c.x;
    // Every recall in the table sets the blank slot to 0, so a 1 here means no preset was applied.
    EXPECT_EQ(plug.Slot(kUnusedParam), c.x <= 1.0 ? 0.0 : 1.0) << c.x;
  }
}

// A run loop that accepts event handlers without keeping them and remembers only the latest timer
// and its interval. The test can then fire the timer by hand and check that it is taken back.
class RunLoop : public HostObject<Linux::IRunLoop>
{
public:
  tresult registerEventHandler(Linux::IEventHandler*, Linux::FileDescriptor) override { return kResultOk; }
  tresult unregisterEventHandler(Linux::IEventHandler*) override { return kResultOk; }
  tresult registerTimer(Linux::ITimerHandler* handler, Linux::TimerInterval ms) override
  {
    mTimer = handler;
    mInterval = ms;
    return kResultOk;
  }
  tresult unregisterTimer(Linux::ITimerHandler* handler) override
  {
    // Clears only when the same handler is unregistered, so a stale unregister cannot drop a newer
    // timer.
    if (handler == mTimer)
      mTimer = nullptr;
    return kResultOk;
  }
  Linux::ITimerHandler* mTimer = nullptr;
  Linux::TimerInterval mInterval = 0;
};

// A frame that also offers the host's run loop, as Linux hosts do.
class Frame : public HostObject<IPlugFrame>
{
public:
  // Requests for IRunLoop are answered by the member run loop, so the view gets a different
  // object, with its own count, than the frame. Every other request goes to the frame.
  tresult queryInterface(const TUID queryIid, void** obj) override
  {
    if (Linux::IRunLoop::iid.Equals(queryIid))
      return mRunLoop.queryInterface(queryIid, obj);
    return HostObject<IPlugFrame>::queryInterface(queryIid, obj);
  }
  tresult resizeView(IPlugView*, ViewRect* rect) override
  {
    // Records the requested rectangle.
    mLastSize = *rect;
    return kResultOk;
  }
  RunLoop mRunLoop;
  ViewRect mLastSize{};
};

TEST(VST3Controller, CreatesAnEditorViewOnlyForTheEditorType)
{
  Instance plug;
  // Only the "editor" name gives a view; a null name and any other name give none.
  EXPECT_EQ(plug.controller->createView(nullptr), nullptr);
  EXPECT_EQ(plug.controller->createView("other"), nullptr);
  IPlugView* view = plug.controller->createView("editor");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->isPlatformTypeSupported("X11EmbedWindowID"), kResultTrue);
  EXPECT_EQ(view->isPlatformTypeSupported("HWND"), kResultFalse);
  EXPECT_EQ(view->isPlatformTypeSupported(nullptr), kResultFalse);
  ViewRect size{};
  ASSERT_EQ(view->getSize(&size), kResultOk);
  EXPECT_EQ(size.getWidth(), 498);
  EXPECT_EQ(size.getHeight(), 214);
  EXPECT_EQ(view->canResize(), kResultFalse);
  EXPECT_EQ(view->getSize(nullptr), kInvalidArgument);
  EXPECT_EQ(view->attached(nullptr, "HWND"), kResultFalse);
  // removed before any attach is refused.
  EXPECT_EQ(view->removed(), kResultFalse); // never attached
  // The view's count reaches 0 on this release, so createView returned it holding exactly one
  // reference.
  EXPECT_EQ(view->release(), 0u);
}

// Rectangles out to the ends of the coordinate range: the size check brings any of them to
// the editor's limits (249..996 by 107..428) without overflowing, moving the corner back
// only where the far edge would pass the largest coordinate; the size notice refuses a
// rectangle no window can have; getSize only writes.
TEST(VST3Controller, TheViewTakesRectanglesAtTheEndsOfTheCoordinateRange)
{
  constexpr int32 kMin = std::numeric_limits<int32>::min();
  constexpr int32 kMax = std::numeric_limits<int32>::max();
  struct Case
  {
    const char* name;
    ViewRect rect;
    ViewRect constrained;
    tresult onSize;
  };
  // Traces: "the whole range inverted" has a negative width and height, which grow to the minimum
  // 249 by 107. kMax + 249 would overflow, so the near corner moves back to kMax - 249. "slightly
  // inverted" grows from 10 to 259 and 117 without moving. onSize refuses inverted rectangles and
  // any whose width, like 0 - kMin = 2^31, has no int32 value, while -1 - kMin = kMax is accepted.
  const Case cases[] = {
    {"the whole range", {kMin, kMin, kMax, kMax}, {kMin, kMin, kMin + 996, kMin + 428}, kResultFalse},
    {"the whole range inverted", {kMax, kMax, kMin, kMin}, {kMax - 249, kMax - 107, kMax, kMax}, kResultFalse},
    {"the widest a window can be", {kMin, 0, -1, kMax}, {kMin, 0, kMin + 996, 428}, kResultOk},
    {"one past the widest", {kMin, 0, 0, 10}, {kMin, 0, kMin + 996, 107}, kResultFalse},
    {"small, at the far corner", {kMax - 10, kMax - 10, kMax, kMax}, {kMax - 249, kMax - 107, kMax, kMax}, kResultOk},
    {"empty, at the near corner", {kMin, kMin, kMin, kMin}, {kMin, kMin, kMin + 249, kMin + 107}, kResultOk},
    {"slightly inverted", {10, 10, 9, 9}, {10, 10, 259, 117}, kResultFalse},
    {"too wide, too low", {0, 0, 5000, 10}, {0, 0, 996, 107}, kResultOk},
    {"inside the limits", {-100, -50, 400, 164}, {-100, -50, 400, 164}, kResultOk}};

  Instance plug;
  IPlugView* view = plug.controller->createView("editor");
  ASSERT_NE(view, nullptr);
  for (const Case& c : cases)
  {
    // A copy, since checkSizeConstraint rewrites the rectangle it is given.
    ViewRect rect = c.rect;
    EXPECT_EQ(view->onSize(&rect), c.onSize) << c.name;
    ASSERT_EQ(view->checkSizeConstraint(&rect), kResultTrue) << c.name;
    EXPECT_EQ(std::vector<int32>({rect.left, rect.top, rect.right, rect.bottom}),
              std::vector<int32>({c.constrained.left, c.constrained.top, c.constrained.right,
                                  c.constrained.bottom}))
      << c.name;
    // Prefilled with the case's rectangle so that every field has to be overwritten. getSize stays
    // at 498 by 214 even after onSize accepted another size.
    ViewRect size = c.rect;
    ASSERT_EQ(view->getSize(&size), kResultOk) << c.name;
    EXPECT_EQ(std::vector<int32>({size.left, size.top, size.right, size.bottom}),
              std::vector<int32>({0, 0, 498, 214}))
      << c.name;
  }
  EXPECT_EQ(view->onSize(nullptr), kInvalidArgument);
  EXPECT_EQ(view->checkSizeConstraint(nullptr), kInvalidArgument);
  EXPECT_EQ(view->release(), 0u);
}

TEST(VST3Controller, TheViewOpensAndClosesTheEditorAndPumpsTheIdleTimer)
{
  // Declared outside the block, so the frame and the view pointer outlive the Instance and can be
  // checked after it is gone.
  Frame frame;
  IPlugView* view = nullptr;
  {
    Instance plug;
    view = plug.controller->createView("editor");
    ASSERT_NE(view, nullptr);
    // The frame is set before attaching, so the view can reach the run loop through it when it
    // registers its timer.
    ASSERT_EQ(view->setFrame(&frame), kResultOk);
    const tresult attached = view->attached(reinterpret_cast<void*>(0x1234), "X11EmbedWindowID");
    if (attached != kResultOk)
    {
      // The view is released before skipping, since this early path never reaches the releases at
      // the end.
      view->release();
      GTEST_SKIP() << "this build has no editor toolkit";
    }
    ASSERT_NE(frame.mRunLoop.mTimer, nullptr);
    EXPECT_EQ(frame.mRunLoop.mInterval, 20u);
    // Fires the registered idle timer once, as the host's run loop would.
    frame.mRunLoop.mTimer->onTimer();
    EXPECT_EQ(view->attached(reinterpret_cast<void*>(0x1234), "X11EmbedWindowID"), kResultFalse); // once
    // The host lets go of the plug-in while its view is still open.
  }
  // The view still closes after the plug-in instance is gone, and closing it unregisters its timer
  // from the run loop.
  EXPECT_EQ(view->removed(), kResultOk);
  EXPECT_EQ(frame.mRunLoop.mTimer, nullptr);
  EXPECT_EQ(view->setFrame(nullptr), kResultOk);
  EXPECT_EQ(view->release(), 0u);
  // Both counts are back at 1, so every reference the view took on the frame and its run loop was
  // given back.
  EXPECT_EQ(frame.Refs(), 1u);
  EXPECT_EQ(frame.mRunLoop.Refs(), 1u);
}

} // namespace
} // namespace vst3test
