#pragma once

#include "wdlstring.h"

namespace iplug
{
// Where a resource was found.
enum EResourceLocation
{
  kNotFound = 0,
  kAbsolutePath, // a file; the result holds its path
  kWinBinary     // embedded in the module; the result holds its name
};

// Main thread; allocates. The bundle style of finding a resource file:
// 1. the "Contents/Resources" folder of the bundle whose identifier is
//    bundleID: the bundle that holds the module this code is linked into
//    (its Contents/Info.plist names the identifier); the name's extension
//    must equal type, without regard to case;
// 2. "$HOME/Music/<sharedResourcesSubPath>/Resources/";
// 3. the name taken as a path.
// Returns kAbsolutePath with the file's path in result, or kNotFound.
EResourceLocation LocateResource(const char* fileNameOrResID, const char* type, WDL_String& result,
                                 const char* bundleID, const char* sharedResourcesSubPath);

// Main thread. The folder of the bundle holding this module when its
// Info.plist names bundleID, else empty.
bool GetBundleFolder(const char* bundleID, WDL_String& bundleFolder);
} // namespace iplug
