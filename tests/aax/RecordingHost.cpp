/*
 * Implements a recording AAX host: a Collection hands out EffectDescriptors, which hand out
 * ComponentDescriptors, which hand out PropertyMaps. Each call on any of them goes through
 * RecordingHost::Record, which appends a readable entry to the one shared log and returns the
 * result chosen by Fail. Tests can therefore check the call order and also inject an error into
 * any step. Objects made along the way are handed to the host's Own, so they live as long as the
 * host. Component numbers come from one host-wide counter, and the procedures registered are kept
 * for later lookup.
 */
#include "RecordingHost.h"

#include <cstdio>

namespace aax_test
{
// Sixteen bytes fit "0x", eight hex digits and the terminator; for example, 2 gives "0x00000002".
std::string Hex(uint32_t value)
{
  char text[16];
  std::snprintf(text, sizeof(text), "0x%08X", static_cast<unsigned>(value));
  return text;
}

namespace
{
// Maps each property enumerator to the name used in the log; any value not listed is logged as
// "?".
const char* PropertyName(AAX_EProperty property)
{
  switch (property)
  {
    case AAX_EProperty::ManufacturerID: return "ManufacturerID";
    case AAX_EProperty::ProductID: return "ProductID";
    case AAX_EProperty::PlugInID_Native: return "PlugInID_Native";
    case AAX_EProperty::PlugInID_AudioSuite: return "PlugInID_AudioSuite";
    case AAX_EProperty::InputStemFormat: return "InputStemFormat";
    case AAX_EProperty::OutputStemFormat: return "OutputStemFormat";
    case AAX_EProperty::HybridInputStemFormat: return "HybridInputStemFormat";
    case AAX_EProperty::HybridOutputStemFormat: return "HybridOutputStemFormat";
    case AAX_EProperty::CanBypass: return "CanBypass";
    case AAX_EProperty::LatencyContribution: return "LatencyContribution";
    case AAX_EProperty::SupportsSideChainInput: return "SupportsSideChainInput";
    case AAX_EProperty::UsesTransport: return "UsesTransport";
    case AAX_EProperty::UsesClientGUI: return "UsesClientGUI";
  }
  return "?";
}

const char* NodeTypeName(AAX_EMIDINodeType type)
{
  switch (type)
  {
    case AAX_EMIDINodeType::LocalInput: return "LocalInput";
    case AAX_EMIDINodeType::LocalOutput: return "LocalOutput";
    case AAX_EMIDINodeType::Global: return "Global";
    case AAX_EMIDINodeType::Transport: return "Transport";
  }
  return "?";
}

// Takes a long long so that field indices, counts and categories of different integer types share
// one formatter.
std::string Num(long long value)
{
  return std::to_string(value);
}

class PropertyMap final : public AAX_IACFPropertyMap
{
public:
  PropertyMap(RecordingHost& host, int number) : mHost(host), mName("Properties" + Num(number)) {}

  // Each property is recorded twice: once under the generic name, which Record uses only to look
  // up a failure, and once under this map's numbered name, which is logged. A failure on the
  // generic name wins. For example, Fail("Properties.AddProperty", err) makes AddProperty on every
  // map return err.
  AAX_Result AddProperty(AAX_EProperty property, AAX_CPropertyValue value) override
  {
    const AAX_Result any = mHost.Record("Properties.AddProperty", "");
    // The value is logged as its raw 32-bit pattern.
    const AAX_Result own = mHost.Record(mName + "." + PropertyName(property), Hex(static_cast<uint32_t>(value)));
    return any != AAX_SUCCESS ? any : own;
  }

private:
  RecordingHost& mHost;
  std::string mName;
};

class ComponentDescriptor final : public AAX_IACFComponentDescriptor
{
public:
  ComponentDescriptor(RecordingHost& host, int number)
  : mHost(host), mNumber(number), mName("Component" + Num(number) + ".")
  {
  }

  AAX_Result AddAudioIn(AAX_CFieldIndex field) override { return Call("AddAudioIn", Num(field)); }
  AAX_Result AddAudioOut(AAX_CFieldIndex field) override { return Call("AddAudioOut", Num(field)); }
  AAX_Result AddAudioBufferLength(AAX_CFieldIndex field) override { return Call("AddAudioBufferLength", Num(field)); }
  AAX_Result AddSideChainIn(AAX_CFieldIndex field) override { return Call("AddSideChainIn", Num(field)); }
  AAX_Result AddAuxOutputStem(AAX_CFieldIndex field, AAX_EStemFormat format, const char* name) override
  {
    // A null name is logged as "(null)", so the entry still has three fields.
    return Call("AddAuxOutputStem", Num(field) + " " + Hex(format) + " " + (name ? name : "(null)"));
  }
  AAX_Result AddMIDINode(AAX_CFieldIndex field, AAX_EMIDINodeType type, const char* name, uint32_t mask) override
  {
    return Call("AddMIDINode", Num(field) + " " + NodeTypeName(type) + " " + (name ? name : "(null)") + " " + Hex(mask));
  }
  AAX_Result AddMeters(AAX_CFieldIndex field, const AAX_CTypeID* ids, uint32_t count) override
  {
    (void)ids;
    // The meter IDs are not logged; only the field and the count are.
    return Call("AddMeters", Num(field) + " " + Num(count));
  }
  AAX_Result AddPrivateData(AAX_CFieldIndex field) override { return Call("AddPrivateData", Num(field)); }
  AAX_IACFPropertyMap* NewPropertyMap() override
  {
    // The entry is logged before the map is made. Any failure set for it is dropped, since this
    // method returns a pointer.
    Call("NewPropertyMap", "");
    // The map takes this component's number, so component 2's map logs as Properties2.
    return mHost.Own(std::make_unique<PropertyMap>(mHost, mNumber));
  }
  AAX_Result AddProcessProc(AAX_CProcessProc proc, AAX_IACFPropertyMap* properties) override
  {
    // The callback is stored before the call is recorded and whatever result it gets. A later
    // component overwrites it, even with null.
    mHost.SetProcessProc(proc);
    return Call("AddProcessProc", std::string(proc ? "proc" : "null") + (properties ? " properties" : " null"));
  }

private:
  // Uses the same two-name scheme as AddProperty. "Component.X" can fail the operation on every
  // component; "ComponentN.X" is the logged entry and can fail just component N.
  AAX_Result Call(const char* operation, const std::string& args)
  {
    const AAX_Result any = mHost.Record(std::string("Component.") + operation, "");
    const AAX_Result own = mHost.Record(mName + operation, args);
    return any != AAX_SUCCESS ? any : own;
  }

