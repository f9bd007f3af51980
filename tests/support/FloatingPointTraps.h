#pragma once
// Runs a piece of a test with invalid operation, division by zero and
// overflow unmasked, as some hosts and debugging set-ups run their audio
// threads, so that the first such exception traps (SIGFPE) at the
// instruction that raised it. The trap ends the piece at once and comes back
// as a description of it instead of ending the test program; the piece
// should then not be continued (its objects may be part-way through a call).
// Also the test signals that such a run feeds a plug-in.

#include <dlfcn.h>
#include <fenv.h>
#include <setjmp.h>
#include <signal.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

namespace testsupport
{
namespace detail
{
inline sigjmp_buf& TrapReturn()
{
  static sigjmp_buf jump;
  return jump;
}

inline siginfo_t& TrapInfo()
{
  static siginfo_t info;
  return info;
}

inline void OnTrap(int, siginfo_t* info, void*)
{
  TrapInfo() = *info;
  siglongjmp(TrapReturn(), 1);
}

inline std::string Describe(const siginfo_t& info)
{
  std::ostringstream text;
  switch (info.si_code)
  {
    case FPE_FLTINV: text << "invalid operation"; break;
    case FPE_FLTDIV: text << "division by zero"; break;
    case FPE_FLTOVF: text << "overflow"; break;
    default: text << "floating-point exception (code " << info.si_code << ")"; break;
  }
  text << " at " << info.si_addr;
  Dl_info where{};
  if (dladdr(info.si_addr, &where) != 0 && where.dli_fname)
  {
    text << " in " << where.dli_fname << " +0x" << std::hex
         << (reinterpret_cast<uintptr_t>(info.si_addr) - reinterpret_cast<uintptr_t>(where.dli_fbase));
    if (where.dli_sname)
      text << " (" << where.dli_sname << ")";
  }
  return text.str();
}
} // namespace detail

// Runs piece() with the three exceptions trapping; returns "" when it ran
// through, else what trapped and where. Flags and masks are cleared again
// afterwards, and the previous SIGFPE handler is back.
template <class Piece>
std::string RunTrappingFloatingPointExceptions(Piece&& piece)
{
  struct sigaction action = {};
  struct sigaction previous = {};
  action.sa_sigaction = detail::OnTrap;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  sigaction(SIGFPE, &action, &previous);

  std::string fault;
  if (sigsetjmp(detail::TrapReturn(), 1) == 0)
  {
    feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    piece();
    fedisableexcept(FE_ALL_EXCEPT);
  }
  else
  {
    // The handler ran with the default floating-point environment, which the
    // jump keeps; the masks are set again here all the same.
    fedisableexcept(FE_ALL_EXCEPT);
    fault = detail::Describe(detail::TrapInfo());
  }
  feclearexcept(FE_ALL_EXCEPT);
  sigaction(SIGFPE, &previous, nullptr);
  return fault;
}

// What the floating-point runs feed: the edge cases of finite input within
// the float range, and host samples that are not (which the chain takes as
// silence without raising anything either).
enum class FpSignal
{
  kSilence,
  kDenormals,   // subnormal floats (and, in doubles, subnormal doubles)
  kFullScaleDC, // +1 on even channels, -1 on odd ones
  kNyquist,     // full-scale tone at half the rate
  kNotFinite    // NaN (quiet and signalling) and infinities, in doubles also values beyond the float range, amid noise
};

constexpr FpSignal kFpSignals[] = {FpSignal::kSilence, FpSignal::kDenormals, FpSignal::kFullScaleDC,
                                   FpSignal::kNyquist, FpSignal::kNotFinite};

inline const char* Name(FpSignal s)
{
  switch (s)
  {
    case FpSignal::kSilence: return "silence";
    case FpSignal::kDenormals: return "denormals";
    case FpSignal::kFullScaleDC: return "full-scale DC";
    case FpSignal::kNyquist: return "full-scale Nyquist tone";
    case FpSignal::kNotFinite: return "samples that are not finite floats";
  }
  return "?";
}

// Sample i of the given channel; T is the host's sample type (float or double).
template <class T>
T FpSignalSample(FpSignal s, int channel, int i)
{
  const T sign = (channel % 2 == 0) ? T(1) : T(-1);
  switch (s)
  {
    case FpSignal::kSilence: return T(0);
    case FpSignal::kDenormals:
    {
      const T subnormals[] = {std::numeric_limits<T>::denorm_min(), T(-1e-40f), T(1e-42f),
                              -std::numeric_limits<T>::min() / T(3)};
      return sign * subnormals[(i + channel) % 4];
    }
    case FpSignal::kFullScaleDC: return sign;
    case FpSignal::kNyquist: return (i % 2 == 0) ? sign : -sign;
    case FpSignal::kNotFinite:
    {
      if ((i + channel) % 3 != 0)
        return sign * static_cast<T>((i * 7919 + channel * 104729) % 200 - 100) / T(200); // plain samples
      const T inf = std::numeric_limits<T>::infinity();
      T beyond = -inf;
      T justBeyond = inf;
      if constexpr (sizeof(T) == sizeof(double))
      {
        // Beyond the float range: 1e300, and the double just past the
        // largest float.
        beyond = 1e300;
        justBeyond = std::nextafter(static_cast<double>(std::numeric_limits<float>::max()), inf);
      }
      const T values[] = {std::numeric_limits<T>::quiet_NaN(), std::numeric_limits<T>::signaling_NaN(), inf, -inf,
                          beyond, -justBeyond};
      return values[(i / 3) % 6];
    }
  }
  return T(0);
}
} // namespace testsupport
