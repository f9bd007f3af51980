/*
 * Finds resources compiled into this module's table by case-insensitive linear search. The module
 * handle is its load address, found through dladdr.
 */
#include "EmbeddedResources.h"

#include <dlfcn.h>

#include <cctype>

namespace iplug
{
namespace
{
bool EqualNoCase(const char* a, const char* b)
{
  for (; *a && *b; ++a, ++b)
    if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b)))
      return false;
  // The strings are equal only when both end together, so "PNG" does not match "PNGX".
  return *a == *b;
}
} // namespace

void* GetThisModuleHandle()
{
  Dl_info info{};
  // The address of a function in this module identifies the module, and dli_fbase is the base
  // address it was loaded at.
  if (!dladdr(reinterpret_cast<void*>(&GetThisModuleHandle), &info))
    return nullptr;
  return info.dli_fbase;
}

const EmbeddedResource* FindEmbeddedResource(void* hInstance, const char* name, const char* type)
{
  if (!hInstance || !name || !type || hInstance != GetThisModuleHandle())
    return nullptr;
  // The weak symbols are null when no table is linked, so both are tested before use. The first
  // matching entry is returned.
  if (!OstrivalEmbeddedResources || !&OstrivalNumEmbeddedResources)
    return nullptr;
  for (int i = 0; i < OstrivalNumEmbeddedResources; ++i)
  {
    const EmbeddedResource& r = OstrivalEmbeddedResources[i];
    if (EqualNoCase(r.mName, name) && EqualNoCase(r.mType, type))
      return &r;
  }
  return nullptr;
}
} // namespace iplug
