#pragma once

#include <cstddef>

namespace iplug
{
// One resource embedded in a module: upper-case name (e.g. "KNOB@2X.PNG"),
// type ("PNG", "TTF") and bytes.
struct EmbeddedResource
{
  const char* mName;
  const char* mType;
  const unsigned char* mData;
  std::size_t mSize;
};

// Main thread; no allocation. The resource of the module whose handle is
// hInstance, found by name and type without regard to case; null when the
// handle is not this module's or the module embeds no such resource.
const EmbeddedResource* FindEmbeddedResource(void* hInstance, const char* name, const char* type);

// The handle of the module this code is linked into: its load address, as a
// Windows module handle is.
void* GetThisModuleHandle();
} // namespace iplug

// The module's resource table, generated at build time
// (ostrival_embed_resources). Weak: a module that embeds nothing has none.
extern "C" {
extern const iplug::EmbeddedResource OstrivalEmbeddedResources[] __attribute__((weak, visibility("hidden")));
extern const int OstrivalNumEmbeddedResources __attribute__((weak, visibility("hidden")));
}
