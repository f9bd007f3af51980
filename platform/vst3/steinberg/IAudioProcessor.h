// The audio processor interface, the records of a processing call and speaker arrangements.
#pragma once

#include <cstddef>

#include "FUnknown.h"

namespace Steinberg {
namespace Vst {

// These are only declared, because ProcessData holds them by pointer.
class IParameterChanges;
class IEventList;

// The values are the integers exchanged with the host in ProcessSetup and ProcessData.
enum ProcessModes : int32
{
  kRealtime = 0,
  kPrefetch = 1,
  kOffline = 2
};

enum SymbolicSampleSizes : int32
{
  kSample32 = 0,
  kSample64 = 1
};

namespace SpeakerArr {
constexpr SpeakerArrangement kEmpty = 0;
constexpr SpeakerArrangement kMono = 1ull << 19; // the mono bit, not the centre
// 0x3 is kSpeakerL | kSpeakerR, so a stereo bus reports two channels.
constexpr SpeakerArrangement kStereo = 0x3;
} // namespace SpeakerArr

namespace Speakers {
constexpr Speaker kSpeakerL = 1ull << 0;
constexpr Speaker kSpeakerR = 1ull << 1;
constexpr Speaker kSpeakerC = 1ull << 2;
constexpr Speaker kSpeakerLfe = 1ull << 3;
constexpr Speaker kSpeakerM = 1ull << 19;
} // namespace Speakers

constexpr uint32 kNoTail = 0;
// All bits set is reserved for a tail that never ends, as opposed to kNoTail, which means none.
constexpr uint32 kInfiniteTail = 0xFFFFFFFFu;

// Three int32 fields followed by a double: 4 bytes of padding at offset 12 put sampleRate at 16,
// for 24 bytes in all.
struct ProcessSetup
{
  int32 processMode;
  int32 symbolicSampleSize;
  int32 maxSamplesPerBlock;
  SampleRate sampleRate;
};

// The pointer to read out of the union follows the symbolicSampleSize of the call, and it holds
// one array of channel pointers per bus channel.
struct AudioBusBuffers
{
  int32 numChannels;
  uint64 silenceFlags;
  union
  {
    Sample32** channelBuffers32;
    Sample64** channelBuffers64;
  };
};

// A field other than state counts only when its validity bit is set in state.
struct ProcessContext
{
  uint32 state;
  double sampleRate;
  TSamples projectTimeSamples;
  int64 systemTime;
  TSamples continousTimeSamples;
  TQuarterNotes projectTimeMusic;
  TQuarterNotes barPositionMusic;
  TQuarterNotes cycleStartMusic;
  TQuarterNotes cycleEndMusic;
  double tempo;
  int32 timeSigNumerator;
  int32 timeSigDenominator;
  uint8 chord[4];
  int32 smpteOffsetSubframes;
  uint32 frameRateFramesPerSecond;
  uint32 frameRateFlags;
  int32 samplesToNextClock;

  // Bit 0 and bits 4 to 7 are unused, so each value must match the host's bit exactly.
  enum StatesAndFlags : uint32
  {
    kPlaying = 1u << 1,
    kCycleActive = 1u << 2,
    kRecording = 1u << 3,
    kSystemTimeValid = 1u << 8,
    kProjectTimeMusicValid = 1u << 9,
    kTempoValid = 1u << 10,
    kBarPositionValid = 1u << 11,
    kCycleValid = 1u << 12,
    kTimeSigValid = 1u << 13,
    kSmpteValid = 1u << 14,
    kClockValid = 1u << 15,
    kContTimeValid = 1u << 17,
    kChordValid = 1u << 18
  };
};

// Five int32 fields take 20 bytes, so 4 bytes of padding bring inputs to offset 24.
struct ProcessData
{
  int32 processMode;
  int32 symbolicSampleSize;
  int32 numSamples;
  int32 numInputs;
  int32 numOutputs;
  AudioBusBuffers* inputs;
  AudioBusBuffers* outputs;
  IParameterChanges* inputParameterChanges;
  IParameterChanges* outputParameterChanges;
  IEventList* inputEvents;
  IEventList* outputEvents;
  ProcessContext* processContext;
};

// The slots continue after FUnknown's three, in this fixed order.
class IAudioProcessor : public FUnknown
{
public:
  virtual tresult setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
                                     SpeakerArrangement* outputs, int32 numOuts) = 0;       // slot 3
  virtual tresult getBusArrangement(BusDirection dir, int32 index, SpeakerArrangement& arr) = 0; // slot 4
  virtual tresult canProcessSampleSize(int32 symbolicSampleSize) = 0;                      // slot 5
  virtual uint32 getLatencySamples() = 0;                                                  // slot 6
  virtual tresult setupProcessing(ProcessSetup& setup) = 0;                                // slot 7
  virtual tresult setProcessing(TBool state) = 0;                                          // slot 8
  virtual tresult process(ProcessData& data) = 0;                                          // slot 9
  virtual uint32 getTailSamples() = 0;                                                     // slot 10

