// Hosts and debugging set-ups that run the audio thread with invalid
// operation, division by zero and overflow unmasked: neither the parameter
// calls nor the replacing processes raise one, in any speaker arrangement, in
// both precisions, for every program with the clipper and the look-ahead
// either way, over silence, denormals, full-scale DC, a full-scale Nyquist
// tone and samples that are not finite floats.

#include "FloatingPointTraps.h"
#include "HostFloatingPointModes.h"
#include "VST2Fixture.h"

#include <sstream>
#include <string>

namespace vst2test
{
namespace
{

using testsupport::FpSignal;

constexpr VstInt32 kFrames = 192; // two blocks of these: past the latency of 140

struct SpeakerLayout
{
  const char* name;
  VstInt32 inputs; // the first ones connected: 3 and 4 bring in the side-chain
  VstInt32 outputs;
};

class VST2FloatingPoint : public VST2Test
{
protected:
  // The first fault over every program, setting and signal in one
  // arrangement and precision, with where it happened; "" when there was none.
  template <class T>
  std::string FirstFault(const SpeakerLayout& layout)
  {
    auto plug = CreateStarted(kFrames);
    if (!plug || !plug->Valid())
      return "no instance";
    Arrangement in(kSpeakerArrUserDefined, layout.inputs);
    Arrangement out(layout.outputs == 1 ? kSpeakerArrMono : kSpeakerArrStereo, layout.outputs);
    if (plug->Dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr>(in.Get()), out.Get()) != 1)
      return "arrangement refused";

    std::vector<std::vector<T>> input(4, std::vector<T>(size_t(kFrames)));
    std::vector<std::vector<T>> output;
    for (VstInt32 program = 0; program < 10; ++program)
    {
      plug->Dispatch(effSetProgram, 0, program);
      for (int clip = 0; clip < 2; ++clip)
        for (int lookAhead = 0; lookAhead < 2; ++lookAhead)
          for (FpSignal signal : testsupport::kFpSignals)
          {
            for (int c = 0; c < 4; ++c)
              for (int i = 0; i < kFrames; ++i)
                input[size_t(c)][size_t(i)] = testsupport::FpSignalSample<T>(signal, c, i);
            const std::string fault = testsupport::RunTrappingFloatingPointExceptions([&] {
              plug->SetParameter(kOutClip, static_cast<float>(clip));
              plug->SetParameter(kLkAhead, static_cast<float>(lookAhead));
              plug->Process(input, output);
              plug->Process(input, output);
            });
            if (!fault.empty())
            {
              std::ostringstream where;
              where << "program " << program << ", clipper " << clip << ", look-ahead " << lookAhead << ", "
                    << testsupport::Name(signal) << ": " << fault;
              return where.str();
            }
          }
    }
    return "";
  }

  // Blocks with frames and an empty one under each of a host's modes: the
  // modes come back as they were, and the output is the same bits whatever
  // they were (rounding to nearest). The input carries subnormal samples
  // among plain ones.
  template <class T>
  void CheckHostModesKept(const char* entryName)
  {
    std::vector<std::vector<T>> input = MakeInputs<T>(size_t(kFrames), 0.5, 0.3);
    for (int c = 0; c < 4; ++c)
      for (int i = c; i < kFrames; i += 5)
        input[size_t(c)][size_t(i)] = testsupport::FpSignalSample<T>(FpSignal::kDenormals, c, i);
    std::vector<std::vector<T>> empty(4), output;
    testsupport::SameOutputUnderEveryMode<T> sameOutput;
    for (const testsupport::HostModes& modes : testsupport::HostModeCases())
    {
      SCOPED_TRACE(std::string(entryName) + ", " + modes.name);
      auto plug = CreateStarted(kFrames);
      ASSERT_TRUE(plug && plug->Valid());
      std::vector<std::vector<T>> all;
      for (int block = 0; block < 2; ++block)
      {
        EXPECT_EQ(testsupport::ModesAfter(modes.csr, [&] { plug->Process(input, output); }), modes.csr);
        all.insert(all.end(), output.begin(), output.end());
        EXPECT_EQ(testsupport::ModesAfter(modes.csr, [&] { plug->Process(empty, output); }), modes.csr);
      }
      sameOutput.Check(modes, all);
    }
  }
};

TEST_F(VST2FloatingPoint, ParameterCallsAndProcessingRaiseNoInvalidOperationDivisionByZeroOrOverflow)
{
  const SpeakerLayout layouts[] = {{"1-1", 1, 1}, {"1.1-1", 3, 1}, {"2-2", 2, 2}, {"2.1-2", 3, 2}, {"2.2-2", 4, 2}};
  for (const SpeakerLayout& layout : layouts)
  {
    EXPECT_EQ(FirstFault<float>(layout), "") << layout.name << ", processReplacing";
    EXPECT_EQ(FirstFault<double>(layout), "") << layout.name << ", processDoubleReplacing";
  }
}

// Hosts run their audio threads with flush-to-zero and denormals-are-zero
// on or off: a process call leaves both, and every other mode, as the host
// had them.
TEST_F(VST2FloatingPoint, ProcessingLeavesTheHostThreadsModesAsTheyWere)
{
  CheckHostModesKept<float>("processReplacing");
  CheckHostModesKept<double>("processDoubleReplacing");
}

} // namespace
} // namespace vst2test
