// The module's factory: one audio-effect class, the plug-in, created through MakePlug.
#include <new>

#include "IPlugPlugin.h"
#include "OstrivalIdentity.h"
#include "PluginFactory.h"
#include "StringConvert.h"
#include "VST3Export.h"
#include "steinberg/IAudioProcessor.h"

namespace
{

// The plug-in's identity (OstrivalIdentity.h); moduleinfo.json is made from the same values.
namespace id = ostrival_identity;

constexpr const char* kSubCategories = "Fx|Dynamics";
constexpr const char* kSDKVersion = "VST 3.7.2";
constexpr const char* kAudioEffectClass = "Audio Module Class";

// The class's create function. Main thread; allocates. The registration context is null
// and ignored. Returns the new object's audio-processor interface with the one reference
// that construction gave it, or null when construction fails.
Steinberg::FUnknown* createInstance(void*)
{
  try
  {
    iplug::InstanceInfo info;
    iplug::Plugin* plug = iplug::MakePlug(info);
    return static_cast<Steinberg::Vst::IAudioProcessor*>(plug);
  }
  catch (...)
  {
    // Nothing may leave through the host's call; the factory reports a failed creation.
    return nullptr;
  }
}

const Steinberg::PFactoryInfo& FactoryInfo()
{
  static const Steinberg::PFactoryInfo info = [] {
    Steinberg::PFactoryInfo i{};
    Steinberg::CopyAscii(id::kVendor, i.vendor, Steinberg::PFactoryInfo::kNameSize);
    Steinberg::CopyAscii(id::kVendorURL, i.url, Steinberg::PFactoryInfo::kURLSize);
    Steinberg::CopyAscii(id::kVendorEmail, i.email, Steinberg::PFactoryInfo::kEmailSize);
    i.flags = Steinberg::PFactoryInfo::kUnicode;
    return i;
  }();
  return info;
}

const Steinberg::PClassInfo2& ClassInfo(const Steinberg::FUID& cid)
{
  static const Steinberg::PClassInfo2 info = [&cid] {
    Steinberg::PClassInfo2 i{};
    cid.toTUID(i.cid);
    i.cardinality = Steinberg::PClassInfo::kManyInstances;
    Steinberg::CopyAscii(kAudioEffectClass, i.category, Steinberg::PClassInfo2::kCategorySize);
    Steinberg::CopyAscii(id::kPluginName, i.name, Steinberg::PClassInfo2::kNameSize);
    i.classFlags = Steinberg::kSimpleModeSupported;
    Steinberg::CopyAscii(kSubCategories, i.subCategories, Steinberg::PClassInfo2::kSubCategoriesSize);
    // The vendor stays empty: hosts take the factory's.
    Steinberg::CopyAscii(id::kVersionText.c_str(), i.version, Steinberg::PClassInfo2::kVersionSize);
    Steinberg::CopyAscii(kSDKVersion, i.sdkVersion, Steinberg::PClassInfo2::kVersionSize);
    return i;
  }();
  return info;
}

} // namespace

// Main thread, never from two threads at once. Returns the live factory with one more
// reference, or a new one (one reference, the caller's) with the plug-in's class
// registered. Null only when memory runs out.
OSTRIVAL_VST3_EXPORT Steinberg::IPluginFactory* GetPluginFactory()
{
  if (Steinberg::gPluginFactory)
  {
    Steinberg::gPluginFactory->addRef();
    return Steinberg::gPluginFactory;
  }

  Steinberg::CPluginFactory* factory = new (std::nothrow) Steinberg::CPluginFactory(FactoryInfo());
  if (!factory)
    return nullptr;
  Steinberg::gPluginFactory = factory;

  const Steinberg::FUID cid(id::kVST3ClassIDWord1, id::kVST3ClassIDWord2, id::kMfrID, id::kPlugID);
  try
  {
    factory->registerClass(&ClassInfo(cid), createInstance, nullptr);
  }
  catch (const std::bad_alloc&)
  {
    factory->release(); // clears gPluginFactory
    return nullptr;
  }
  return factory;
}
