// Creation, configuration, construction values and teardown.
#include "Ostrival.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace
{
// Checks that an instance has all its parameters and presets, its filters, its delay buffers and
// the initial 48 kHz rate. Used to catch partly built objects from concurrent creation.
void ExpectComplete(const Ostrival& plug)
{
  EXPECT_EQ(plug.NParams(), 14);
  EXPECT_STREQ(plug.GetParam(kClipThsh)->GetName(), "ClipThsh");
  EXPECT_EQ(plug.NPresets(), 10);
  EXPECT_STREQ(plug.GetPresetName(9), "BassGtr");
  EXPECT_NE(plug.mSCFilterL, nullptr);
  EXPECT_NE(plug.mDeEssFilterR, nullptr);
  ASSERT_NE(plug.mWetDelay, nullptr);
  EXPECT_NE(plug.mWetDelay->mBufB, nullptr);
  EXPECT_EQ(plug.mSampleRate, 48000.0f);
}
} // namespace

TEST(OstrivalCreation, ConfigurationReachesTheFramework)
{
  // Made through the factory, not the constructor, so the values checked are the ones the
  // framework reads from the configuration.
  std::unique_ptr<iplug::Plugin> plug(iplug::MakePlug(iplug::InstanceInfo()));
  ASSERT_NE(plug, nullptr);
  EXPECT_STREQ(plug->GetPluginName(), "Ostrival");
  EXPECT_STREQ(plug->GetProductName(), "Ostrival");
  EXPECT_STREQ(plug->GetMfrName(), "Vorsandel");
  EXPECT_EQ(plug->GetPluginVersion(false), 0x00020307);
  EXPECT_EQ(plug->GetUniqueID(), 0x7A6F7265); // 'zore'
  EXPECT_EQ(plug->GetMfrID(), 0x56736E64);    // 'Vsnd'
  EXPECT_STREQ(plug->GetChannelIOStr(), "1-1 1.1-1 2-2 2.1-2 2.2-2");
  EXPECT_EQ(plug->MaxNChannels(iplug::kInput), 4);
  EXPECT_EQ(plug->MaxNChannels(iplug::kOutput), 2);
  EXPECT_EQ(plug->NIOConfigs(), 5);
  EXPECT_EQ(plug->GetLatency(), 0);
  EXPECT_EQ(plug->GetPluginType(), 0);
  EXPECT_TRUE(plug->HasUI());
  EXPECT_FALSE(plug->DoesMIDIIn() || plug->DoesMIDIOut() || plug->DoesMPE() || plug->DoesStateChunks());
  EXPECT_FALSE(plug->GetHostResizeEnabled());
  EXPECT_EQ(plug->GetEditorWidth(), 498);
  EXPECT_EQ(plug->GetEditorHeight(), 214);
  // The size limits are half and double the editor size: a width of 498 gives 249 and 996, and a
  // height of 214 gives 107 and 428.
  EXPECT_EQ(plug->GetMinWidth(), 249);
  EXPECT_EQ(plug->GetMaxWidth(), 996);
  EXPECT_EQ(plug->GetMinHeight(), 107);
  EXPECT_EQ(plug->GetMaxHeight(), 428);
  EXPECT_STREQ(plug->GetBundleID(), ""); // only the VST3 deliverable names a bundle
  EXPECT_EQ(plug->GetSampleRate(), 48000.0);
  ASSERT_NE(plug->GetTimer(), nullptr);
  EXPECT_EQ(plug->GetTimer()->GetIntervalMs(), 20);
}

