// The module's entry points and factory, as a host sees them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "TestHost.h"

namespace vst3test
{
namespace
{

// Stops at the field's size when there is no terminator, so a full fixed-size char field is never
// read past its end.
std::string Field(const char* text, size_t size)
{
  return std::string(text, strnlen(text, size));
}

// The char16_t version of Field, counted in elements, not bytes, which is why callers pass 64 and
// not sizeof.
std::u16string Field16(const char16_t* text, size_t size)
{
  size_t n = 0;
  while (n < size && text[n] != 0)
    ++n;
  return std::u16string(text, n);
}

TEST(VST3Module, EntryAndExitNestAndAnExtraExitIsRefused)
{
  const Module& module = Module::Get(); // holds one entry
  EXPECT_TRUE(module.Entry());
  EXPECT_TRUE(module.Exit());
  EXPECT_TRUE(module.Entry());
  EXPECT_TRUE(module.Entry());
  EXPECT_TRUE(module.Exit());
  EXPECT_TRUE(module.Exit());
  // The module's own entry is still held: one more exit balances it, a second is refused.
  EXPECT_TRUE(module.Exit());
  // Five entries and five exits balance, so the sixth exit is refused. The entry after it restores
  // the one the module is said to hold, for the tests that follow.
  EXPECT_FALSE(module.Exit());
  EXPECT_TRUE(module.Entry());
}

TEST(VST3Factory, DescribesTheVendorAndExactlyOneAudioEffectClass)
{
  // GetFactory hands out a reference, released at the end of the test.
  IPluginFactory* factory = Module::Get().GetFactory();
  ASSERT_NE(factory, nullptr);

  PFactoryInfo info{};
  ASSERT_EQ(factory->getFactoryInfo(&info), kResultOk);
  EXPECT_EQ(Field(info.vendor, sizeof(info.vendor)), "Vorsandel");
  EXPECT_FALSE(Field(info.url, sizeof(info.url)).empty());
  EXPECT_FALSE(Field(info.email, sizeof(info.email)).empty());
  EXPECT_EQ(info.flags, PFactoryInfo::kUnicode);
  EXPECT_EQ(factory->countClasses(), 1);

  const unsigned char expectedCid[16] = {0xF2, 0xAE, 0xE7, 0x0D, 0x00, 0xDE, 0x4F, 0x4E,
                                         'V',  's',  'n',  'd',  'z',  'o',  'r',  'e'};
  PClassInfo c1{};
  ASSERT_EQ(factory->getClassInfo(0, &c1), kResultOk);
  EXPECT_EQ(std::memcmp(c1.cid, expectedCid, 16), 0);
  EXPECT_EQ(c1.cardinality, 0x7FFFFFFF);
  EXPECT_EQ(Field(c1.category, sizeof(c1.category)), "Audio Module Class");
  EXPECT_EQ(Field(c1.name, sizeof(c1.name)), "Ostrival");

  void* raw = nullptr;
  // queryInterface adds its own reference, so the factory is released twice below, once through
  // each pointer.
  ASSERT_EQ(factory->queryInterface(IPluginFactory3::iid.Data(), &raw), kResultOk);
  auto* factory3 = static_cast<IPluginFactory3*>(raw);

  PClassInfo2 c2{};
  ASSERT_EQ(factory3->getClassInfo2(0, &c2), kResultOk);
  EXPECT_EQ(std::memcmp(c2.cid, expectedCid, 16), 0);
  EXPECT_EQ(c2.cardinality, 0x7FFFFFFF);
  EXPECT_EQ(Field(c2.category, sizeof(c2.category)), "Audio Module Class");
  EXPECT_EQ(Field(c2.name, sizeof(c2.name)), "Ostrival");
  EXPECT_EQ(c2.classFlags, 2u);
  EXPECT_EQ(Field(c2.subCategories, sizeof(c2.subCategories)), "Fx|Dynamics");
  EXPECT_EQ(Field(c2.vendor, sizeof(c2.vendor)), "");
  EXPECT_EQ(Field(c2.version, sizeof(c2.version)), "2.3.7");
  EXPECT_EQ(Field(c2.sdkVersion, sizeof(c2.sdkVersion)), "VST 3.7.2");

  PClassInfoW cw{};
  ASSERT_EQ(factory3->getClassInfoUnicode(0, &cw), kResultOk);
  EXPECT_EQ(std::memcmp(cw.cid, expectedCid, 16), 0);
  EXPECT_EQ(cw.cardinality, 0x7FFFFFFF);
  EXPECT_EQ(Field(cw.category, sizeof(cw.category)), "Audio Module Class");
  // 64 is the element count of the UTF-16 fields; sizeof would give bytes and read past them.
  EXPECT_EQ(Field16(cw.name, 64), u"Ostrival");
  EXPECT_EQ(cw.classFlags, 2u);
  EXPECT_EQ(Field(cw.subCategories, sizeof(cw.subCategories)), "Fx|Dynamics");
  EXPECT_EQ(Field16(cw.vendor, 64), u"");
  EXPECT_EQ(Field16(cw.version, 64), u"2.3.7");
  EXPECT_EQ(Field16(cw.sdkVersion, 64), u"VST 3.7.2");

  // Indices other than 0 and missing records are refused, never written through.
  for (int32 index : {-1, 1, 1000})
  {
    EXPECT_NE(factory->getClassInfo(index, &c1), kResultOk) << index;
    EXPECT_NE(factory3->getClassInfo2(index, &c2), kResultOk) << index;
    EXPECT_NE(factory3->getClassInfoUnicode(index, &cw), kResultOk) << index;
  }
  EXPECT_NE(factory->getFactoryInfo(nullptr), kResultOk);
  EXPECT_NE(factory->getClassInfo(0, nullptr), kResultOk);

  EXPECT_EQ(factory3->setHostContext(nullptr), kResultOk);
  factory3->release();
  factory->release();
}

TEST(VST3Factory, AnswersTheThreeFactoryInterfacesOnOneObject)
{
  IPluginFactory* factory = Module::Get().GetFactory();
  // All four ids give the same object, and each successful query adds a reference that the loop
  // releases.
  for (const InterfaceId* iid : {&FUnknown::iid, &IPluginFactory::iid, &IPluginFactory2::iid, &IPluginFactory3::iid})
  {
    void* raw = nullptr;
    ASSERT_EQ(factory->queryInterface(iid->Data(), &raw), kResultOk);
    EXPECT_EQ(static_cast<FUnknown*>(raw), factory);
    static_cast<FUnknown*>(raw)->release();
  }
  for (const InterfaceId* iid : {&IComponent::iid, &IBStream::iid})
  {
    // Set to a non-null value first, so the check below shows the factory clears the output on
    // failure.
    void* raw = &raw;
    EXPECT_EQ(factory->queryInterface(iid->Data(), &raw), kNoInterface);
    EXPECT_EQ(raw, nullptr);
  }
  factory->release();
}

// Two GetFactory calls share one object with two references; after the last release, a later call
// builds a new one.
TEST(VST3Factory, IsSharedWhileHeldAndMadeAgainAfterTheLastRelease)
{
  IPluginFactory* first = Module::Get().GetFactory();
  IPluginFactory* second = Module::Get().GetFactory();
  EXPECT_EQ(first, second);
  // Two references held: one more makes three, and two releases leave one.
  EXPECT_EQ(first->addRef(), 3u);
  EXPECT_EQ(first->release(), 2u);
  EXPECT_EQ(second->release(), 1u);
  EXPECT_EQ(first->release(), 0u);

  // A new factory starts again with one reference and the same one class.
  IPluginFactory* again = Module::Get().GetFactory();
  EXPECT_EQ(again->addRef(), 2u);
  EXPECT_EQ(again->release(), 1u);
  EXPECT_EQ(again->countClasses(), 1);
  PClassInfo info{};
  ASSERT_EQ(again->getClassInfo(0, &info), kResultOk);
  // The rebuilt factory reports the same class id that createInstance accepts.
  EXPECT_EQ(std::memcmp(info.cid, PluginCid(), 16), 0);
  EXPECT_EQ(Field(info.name, sizeof(info.name)), "Ostrival");
  again->release();
}

TEST(VST3Factory, CreatesInstancesWithTheRequestedInterfaceAndOneReference)
{
  IPluginFactory* factory = Module::Get().GetFactory();
  for (const InterfaceId* iid : {&IComponent::iid, &IAudioProcessor::iid, &IEditController::iid})
  {
    void* raw = nullptr;
    ASSERT_EQ(factory->createInstance(PluginCid(), iid->Data(), &raw), kResultOk);
    ASSERT_NE(raw, nullptr);
    auto* object = static_cast<FUnknown*>(raw);
    // The pointer is the requested interface: asking it for the same interface gives it back.
    void* same = nullptr;
    // This query adds a reference, so the object takes two releases to reach 0.
    ASSERT_EQ(object->queryInterface(iid->Data(), &same), kResultOk);
    EXPECT_EQ(same, raw);
    EXPECT_EQ(object->release(), 1u); // the host's one reference remains
    EXPECT_EQ(object->release(), 0u);
  }
  factory->release();
}

TEST(VST3Factory, RefusesUnknownClassesAndInterfacesLeavingNothingAlive)
{
  IPluginFactory* factory = Module::Get().GetFactory();
  // An id matching no class of the factory, refused by createInstance.
  const char unknownCid[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

  void* raw = &raw;
  EXPECT_EQ(factory->createInstance(unknownCid, IComponent::iid.Data(), &raw), kNoInterface);
  EXPECT_EQ(raw, nullptr);

  // The object is built, lacks the interface and dies with the factory's release; the
  // leak checker of the sanitizer build sees anything left behind.
  raw = &raw;
  EXPECT_EQ(factory->createInstance(PluginCid(), IPluginFactory::iid.Data(), &raw), kNoInterface);
  EXPECT_EQ(raw, nullptr);
  raw = &raw;
  EXPECT_EQ(factory->createInstance(PluginCid(), IConnectionPoint::iid.Data(), &raw), kNoInterface);
  EXPECT_EQ(raw, nullptr);

  // A null class id, interface id or output pointer is refused.
  EXPECT_NE(factory->createInstance(nullptr, IComponent::iid.Data(), &raw), kResultOk);
  EXPECT_NE(factory->createInstance(PluginCid(), nullptr, &raw), kResultOk);
  EXPECT_NE(factory->createInstance(PluginCid(), IComponent::iid.Data(), nullptr), kResultOk);
  factory->release();
}

TEST(VST3Factory, TheBundlesModuleInfoNamesTheFactorysClass)
{
  std::ifstream file(std::string(OSTRIVAL_VST3_BUNDLE) + "/Contents/Resources/moduleinfo.json");
  ASSERT_TRUE(file.good());
  std::stringstream text;
  text << file.rdbuf();

  IPluginFactory* factory = Module::Get().GetFactory();
  PClassInfo info{};
  ASSERT_EQ(factory->getClassInfo(0, &info), kResultOk);
  PFactoryInfo factoryInfo{};
  ASSERT_EQ(factory->getFactoryInfo(&factoryInfo), kResultOk);
  factory->release();
  std::string cid;
  // Each byte becomes two uppercase hex digits, giving 32 characters to look up in
  // moduleinfo.json. The unsigned char cast stops a byte above 0x7F from printing as a
  // sign-extended value.
  for (char byte : info.cid)
  {
    char hex[3];
    std::snprintf(hex, sizeof(hex), "%02X", static_cast<unsigned char>(byte));
    cid += hex;
  }
  // The search is for literal text, so the key, quotes and single space after the colon must
  // appear in the file exactly as written here.
  EXPECT_NE(text.str().find("\"CID\": \"" + cid + "\""), std::string::npos) << cid;
  EXPECT_NE(text.str().find("\"Name\": \"Ostrival\""), std::string::npos);
  EXPECT_NE(text.str().find("\"Version\": \"2.3.7\""), std::string::npos);
  // The bundle's vendor, URL and e-mail must be the same strings the running factory reports.
  const std::pair<const char*, std::string> factoryFields[] = {
    {"Vendor", Field(factoryInfo.vendor, sizeof(factoryInfo.vendor))},
    {"URL", Field(factoryInfo.url, sizeof(factoryInfo.url))},
    {"E-Mail", Field(factoryInfo.email, sizeof(factoryInfo.email))}};
  for (const auto& [key, value] : factoryFields)
    EXPECT_NE(text.str().find("\"" + std::string(key) + "\": \"" + value + "\""), std::string::npos) << key;
}

// The property list names the identifier the editor finds its images by, and the version.
TEST(VST3Bundle, InfoPlistNamesTheIdentifierAndTheVersion)
{
  std::ifstream file(std::string(OSTRIVAL_VST3_BUNDLE) + "/Contents/Info.plist");
  ASSERT_TRUE(file.good());
  std::stringstream text;
  text << file.rdbuf();
  // Each entry includes the newline and two-space indent, so the plist's layout must match as well
  // as its values.
  for (const char* entry : {"<key>CFBundleIdentifier</key>\n  <string>com.Vorsandel.vst3.Ostrival</string>",
                            "<key>CFBundleShortVersionString</key>\n  <string>2.3.7</string>",
                            "<key>CFBundleVersion</key>\n  <string>2.3.7</string>"})
    EXPECT_NE(text.str().find(entry), std::string::npos) << entry;
}

} // namespace
} // namespace vst3test
