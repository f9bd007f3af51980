/*
 * Tests IPluginBase through TestPlug, which logs each hook it reaches in mCalls. The expected
 * entries read "change i", "ui i source" and "host i value", with the source written as an
 * integer. The helpers read every parameter value, decode a preset's chunk as consecutive doubles,
 * and build a chunk from a list of doubles. The tests cover identity, notification order, the idle
 * timer, preset filling and recall, and the serialisation of state.
 */
#include "TestPlug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace iplug;

namespace
{
std::vector<double> Values(const IPluginBase& plug)
{
  std::vector<double> v;
  for (int i = 0; i < plug.NParams(); ++i)
    v.push_back(plug.GetParam(i)->Value());
  return v;
}

// Reads doubles from position 0 until the position reaches the chunk's size. A null preset yields
// an empty list.
std::vector<double> PresetValues(const IPluginBase& plug, int idx)
{
  std::vector<double> v;
  const IPreset* p = plug.GetPreset(idx);
  int pos = 0;
  while (p && pos < p->mChunk.Size())
  {
    double d = 0.0;
    pos = p->mChunk.Get(&d, pos);
    v.push_back(d);
  }
  return v;
}

// Packs the doubles back to back, 8 bytes each, as the serialised parameter state is laid out.
IByteChunk ChunkOf(const std::vector<double>& values)
{
  IByteChunk chunk;
  for (double d : values)
    chunk.Put(&d);
  return chunk;
}
} // namespace

TEST(PluginBase, IdentityAndEditorSizeComeFromTheConfiguration)
{
  TestPlug plug;
  EXPECT_STREQ(plug.GetPluginName(), "Test");
  EXPECT_STREQ(plug.GetMfrName(), "Maker");
  EXPECT_EQ(plug.GetPluginVersion(false), 0x00020307);
  EXPECT_EQ(plug.GetPluginVersion(true), 20307);
  WDL_String v;
  plug.GetPluginVersionStr(v);
  EXPECT_STREQ(v.Get(), "2.3.7");
  EXPECT_EQ(plug.GetEditorWidth(), 100);
  EXPECT_EQ(plug.GetEditorHeight(), 50);
  EXPECT_EQ(plug.NParams(), 4);
  // Indices outside 0..3 give no parameter.
  EXPECT_EQ(plug.GetParam(4), nullptr);
  EXPECT_EQ(plug.GetParam(-1), nullptr);
}

TEST(PluginBase, ParamResetNotifiesEveryIndexInOrderChangeBeforeUI)
{
  TestPlug plug;
  plug.OnParamReset(kPresetRecall);
  // For each index in turn, the change hook comes before the editor hook. The number after "ui" is
  // the source passed in.
  const std::vector<std::string> expected = {"change 0", "ui 0 2", "change 1", "ui 1 2",
                                             "change 2", "ui 2 2", "change 3", "ui 3 2"};
  EXPECT_EQ(plug.mCalls, expected);
}

TEST(PluginBase, ChangesWithAnIndexOutsideTheListReachNoHook)
{
  TestPlug plug;
  IEditorDelegate& delegate = plug;
  // Every entry point must ignore an index that is negative, just past the end, or far beyond it.
  for (int idx : {-1, 4, 1000})
  {
    delegate.OnParamChange(idx, kHost, 0);
    plug.SetParameterValue(idx, 0.5);
    plug.SendParameterValueFromUI(idx, 0.5);
    plug.SendParameterValueFromDelegate(idx, 0.5, true);
  }
  EXPECT_TRUE(plug.mCalls.empty());
}

