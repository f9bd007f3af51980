// Entry points of the VST 2 deliverable: a host calls VSTPluginMain (or its
// legacy name main) with its callback and gets the record of a new plug-in.

#include "IPlugVST2.h"
#include "Ostrival.h"
#include "wdlmutex.h"

#include <new>

#define OSTRIVAL_VST2_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{
// Serialises creation across the process; hosts may create instances from
// several threads. Created on first use, destroyed when the library unloads.
WDL_Mutex& CreationLock()
{
  static WDL_Mutex sMutex;
  return sMutex;
}
} // namespace

OSTRIVAL_VST2_EXPORT AEffect* VSTPluginMain(audioMasterCallback hostCallback);
// C and C++ reserve the name main for programs, so the legacy entry is a
// differently named function that the library exports under that symbol.
OSTRIVAL_VST2_EXPORT AEffect* VSTPluginMainLegacy(audioMasterCallback hostCallback) __asm__("main");

// The host's thread (main thread by convention); allocates. Null when there is
// no callback to talk to the host through, or when no object could be made.
AEffect* VSTPluginMain(audioMasterCallback hostCallback)
{
  if (!hostCallback)
    return nullptr;

  iplug::InstanceInfo info;
  info.mVSTHostCallback = reinterpret_cast<void*>(hostCallback);

  Ostrival* pPlug = nullptr;
  {
    WDL_MutexLock lock(&CreationLock());
    try
    {
      pPlug = new Ostrival(info);
    }
    catch (...)
    {
      // Nothing may unwind into the host.
      pPlug = nullptr;
    }
  }
  if (!pPlug)
    return nullptr;

  // Fills preset slots that are still free; the constructor has filled them all.
  pPlug->MakeDefaultPreset("Empty", pPlug->NPresets());

  AEffect& effect = pPlug->GetAEffect();
  if (effect.numPrograms < 1)
    effect.numPrograms = 1;
  return &effect;
}

AEffect* VSTPluginMainLegacy(audioMasterCallback hostCallback)
{
  return VSTPluginMain(hostCallback);
}
