/*
 * Implements the module's factory, a reference-counted object holding copies of the registered
 * class descriptions in registration order. It answers the host's queries by index in three
 * description formats. It creates instances by matching the class id and calling the entry's
 * create function. It also keeps a reference on the context the host last set, and clears the
 * global factory pointer when the global pointer points at it.
 */
#include "PluginFactory.h"

#include <cstring>

#include "StringConvert.h"

namespace Steinberg {

CPluginFactory* gPluginFactory = nullptr;

CPluginFactory::CPluginFactory(const PFactoryInfo& info)
  : mFactoryInfo(info)
{
}

CPluginFactory::~CPluginFactory()
{
  // The global is cleared only when it points here, so another live factory keeps its entry.
  if (gPluginFactory == this)
    gPluginFactory = nullptr;
  if (mHostContext)
    mHostContext->release();
}

bool CPluginFactory::registerClass(const PClassInfo2* info, CreateFunction createFunc, void* context)
{
  if (!info || !createFunc)
    return false;
  // The description is copied in. Duplicate class ids are accepted, but createInstance uses the
  // first match.
  mClasses.push_back(ClassEntry{*info, createFunc, context});
  return true;
}

bool CPluginFactory::isClassRegistered(const FUID& cid) const
{
  for (const ClassEntry& entry : mClasses)
  {
    if (cid.Equals(entry.info.cid))
      return true;
  }
  return false;
}

tresult CPluginFactory::queryInterface(const TUID queryIid, void** obj)
{
  if (!obj)
    return kInvalidArgument;
  if (FUnknown::iid.Equals(queryIid) || IPluginFactory::iid.Equals(queryIid) ||
      IPluginFactory2::iid.Equals(queryIid) || IPluginFactory3::iid.Equals(queryIid))
  {
    // Every accepted id hands out the same IPluginFactory3 pointer, with a reference added for the
    // caller.
    addRef();
    *obj = static_cast<IPluginFactory3*>(this);
    return kResultOk;
  }
  *obj = nullptr;
  return kNoInterface;
}

uint32 CPluginFactory::addRef()
{
  return mRefCount.fetch_add(1, std::memory_order_relaxed) + 1;
}

uint32 CPluginFactory::release()
{
  const uint32 count = mRefCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (count == 0)
    delete this;
  return count;
}

tresult CPluginFactory::getFactoryInfo(PFactoryInfo* info)
{
  if (!info)
    return kInvalidArgument;
  *info = mFactoryInfo;
  return kResultOk;
}

int32 CPluginFactory::countClasses()
{
  return static_cast<int32>(mClasses.size());
}

const CPluginFactory::ClassEntry* CPluginFactory::FindEntry(int32 index) const
{
  if (index < 0 || static_cast<size_t>(index) >= mClasses.size())
    return nullptr;
  return &mClasses[static_cast<size_t>(index)];
}

tresult CPluginFactory::getClassInfo(int32 index, PClassInfo* info)
{
  const ClassEntry* entry = FindEntry(index);
  if (!entry || !info)
    return kInvalidArgument;
  // PClassInfo holds only part of the description, so only those fixed-size fields are copied.
  std::memcpy(info->cid, entry->info.cid, sizeof(TUID));
  info->cardinality = entry->info.cardinality;
  std::memcpy(info->category, entry->info.category, sizeof(info->category));
  std::memcpy(info->name, entry->info.name, sizeof(info->name));
  return kResultOk;
}

tresult CPluginFactory::getClassInfo2(int32 index, PClassInfo2* info)
{
  const ClassEntry* entry = FindEntry(index);
  if (!entry || !info)
    return kInvalidArgument;
  *info = entry->info;
  return kResultOk;
}

tresult CPluginFactory::getClassInfoUnicode(int32 index, PClassInfoW* info)
{
  const ClassEntry* entry = FindEntry(index);
  if (!entry || !info)
    return kInvalidArgument;
  const PClassInfo2& src = entry->info;
  // Zeroing first leaves every field not written below empty.
  std::memset(info, 0, sizeof(*info));
  std::memcpy(info->cid, src.cid, sizeof(TUID));
  info->cardinality = src.cardinality;
  std::memcpy(info->category, src.category, sizeof(info->category));
  info->classFlags = src.classFlags;
  std::memcpy(info->subCategories, src.subCategories, sizeof(info->subCategories));
  // The 8-bit fields are zero-terminated within their capacity; copy them bounded.
  char8 text[PClassInfo2::kNameSize + 1];
  auto widen = [&text](const char8* field, int size, char16* dst, int dstSize) {
    std::memcpy(text, field, static_cast<size_t>(size));
    text[size] = 0;
    Utf8ToUtf16(text, dst, dstSize);
  };
  // Each 8-bit field is widened to UTF-16 within the wide field's capacity.
  widen(src.name, PClassInfo2::kNameSize, info->name, PClassInfoW::kNameSize);
  widen(src.vendor, PClassInfo2::kVendorSize, info->vendor, PClassInfoW::kVendorSize);
  widen(src.version, PClassInfo2::kVersionSize, info->version, PClassInfoW::kVersionSize);
  widen(src.sdkVersion, PClassInfo2::kVersionSize, info->sdkVersion, PClassInfoW::kVersionSize);
  return kResultOk;
}

tresult CPluginFactory::createInstance(FIDString cid, FIDString interfaceIid, void** obj)
{
  if (!obj)
    return kInvalidArgument;
  *obj = nullptr;
  if (!cid || !interfaceIid)
    return kInvalidArgument;

  for (const ClassEntry& entry : mClasses)
  {
    if (std::memcmp(entry.info.cid, cid, sizeof(TUID)) != 0)
      continue;
    FUnknown* instance = entry.createFunc(entry.context);
    if (!instance)
      return kOutOfMemory;
    // The host gets its own reference through the query; the creation reference goes,
    // so an object that lacks the interface dies here.
    const tresult result = instance->queryInterface(interfaceIid, obj);
    // The instance starts at one reference and a successful query raises it to two. This release
    // leaves the host's single reference. On a failed query the count reaches zero here.
    instance->release();
    if (result != kResultOk)
    {
      *obj = nullptr;
      return kNoInterface;
    }
    return kResultOk;
  }
  // A class id that matches no entry gives kNoInterface.
  return kNoInterface;
}

tresult CPluginFactory::setHostContext(FUnknown* context)
{
  // The new context gets its reference before the old one is released, so setting the same context
  // again never drops it to zero. A null context just releases the old one.
  if (context)
    context->addRef();
  if (mHostContext)
    mHostContext->release();
  mHostContext = context;
  return kResultOk;
}

} // namespace Steinberg
