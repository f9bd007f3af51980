// The plug-in's AAX description, call by call, and its failure handling.

#include "AAXDescription.h"
#include "AAX_CEffectGUI_IPLUG.h"
#include "AAX_CHostServices.h"
#include "AAX_Exports.h"
#include "AAX_Registration.h"
#include "AAX_VCollection.h"
#include "IPlugChannelIO.h"
#include "ExpectedDescription.h"
#include "RecordingHost.h"
#include "TestPlug.h"

#include <gtest/gtest.h>

#include <memory>

namespace aax_test
{
namespace
{
using Info = AAX_SIPlugRenderInfo;

// Installs recording host services for the length of a test.
class WithHostServices : public ::testing::Test
{
protected:
  // ACFStartup installs mServices as the host services, so failed checks during a description are
  // recorded as notes. TearDown removes the services again, so tests outside this fixture run with
  // none installed, which AAXDescriptionWithoutServices asserts.
  void SetUp() override { ACFStartup(&mServices); }
  void TearDown() override { ACFShutdown(); }

  // Each failed check arrives as one note, so the note count equals the number of failed checks.
  size_t NumAssertions() const { return mServices.mNotes.size(); }
  // The only failures these tests expect are checks of a running result against success. Any note
  // with other text fails here.
  void ExpectOnlyResultChecks() const
  {
    for (const std::string& note : mServices.mNotes)
      EXPECT_EQ(note, "err == AAX_SUCCESS");
  }

