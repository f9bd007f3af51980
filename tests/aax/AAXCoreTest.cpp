// The plug-in class over the AAX base: what its chain sees of a connected
// side-chain, in the mono and the stereo component.

#include "AAX_CIPlugParameters.h"
#include "HostFakes.h"
#include "Ostrival.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Runs the plug-in class itself, in the mono and then the stereo component, and checks which
// side-chain flags and pointers its chain receives after one 32-frame render.
TEST(AAXOstrival, ConnectedSideChainFeedsBothDetectorSidesFromChannelTwo)
{
  for (AAX_EStemFormat stem : {AAX_eStemFormat_Mono, AAX_eStemFormat_Stereo})
  {
    std::unique_ptr<AAX_IEffectParameters> effect(iplug::AAX_CIPlugParameters::Create());
    auto* plug = dynamic_cast<Ostrival*>(effect.get());
    ASSERT_NE(plug, nullptr);
    aax_test::TestController controller(stem, 96000.0);
    ASSERT_EQ(effect->Initialize(&controller), AAX_SUCCESS);
    // Initialize resets at the controller's 96 kHz, so the look-ahead length is derived at that
    // rate. The module test reports a latency of 140 at 48 kHz, made up of a look-ahead of 100
    // plus the resampler's 40, and 200 is that look-ahead doubled with the rate.
    EXPECT_EQ(plug->mLookAheadLen, 200) << "reset at initialisation, at the host's rate";

    const int nMain = AAX_StemFormatChannelCount(stem);
    std::vector<float> main(32, 0.1f), sideChain(32, 0.7f), out0(32), out1(32);
    float* inputs[3] = {main.data(), main.data(), main.data()};
    // The side-chain sits right after the main channels: in slot 1 for mono and in slot 2 for
    // stereo. The other slots alias the main buffer.
    inputs[nMain] = sideChain.data();
    float* outputs[2] = {out0.data(), out1.data()};
    aax_test::RenderCall call(inputs, outputs, 32, nMain, effect.get());
    call.Run(iplug::AAX_CIPlugParameters::StaticRenderAudio);

    EXPECT_EQ(plug->mStereoOut, nMain == 2);
    EXPECT_TRUE(plug->mSCConnectedL) << nMain << " main channels";
    EXPECT_FALSE(plug->mSCConnectedR) << nMain << " main channels";
    // Only the left flag is set, yet both side pointers share the one side-chain channel.
    EXPECT_EQ(plug->mSCPtrL, plug->mSCPtrR) << "one side-chain channel for both sides";
    EXPECT_NE(plug->mSCPtrL, plug->mInPtrL);
  }
}
} // namespace
