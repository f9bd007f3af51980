// The ten factory presets: names, exact stored doubles and recall.
#include "Ostrival.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// One factory preset: its expected name and the exact doubles its chunk must hold.
struct PresetRow
{
  const char* name;
  std::vector<double> values; // 14, index order
};

// The single-precision constants as the doubles they widen to.
constexpr double k0333 = 0.3330000042915344;
constexpr double k0142 = 0.1420000046491623;
constexpr double k014 = 0.14000000059604645;
constexpr double k01 = 0.10000000149011612;
constexpr double k0714 = 0.7139999866485596;
constexpr double kM01 = -0.10000000149011612;

// In every row the fourteenth value is 0.
const std::vector<PresetRow>& Presets()
{
  static const std::vector<PresetRow> rows = {
    {"Default", {0, 0, 0, 1, 1, 1.0, -20, 0, 0, 100, 0, 70, kM01, 0}},
    {"Vocal", {0, 1, 0, 1, 0, k0333, -32, 10, 1, 100, 8, 100, -0.5, 0}},
    {"Leveler", {1, 1, 0, 1, 1, k0142, -28, 15, 2, 100, 0, 70, kM01, 0}},
    {"G-Snare", {1, 1, 0, 1, 2, k014, -26, 10, 1, 100, 2.5, 50, -0.5, 0}},
    {"HeavyParal", {0, 1, 0, 1, 1, k01, -40, 20, 1, 40, 0, 50, -0.5, 0}},
    {"AcousticG", {1, 1, 0, 1, 1, k0333, -29, 10, 0, 80, 2, 70, -0.5, 0}},
    {"Expander", {1, 0, 0, 1, 1, 1.25, 0, 3, 1, 100, 0, 70, kM01, 0}},
    {"SoftGate", {1, 0, 0, 1, 0, 1.0, -29, 0, 0, 100, 0, 70, kM01, 0}},
    {"BusGlue", {0, 1, 0, 1, 1, k0714, -24, 4.5, 0, 100, 0, 70, -0.5, 0}},
    {"BassGtr", {0, 1, 0, 1, 1, 0.25, -29, 10, 0, 100, 0, 50, kM01, 0}},
  };
  return rows;
}

// Reads doubles from the chunk one after another. Get returns the next position, or a negative one
// when it cannot read. The loop ends on that or at the chunk's end, and a failed read adds
// nothing.
std::vector<double> StoredValues(const iplug::IPreset& preset)
{
  std::vector<double> values;
  for (int pos = 0; pos >= 0 && pos < preset.mChunk.Size();)
  {
    double d = 0.0;
    pos = preset.mChunk.Get(&d, pos);
    if (pos >= 0)
      values.push_back(d);
  }
  return values;
}

// Includes every parameter, the blank index too, so its length matches a preset row.
std::vector<double> CurrentValues(const Ostrival& plug)
{
  std::vector<double> values;
  for (int i = 0; i < plug.NParams(); ++i)
    values.push_back(plug.GetParam(i)->Value());
  return values;
}

// Records each notification on top of the plug-in's own handling.
class NotifyingOstrival : public Ostrival
{
public:
  NotifyingOstrival() : Ostrival(iplug::InstanceInfo()) {}
  // The base handler runs first, so the plug-in's own mirrors are updated before the index is
  // recorded.
  void OnParamChange(int idx) override
  {
    Ostrival::OnParamChange(idx);
    mChanged.push_back(idx);
  }
  // The indices in the order they were notified.
  std::vector<int> mChanged;
};
} // namespace

