#pragma once

// The plug-in base of this build, chosen by one compile definition per
// deliverable (VST3_API, VST2_API or AAX_API); each format adds its own
// branch above the neutral one. Without any of them the plug-in derives
// from the neutral IPlugHeadless.
#include "IPlugInstanceInfo.h"

#if 0
#elif defined(VST3_API)
#include "IPlugVST3.h"
namespace iplug
{
using Plugin = IPlugVST3;
}
#elif defined(VST2_API)
#include "IPlugVST2.h"
namespace iplug
{
using Plugin = IPlugVST2;
}
#elif defined(AAX_API)
#include "IPlugAAX.h"
namespace iplug
{
using Plugin = IPlugAAX;
}
#else
#include "IPlugHeadless.h"
namespace iplug
{
using Plugin = IPlugHeadless;
}
#endif

namespace iplug
{
// Defined by the plug-in: creates one instance. The thread that creates the
// instance (main thread by host convention); allocates.
Plugin* MakePlug(const InstanceInfo& info);
} // namespace iplug
