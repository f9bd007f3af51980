#pragma once
// Basic vocabulary of the AAX host interface: results, four-character ids,
// stem formats, the plug-in category and the creation-procedure ids.

#include <cstddef>
#include <cstdint>

// Result of every AAX call: 0 is success, anything else a failure code.
using AAX_Result = int32_t;
// Four-character identifier; the first character is the most significant byte.
using AAX_CTypeID = uint32_t;
// Identifies a creation procedure in a descriptor.
using AAX_CProcPtrID = int32_t;
// Index of a field in an algorithm's context record.
using AAX_CFieldIndex = int32_t;
// Value carried by a descriptor property.
using AAX_CPropertyValue = int32_t;
// Stem format: layout index in the upper 16 bits, channel count in the lower 16.
using AAX_EStemFormat = uint32_t;

constexpr AAX_Result AAX_SUCCESS = 0;
constexpr AAX_Result AAX_ERROR_NULL_OBJECT = -20004;

// Codes of this build's own host interface (not among the published ones):
// a chunk id or chunk record the plug-in cannot take, a parameter index
// outside the list the plug-in shows to the host, and a call that ended in
// an exception inside the plug-in (out of memory, for one), which is never
// let through to the host.
constexpr AAX_Result AAX_ERROR_STANDIN_INVALID_CHUNK = -29001;
constexpr AAX_Result AAX_ERROR_STANDIN_INVALID_PARAMETER = -29002;
constexpr AAX_Result AAX_ERROR_STANDIN_EXCEPTION = -29003;

constexpr AAX_CTypeID AAX_FourCC(const char (&code)[5])
{
  return (static_cast<AAX_CTypeID>(static_cast<unsigned char>(code[0])) << 24) |
         (static_cast<AAX_CTypeID>(static_cast<unsigned char>(code[1])) << 16) |
         (static_cast<AAX_CTypeID>(static_cast<unsigned char>(code[2])) << 8) |
         static_cast<AAX_CTypeID>(static_cast<unsigned char>(code[3]));
}

// A four-character id that says "no id given".
constexpr AAX_CTypeID kAAX_NoTypeID = AAX_FourCC("none");

constexpr AAX_EStemFormat AAX_StemFormat(int32_t layoutIndex, int32_t channels)
{
  return (static_cast<uint32_t>(layoutIndex) << 16) | (static_cast<uint32_t>(channels) & 0xffffu);
}

constexpr int32_t AAX_StemFormatChannelCount(AAX_EStemFormat format)
{
  return static_cast<int32_t>(format & 0xffffu);
}

constexpr AAX_EStemFormat AAX_eStemFormat_Mono = AAX_StemFormat(0, 1);
constexpr AAX_EStemFormat AAX_eStemFormat_Stereo = AAX_StemFormat(1, 2);
// Layout index -100 with no channels.
constexpr AAX_EStemFormat AAX_eStemFormat_None = AAX_StemFormat(-100, 0);

// Plug-in category of a dynamics processor.
constexpr uint32_t AAX_ePlugInCategory_Dynamics = 2;

// Ids under which a descriptor holds its two creation procedures.
constexpr AAX_CProcPtrID AAX_eProcPtrID_Create_EffectParameters = 0;
constexpr AAX_CProcPtrID AAX_eProcPtrID_Create_EffectGUI = 1;

// A procedure pointer of any signature, as the descriptor stores it; the id
// under which it is stored says which signature it really has.
using AAX_CGenericProc = void (*)();

// Algorithm callback: called with the context records of a run of instances.
using AAX_CProcessProc = void (*)(void* const instancesBegin[], const void* instancesEnd);

// Field index of a member of a context record whose members are all pointers.
#define AAX_FIELD_INDEX(record, member) static_cast<AAX_CFieldIndex>(offsetof(record, member) / sizeof(void*))
