#pragma once

#include <functional>

namespace iplug
{
// A periodic timer with no thread of its own: whoever hosts the plug-in (a
// format's idle or run-loop calls, a test) pumps it with the time that has
// passed, and it fires its function once per whole interval elapsed, on the
// pumping thread (the main thread). Leftover time carries over to the next
// Advance.
class Timer
{
public:
  using ITimerFunction = std::function<void(Timer&)>;
  static constexpr int kMaxCatchUpMs = 1000;

  // Main thread; allocates. A running timer; intervalMs below 1 is taken as 1.
  Timer(ITimerFunction func, int intervalMs);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Main thread; no allocation. Adds elapsedMs (negative counts as 0) and
  // fires once per interval reached. Like an OS timer after a stall, it does
  // not replay more than kMaxCatchUpMs of missed ticks: a longer gap fires
  // kMaxCatchUpMs / interval times. Does nothing once stopped. The function
  // may stop the timer; then no further firing happens in this call.
  void Advance(int elapsedMs);

  // Main thread. After Stop the timer never fires again.
  void Stop() { mRunning = false; }
  bool IsRunning() const { return mRunning; }
  int GetIntervalMs() const { return mIntervalMs; }

private:
  ITimerFunction mFunc;
  int mIntervalMs;
  long long mElapsedMs = 0;
  bool mRunning = true;
};
} // namespace iplug