  RecordingHost& mHost;
  int mNumber;
  std::string mName;
};

class EffectDescriptor final : public AAX_IACFEffectDescriptor
{
public:
  explicit EffectDescriptor(RecordingHost& host) : mHost(host) {}

  AAX_IACFComponentDescriptor* NewComponentDescriptor() override
  {
    // Numbers start at 1 and rise with each call across the whole host, not per descriptor.
    const int number = mHost.NewComponentNumber();
    mHost.Record("Descriptor.NewComponentDescriptor", Num(number));
    return mHost.Own(std::make_unique<ComponentDescriptor>(mHost, number));
  }
  AAX_Result AddComponent(AAX_IACFComponentDescriptor* component) override
  {
    return mHost.Record("Descriptor.AddComponent", component ? "component" : "null");
  }
  AAX_Result AddName(const char* name) override { return mHost.Record("Descriptor.AddName", name ? name : "(null)"); }
  AAX_Result AddCategory(uint32_t category) override { return mHost.Record("Descriptor.AddCategory", Num(category)); }
  AAX_Result AddProcPtr(AAX_CGenericProc proc, AAX_CProcPtrID id) override
  {
    // Stored whatever the recorded result; registering the same id again replaces the earlier
    // procedure.
    mHost.SetProc(id, proc);
    return mHost.Record("Descriptor.AddProcPtr", Num(id) + (proc ? " proc" : " null"));
  }

private:
  RecordingHost& mHost;
};

class Collection final : public AAX_IACFCollection
{
public:
  explicit Collection(RecordingHost& host) : mHost(host) {}

  AAX_IACFEffectDescriptor* NewDescriptor() override
  {
    // The attempt is logged even when the host then yields no descriptor, so a test can see that
    // it was asked.
    mHost.Record("Collection.NewDescriptor");
    if (mHost.NoDescriptor())
      return nullptr;
    return mHost.Own(std::make_unique<EffectDescriptor>(mHost));
  }
  AAX_Result AddEffect(const char* effectID, AAX_IACFEffectDescriptor* descriptor) override
  {
    return mHost.Record("Collection.AddEffect",
                        std::string(effectID ? effectID : "(null)") + (descriptor ? " descriptor" : " null"));
  }
  AAX_Result SetManufacturerName(const char* name) override
  {
    return mHost.Record("Collection.SetManufacturerName", name ? name : "(null)");
  }
  AAX_Result AddPackageName(const char* name) override
  {
    return mHost.Record("Collection.AddPackageName", name ? name : "(null)");
  }
  AAX_Result SetPackageVersion(uint32_t version) override
  {
    return mHost.Record("Collection.SetPackageVersion", Hex(version));
  }

private:
  RecordingHost& mHost;
};
} // namespace

// The elaborated class name is needed because the member function Collection hides the type's name
// inside RecordingHost.
RecordingHost::RecordingHost() : mCollection(std::make_unique<class Collection>(*this)) {}

RecordingHost::~RecordingHost() = default;

AAX_IACFCollection* RecordingHost::Collection()
{
  return mCollection.get();
}

// The match is a literal string prefix: an empty prefix returns the whole log, and "Component1"
// would also match "Component10".
std::vector<std::string> RecordingHost::LogOf(const std::string& prefix) const
{
  std::vector<std::string> entries;
  for (const std::string& entry : mLog)
    if (entry.compare(0, prefix.size(), prefix) == 0)
      entries.push_back(entry);
  return entries;
}

AAX_CGenericProc RecordingHost::Proc(AAX_CProcPtrID id) const
{
  // Uses find rather than operator[], so looking up an unregistered id adds no map entry.
  const auto found = mProcs.find(id);
  return found == mProcs.end() ? nullptr : found->second;
}

AAX_Result RecordingHost::Record(const std::string& operation, const std::string& args)
{
  // Generic names ("Component.AddAudioIn") only select failures; the log
  // keeps the numbered entries.
  const bool generic = operation.rfind("Component.", 0) == 0 || operation == "Properties.AddProperty";
  // The entry is the operation alone when args is empty, for example "Collection.NewDescriptor";
  // otherwise it is the operation, a space and the args.
  if (!generic)
    mLog.push_back(args.empty() ? operation : operation + " " + args);
  // Failures match the exact operation string. Any operation without a failure set returns
  // AAX_SUCCESS.
  const auto failure = mFailures.find(operation);
  return failure == mFailures.end() ? AAX_SUCCESS : failure->second;
}
} // namespace aax_test
