/*
 * Decides which plug-in format a path holds and builds the matching PluginInstance. A directory is
 * taken as a VST3 bundle, and its module is looked up inside it. A file is opened as a shared
 * library and probed by its exports: GetPluginFactory means VST3, and VSTPluginMain, or else main,
 * gives the VST2 entry.
 */
#include "PluginLoader.h"

#include <sys/stat.h>
#include <sys/utsname.h>

#include "HostError.h"
#include "SharedLibrary.h"
#include "Vst2Plugin.h"
#include "Vst3Plugin.h"

namespace {

// Name.vst3/Contents/<machine>-linux/Name.so, as VST3 hosts find a bundle's module.
std::string BundleModule(const std::string& bundle)
{
  // Trailing slashes are dropped, so "/p/Foo.vst3/" gives
  // "/p/Foo.vst3/Contents/x86_64-linux/Foo.so" on an x86_64 machine.
  std::string dir = bundle;
  while (dir.size() > 1 && dir.back() == '/')
    dir.pop_back();
  const auto slash = dir.find_last_of('/');
  std::string stem = slash == std::string::npos ? dir : dir.substr(slash + 1);
  const std::string extension = ".vst3";
  if (stem.size() > extension.size() && stem.compare(stem.size() - extension.size(), extension.size(), extension) == 0)
    stem.resize(stem.size() - extension.size());
  utsname machine{};
  // x86_64 is assumed when uname fails.
  const std::string arch = uname(&machine) == 0 ? machine.machine : "x86_64";
  return dir + "/Contents/" + arch + "-linux/" + stem + ".so";
}

} // namespace

std::unique_ptr<PluginInstance> LoadPlugin(const std::string& path)
{
  struct stat info{};
  if (stat(path.c_str(), &info) != 0)
    throw HostError("plug-in not found: '" + path + "'");

  if (S_ISDIR(info.st_mode))
  {
    const std::string module = BundleModule(path);
    struct stat moduleInfo{};
    if (stat(module.c_str(), &moduleInfo) != 0)
      throw HostError("'" + path + "' is not a VST3 bundle: '" + module + "' is missing");
    return std::make_unique<Vst3Plugin>(std::make_unique<SharedLibrary>(module));
  }

  auto library = std::make_unique<SharedLibrary>(path);
  // The VST3 export is checked first, so a library exporting both is loaded as VST3.
  if (library->Find("GetPluginFactory"))
    return std::make_unique<Vst3Plugin>(std::move(library));
  void* entry = library->Find("VSTPluginMain");
  if (!entry)
    entry = library->Find("main");
  if (!entry)
    throw HostError("'" + path + "' is neither a VST3 module nor a VST2 plug-in (it exports no GetPluginFactory, "
                    "VSTPluginMain or main)");
  return std::make_unique<Vst2Plugin>(std::move(library), entry);
}
