// Module entry and exit as a Linux VST3 host calls them: ModuleEntry with the library's
// handle after loading it, ModuleExit before unloading. Hosts may nest the pair; the
// module hooks run on the first entry and the last exit only.
#include "VST3Module.h"

#include <mutex>

#include "VST3Export.h"

namespace
{

std::mutex& EntryLock()
{
  static std::mutex lock;
  return lock;
}

int sEntryCount = 0;

} // namespace

bool InitModule()
{
  return true;
}

bool DeinitModule()
{
  return true;
}

// Main thread. True unless the first entry's InitModule fails.
OSTRIVAL_VST3_EXPORT bool ModuleEntry(void* sharedLibraryHandle)
{
  (void)sharedLibraryHandle;
  std::lock_guard<std::mutex> guard(EntryLock());
  if (sEntryCount == 0 && !InitModule())
    return false;
  ++sEntryCount;
  return true;
}

// Main thread. False for an exit without a matching entry; DeinitModule's result is ignored.
OSTRIVAL_VST3_EXPORT bool ModuleExit()
{
  std::lock_guard<std::mutex> guard(EntryLock());
  if (sEntryCount == 0)
    return false;
  if (--sEntryCount == 0)
    DeinitModule();
  return true;
}