  static constexpr InterfaceId iid = MakeInterfaceId(0x42043F99, 0xB7DA453C, 0xA569E79D, 0x9AAEC33D);
};

class IProcessContextRequirements : public FUnknown
{
public:
  // Each bit asks the host to fill one group of ProcessContext fields. SingleComponentEffect
  // returns 0 and asks for none.
  enum Flags : uint32
  {
    kNeedSystemTime = 1u << 0,
    kNeedContinousTimeSamples = 1u << 1,
    kNeedProjectTimeMusic = 1u << 2,
    kNeedBarPositionMusic = 1u << 3,
    kNeedCycleMusic = 1u << 4,
    kNeedSamplesToNextClock = 1u << 5,
    kNeedTempo = 1u << 6,
    kNeedTimeSignature = 1u << 7,
    kNeedChord = 1u << 8,
    kNeedFrameRate = 1u << 9,
    kNeedTransportState = 1u << 10
  };

  virtual uint32 getProcessContextRequirements() = 0; // slot 3

  static constexpr InterfaceId iid = MakeInterfaceId(0x2A654303, 0xEF764E3D, 0x95B5FE83, 0x730EF6D0);
};

// Optional interfaces hosts often ask for; this plug-in answers no-interface for them.
struct IMidiMappingId
{
  // These types carry only an iid. queryInterface does not match them, so a host asking for them
  // gets kNoInterface.
  static constexpr InterfaceId iid = MakeInterfaceId(0xDF0FF9F7, 0x49B74669, 0xB63AB732, 0x7ADBF5E5);
};
struct IAudioPresentationLatencyId
{
  static constexpr InterfaceId iid = MakeInterfaceId(0x309ECE78, 0xEB7D4FAE, 0x8B2225D9, 0x09FD08B6);
};

// These checks stop the build if the record layout drifts from the byte offsets that the host
// reads and writes.
static_assert(sizeof(ProcessSetup) == 24 && alignof(ProcessSetup) == 8, "ProcessSetup layout");
static_assert(offsetof(ProcessSetup, maxSamplesPerBlock) == 8 && offsetof(ProcessSetup, sampleRate) == 16,
              "ProcessSetup offsets");
static_assert(sizeof(AudioBusBuffers) == 24 && alignof(AudioBusBuffers) == 8, "AudioBusBuffers layout");
static_assert(offsetof(AudioBusBuffers, silenceFlags) == 8 && offsetof(AudioBusBuffers, channelBuffers32) == 16,
              "AudioBusBuffers offsets");
// The 108 bytes of fields round up to 112. chord, at 4 bytes from offset 88, puts
// smpteOffsetSubframes at 92.
static_assert(sizeof(ProcessContext) == 112 && alignof(ProcessContext) == 8, "ProcessContext layout");
static_assert(offsetof(ProcessContext, sampleRate) == 8 && offsetof(ProcessContext, tempo) == 72 &&
                offsetof(ProcessContext, timeSigNumerator) == 80 && offsetof(ProcessContext, chord) == 88 &&
                offsetof(ProcessContext, smpteOffsetSubframes) == 92 &&
                offsetof(ProcessContext, frameRateFramesPerSecond) == 96 &&
                offsetof(ProcessContext, samplesToNextClock) == 104, "ProcessContext offsets");
static_assert(sizeof(ProcessData) == 80 && alignof(ProcessData) == 8, "ProcessData layout");
static_assert(offsetof(ProcessData, numOutputs) == 16 && offsetof(ProcessData, inputs) == 24 &&
                offsetof(ProcessData, outputs) == 32 && offsetof(ProcessData, inputParameterChanges) == 40 &&
                offsetof(ProcessData, outputParameterChanges) == 48 && offsetof(ProcessData, inputEvents) == 56 &&
                offsetof(ProcessData, outputEvents) == 64 && offsetof(ProcessData, processContext) == 72,
              "ProcessData offsets");

} // namespace Vst
} // namespace Steinberg
