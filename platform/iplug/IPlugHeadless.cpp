/*
 * Builds both bases from one configuration and keeps a copy of the instance info.
 */
#include "IPlugHeadless.h"

namespace iplug
{
IPlugHeadless::IPlugHeadless(const InstanceInfo& info, const Config& config)
: IPlugAPIBase(config)
, IPlugProcessor(config)
, mInfo(info)
{
}
} // namespace iplug
