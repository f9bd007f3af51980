/*
 * Loads a shared object at construction and throws if it fails, looks up symbols in it, and closes
 * it on destruction.
 */
#include "SharedLibrary.h"

#include <dlfcn.h>

#include "HostError.h"

SharedLibrary::SharedLibrary(const std::string& path) : mPath(path)
{
  // Clears any earlier error so that the dlerror call after a failed open reports this open's
  // reason.
  dlerror();
  mHandle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!mHandle)
  {
    const char* reason = dlerror();
    throw HostError("cannot load plug-in '" + path + "': " + (reason ? reason : "unknown loader error"));
  }
}

SharedLibrary::~SharedLibrary()
{
  if (mHandle)
    dlclose(mHandle);
}

void* SharedLibrary::Find(const char* symbol) const
{
  return dlsym(mHandle, symbol);
}
