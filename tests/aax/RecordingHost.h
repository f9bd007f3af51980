#pragma once
// A stand-in AAX host for the tests: its collection, descriptors, component
// descriptors and property maps write every call into one log, in call
// order, and can be told to fail chosen operations.

#include "AAX_HostInterfaces.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace aax_test
{
std::string Hex(uint32_t value);

class RecordingHost
{
public:
  RecordingHost();
  ~RecordingHost();

  // The host's collection, to hand to the registration entry.
  AAX_IACFCollection* Collection();

  // Every call so far, e.g. "Descriptor.AddName Ostrival",
  // "Component1.AddSideChainIn 3", "Properties2.PlugInID_Native 0x49454632".
  const std::vector<std::string>& Log() const { return mLog; }
  // The entries that start with prefix, in order.
  std::vector<std::string> LogOf(const std::string& prefix) const;

  // Makes every call of the operation (e.g. "Descriptor.AddName") return result.
  void Fail(const std::string& operation, AAX_Result result) { mFailures[operation] = result; }
  // The collection yields no descriptor.
  void YieldNoDescriptor() { mNoDescriptor = true; }

  // The procedure registered under id, or null.
  AAX_CGenericProc Proc(AAX_CProcPtrID id) const;
  int NumComponents() const { return mNumComponents; }

  // Used by the host objects.
  AAX_Result Record(const std::string& operation, const std::string& args = "");
  bool NoDescriptor() const { return mNoDescriptor; }
  void SetProc(AAX_CProcPtrID id, AAX_CGenericProc proc) { mProcs[id] = proc; }
  // The algorithm callback of the last component that registered one.
  AAX_CProcessProc ProcessProc() const { return mProcessProc; }
  void SetProcessProc(AAX_CProcessProc proc) { mProcessProc = proc; }
  int NewComponentNumber() { return ++mNumComponents; }
  template <class T>
  T* Own(std::unique_ptr<T> object)
  {
    T* raw = object.get();
    mObjects.push_back(
      std::unique_ptr<void, void (*)(void*)>(object.release(), [](void* p) { delete static_cast<T*>(p); }));
    return raw;
  }

private:
  std::vector<std::string> mLog;
  std::map<std::string, AAX_Result> mFailures;
  std::map<AAX_CProcPtrID, AAX_CGenericProc> mProcs;
  std::vector<std::unique_ptr<void, void (*)(void*)>> mObjects;
  std::unique_ptr<AAX_IACFCollection> mCollection;
  AAX_CProcessProc mProcessProc = nullptr;
  bool mNoDescriptor = false;
  int mNumComponents = 0;
};

// Host services that keep every failed check they are given.
class RecordingHostServices final : public AAX_IACFHostServices
{
public:
  AAX_Result HandleAssertFailure(const char* file, int32_t line, const char* note) override
  {
    (void)file;
    (void)line;
    mNotes.emplace_back(note ? note : "");
    return AAX_SUCCESS;
  }

  std::vector<std::string> mNotes;
};
} // namespace aax_test
