#pragma once
// A small plug-in on the AAX base for the wrapper tests: four parameters of
// which the last is never set up, the plug-in's channel layouts and codes,
// and hooks that keep what the wrapper handed them.

#include "IPlugPlugin.h"

#include <vector>

namespace aax_test
{
class TestPlug final : public iplug::IPlugAAX
{
public:
  static constexpr int kNumParams = 4;

  explicit TestPlug(const iplug::InstanceInfo& info);

  // Audio thread. Keeps the connection flags of the four input channels and
  // the first sample of each input and the frame count; writes
  // input 0 + input 2 to output 0 and input 1 + input 3 to output 1.
  void ProcessBlock(double** inputs, double** outputs, int nFrames) override;
  // Reports a latency of 100 at rates below 88200 Hz, else 200.
  void OnReset() override;
  void OnActivate(bool active) override;
  void OnParamChange(int paramIdx) override { mParamChanges.push_back(paramIdx); }
  void OnIdle() override { ++mIdleCalls; }

  struct Block
  {
    bool mConnected[4];
    double mFirst[4];
    int mFrames;
    int mBlockSize;
  };
  std::vector<Block> mBlocks;
  std::vector<double> mResetRates;
  std::vector<int> mResetBlockSizes;
  std::vector<int> mParamChanges;
  int mActivations = 0;
  int mIdleCalls = 0;
};
} // namespace aax_test