TEST(PluginBase, EditorEditSetsTheValueThenNotifiesPlugInHostAndEditor)
{
  TestPlug plug;
  // Normalised 0.75 sets the double to 5.0. The plug-in hears first, then the host with the
  // normalised value, then the editor.
  plug.SendParameterValueFromUI(TestPlug::kDouble, 0.75);
  EXPECT_DOUBLE_EQ(plug.GetParam(TestPlug::kDouble)->Value(), 5.0);
  ASSERT_EQ(plug.mCalls.size(), 3u);
  EXPECT_EQ(plug.mCalls[0], "change 1");
  EXPECT_EQ(plug.mCalls[1], "host 1 0.750000");
  EXPECT_EQ(plug.mCalls[2], "ui 1 3");

  plug.mCalls.clear();
  // NaN leaves the enum at its default of 1.
  plug.SetParameterValue(TestPlug::kEnum, std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(plug.GetParam(TestPlug::kEnum)->Value(), 1.0);
}

TEST(PluginBase, UIOpenAndRestoreStateSendEveryParameterToTheEditor)
{
  TestPlug plug;
  plug.OnUIOpen();
  plug.OnRestoreState();
  // Both calls send all four parameters to the editor with the same source: 8 entries, with the
  // index cycling 0..3.
  ASSERT_EQ(plug.mCalls.size(), 8u);
  for (size_t i = 0; i < 8; ++i)
    EXPECT_EQ(plug.mCalls[i], "ui " + std::to_string(i % 4) + " 4");
}

TEST(PluginBase, IdleTimerCallsOnIdleEveryTwentyMillisecondsPumped)
{
  TestPlug plug;
  ASSERT_NE(plug.GetTimer(), nullptr);
  // 19 ms is short of a tick. 41 more makes 60 in all, or three ticks at 20, 40 and 60.
  plug.GetTimer()->Advance(19);
  EXPECT_EQ(plug.mIdles, 0);
  plug.GetTimer()->Advance(41);
  EXPECT_EQ(plug.mIdles, 3);
}

TEST(PluginBase, PresetsFillFreeSlotsWithTheCurrentOrNamedValues)
{
  TestPlug plug;
  // MakeDefaultPreset fills up to the given count of free slots with the current values.
  // MakePresetFromNamedParams takes a count of (index, value) pairs, and parameters it does not
  // name keep their current values.
  plug.MakeDefaultPreset("Init", 1);
  // Mode is an enum (read as int), Gain a double.
  plug.MakePresetFromNamedParams("Named", 2, TestPlug::kEnum, 2, TestPlug::kDouble, -2.5);
  // Slot 0 holds the defaults {1, 0, 100, 0}. Slot 1 overrides only the enum and the double.
  EXPECT_EQ(PresetValues(plug, 0), (std::vector<double>{1.0, 0.0, 100.0, 0.0}));
  EXPECT_EQ(PresetValues(plug, 1), (std::vector<double>{2.0, -2.5, 100.0, 0.0}));
  EXPECT_STREQ(plug.GetPresetName(1), "Named");
  EXPECT_FALSE(plug.GetPreset(2)->mInitialized);

  // Two passes for one free slot: the second finds none and changes nothing.
  plug.MakeDefaultPreset("Fill", 2);
  EXPECT_STREQ(plug.GetPresetName(2), "Fill");
  // With every slot in use, neither call finds room, so no name changes.
  plug.MakePresetFromNamedParams("Extra", 1, TestPlug::kEnum, 0);
  plug.MakeDefaultPreset("Empty", 3);
  EXPECT_STREQ(plug.GetPresetName(0), "Init");
  EXPECT_STREQ(plug.GetPresetName(1), "Named");
  EXPECT_STREQ(plug.GetPresetName(2), "Fill");
  EXPECT_STREQ(plug.GetPresetName(3), "");
  EXPECT_STREQ(plug.GetPresetName(-1), "");
}

TEST(PluginBase, RecallSetsValuesNotifiesEveryIndexAndBecomesCurrent)
{
  TestPlug plug;
  plug.MakeDefaultPreset("Init", 1);
  plug.MakePresetFromNamedParams("Named", 2, TestPlug::kEnum, 2, TestPlug::kDouble, -2.5);
  ASSERT_TRUE(plug.RestorePreset(1));
  EXPECT_EQ(Values(plug), (std::vector<double>{2.0, -2.5, 100.0, 0.0}));
  EXPECT_EQ(plug.GetCurrentPresetIdx(), 1);
  // OnParamReset(kPresetRecall), then OnRestoreState (kDelegate).
  ASSERT_EQ(plug.mCalls.size(), 12u);
  EXPECT_EQ(plug.mCalls[0], "change 0");
  EXPECT_EQ(plug.mCalls[1], "ui 0 2");
  EXPECT_EQ(plug.mCalls[8], "ui 0 4");

  plug.mCalls.clear();
  // Bad indices, an uninitialised slot and unknown or null names all fail without notifying
  // anything or moving the current preset.
  for (int bad : {-1, 3, 99, 2 /* uninitialised */})
    EXPECT_FALSE(plug.RestorePreset(bad));
  EXPECT_FALSE(plug.RestorePreset("Nope"));
  EXPECT_FALSE(plug.RestorePreset(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(plug.mCalls.empty());
  EXPECT_EQ(plug.GetCurrentPresetIdx(), 1);

  EXPECT_TRUE(plug.RestorePreset("Init"));
  EXPECT_EQ(plug.GetCurrentPresetIdx(), 0);
  EXPECT_EQ(Values(plug), (std::vector<double>{1.0, 0.0, 100.0, 0.0}));
}

TEST(PluginBase, ModifyCurrentPresetStoresTheCurrentValues)
{
  TestPlug plug;
  // Three default presets fill slots 0 to 2. Then ModifyCurrentPreset overwrites slot 2, the
  // current one, with the live values and the new name.
  plug.MakeDefaultPreset("Init", 3);
  plug.RestorePreset(2);
  plug.GetParam(TestPlug::kDouble)->Set(3.3);
  plug.ModifyCurrentPreset("Mine");
  plug.GetParam(TestPlug::kDouble)->Set(0.0);
  plug.RestorePreset(2);
  EXPECT_DOUBLE_EQ(plug.GetParam(TestPlug::kDouble)->Value(), 3.3);
  EXPECT_STREQ(plug.GetPresetName(2), "Mine");
  EXPECT_STREQ(plug.GetPresetName(0), "Init");
}

TEST(PluginBase, SerializedParamsRoundTripExactlyFromAnyStartPosition)
{
  TestPlug a;
  a.GetParam(TestPlug::kEnum)->Set(2.0);
  a.GetParam(TestPlug::kDouble)->Set(-0.10000000149011612);
  a.GetParam(TestPlug::kExp)->SetNormalized(0.123456789);
  a.GetParam(3)->Set(0.25);
  IByteChunk chunk;
  const int32_t header = 99;
  // A 4-byte header comes first, so the parameters begin at position 4. Four doubles bring the
  // size to 4 + 32 = 36.
  chunk.Put(&header);
  ASSERT_TRUE(a.SerializeState(chunk));
  EXPECT_EQ(chunk.Size(), 4 + 4 * 8);

  TestPlug b;
  // Reading from position 4 returns the end position, 36.
  EXPECT_EQ(b.UnserializeState(chunk, 4), 36);
  EXPECT_EQ(Values(a), Values(b));
  IByteChunk again;
  b.SerializeParams(again);
  // Serialising b alone reproduces exactly the 32 parameter bytes.
  EXPECT_EQ(std::memcmp(again.GetData(), chunk.GetData() + 4, 32), 0);
  // Notified as a preset recall.
  EXPECT_EQ(b.mCalls.front(), "change 0");
  EXPECT_EQ(b.mCalls[1], "ui 0 2");
}

TEST(PluginBase, StoredValuesAreRoundedAndClampedAndNonFiniteOnesIgnored)
{
  TestPlug plug;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Stored values pass through the same rules as Set: 1.4 on the enum rounds to 1, -55 clamps to
  // the double's minimum of -10, NaN keeps 100 and 7 clamps to 1.
  EXPECT_EQ(plug.UnserializeParams(ChunkOf({1.4, -55.0, nan, 7.0}), 0), 32);
  EXPECT_EQ(Values(plug), (std::vector<double>{1.0, -10.0, 100.0, 1.0}));
}

TEST(PluginBase, ShortOrBadStateChangesNoParameterButStillNotifiesEveryIndex)
{
  struct Case
  {
    std::vector<double> values;
    int startPos;
  };
  // The cases are an empty chunk, three values where four are needed, a start of 1 that leaves 31
  // of 32 bytes, and a negative start. None of them applies even part of the values, yet each
  // still makes the 8 notifications.
  const Case cases[] = {{{}, 0}, {{2.0, 5.0, 500.0}, 0}, {{2.0, 5.0, 500.0, 1.0}, 1}, {{2.0, 5.0, 500.0, 1.0}, -8}};
  for (const Case& c : cases)
  {
    TestPlug plug;
    const std::vector<double> before = Values(plug);
    EXPECT_EQ(plug.UnserializeParams(ChunkOf(c.values), c.startPos), -1);
    EXPECT_EQ(Values(plug), before);
    EXPECT_EQ(plug.mCalls.size(), 8u);
  }
}
