// The module's plug-in factory: describes the registered classes and creates instances.
#pragma once

#include <atomic>
#include <vector>

#include "FUID.h"
#include "steinberg/IPluginFactory.h"

namespace Steinberg
{

// A registered class's create function: takes the registration context, returns the new
// object with the one reference that construction gave it (or null on failure).
using CreateFunction = FUnknown* (*)(void* context);

class CPluginFactory : public IPluginFactory3
{
public:
  // Starts with one reference, owned by the caller. Main thread; allocates.
  explicit CPluginFactory(const PFactoryInfo& info);
  virtual ~CPluginFactory();

  CPluginFactory(const CPluginFactory&) = delete;
  CPluginFactory& operator=(const CPluginFactory&) = delete;

  // Main thread; allocates. False for a null description or create function.
  bool registerClass(const PClassInfo2* info, CreateFunction createFunc, void* context = nullptr);
  bool isClassRegistered(const FUID& cid) const;

  // FUnknown (any thread for the counts).
  tresult queryInterface(const TUID queryIid, void** obj) override;
  uint32 addRef() override;
  uint32 release() override;

  // IPluginFactory, IPluginFactory2, IPluginFactory3 (main thread).
  tresult getFactoryInfo(PFactoryInfo* info) override;
  int32 countClasses() override;
  tresult getClassInfo(int32 index, PClassInfo* info) override;
  tresult createInstance(FIDString cid, FIDString interfaceIid, void** obj) override;
  tresult getClassInfo2(int32 index, PClassInfo2* info) override;
  tresult getClassInfoUnicode(int32 index, PClassInfoW* info) override;
  tresult setHostContext(FUnknown* context) override;

private:
  struct ClassEntry
  {
    PClassInfo2 info;
    CreateFunction createFunc;
    void* context;
  };

  const ClassEntry* FindEntry(int32 index) const;

  std::atomic<uint32> mRefCount{1};
  PFactoryInfo mFactoryInfo;
  std::vector<ClassEntry> mClasses;
  FUnknown* mHostContext = nullptr;
};

// The live factory, null while there is none. The factory clears it when it dies.
extern CPluginFactory* gPluginFactory;

} // namespace Steinberg
