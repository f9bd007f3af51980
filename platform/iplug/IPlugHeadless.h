#pragma once

#include "IPlugAPIBase.h"
#include "IPlugInstanceInfo.h"
#include "IPlugProcessor.h"

namespace iplug
{
// The format-neutral plug-in base: the framework without a host binding.
// Used by unit tests and by deliverables whose format wrapper is not built.
class IPlugHeadless : public IPlugAPIBase, public IPlugProcessor
{
public:
  // Main thread; allocates.
  IPlugHeadless(const InstanceInfo& info, const Config& config);
  ~IPlugHeadless() override = default;

  const InstanceInfo& GetInstanceInfo() const { return mInfo; }

private:
  InstanceInfo mInfo;
};
} // namespace iplug
