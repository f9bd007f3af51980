/*
 * Finds resource files for the bundle style, and the bundle folder that holds this module.
 * GetBundleFolder resolves the module's own path through dladdr, then walks up its parent folders
 * to the nearest Contents/Info.plist. It accepts that folder only when the plist's identifier
 * equals the one asked for. LocateResource tries that bundle's Resources folder, then a folder
 * under $HOME/Music, then the name itself as a path, and returns the first regular file it finds.
 */
#include "IPlugPaths.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace iplug
{
namespace
{
bool IsFile(const std::string& path)
{
  struct stat st;
  // Only regular files count, so a folder or a missing path gives false.
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool EqualNoCase(const std::string& a, const std::string& b)
{
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string ParentOf(const std::string& path)
{
  const size_t slash = path.find_last_of('/');
  // Examples: "/a/b" gives "/a", while "/a" and "a" give empty, so the upward walk in
  // GetBundleFolder stops before the root folder itself.
  if (slash == std::string::npos || slash == 0)
    return std::string();
  return path.substr(0, slash);
}

// The path of the module (shared library or program) this code is linked into.
std::string ThisModulePath()
{
  Dl_info info{};
  std::string path;
  if (dladdr(reinterpret_cast<void*>(&GetBundleFolder), &info) && info.dli_fname && info.dli_fname[0])
    path = info.dli_fname;
  // A name without a slash is not a usable path, so the running program's link is used instead;
  // realpath then resolves links to the absolute file.
  if (path.find('/') == std::string::npos)
    path = "/proc/self/exe";
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved))
    return resolved;
  return path;
}

// The CFBundleIdentifier string of an XML property list, or empty.
std::string ReadBundleIdentifier(const std::string& plistPath)
{
  std::ifstream in(plistPath);
  if (!in)
    return std::string();
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  const size_t key = text.find("<key>CFBundleIdentifier</key>");
  if (key == std::string::npos)
    return std::string();
  const size_t open = text.find("<string>", key);
  if (open == std::string::npos)
    return std::string();
  // 8 is the length of "<string>", so begin points at the identifier's first character; only the
  // first string after the key is taken.
  const size_t begin = open + 8;
  const size_t close = text.find("</string>", begin);
  if (close == std::string::npos)
    return std::string();
  return text.substr(begin, close - begin);
}
} // namespace

bool GetBundleFolder(const char* bundleID, WDL_String& bundleFolder)
{
  if (!bundleID || !bundleID[0])
    return false;
  for (std::string dir = ParentOf(ThisModulePath()); !dir.empty(); dir = ParentOf(dir))
  {
    const std::string plist = dir + "/Contents/Info.plist";
    if (IsFile(plist))
    {
      // The nearest Info.plist decides: a different identifier ends the search rather than looking
      // further up.
      if (ReadBundleIdentifier(plist) != bundleID)
        return false;
      bundleFolder.Set(dir.c_str());
      return true;
    }
  }
  return false;
}

EResourceLocation LocateResource(const char* fileNameOrResID, const char* type, WDL_String& result,
                                 const char* bundleID, const char* sharedResourcesSubPath)
{
  if (!fileNameOrResID || !fileNameOrResID[0])
    return kNotFound;
  const std::string name(fileNameOrResID);

  const size_t dot = name.find_last_of('.');
  const std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  WDL_String bundle;
  // With no dot, ext is empty and this step is skipped; "Knob.PNG" with type "png" qualifies.
  if (type && EqualNoCase(ext, type) && GetBundleFolder(bundleID, bundle))
  {
    const std::string path = std::string(bundle.Get()) + "/Contents/Resources/" + name;
    if (IsFile(path))
    {
      result.Set(path.c_str());
      return kAbsolutePath;
    }
  }

  const char* home = std::getenv("HOME");
  if (home && home[0] && sharedResourcesSubPath && sharedResourcesSubPath[0])
  {
    const std::string path = std::string(home) + "/Music/" + sharedResourcesSubPath + "/Resources/" + name;
    if (IsFile(path))
    {
      result.Set(path.c_str());
      return kAbsolutePath;
    }
  }

  // A relative name resolves against the process's current folder.
  if (IsFile(name))
  {
    result.Set(name.c_str());
    return kAbsolutePath;
  }
  return kNotFound;
}
} // namespace iplug
