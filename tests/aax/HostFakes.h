#pragma once
// What a host hands an AAX effect in the tests: its controller, a render
// call's context and the stored chunk calls. Uses only the AAX interface
// headers, so the module test, which must not see the framework, can use it.

#include "AAX_IController.h"
#include "AAX_IEffectParameters.h"
#include "AAX_SIPlugRenderInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace aax_test
{
constexpr AAX_CTypeID kChunkID = AAX_FourCC("zore");

// The host's controller: a fixed sample rate and stem format; keeps the
// latencies and parameter edits the effect reports.
class TestController final : public AAX_IController
{
public:
  explicit TestController(AAX_EStemFormat stem = AAX_eStemFormat_Stereo, double rate = 44100.0)
  : mRate(rate)
  , mStem(stem)
  {
  }

  AAX_Result GetSampleRate(double* rate) const override
  {
    *rate = mRate;
    return AAX_SUCCESS;
  }
  AAX_Result GetInputStemFormat(AAX_EStemFormat* format) const override
  {
    *format = mStem;
    return AAX_SUCCESS;
  }
  AAX_Result GetOutputStemFormat(AAX_EStemFormat* format) const override
  {
    *format = mStem;
    return AAX_SUCCESS;
  }
  AAX_Result SetSignalLatency(int32_t samples) override
  {
    mLatencies.push_back(samples);
    return AAX_SUCCESS;
  }
  AAX_Result BeginParameterEdit(int32_t index) override
  {
    mEdits.push_back("begin " + std::to_string(index));
    return AAX_SUCCESS;
  }
  AAX_Result SetParameterFromPlugIn(int32_t index, double value) override
  {
    mEdits.push_back("set " + std::to_string(index) + " " + std::to_string(value));
    return AAX_SUCCESS;
  }
  AAX_Result EndParameterEdit(int32_t index) override
  {
    mEdits.push_back("end " + std::to_string(index));
    return AAX_SUCCESS;
  }

  double mRate;
  AAX_EStemFormat mStem;
  std::vector<int32_t> mLatencies;
  std::vector<std::string> mEdits;
};

// One instance's context for a render call: three input channels (the main
// ones, then the side-chain), two outputs, the frame count and the side-chain
// field (0: none). Points into itself, so it stays where it was made.
struct RenderCall
{
  RenderCall(float* const in[3], float* const out[2], int32_t nFrames, int32_t sideChainIndex,
             AAX_IEffectParameters* instance)
  : inputs{in[0], in[1], in[2]}
  , outputs{out[0], out[1]}
  , frames(nFrames)
  , sideChain(sideChainIndex)
  {
    info.mAudioInputs = inputs;
    info.mAudioOutputs = outputs;
    info.mNumSamples = &frames;
    info.mSideChainP = &sideChain;
    info.mPrivateData = instance;
    instances[0] = &info;
  }
  RenderCall(const RenderCall&) = delete;
  RenderCall& operator=(const RenderCall&) = delete;

  // One call of the algorithm callback for this instance alone.
  void Run(AAX_CProcessProc render) { render(instances, instances + 1); }

  float* inputs[3];
  float* outputs[2];
  int32_t frames;
  int32_t sideChain;
  AAX_SIPlugRenderInfo info{};
  void* instances[1];
};

// The effect's stored chunk, with the id and size it reports checked.
inline std::vector<uint8_t> SaveChunk(AAX_IEffectParameters& effect)
{
  uint32_t size = 0;
  EXPECT_EQ(effect.GetChunkSize(kChunkID, &size), AAX_SUCCESS);
  std::vector<uint8_t> bytes(size);
  AAX_SPlugInChunk chunk{0, size, bytes.data()};
  EXPECT_EQ(effect.GetChunk(kChunkID, &chunk), AAX_SUCCESS);
  EXPECT_EQ(chunk.mChunkID, kChunkID);
  EXPECT_EQ(chunk.mSize, size);
  return bytes;
}

inline AAX_Result LoadChunk(AAX_IEffectParameters& effect, std::vector<uint8_t> bytes, AAX_CTypeID id = kChunkID)
{
  AAX_SPlugInChunk chunk{id, static_cast<uint32_t>(bytes.size()), bytes.data()};
  return effect.SetChunk(id, &chunk);
}
} // namespace aax_test
