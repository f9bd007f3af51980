#pragma once

// What the format's entry hands to the plug-in's constructor. Empty for
// VST3 and AAX; a VST2 entry stores the host's callback here.

namespace iplug
{
struct InstanceInfo
{
  void* mVSTHostCallback = nullptr; // VST2: the host's audio-master function
};
} // namespace iplug
