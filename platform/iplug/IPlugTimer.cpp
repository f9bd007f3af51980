/*
 * Fires the stored function once for each whole interval pumped in through Advance.
 */
#include "IPlugTimer.h"

#include <utility>

namespace iplug
{
Timer::Timer(ITimerFunction func, int intervalMs)
: mFunc(std::move(func))
, mIntervalMs(intervalMs < 1 ? 1 : intervalMs)
{
}

void Timer::Advance(int elapsedMs)
{
  if (!mRunning || elapsedMs <= 0)
    return;
  mElapsedMs += elapsedMs;
  // The cap keeps the catch-up window plus less than one interval; with interval 10 the cap is
  // 1009, so at most 100 ticks fire.
  const long long limit = kMaxCatchUpMs + mIntervalMs - 1;
  if (mElapsedMs > limit)
    mElapsedMs = limit;
  while (mRunning && mElapsedMs >= mIntervalMs)
  {
    mElapsedMs -= mIntervalMs;
    if (mFunc)
      mFunc(*this);
  }
}
} // namespace iplug
