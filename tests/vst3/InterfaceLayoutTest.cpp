// The binary interface as hosts see it: interface ids in the Linux byte order and every
// method in its vtable slot. A member-function pointer to a virtual method holds, in the
// Itanium C++ ABI, one plus the slot's byte offset in the vtable.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "steinberg/VST3.h"

namespace
{

using namespace Steinberg;
using namespace Steinberg::Vst;

// Reads which vtable slot a virtual method occupies from its member-function pointer, returning -1
// when the pointer does not mark a virtual method. Example on a 64-bit target: slot 3 sits at byte
// offset 24, so the pointer's first word is 25; it is odd, and (25 - 1) / 8 gives 3.
template <class M>
int Slot(M method)
{
  // Mirrors the two-word Itanium member-function pointer so its words can be read as plain
  // integers.
  struct Raw
  {
    // For a virtual method, one plus the slot's byte offset; otherwise the function's address,
    // whose low bit is clear.
    std::uintptr_t ptr;
    // This-pointer adjustment; the slot number does not depend on it, so it is never read.
    std::ptrdiff_t adj;
  } raw;
  // Guards the layout assumption: a pointer of any other size would make the copy below read the
  // wrong words.
  static_assert(sizeof(M) == sizeof(Raw), "Itanium member-function pointer");
  // A member-function pointer cannot be cast to integers, so its bytes are copied into the mirror
  // struct instead.
  std::memcpy(&raw, &method, sizeof(raw));
  // The low bit tells a virtual entry from a function address; subtracting it leaves the byte
  // offset, and dividing by the pointer size turns that into a slot index.
  return (raw.ptr & 1) ? static_cast<int>((raw.ptr - 1) / sizeof(void*)) : -1;
}

// Two ids are compared in full, all 16 bytes; the others are spot-checked at a single byte each.
TEST(VST3Interface, IdsAreTheFourWordsMostSignificantByteFirst)
{
  const unsigned char component[16] = {0xE8, 0x31, 0xFF, 0x31, 0xF2, 0xD5, 0x43, 0x01,
                                       0x92, 0x8E, 0xBB, 0xEE, 0x25, 0x69, 0x78, 0x02};
  // Checked byte for byte against the arrays through memcmp, so any reordering inside a word shows
  // up as a mismatch.
  const unsigned char unknown[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
  EXPECT_EQ(std::memcmp(IComponent::iid.bytes, component, 16), 0);
  EXPECT_EQ(std::memcmp(FUnknown::iid.bytes, unknown, 16), 0);
  EXPECT_EQ(IAudioProcessor::iid.bytes[0], 0x42);
  EXPECT_EQ(IAudioProcessor::iid.bytes[15], 0x3D);
  EXPECT_EQ(IUnitInfo::iid.bytes[4], 0x91);
  EXPECT_EQ(Linux::IRunLoop::iid.bytes[3], 0x66);
}

// Each interface's own methods start after the slots of its bases: directly under FUnknown at 3,
// after IPluginBase's two methods at 5. Only some methods are listed, so the slots of one
// interface may have gaps.
TEST(VST3Interface, MethodsSitInTheirVtableSlots)
{
  // Pairs the slot worked out at run time with the slot a host expects; the name labels a failed
  // check.
  struct Case
  {
    const char* name;
    // -1 here means the method was not virtual, so the comparison fails for that method.
    int slot;
    int expected;
  };
  // The slots are worked out while this table is built, before any check runs.
  const Case cases[] = {
    {"queryInterface", Slot(&FUnknown::queryInterface), 0},
    {"addRef", Slot(&FUnknown::addRef), 1},
    {"release", Slot(&FUnknown::release), 2},
    {"initialize", Slot(&IPluginBase::initialize), 3},
    {"terminate", Slot(&IPluginBase::terminate), 4},
    {"getFactoryInfo", Slot(&IPluginFactory3::getFactoryInfo), 3},
    {"countClasses", Slot(&IPluginFactory3::countClasses), 4},
    {"getClassInfo", Slot(&IPluginFactory3::getClassInfo), 5},
    {"createInstance", Slot(&IPluginFactory3::createInstance), 6},
    {"getClassInfo2", Slot(&IPluginFactory3::getClassInfo2), 7},
    {"getClassInfoUnicode", Slot(&IPluginFactory3::getClassInfoUnicode), 8},
    {"setHostContext", Slot(&IPluginFactory3::setHostContext), 9},
    {"getControllerClassId", Slot(&IComponent::getControllerClassId), 5},
    {"setIoMode", Slot(&IComponent::setIoMode), 6},
    {"getBusCount", Slot(&IComponent::getBusCount), 7},
    {"getBusInfo", Slot(&IComponent::getBusInfo), 8},
    {"getRoutingInfo", Slot(&IComponent::getRoutingInfo), 9},
    {"activateBus", Slot(&IComponent::activateBus), 10},
    {"setActive", Slot(&IComponent::setActive), 11},
    {"setState", Slot(&IComponent::setState), 12},
    {"getState", Slot(&IComponent::getState), 13},
    {"setBusArrangements", Slot(&IAudioProcessor::setBusArrangements), 3},
    {"getBusArrangement", Slot(&IAudioProcessor::getBusArrangement), 4},
    {"canProcessSampleSize", Slot(&IAudioProcessor::canProcessSampleSize), 5},
    {"getLatencySamples", Slot(&IAudioProcessor::getLatencySamples), 6},
    {"setupProcessing", Slot(&IAudioProcessor::setupProcessing), 7},
    {"setProcessing", Slot(&IAudioProcessor::setProcessing), 8},
    {"process", Slot(&IAudioProcessor::process), 9},
    {"getTailSamples", Slot(&IAudioProcessor::getTailSamples), 10},
    {"getProcessContextRequirements", Slot(&IProcessContextRequirements::getProcessContextRequirements), 3},
    {"setComponentState", Slot(&IEditController::setComponentState), 5},
    {"setEditorState", Slot(&IEditController::setEditorState), 6},
    {"getEditorState", Slot(&IEditController::getEditorState), 7},
    {"getParameterCount", Slot(&IEditController::getParameterCount), 8},
    {"getParameterInfo", Slot(&IEditController::getParameterInfo), 9},
    {"getParamStringByValue", Slot(&IEditController::getParamStringByValue), 10},
    {"getParamValueByString", Slot(&IEditController::getParamValueByString), 11},
    {"normalizedParamToPlain", Slot(&IEditController::normalizedParamToPlain), 12},
    {"plainParamToNormalized", Slot(&IEditController::plainParamToNormalized), 13},
    {"getParamNormalized", Slot(&IEditController::getParamNormalized), 14},
    {"setParamNormalized", Slot(&IEditController::setParamNormalized), 15},
    {"setComponentHandler", Slot(&IEditController::setComponentHandler), 16},
    {"createView", Slot(&IEditController::createView), 17},
    {"getUnitCount", Slot(&IUnitInfo::getUnitCount), 3},
    {"getUnitInfo", Slot(&IUnitInfo::getUnitInfo), 4},
    {"getProgramListCount", Slot(&IUnitInfo::getProgramListCount), 5},
    {"getProgramListInfo", Slot(&IUnitInfo::getProgramListInfo), 6},
    {"getProgramName", Slot(&IUnitInfo::getProgramName), 7},
    {"getProgramInfo", Slot(&IUnitInfo::getProgramInfo), 8},
    {"hasProgramPitchNames", Slot(&IUnitInfo::hasProgramPitchNames), 9},
    {"getProgramPitchName", Slot(&IUnitInfo::getProgramPitchName), 10},
    {"getSelectedUnit", Slot(&IUnitInfo::getSelectedUnit), 11},
    {"selectUnit", Slot(&IUnitInfo::selectUnit), 12},
    {"getUnitByBus", Slot(&IUnitInfo::getUnitByBus), 13},
    {"setUnitProgramData", Slot(&IUnitInfo::setUnitProgramData), 14},
    {"isPlatformTypeSupported", Slot(&IPlugView::isPlatformTypeSupported), 3},
    {"attached", Slot(&IPlugView::attached), 4},
    {"removed", Slot(&IPlugView::removed), 5},
    {"onWheel", Slot(&IPlugView::onWheel), 6},
    {"onKeyDown", Slot(&IPlugView::onKeyDown), 7},
    {"onKeyUp", Slot(&IPlugView::onKeyUp), 8},
    {"getSize", Slot(&IPlugView::getSize), 9},
    {"onSize", Slot(&IPlugView::onSize), 10},
    {"onFocus", Slot(&IPlugView::onFocus), 11},
    {"setFrame", Slot(&IPlugView::setFrame), 12},
    {"canResize", Slot(&IPlugView::canResize), 13},
    {"checkSizeConstraint", Slot(&IPlugView::checkSizeConstraint), 14},
    {"onTimer", Slot(&Linux::ITimerHandler::onTimer), 3},
    // Host-side interfaces the plug-in calls.
    {"read", Slot(&IBStream::read), 3},
    {"write", Slot(&IBStream::write), 4},
    {"seek", Slot(&IBStream::seek), 5},
    {"tell", Slot(&IBStream::tell), 6},
    {"restartComponent", Slot(&IComponentHandler::restartComponent), 6},
    {"performEdit", Slot(&IComponentHandler::performEdit), 4},
    {"getParameterData", Slot(&IParameterChanges::getParameterData), 4},
    {"getPoint", Slot(&IParamValueQueue::getPoint), 5},
    {"getName", Slot(&IHostApplication::getName), 3},
    {"resizeView", Slot(&IPlugFrame::resizeView), 3},
    {"registerTimer", Slot(&Linux::IRunLoop::registerTimer), 5},
    {"unregisterTimer", Slot(&Linux::IRunLoop::unregisterTimer), 6}};
  // Every case is checked even after one fails, and each failure carries the method's name, so a
  // single run reports all the methods that moved.
  for (const Case& c : cases)
    EXPECT_EQ(c.slot, c.expected) << c.name;
}

} // namespace
