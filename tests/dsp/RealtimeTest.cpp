// Real-time checks: the per-sample methods allocate nothing, and a delay's
// set-up frees the storage of the one before it. A replaced global operator
// new and delete count calls while armed.
#include "AllocationCounter.h"
#include "HPLPFilter.h"
#include "PeakingFilter.h"
#include "RBuffer.h"
#include "Resampler.h"

#include <gtest/gtest.h>

#include <cmath>

using testsupport::AllocationCounter;

// Every filter, delay and resampler is set up before the counter exists, because set-up may
// allocate; only the work done inside the armed block is counted.
TEST(Realtime, PerSampleMethodsAllocateNothing)
{
  Resampler resampler;
  HPLPFilter hplp;
  hplp.ResetFilter(48000.0f, 70.0f);
  PeakingFilter peaking;
  peaking.ResetFilter(48000.0f, 0.7f, 7000.0f, 6.0f);
  RBuffer2 delay2;
  delay2.SetUpRBuffer(40);
  RBuffer delay1;
  delay1.SetUpRBuffer(40);

  // The -1 starting values fail both checks if the counts are never read.
  int allocations = -1;
  int deallocations = -1;
  float sink = 0.0f;
  {
    AllocationCounter counter;
    for (int n = 0; n < 500; ++n)
    {
      const float x = (n % 7 == 0) ? 0.5f : -0.25f;
      float u0L = 0.0f, u0R = 0.0f, u1L = 0.0f, u1R = 0.0f, yL = 0.0f, yR = 0.0f;
      resampler.Upsample(x, u0L, u1L);
      resampler.Dwnsample(u0L, u1L, yL);
      resampler.Upsample2(x, -x, u0L, u0R, u1L, u1R);
      resampler.Dwnsample2(u0L, u0R, u1L, u1R, yL, yR);
      // Rows 0 and 1 hold the inputs and rows 2 and 3 start at zero; the block calls then write
      // some outputs over their own input rows, as the chain does.
      float run[4][3] = {{x, -x, x}, {x, x, -x}, {}, {}};
      resampler.Upsample2Block(run[0], run[1], run[2], run[3], run[0], run[1], 3);
      resampler.Dwnsample2Block(run[0], run[1], run[2], run[3], run[0], run[1], 3);
      resampler.UpsampleBlock(run[0], run[2], run[3], 3);
      resampler.DwnsampleBlock(run[2], run[3], run[1], 3);
      // Folding a block result into yL makes it feed the delay and the sink, so the block calls
      // cannot be dropped as unused.
      yL += run[1][2];
      resampler.ClearResampler();
      float a = 0.0f, b = 0.0f;
      delay2.Process(yL, yR, a, b);
      sink += a + b + delay1.Process(x) + hplp.Process(x, true) + hplp.Process(x, false) + peaking.Process(x);
      // Re-tuning is counted as well: changing a filter from the audio path must not allocate.
      hplp.SetFilter(48000.0f, 200.0f);
      peaking.SetFilter(48000.0f, 0.7f, 7000.0f, 3.0f);
    }
    // Both counts are read while the counter is still in scope.
    allocations = counter.Allocations();
    deallocations = counter.Deallocations();
  }
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(deallocations, 0);
  EXPECT_TRUE(std::isfinite(sink)); // keeps the results alive
}

// The checks ask that every allocation is freed by the end. Half the frees come from the second
// set-ups and the rest from the destructors.
TEST(Realtime, EachDelaySetUpFreesTheStorageOfTheOneBefore)
{
  int allocations = -1;
  int deallocations = -1;
  int afterDestruction = -1;
  {
    AllocationCounter counter;
    {
      RBuffer2 two;
      RBuffer one;
      two.SetUpRBuffer(40);
      one.SetUpRBuffer(40);
      two.SetUpRBuffer(40);
      // A different size still frees the earlier storage instead of keeping it.
      one.SetUpRBuffer(100);
      allocations = counter.Allocations();
      deallocations = counter.Deallocations();
    }
    // The delays' destructors have run here, and the counter is still in scope.
    afterDestruction = counter.Deallocations();
  }
  EXPECT_EQ(allocations, 6);
  EXPECT_EQ(deallocations, 3);
  EXPECT_EQ(afterDestruction, 6);
}