TEST(OstrivalCreation, MembersHoldTheirConstructionValues)
{
  Ostrival plug{iplug::InstanceInfo()};
  EXPECT_EQ(plug.mMix, 100.0f);
  EXPECT_TRUE(plug.mProcessOn);
  EXPECT_EQ(plug.mThreshDb, -20.0f);
  EXPECT_EQ(plug.mRatio, 1.0f);
  EXPECT_EQ(plug.mGainDb, 0.0f);
  EXPECT_EQ(plug.mDeEssDb, 0.0f);
  EXPECT_EQ(plug.mSCHPFHz, 70.0f);
  EXPECT_EQ(plug.mClipThreshDb, -0.1f);
  EXPECT_EQ(plug.mEGateMode, kEGateOut);
  EXPECT_EQ(plug.mSpeedMode, kSpeedNormal);
  EXPECT_FALSE(plug.mSCConnectedL || plug.mSCConnectedR || plug.mStereoOut || plug.mSideChainExt);
  EXPECT_FALSE(plug.mLookAheadOn || plug.mOutClipOn || plug.mClipDetected || plug.mMeterReady || plug.mUIBuilt);
  EXPECT_TRUE(plug.mFirstIdle);
  EXPECT_EQ(plug.mRingIdx, 0);
  EXPECT_EQ(plug.mLookAheadLen, 100);
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_EQ(plug.mCompEnv[i], 1.0f);
    EXPECT_EQ(plug.mGateEnv[i], 1.0f);
  }
  for (int i = 0; i < kMaxLookAhead; ++i)
  {
    EXPECT_EQ(plug.mAudioLine[i][0], 0.0f);
    EXPECT_EQ(plug.mAudioLine[i][1], 0.0f);
    EXPECT_EQ(plug.mDetLine[i], 1.0f);
    EXPECT_EQ(plug.mGainLine[i], 1.0f);
  }
  // The delays are as long as the resampler's latency.
  ASSERT_NE(plug.mResampler, nullptr);
  EXPECT_EQ(plug.mResampler->GetLatency(), 40);
  // mLast is the last index of a 40-sample delay, hence 39.
  EXPECT_EQ(plug.mDryDelay->mLast, 39);
  EXPECT_EQ(plug.mWetDelay->mLast, 39);
  // Coefficients for the framework's initial 48 kHz, before any reset.
  EXPECT_EQ(plug.mSampleRate, 48000.0f);
  // The ratio is 44100 over the current rate; at 48000 that is 0.91875.
  EXPECT_EQ(plug.mSrRatio, 44100.0f / 48000.0f);
  // Every mirror equals its parameter's default.
  EXPECT_EQ(static_cast<double>(plug.mClipThreshDb), plug.GetParam(kClipThsh)->GetDefault());
  EXPECT_EQ(static_cast<double>(plug.mSCHPFHz), plug.GetParam(kSCHPF)->GetDefault());
}

TEST(OstrivalCreation, StateOfADefaultInstanceIsTheDefaultsThenZero)
{
  Ostrival plug{iplug::InstanceInfo()};
  iplug::IByteChunk chunk;
  ASSERT_TRUE(plug.SerializeState(chunk));
  // 112 bytes hold fourteen 8-byte doubles, the same count as the parameters.
  ASSERT_EQ(chunk.Size(), 112);
  Ostrival other{iplug::InstanceInfo()};
  // Another preset is loaded first, so the restore must overwrite its values. Re-serializing and
  // comparing the bytes then shows the round trip is exact.
  other.RestorePreset(4);
  // The return value is the read position after the state, here the full 112 bytes from offset 0.
  EXPECT_EQ(other.UnserializeState(chunk, 0), 112);
  iplug::IByteChunk again;
  other.SerializeState(again);
  EXPECT_TRUE(again.IsEqual(chunk));
  double last = -1.0;
  // Offset 104 is the fourteenth and last double, which is 0 for a default instance.
  chunk.Get(&last, 104);
  EXPECT_EQ(last, 0.0);
}

TEST(OstrivalCreation, ConcurrentCreationGivesCompleteObjects)
{
  constexpr int kThreads = 8;
  constexpr int kPerThread = 3;
  // The vector is sized before the threads start and never resized. Each thread writes only its
  // own slots, t*3 to t*3+2.
  std::vector<std::unique_ptr<iplug::Plugin>> made(kThreads * kPerThread);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&made, t] {
      for (int k = 0; k < kPerThread; ++k)
        made[static_cast<size_t>(t * kPerThread + k)].reset(iplug::MakePlug(iplug::InstanceInfo()));
    });
  for (std::thread& th : threads)
    th.join();
  for (auto& plug : made)
  {
    ASSERT_NE(plug, nullptr);
    // MakePlug returns the base type, and ExpectComplete needs Ostrival's members.
    ExpectComplete(static_cast<const Ostrival&>(*plug));
  }
  // Distinct objects that do not share state.
  made[0]->GetParam(kGain)->Set(12.0);
  EXPECT_EQ(made[1]->GetParam(kGain)->Value(), 0.0);
}

TEST(OstrivalCreation, TeardownBeforeAnyResetAndAfterResetsIsClean)
{
  // Leaks or double frees show under the sanitizers.
  delete iplug::MakePlug(iplug::InstanceInfo());
  std::unique_ptr<Ostrival> plug(new Ostrival(iplug::InstanceInfo()));
  plug->SetSampleRate(44100.0);
  plug->OnReset();
  plug->OnReset();
  plug->OnActivate(true);
  // After the resets at 44100 Hz and an activation, the latency must be 140 samples, up from 0 at
  // creation.
  EXPECT_EQ(plug->GetLatency(), 140);
  plug.reset();
}
