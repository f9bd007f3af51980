#pragma once

#include "ParamIds.h"
#include "VST2TestHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace vst2test
{

/** Loads the library for each test and creates instances through an entry point. */
class VST2Test : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(mLibrary.IsLoaded()) << mLibrary.Error(); }

  std::unique_ptr<Instance> Create(const char* entryName = "VSTPluginMain")
  {
    Library::EntryProc entry = mLibrary.Entry(entryName);
    EXPECT_NE(entry, nullptr) << entryName << " is not exported";
    if (!entry)
      return nullptr;
    return std::make_unique<Instance>(entry(&Host::Callback));
  }

  /** Created, opened, at 44100 Hz, switched on. */
  std::unique_ptr<Instance> CreateStarted(VstInt32 blockSize = 512)
  {
    std::unique_ptr<Instance> plug = Create();
    if (plug && plug->Valid())
      plug->Start(blockSize);
    return plug;
  }

  Library mLibrary{PluginPath()};
  Host mHost;
};

/** Four input channels of a sine on the main pair and another on the side-chain pair. */
template <typename T>
std::vector<std::vector<T>> MakeInputs(size_t frames, double mainAmp, double scAmp, size_t offset = 0)
{
  std::vector<std::vector<T>> in(4, std::vector<T>(frames));
  for (size_t i = 0; i < frames; ++i)
  {
    const double t = static_cast<double>(i + offset);
    // Values rounded to float so that both precisions see the same samples.
    in[0][i] = static_cast<T>(static_cast<float>(mainAmp * std::sin(0.0712 * t)));
    in[1][i] = static_cast<T>(static_cast<float>(mainAmp * 0.8 * std::sin(0.0431 * t + 1.0)));
    in[2][i] = static_cast<T>(static_cast<float>(scAmp * std::sin(0.0197 * t + 0.3)));
    in[3][i] = static_cast<T>(static_cast<float>(scAmp * std::sin(0.0277 * t + 2.0)));
  }
  return in;
}

} // namespace vst2test