TEST(OstrivalPresets, AllTenSlotsHoldTheirNamesAndExactDoubles)
{
  Ostrival plug{iplug::InstanceInfo()};
  ASSERT_EQ(plug.NPresets(), 10);
  for (int i = 0; i < 10; ++i)
  {
    const PresetRow& row = Presets()[static_cast<size_t>(i)];
    SCOPED_TRACE(row.name);
    const iplug::IPreset* preset = plug.GetPreset(i);
    ASSERT_NE(preset, nullptr);
    EXPECT_TRUE(preset->mInitialized);
    EXPECT_STREQ(plug.GetPresetName(i), row.name);
    // 14 doubles of 8 bytes each, so the chunk holds nothing else.
    EXPECT_EQ(preset->mChunk.Size(), 14 * 8);
    EXPECT_EQ(StoredValues(*preset), row.values); // bit-exact doubles
  }
  // After construction the current preset is slot 0.
  EXPECT_EQ(plug.GetCurrentPresetIdx(), 0);
}

TEST(OstrivalPresets, FillingFreeSlotsLaterChangesNothing)
{
  Ostrival plug{iplug::InstanceInfo()};
  // Asks for ten more slots named "Empty". The factory presets in slots 0 to 9 must stay as they
  // were.
  plug.MakeDefaultPreset("Empty", 10);
  for (int i = 0; i < 10; ++i)
  {
    EXPECT_STREQ(plug.GetPresetName(i), Presets()[static_cast<size_t>(i)].name);
    EXPECT_EQ(StoredValues(*plug.GetPreset(i)), Presets()[static_cast<size_t>(i)].values);
  }
}

TEST(OstrivalPresets, RecallSetsEveryValueMirrorsAndNotifiesEveryIndex)
{
  NotifyingOstrival plug;
  // BassGtr stores 0 at the fourteenth position, so setting the blank index to 1 first ensures
  // even that value changes on the first recall.
  plug.GetParam(kUnusedParam)->Set(1.0);
  for (int i = 9; i >= 0; --i) // backwards, so every recall changes something
  {
    const PresetRow& row = Presets()[static_cast<size_t>(i)];
    SCOPED_TRACE(row.name);
    plug.mChanged.clear();
    ASSERT_TRUE(plug.RestorePreset(i));
    EXPECT_EQ(CurrentValues(plug), row.values);
    EXPECT_EQ(plug.GetCurrentPresetIdx(), i);
    std::vector<int> everyIndex;
    for (int p = 0; p < kNumParams; ++p)
      everyIndex.push_back(p);
    // Every index is notified in ascending order, including the ones whose value did not change.
    EXPECT_EQ(plug.mChanged, everyIndex);
    // The mirrors follow.
    EXPECT_EQ(plug.mRatio, static_cast<float>(row.values[kRatio]));
    EXPECT_EQ(plug.mThreshDb, static_cast<float>(row.values[kThresh]));
    EXPECT_EQ(plug.mEGateMode, static_cast<int>(row.values[kEGate]));
    EXPECT_EQ(plug.mLookAheadOn, row.values[kLkAhead] > 0.5);
    EXPECT_EQ(plug.mClipThreshDb, static_cast<float>(row.values[kClipThsh]));
  }
  // The last recall is Default, whose clip value kM01 narrows back to exactly -0.1f.
  EXPECT_EQ(plug.mClipThreshDb, -0.1f);
}

TEST(OstrivalPresets, RecallByNameAndBadIndicesChangeNothing)
{
  NotifyingOstrival plug;
  // BusGlue is slot 8.
  ASSERT_TRUE(plug.RestorePreset("BusGlue"));
  EXPECT_EQ(plug.GetCurrentPresetIdx(), 8);
  const std::vector<double> before = CurrentValues(plug);
  plug.mChanged.clear();
  for (int bad : {-1, 10, 11, 1 << 30})
    EXPECT_FALSE(plug.RestorePreset(bad));
  // No slot is named "Empty" here, because this plug-in never added one.
  EXPECT_FALSE(plug.RestorePreset("Empty"));
  EXPECT_EQ(CurrentValues(plug), before);
  // A failed recall sends no notification.
  EXPECT_TRUE(plug.mChanged.empty());
  EXPECT_EQ(plug.GetCurrentPresetIdx(), 8);
  EXPECT_STREQ(plug.GetPresetName(10), "");
}