  RecordingHostServices mServices;
  RecordingHost mHost;
};

using AAXDescription = WithHostServices;

// A full registration returns success and hands back the same collection. It logs exactly the
// expected calls, adds two components and fails no check. A second, fresh host receives an
// identical log, so the description carries nothing over from one registration to the next.
TEST_F(AAXDescription, RegistersTwoSideChainComponentsInTheExactCallOrder)
{
  AAX_IACFCollection* filled = nullptr;
  EXPECT_EQ(ACFRegisterPlugin(mHost.Collection(), &filled), AAX_SUCCESS);
  EXPECT_EQ(filled, mHost.Collection());
  EXPECT_EQ(mHost.Log(), ExpectedDescription());
  EXPECT_EQ(mHost.NumComponents(), 2);
  EXPECT_EQ(NumAssertions(), 0u);

  RecordingHost again;
  ASSERT_EQ(ACFRegisterPlugin(again.Collection(), &filled), AAX_SUCCESS);
  EXPECT_EQ(again.Log(), mHost.Log()) << "a repeated registration describes the same";
}

TEST_F(AAXDescription, CollectionWithoutDescriptorFailsAtOnce)
{
  // The collection yields no descriptor, so registration stops after the single NewDescriptor
  // call. It clears the answer slot even though the slot held a pointer before.
  mHost.YieldNoDescriptor();
  AAX_IACFCollection* filled = mHost.Collection();
  EXPECT_EQ(ACFRegisterPlugin(mHost.Collection(), &filled), AAX_ERROR_NULL_OBJECT);
  // Pins the numeric value of the code as well as its name.
  EXPECT_EQ(AAX_ERROR_NULL_OBJECT, -20004);
  EXPECT_EQ(filled, nullptr);
  EXPECT_EQ(mHost.Log(), std::vector<std::string>{"Collection.NewDescriptor"});
  EXPECT_EQ(NumAssertions(), 0u);
}

// A null collection or a null answer slot fails before any call reaches the host, so the log stays
// empty. With a null collection, the slot is still cleared.
TEST_F(AAXDescription, RegistrationWithoutCollectionOrAnswerSlotFails)
{
  AAX_IACFCollection* filled = mHost.Collection();
  EXPECT_EQ(ACFRegisterPlugin(nullptr, &filled), AAX_ERROR_NULL_OBJECT);
  EXPECT_EQ(filled, nullptr);
  EXPECT_EQ(ACFRegisterPlugin(mHost.Collection(), nullptr), AAX_ERROR_NULL_OBJECT);
  EXPECT_TRUE(mHost.Log().empty());
}

// Name and category failures do not stop the description. Their codes are combined with bitwise
// or, 0x100 | 0x001 = 0x101, and the components, package names, manufacturer and version are still
// set. AddEffect is skipped, however, so the slot stays null. The three notes come from checks of
// the running result after each of the two components and at the end.
TEST_F(AAXDescription, FailingNameAndCategoryAreOredAndKeepTheEffectOut)
{
  mHost.Fail("Descriptor.AddName", 0x100);
  mHost.Fail("Descriptor.AddCategory", 0x001);
  AAX_IACFCollection* filled = nullptr;
  EXPECT_EQ(ACFRegisterPlugin(mHost.Collection(), &filled), 0x101);
  EXPECT_EQ(filled, nullptr);
  EXPECT_EQ(mHost.NumComponents(), 2) << "the components are still described";
  EXPECT_TRUE(mHost.LogOf("Collection.AddEffect").empty());
  EXPECT_EQ(mHost.LogOf("Collection.SetManufacturerName"), std::vector<std::string>{"Collection.SetManufacturerName Vsnd"});
  EXPECT_EQ(mHost.LogOf("Collection.SetPackageVersion"),
            std::vector<std::string>{"Collection.SetPackageVersion 0x00020307"});
  EXPECT_EQ(mHost.LogOf("Collection.AddPackageName").size(), 2u);
  EXPECT_EQ(NumAssertions(), 3u) << "after each component and at the end";
  ExpectOnlyResultChecks();
}

TEST_F(AAXDescription, FailingAddEffectIsReturnedAfterOneCheck)
{
  // The AddEffect code, -20001, is returned unchanged rather than combined. AddEffect is attempted
  // once and the version is set once before it.
  mHost.Fail("Collection.AddEffect", -20001);
  AAX_IACFCollection* filled = nullptr;
  EXPECT_EQ(ACFRegisterPlugin(mHost.Collection(), &filled), -20001);
  EXPECT_EQ(filled, nullptr);
  EXPECT_EQ(mHost.LogOf("Collection.AddEffect").size(), 1u);
  EXPECT_EQ(mHost.LogOf("Collection.SetPackageVersion").size(), 1u);
  EXPECT_EQ(NumAssertions(), 1u);
  ExpectOnlyResultChecks();
}

TEST_F(AAXDescription, FailingProcedureIsOredIn)
{
  // Both AddProcPtr calls fail, and 0x40 | 0x40 is still 0x40. The procedures are added after the
  // per-component checks, so only the final check records the failure.
  mHost.Fail("Descriptor.AddProcPtr", 0x40);
  AAX_IACFCollection* filled = nullptr;
  EXPECT_EQ(ACFRegisterPlugin(mHost.Collection(), &filled), 0x40);
  EXPECT_EQ(mHost.LogOf("Descriptor.AddProcPtr").size(), 2u);
  EXPECT_TRUE(mHost.LogOf("Collection.AddEffect").empty());
  EXPECT_EQ(NumAssertions(), 1u) << "only the final check sees the failure";
}

// A failing component call ends registration at once with its own code. The log ends at the first
// component's side-chain call, which carries the field index of mSideChainP in the render info. No
// second component is made and no check runs.
TEST_F(AAXDescription, ComponentCallThatFailsEndsTheRegistrationWithItsCode)
{
  mHost.Fail("Component.AddSideChainIn", -20013);
  AAX_IACFCollection* filled = mHost.Collection();
  EXPECT_EQ(ACFRegisterPlugin(mHost.Collection(), &filled), -20013);
  EXPECT_EQ(filled, nullptr);
  EXPECT_EQ(mHost.Log().back(), "Component1.AddSideChainIn " + Field(AAX_FIELD_INDEX(Info, mSideChainP)));
  EXPECT_EQ(mHost.NumComponents(), 1);
  EXPECT_EQ(NumAssertions(), 0u);
}

TEST_F(AAXDescription, FailingPropertyOfSecondComponentEndsTheRegistration)
{
  // A failing property of the second component likewise stops registration before any procedure
  // pointer is added.
  mHost.Fail("Properties2.PlugInID_Native", -20002);
  AAX_IACFCollection* filled = nullptr;
  EXPECT_EQ(ACFRegisterPlugin(mHost.Collection(), &filled), -20002);
  EXPECT_TRUE(mHost.LogOf("Descriptor.AddProcPtr").empty());
}

TEST(AAXDescriptionWithoutServices, FailedChecksAreDroppedAndTheDescriptionCarriesOn)
{
  // Guards that no fixture left services installed, so failed checks have nowhere to be recorded.
  ASSERT_FALSE(AAX_CHostServices::IsSet());
  RecordingHost host;
  host.Fail("Descriptor.AddName", 0x2);
  AAX_IACFCollection* filled = nullptr;
  // The name failure's code 0x2 is still returned, and the description carries on to set the
  // package version.
  EXPECT_EQ(ACFRegisterPlugin(host.Collection(), &filled), 0x2);
  EXPECT_EQ(host.LogOf("Collection.SetPackageVersion").size(), 1u);
}

// The name text is split at newlines, and each non-empty line becomes an AddName followed by an
// AddPackageName, in order. The first empty line ends the list. So a leading newline gives no
// names, a trailing one adds nothing, and "A\n\nB" gives only A.
TEST(AAXDescriptionNames, EachNonEmptyLineGoesToNameThenPackageName)
{
  struct Case
  {
    const char* text;
    std::vector<std::string> names;
  };
  const Case cases[] = {
    {"Ostrival\nOstrival", {"Ostrival", "Ostrival"}},
    {"Long Name\nShort\nS", {"Long Name", "Short", "S"}},
    {"Single", {"Single"}},
    {"Ends\n", {"Ends"}},
    {"\nStarts", {}},
    {"", {}},
    {"A\n\nB", {"A"}},
  };
  for (const Case& c : cases)
  {
    RecordingHost host;
    AAX_VCollection collection(host.Collection());
    EXPECT_EQ(ostrival_aax::DescribeEffect(&collection, c.text, ostrival_aax::kChannelIOStr), AAX_SUCCESS);
    std::vector<std::string> expected;
    for (const std::string& name : c.names)
    {
      expected.push_back("Descriptor.AddName " + name);
      expected.push_back("Collection.AddPackageName " + name);
    }
    std::vector<std::string> names;
    for (const std::string& entry : host.Log())
      if (entry.rfind("Descriptor.AddName", 0) == 0 || entry.rfind("Collection.AddPackageName", 0) == 0)
        names.push_back(entry);
    EXPECT_EQ(names, expected) << "name text \"" << c.text << "\"";
  }
}

TEST(AAXDescriptionModes, WithoutSideChainConfigurationsEveryConfigurationIsDescribedPlain)
{
  RecordingHost host;
  AAX_VCollection collection(host.Collection());
  // A plain channel string describes each configuration without side-chain calls. Only two type
  // ids exist, so 6-6 gets no component. The second component's input stem, 0x00010002, is the
  // two-channel entry of the stem table below.
  EXPECT_EQ(ostrival_aax::DescribeEffect(&collection, "X", "1-1 2-2 6-6"), AAX_SUCCESS);
  EXPECT_EQ(host.NumComponents(), 2) << "only two type ids exist; the third configuration is left out";
  EXPECT_TRUE(host.LogOf("Component1.AddSideChainIn").empty());
  EXPECT_TRUE(host.LogOf("Properties2.SupportsSideChainInput").empty());
  EXPECT_EQ(host.LogOf("Properties2.PlugInID_Native"),
            std::vector<std::string>{"Properties2.PlugInID_Native " + Hex(AAX_FourCC("IEF2"))});
  EXPECT_EQ(host.LogOf("Properties2.InputStemFormat"), std::vector<std::string>{"Properties2.InputStemFormat 0x00010002"});
}

TEST(AAXDescriptionModes, SideChainModeSkipsMultiBusConfigurationsWithoutUsingTypeIDs)
{
  RecordingHost host;
  AAX_VCollection collection(host.Collection());
  // Configurations with a second input bus, written with a dot, are skipped without taking a type
  // id. So 1-1 still receives the first ids and the mono stem, and 2-2 receives the second ids.
  EXPECT_EQ(ostrival_aax::DescribeEffect(&collection, "X", "2.1-2 1-1 2.2-2 2-2"), AAX_SUCCESS);
  EXPECT_EQ(host.LogOf("Properties1.PlugInID_Native"),
            std::vector<std::string>{"Properties1.PlugInID_Native " + Hex(AAX_FourCC("IEF1"))});
  EXPECT_EQ(host.LogOf("Properties1.InputStemFormat"), std::vector<std::string>{"Properties1.InputStemFormat 0x00000001"});
  EXPECT_EQ(host.LogOf("Properties2.PlugInID_AudioSuite"),
            std::vector<std::string>{"Properties2.PlugInID_AudioSuite " + Hex(AAX_FourCC("IEA2"))});
  EXPECT_EQ(host.NumComponents(), 2);
}

// Each count from 1 to 8, plus 10 and 12, maps to its own stem format, and input and output map
// alike. Counts without an entry, and negative ones, give AAX_eStemFormat_None, as does a bus that
// does not exist.
TEST(AAXStemFormat, ChannelCountsMapThroughTheTable)
{
  const std::pair<int, uint32_t> table[] = {
    {1, 0x00000001}, {2, 0x00010002}, {3, 0x00020003}, {4, 0x00040004}, {5, 0x00050005}, {6, 0x00060006},
    {7, 0x000B0007}, {8, 0x000C0008}, {10, 0x000D000A}, {12, 0x001A000C}, {0, 0xFF9C0000}, {9, 0xFF9C0000},
    {11, 0xFF9C0000}, {13, 0xFF9C0000}, {64, 0xFF9C0000}, {-1, 0xFF9C0000},
  };
  for (const auto& [channels, format] : table)
  {
    iplug::IOConfig config;
    config.AddBusInfo(iplug::kInput, channels);
    config.AddBusInfo(iplug::kOutput, channels);
    EXPECT_EQ(ChannelCountToAAXStemFormat(iplug::kInput, 0, config), format) << channels << " channels";
    EXPECT_EQ(ChannelCountToAAXStemFormat(iplug::kOutput, 0, config), format) << channels << " channels";
  }
  iplug::IOConfig empty;
  EXPECT_EQ(ChannelCountToAAXStemFormat(iplug::kInput, 0, empty), AAX_eStemFormat_None) << "a bus that does not exist";
  EXPECT_EQ(AAX_eStemFormat_None, 0xFF9C0000u);
}

TEST(AAXSetupInfo, FillSetsTheConfigurationFieldsAndLeavesTheRest)
{
  // The defaults are checked first, so the later checks show what FillAAXSetupInfo overwrites.
  AAX_SIPlugSetupInfo info;
  EXPECT_STREQ(info.mInputMIDINodeName, "InputMIDI");
  EXPECT_STREQ(info.mOutputMIDINodeName, "OutputMIDI");
  EXPECT_STREQ(info.mGlobalMIDINodeName, "GlobalMIDI");
  EXPECT_EQ(info.mInputMIDIChannelMask, 0xffffu);
  EXPECT_EQ(info.mManufacturerID, AAX_FourCC("none"));
  EXPECT_EQ(info.mHybridInputStemFormat, AAX_eStemFormat_None);
  EXPECT_TRUE(info.mCanBypass);
  EXPECT_FALSE(info.mNeedsTransport);

  std::vector<iplug::IOConfig> configs;
  // ParseChannelIOStr writes counts into these four ints, which the test does not read.
  int a = 0, b = 0, c = 0, d = 0;
  iplug::ParseChannelIOStr("2-2", configs, a, b, c, d);
  info.mWantsSideChain = true;
  // Setting mCanBypass false shows that Fill writes it back to true, whereas mWantsSideChain, set
  // true here, is left untouched.
  info.mCanBypass = false;
  FillAAXSetupInfo(configs[0], AAX_FourCC("IEF2"), AAX_FourCC("IEA2"), info);
  EXPECT_EQ(info.mInputStemFormat, AAX_eStemFormat_Stereo);
  EXPECT_EQ(info.mOutputStemFormat, AAX_eStemFormat_Stereo);
  EXPECT_EQ(info.mNumAuxOutputStems, 0);
  EXPECT_EQ(info.mManufacturerID, AAX_FourCC("Vsnd"));
  EXPECT_EQ(info.mProductID, AAX_FourCC("zore"));
  EXPECT_EQ(info.mPluginID, 0x49454632u);
  EXPECT_EQ(info.mAudioSuiteID, 0x49454132u);
  EXPECT_TRUE(info.mCanBypass);
  EXPECT_FALSE(info.mNeedsInputMIDI);
  EXPECT_FALSE(info.mNeedsOutputMIDI);
  EXPECT_STREQ(info.mInputMIDINodeName, "Ostrival Midi");
  EXPECT_STREQ(info.mOutputMIDINodeName, "Ostrival Midi");
  EXPECT_EQ(info.mInputMIDIChannelMask, 1u);
  EXPECT_EQ(info.mOutputMIDIChannelMask, 1u);
  EXPECT_TRUE(info.mNeedsTransport);
  EXPECT_EQ(info.mLatency, 0);
  EXPECT_TRUE(info.mWantsSideChain) << "left as it was";
  EXPECT_STREQ(info.mGlobalMIDINodeName, "GlobalMIDI") << "left as it was";
}

// The procedures stored at registration create a TestPlug and a GUI. The GUI has no delegate until
// Initialize binds it to the effect, so GetViewSize fails before that and returns 498 by 214
// after.
TEST(AAXCreation, RegisteredProceduresMakeAnInstanceAndItsGUI)
{
  RecordingHost host;
  AAX_IACFCollection* filled = nullptr;
  ASSERT_EQ(ACFRegisterPlugin(host.Collection(), &filled), AAX_SUCCESS);
  auto createEffect = reinterpret_cast<AAX_CreateEffectParametersProc>(host.Proc(AAX_eProcPtrID_Create_EffectParameters));
  auto createGUI = reinterpret_cast<AAX_CreateEffectGUIProc>(host.Proc(AAX_eProcPtrID_Create_EffectGUI));
  ASSERT_NE(createEffect, nullptr);
  ASSERT_NE(createGUI, nullptr);

  std::unique_ptr<AAX_IEffectParameters> effect(createEffect());
  ASSERT_NE(dynamic_cast<TestPlug*>(effect.get()), nullptr);
  std::unique_ptr<AAX_IEffectGUI> gui(createGUI());
  ASSERT_NE(gui, nullptr);
  EXPECT_EQ(static_cast<iplug::AAX_CEffectGUI_IPLUG*>(gui.get())->GetDelegate(), nullptr);

  int32_t width = 0, height = 0;
  EXPECT_EQ(gui->GetViewSize(&width, &height), AAX_ERROR_NULL_OBJECT) << "no delegate attached yet";
  EXPECT_EQ(gui->Initialize(effect.get()), AAX_SUCCESS);
  EXPECT_EQ(gui->GetViewSize(&width, &height), AAX_SUCCESS);
  EXPECT_EQ(width, 498);
  EXPECT_EQ(height, 214);
  EXPECT_EQ(gui->Uninitialize(), AAX_SUCCESS);
}
} // namespace
} // namespace aax_test
