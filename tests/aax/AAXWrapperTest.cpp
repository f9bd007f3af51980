// The framework's AAX wrapper: initialisation, parameters, the stored chunk
// and the render call, driven with a small test plug-in.

#include "AAX_CIPlugParameters.h"
#include "AllocationCounter.h"
#include "HostFakes.h"
#include "TestPlug.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace aax_test
{
namespace
{
// An instance made through the registered creation procedure and initialised.
class AAXWrapper : public ::testing::Test
{
protected:
  // The fake controller's stem and rate are set before creation, because Initialize reads them and
  // resets at that rate.
  void Initialize(AAX_EStemFormat stem = AAX_eStemFormat_Stereo, double rate = 44100.0)
  {
    mController.mStem = stem;
    mController.mRate = rate;
    mEffect.reset(iplug::AAX_CIPlugParameters::Create());
    mPlug = dynamic_cast<TestPlug*>(mEffect.get());
    ASSERT_NE(mPlug, nullptr);
    ASSERT_EQ(mEffect->Initialize(&mController), AAX_SUCCESS);
  }

  // The bytes the instance stores as its one chunk.
  std::vector<uint8_t> SaveChunk() const { return aax_test::SaveChunk(*mEffect); }

  AAX_Result LoadChunk(std::vector<uint8_t> bytes, AAX_CTypeID id = kChunkID)
  {
    return aax_test::LoadChunk(*mEffect, std::move(bytes), id);
  }

  // equal starts true, so a false result can only come from CompareActiveChunk.
  bool Matches(std::vector<uint8_t> bytes, AAX_CTypeID id = kChunkID)
  {
    AAX_SPlugInChunk chunk{id, static_cast<uint32_t>(bytes.size()), bytes.data()};
    bool equal = true;
    EXPECT_EQ(mEffect->CompareActiveChunk(&chunk, &equal), AAX_SUCCESS);
    return equal;
  }

  // Plain values of every parameter, including the blank one the host does not see, in index
  // order.
  std::vector<double> Values() const
  {
    std::vector<double> values;
    for (int i = 0; i < mPlug->NParams(); ++i)
      values.push_back(mPlug->GetParam(i)->Value());
    return values;
  }

  // One render call through the algorithm callback. sideChainIndex is what
  // the host puts in the context's side-chain field (0: none).
  void Render(int nFrames, int nMain, int32_t sideChainIndex, float sideChainValue = 0.5f)
  {
    // Outputs are filled with 9.0 so samples the render skips stand out. Main channel c gets 0.125
    // * (c + 1): 0.125 on the left and 0.25 on the right. The side-chain value then goes into slot
    // nMain.
    mInputs.assign(3, std::vector<float>(static_cast<size_t>(nFrames), 0.0f));
    mOutputs.assign(2, std::vector<float>(static_cast<size_t>(nFrames), 9.0f));
    for (int c = 0; c < nMain; ++c)
      std::fill(mInputs[static_cast<size_t>(c)].begin(), mInputs[static_cast<size_t>(c)].end(), 0.125f * float(c + 1));
    std::fill(mInputs[static_cast<size_t>(nMain)].begin(), mInputs[static_cast<size_t>(nMain)].end(), sideChainValue);
    float* inputs[3] = {mInputs[0].data(), mInputs[1].data(), mInputs[2].data()};
    float* outputs[2] = {mOutputs[0].data(), mOutputs[1].data()};
    // RenderCall writes sideChainIndex into the context's side-chain field and mPlug into its
    // private data.
    RenderCall call(inputs, outputs, nFrames, sideChainIndex, mPlug);
    call.Run(iplug::AAX_CIPlugParameters::StaticRenderAudio);
  }

  TestController mController;
  std::unique_ptr<AAX_IEffectParameters> mEffect;
  TestPlug* mPlug = nullptr;
  std::vector<std::vector<float>> mInputs;
  std::vector<std::vector<float>> mOutputs;
};

TEST_F(AAXWrapper, InitialisationReportsParametersThenResetsAtTheHostRate)
{
  Initialize(AAX_eStemFormat_Stereo, 96000.0);
  // Initialisation reports each parameter once, in index order.
  EXPECT_EQ(mPlug->mParamChanges, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(mPlug->mResetRates, std::vector<double>{96000.0});
  EXPECT_EQ(mPlug->mActivations, 0) << "the AAX wrapper never activates";
  EXPECT_EQ(mController.mLatencies, std::vector<int32_t>{200}) << "latency reaches the host's controller";
  EXPECT_EQ(mPlug->GetLatency(), 200);

  EXPECT_EQ(mEffect->Uninitialize(), AAX_SUCCESS);
  // After Uninitialize, SetLatency changes only the plug-in's own value, and the controller's list
  // stays at one entry.
  mPlug->SetLatency(300);
  EXPECT_EQ(mController.mLatencies.size(), 1u) << "no controller after uninitialising";
  EXPECT_EQ(mPlug->GetLatency(), 300);
  // Initialize without a controller is refused with the null-object code.
  EXPECT_EQ(mEffect->Initialize(nullptr), AAX_ERROR_NULL_OBJECT);
}

TEST_F(AAXWrapper, HostIdleCallsDriveTheTwentyMillisecondTimer)
{
  Initialize();
  // The expected counts, 0 after 15 and 2 after a further 30, match a 20 ms timer that fires once
  // for each 20 ms accumulated: 45 / 20 gives 2.
  EXPECT_EQ(mEffect->TimerWakeup(15), AAX_SUCCESS);
  EXPECT_EQ(mPlug->mIdleCalls, 0);
  EXPECT_EQ(mEffect->TimerWakeup(30), AAX_SUCCESS);
  EXPECT_EQ(mPlug->mIdleCalls, 2);
}

TEST_F(AAXWrapper, HostSeesOnlyParametersThatWereSetUp)
{
  Initialize();
  int32_t count = 0;
  ASSERT_EQ(mEffect->GetNumberOfParameters(&count), AAX_SUCCESS);
  // The blank parameter, index 3, is left out of the host's count.
  EXPECT_EQ(count, TestPlug::kNumParams - 1);

  char name[8];
  EXPECT_EQ(mEffect->GetParameterName(1, name, sizeof(name)), AAX_SUCCESS);
  EXPECT_STREQ(name, "Mode");
  char small[3];
  // A 3-byte buffer truncates the name to two characters and its terminator.
  EXPECT_EQ(mEffect->GetParameterName(0, small, sizeof(small)), AAX_SUCCESS);
  EXPECT_STREQ(small, "Ga");

  mPlug->mParamChanges.clear();
  EXPECT_EQ(mEffect->SetParameterNormalizedValue(2, 0.25), AAX_SUCCESS);
  // Normalized 0.25 sets parameter 2 to 25.0 and reports one change for it.
  EXPECT_DOUBLE_EQ(mPlug->GetParam(2)->Value(), 25.0);
  EXPECT_EQ(mPlug->mParamChanges, std::vector<int>{2});
  double value = 0.0;
  EXPECT_EQ(mEffect->GetParameterNormalizedValue(2, &value), AAX_SUCCESS);
  EXPECT_DOUBLE_EQ(value, 0.25);

  // Index 3 exists on the plug-in but is hidden, so it is refused just like -1 and 1000. The
  // refusals report no parameter change.
  for (int32_t bad : {-1, 3, 1000})
  {
    EXPECT_EQ(mEffect->SetParameterNormalizedValue(bad, 0.5), AAX_ERROR_STANDIN_INVALID_PARAMETER) << bad;
    EXPECT_EQ(mEffect->GetParameterNormalizedValue(bad, &value), AAX_ERROR_STANDIN_INVALID_PARAMETER) << bad;
    EXPECT_EQ(mEffect->GetParameterName(bad, name, sizeof(name)), AAX_ERROR_STANDIN_INVALID_PARAMETER) << bad;
  }
  EXPECT_EQ(mPlug->mParamChanges, std::vector<int>{2});
}

TEST_F(AAXWrapper, EditorEditsReachTheHostUnderItsIndex)
{
  Initialize();
  mPlug->BeginInformHostOfParamChangeFromUI(2);
  mPlug->SendParameterValueFromUI(2, 0.5);
  mPlug->EndInformHostOfParamChangeFromUI(2);
  mPlug->SendParameterValueFromUI(3, 1.0); // the blank parameter: the host does not see it
  // The begin, set and end reach the controller under index 2 with the normalized value. The edit
  // of index 3 sends nothing, yet the plug-in value of parameter 2 still becomes 50.0.
  EXPECT_EQ(mController.mEdits, (std::vector<std::string>{"begin 2", "set 2 0.500000", "end 2"}));
  EXPECT_DOUBLE_EQ(mPlug->GetParam(2)->Value(), 50.0);
}

TEST_F(AAXWrapper, ChunkHoldsTheParameterValuesAndRoundTrips)
{
  Initialize();
  int32_t count = 0;
  AAX_CTypeID id = 0;
  EXPECT_EQ(mEffect->GetNumberOfChunks(&count), AAX_SUCCESS);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(mEffect->GetChunkIDFromIndex(0, &id), AAX_SUCCESS);
  // The single chunk's id, compared as a raw number. Index 1 is out of range.
  EXPECT_EQ(id, 0x7A6F7265u);
  EXPECT_EQ(mEffect->GetChunkIDFromIndex(1, &id), AAX_ERROR_STANDIN_INVALID_CHUNK);

  mPlug->GetParam(0)->Set(-3.3);
  mPlug->GetParam(1)->Set(2);
  const std::vector<double> saved = Values();
  const std::vector<uint8_t> bytes = SaveChunk();
  // One 8-byte double per parameter, including the blank one.
  ASSERT_EQ(bytes.size(), sizeof(double) * TestPlug::kNumParams);
  for (size_t i = 0; i < saved.size(); ++i)
  {
    double stored = 0.0;
    std::memcpy(&stored, bytes.data() + 8 * i, 8);
    EXPECT_EQ(stored, saved[i]) << "slot " << i;
  }
  EXPECT_TRUE(Matches(bytes));

  mPlug->GetParam(0)->Set(7.0);
  mPlug->GetParam(2)->Set(10.0);
  EXPECT_FALSE(Matches(bytes));
  mPlug->mParamChanges.clear();
  EXPECT_EQ(LoadChunk(bytes), AAX_SUCCESS);
  EXPECT_EQ(Values(), saved);
  // Loading reports every parameter once, in order, as Initialize does.
  EXPECT_EQ(mPlug->mParamChanges, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(Matches(bytes));
  EXPECT_EQ(SaveChunk(), bytes);

  std::vector<uint8_t> longer = bytes;
  longer.resize(bytes.size() + 5, 0xAB);
  // Extra bytes or a foreign id never compare equal.
  EXPECT_FALSE(Matches(longer)) << "a chunk equals only the bytes the instance would store";
  EXPECT_FALSE(Matches(bytes, AAX_FourCC("elck")));
}

TEST_F(AAXWrapper, BadChunksAreRefusedOrReadLikeShortAndLongState)
{
  Initialize();
  mPlug->GetParam(0)->Set(5.0);
  const std::vector<double> before = Values();
  std::vector<uint8_t> good = SaveChunk();
  mPlug->GetParam(0)->Set(-5.0);
  const std::vector<double> changed = Values();

  struct Case
  {
    const char* what;
    std::vector<uint8_t> bytes;
    AAX_CTypeID id;
    AAX_Result result;
  };
  std::vector<uint8_t> longer = good;
  longer.insert(longer.end(), {1, 2, 3, 4, 5, 6, 7, 8, 9});
  // Each refused case leaves the parameters at the changed values: an empty chunk, a partial
  // value, one missing value or a foreign id.
  const Case refused[] = {
    {"foreign id", good, AAX_FourCC("elck"), AAX_ERROR_STANDIN_INVALID_CHUNK},
    {"empty", {}, kChunkID, AAX_ERROR_STANDIN_INVALID_CHUNK},
    {"three bytes", {1, 2, 3}, kChunkID, AAX_ERROR_STANDIN_INVALID_CHUNK},
    {"one value short", std::vector<uint8_t>(good.begin(), good.end() - 8), kChunkID, AAX_ERROR_STANDIN_INVALID_CHUNK},
    {"one byte short", std::vector<uint8_t>(good.begin(), good.end() - 1), kChunkID, AAX_ERROR_STANDIN_INVALID_CHUNK},
  };
  for (const Case& c : refused)
  {
    EXPECT_EQ(LoadChunk(c.bytes, c.id), c.result) << c.what;
    EXPECT_EQ(Values(), changed) << c.what << ": the reader changes nothing on short data";
  }

  AAX_SPlugInChunk mismatched{AAX_FourCC("elck"), static_cast<uint32_t>(good.size()), good.data()};
  // The id inside the chunk must match the id argument, or the chunk is refused.
  EXPECT_EQ(mEffect->SetChunk(kChunkID, &mismatched), AAX_ERROR_STANDIN_INVALID_CHUNK);
  AAX_SPlugInChunk noData{kChunkID, 16, nullptr};
  // A null data pointer with a non-zero size, or no chunk at all, gives the null-object code.
  EXPECT_EQ(mEffect->SetChunk(kChunkID, &noData), AAX_ERROR_NULL_OBJECT);
  EXPECT_EQ(mEffect->SetChunk(kChunkID, nullptr), AAX_ERROR_NULL_OBJECT);
  EXPECT_EQ(Values(), changed);

  // Nine extra bytes are ignored, and the stored values are read back.
  EXPECT_EQ(LoadChunk(longer), AAX_SUCCESS) << "bytes after the values are ignored";
  EXPECT_EQ(Values(), before);

  std::vector<uint8_t> garbage(good.size(), 0xFF); // every double a NaN
  // Each 0xFF double is a NaN. The values are skipped, not stored, so the parameters stay where
  // the previous load put them.
  EXPECT_EQ(LoadChunk(garbage), AAX_SUCCESS);
  EXPECT_EQ(Values(), before) << "values that are not finite leave the parameters alone";

  std::vector<uint8_t> room(good.size() - 1);
  // A buffer one byte smaller than the chunk is refused, not filled partly.
  AAX_SPlugInChunk tooSmall{0, static_cast<uint32_t>(room.size()), room.data()};
  EXPECT_EQ(mEffect->GetChunk(kChunkID, &tooSmall), AAX_ERROR_STANDIN_INVALID_CHUNK);
  uint32_t size = 0;
  EXPECT_EQ(mEffect->GetChunkSize(AAX_FourCC("elck"), &size), AAX_ERROR_STANDIN_INVALID_CHUNK);
}

// In both components, the host names the slot after the main channels as the side-chain. The
// plug-in then sees it on input 2 with its fourth input unconnected. TestPlug's output adds the
// side-chain to the first channel: 0.125 + 0.5 = 0.625.
TEST_F(AAXWrapper, SideChainArrivesAsOneChannelOnInputTwoForBothComponents)
{
  struct Case
  {
    AAX_EStemFormat stem;
    int nMain;
  };
  for (const Case c : {Case{AAX_eStemFormat_Mono, 1}, Case{AAX_eStemFormat_Stereo, 2}})
  {
    Initialize(c.stem);
    Render(16, c.nMain, c.nMain, 0.5f);
    ASSERT_EQ(mPlug->mBlocks.size(), 1u);
    const TestPlug::Block& block = mPlug->mBlocks.back();
    EXPECT_TRUE(block.mConnected[0]);
    EXPECT_EQ(block.mConnected[1], c.nMain == 2);
    EXPECT_TRUE(block.mConnected[2]) << c.nMain << " main channels";
    EXPECT_FALSE(block.mConnected[3]) << c.nMain << " main channels";
    EXPECT_EQ(block.mFirst[0], 0.125);
    EXPECT_EQ(block.mFirst[2], 0.5);
    EXPECT_EQ(block.mFirst[3], 0.0);
    EXPECT_EQ(mOutputs[0][0], 0.625f) << "main plus side-chain reaches the host's output";

    // With index 0 the side-chain input is disconnected and reads 0, so the output is the main
    // signal alone.
    Render(16, c.nMain, 0);
    EXPECT_FALSE(mPlug->mBlocks.back().mConnected[2]) << "host connected no side-chain";
    EXPECT_EQ(mPlug->mBlocks.back().mFirst[2], 0.0);
    EXPECT_EQ(mOutputs[0][0], 0.125f);
  }
}

TEST_F(AAXWrapper, SideChainIndexOutsideTheContextLayoutIsIgnored)
{
  Initialize(AAX_eStemFormat_Stereo);
  // Index -1 is negative, 1 is a main channel in stereo, and 3 and 1 << 30 lie beyond the three
  // inputs. All of them are ignored.
  for (int32_t bad : {-1, 1, 3, 1 << 30})
  {
    Render(8, 2, bad);
    EXPECT_FALSE(mPlug->mBlocks.back().mConnected[2]) << bad;
  }
}

TEST_F(AAXWrapper, RenderThatBringsMoreSamplesThanTheBlockSizeResetsFirst)
{
  Initialize();
  const int blockSize = mPlug->GetBlockSize();
  ASSERT_EQ(mPlug->mResetRates.size(), 1u);

  // Calls at or below the current block size do not reset.
  Render(blockSize, 2, 0);
  Render(7, 2, 0);
  EXPECT_EQ(mPlug->mResetRates.size(), 1u) << "no growth, no reset";

  // One frame too many raises the block size, resets once and processes the block whole.
  Render(blockSize + 1, 2, 0);
  ASSERT_EQ(mPlug->mResetBlockSizes.size(), 2u);
  EXPECT_EQ(mPlug->mResetBlockSizes.back(), blockSize + 1) << "the block size is raised before the reset";
  EXPECT_EQ(mPlug->mBlocks.back().mFrames, blockSize + 1) << "and the block is processed whole";
  EXPECT_EQ(mPlug->GetBlockSize(), blockSize + 1);

  // Going back to the old size causes no further reset, and the wrapper still never activates.
  Render(blockSize, 2, 0);
  EXPECT_EQ(mPlug->mResetRates.size(), 2u);
  EXPECT_EQ(mPlug->mActivations, 0);
}

TEST_F(AAXWrapper, BlockSizeGrowsNoFurtherThanTwoToTheTwentiethFrames)
{
  Initialize();
  constexpr int kMax = 1 << 20;
  // 5 frames over the 2^20 cap: the block size stops at 2^20, and the rest runs as a second piece.
  Render(kMax + 5, 2, 2, 0.25f);
  EXPECT_EQ(mPlug->GetBlockSize(), kMax);
  EXPECT_EQ(mPlug->mResetBlockSizes.back(), kMax);
  ASSERT_EQ(mPlug->mBlocks.size(), 2u) << "the rest runs as a second piece";
  EXPECT_EQ(mPlug->mBlocks[0].mFrames, kMax);
  EXPECT_EQ(mPlug->mBlocks[1].mFrames, 5);
  // The last sample, in the second piece, is 0.125 + 0.25 = 0.375, so the side-chain reaches that
  // piece too.
  EXPECT_EQ(mOutputs[0][kMax + 4], 0.375f);

  Render(kMax + 9, 2, 0);
  // Once the buffers are at the cap, a longer call only splits and never resets.
  EXPECT_EQ(mPlug->mResetBlockSizes.size(), 2u) << "no reset once the buffers are at their largest";
}

TEST_F(AAXWrapper, RenderCallsWithoutGrowthAllocateNothing)
{
  Initialize();
  std::vector<float> in(64, 0.25f), sc(64, 0.5f), out0(64), out1(64);
  float* inputs[3] = {in.data(), in.data(), sc.data()};
  float* outputs[2] = {out0.data(), out1.data()};
  // 64 frames with the side-chain on slot 2, within the block size set at initialisation, so
  // nothing needs to grow.
  RenderCall call(inputs, outputs, 64, 2, mPlug);

  testsupport::AllocationCounter counter;
  call.Run(iplug::AAX_CIPlugParameters::StaticRenderAudio);
  EXPECT_EQ(counter.Allocations(), 0);
  // 0.25 + 0.5: the block was processed, not merely skipped.
  EXPECT_EQ(out0[0], 0.75f);
}

TEST_F(AAXWrapper, MalformedRenderCallsDoNothing)
{
  Initialize();
  int32_t frames = 0;
  AAX_SIPlugRenderInfo info{};
  info.mPrivateData = mPlug;
  void* instances[2] = {&info, nullptr};
  // The first call has no sample-count pointer and the second points at zero frames. The third
  // passes an empty null range. None of them processes a block.
  iplug::AAX_CIPlugParameters::StaticRenderAudio(instances, instances + 2);
  info.mNumSamples = &frames;
  iplug::AAX_CIPlugParameters::StaticRenderAudio(instances, instances + 2);
  iplug::AAX_CIPlugParameters::StaticRenderAudio(nullptr, nullptr);
  EXPECT_TRUE(mPlug->mBlocks.empty());
}
} // namespace
} // namespace aax_test
