// The editor through the record: rectangle, open, idle, close. On Linux the
// editor draws off screen; the parent window id is passed along untouched.

#include "VST2Fixture.h"

#include <chrono>
#include <thread>

namespace vst2test
{
namespace
{

TEST_F(VST2Test, EditorOpensIdlesAndClosesAgainAndAgain)
{
  auto plug = CreateStarted();
  for (int round = 0; round < 2; ++round)
  {
    EXPECT_EQ(plug->Dispatch(effEditOpen, 0, 0, nullptr), 1) << round;
    ERect* rect = nullptr;
    ASSERT_EQ(plug->Dispatch(effEditGetRect, 0, 0, &rect), 1);
    EXPECT_EQ(rect->right - rect->left, 498);
    EXPECT_EQ(rect->bottom - rect->top, 214);
    for (int i = 0; i < 3; ++i)
    {
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
      EXPECT_EQ(plug->Dispatch(effEditIdle), 0);
    }
    // Host automation while the editor is open reaches it at the next idle.
    plug->SetParameter(kThresh, 0.25f);
    plug->Dispatch(effEditIdle);
    EXPECT_EQ(plug->Dispatch(effEditClose), 0);
  }
}

TEST_F(VST2Test, ClosingThePluginWithItsEditorOpenIsClean)
{
  auto plug = CreateStarted();
  EXPECT_EQ(plug->Dispatch(effEditOpen, 0, 0, reinterpret_cast<void*>(VstIntPtr(0x3a00007))), 1);
  plug->Dispatch(effEditIdle);
  plug->Close();
}

} // namespace
} // namespace vst2test
