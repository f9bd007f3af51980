// The per-block and per-sample dynamics chain.
//
// Every step is single precision in the order written; the build keeps the
// compiler from fusing or reordering the arithmetic, so the output is fixed
// bit for bit. Vector code runs independent values side by side (left and
// right, the lanes of a bank, consecutive samples of the clipper), each with
// the operations of its scalar form. The working values stay in registers
// over a run of samples, and the members named for them receive the last
// sample's values.

#include "Ostrival.h"

#include <cmath>
#include <limits>
#include <emmintrin.h>
#include <xmmintrin.h>

namespace
{
// MXCSR bits: flush-to-zero (15) and denormals-are-zero (6).
constexpr unsigned int kFlushDenormals = 0x8040u;

// Compressor lane floor below Ratio 0.5: keeps the envelope sum at about 1.0
// or more, so the compressor gain is 1.0 in silence.
constexpr float kCompFloorLowRatio = 0.70710677f;
// Floor of every other lane: keeps 1 / mEnvSum and the gate's power away
// from zero.
constexpr float kLaneFloor = 1e-12f;

// Clipper indicator threshold, in units of the clip level.
constexpr float kClipIndicator = 0.783f;

// Frames per pass of the chain (see ProcessBlock).
constexpr int kRun = 64;

// The largest float, FLT_MAX, as the bit pattern of a double.
constexpr long long kFloatMaxBits = 0x47EFFFFFE0000000LL;

// One step of a bank of four envelope lanes toward t, then the floor. The
// floor also catches a NaN lane (from an infinite t), so a bank recovers by
// itself; for every other value it is the plain "raise below the floor".
inline __m128 StepLanes(__m128 lanes, __m128 coefs, float t, float floor)
{
  const __m128 tv = _mm_set1_ps(t);
  const __m128 v = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(lanes, tv), coefs), tv);
  // maxps returns its second operand unless the first is greater, NaN included.
  return _mm_max_ps(v, _mm_set1_ps(floor));
}

// lane 0 squared plus lane j squared, for j = 1, 2 or 3.
inline float PairSum(__m128 lanes, int j)
{
  const __m128 sq = _mm_mul_ps(lanes, lanes);
  __m128 paired;
  switch (j)
  {
    case 1: paired = _mm_shuffle_ps(sq, sq, _MM_SHUFFLE(1, 1, 1, 1)); break;
    case 2: paired = _mm_shuffle_ps(sq, sq, _MM_SHUFFLE(2, 2, 2, 2)); break;
    default: paired = _mm_shuffle_ps(sq, sq, _MM_SHUFFLE(3, 3, 3, 3)); break;
  }
  return _mm_cvtss_f32(_mm_add_ss(sq, paired));
}

// Reads the samples under a left and a right cursor, side by side (see
// StereoLanes.h). A host sample that is not a finite float (NaN, infinity, or
// beyond the float range) would stick in the filters' feedback for the rest
// of the stream; it enters the chain as silence instead. Finite samples
// within the float range pass unchanged. Tested before narrowing, so the
// conversion never overflows; and tested on the bit patterns, because
// floating-point comparisons raise an invalid operation on a signalling NaN
// (the ordered ones on a quiet NaN too), which hosts may run with unmasked.
inline __m128 ReadPair(const double* left, const double* right)
{
  const __m128d x = _mm_loadh_pd(_mm_load_sd(left), right);
  // For non-negative doubles the bit patterns order as the values do, NaNs
  // above infinity: |x| <= FLT_MAX exactly when |x| - (FLT_MAX + 1 ulp) is
  // negative as a 64-bit integer. The sign, spread over each lane, is the
  // mask that keeps the sample.
  const __m128i magnitude = _mm_and_si128(_mm_castpd_si128(x), _mm_set1_epi64x(0x7FFFFFFFFFFFFFFFLL));
  const __m128i beyond = _mm_set1_epi64x(kFloatMaxBits + 1);
  const __m128i sign = _mm_srai_epi32(_mm_sub_epi64(magnitude, beyond), 31);
  const __m128i inRange = _mm_shuffle_epi32(sign, _MM_SHUFFLE(3, 3, 1, 1));
  return _mm_cvtpd_ps(_mm_and_pd(x, _mm_castsi128_pd(inRange)));
}

// Lane paired with the fastest one: "Normal" 2, "Fast" 1, "Slow" 3.
inline int PairedLane(int speedMode)
{
  switch (speedMode)
  {
    case kSpeedFast: return 1;
    case kSpeedSlow: return 3;
    default: return 2;
  }
}

// The clipper's curve on four double-rate samples at once:
// sign(x) * sqrt(fasttanh(x^2)), with fasttanh's Horner form written out at
// w = v^2, v = x^2. Each lane goes through exactly the operations of the
// scalar form; a zero of either sign gives +0.
inline __m128 Shape4(__m128 x)
{
  const __m128 v = _mm_mul_ps(x, x);
  const __m128 w = _mm_mul_ps(v, v);
  __m128 num = _mm_add_ps(w, _mm_set1_ps(378.0f));
  num = _mm_add_ps(_mm_mul_ps(num, w), _mm_set1_ps(17325.0f));
  num = _mm_add_ps(_mm_mul_ps(num, w), _mm_set1_ps(135135.0f));
  num = _mm_mul_ps(num, v);
  __m128 den = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(28.0f), w), _mm_set1_ps(3150.0f));
  den = _mm_add_ps(_mm_mul_ps(den, w), _mm_set1_ps(62370.0f));
  den = _mm_add_ps(_mm_mul_ps(den, w), _mm_set1_ps(135135.0f));
  const __m128 y = _mm_sqrt_ps(_mm_div_ps(num, den));
  const __m128 negative = _mm_cmplt_ps(x, _mm_setzero_ps());
  return _mm_xor_ps(y, _mm_and_ps(negative, _mm_set1_ps(-0.0f)));
}

// Hard limit to -1..1 in the clipper's own float form, which can differ from
// an exact limiter by a rounding step. A value that is not a number (the
// curve overflows only far beyond the clip level) leaves as 0, which is also
// what the formula gives for very large finite values.
inline float Clamp(float d)
{
  const float c = std::fabs(d * 0.5f + 0.5f) - std::fabs(d * 0.5f - 0.5f);
  return c == c ? c : 0.0f;
}

// After a block: a filter whose feedback holds a non-finite value (only
// absurdly large finite input can do that) starts again from silence.
inline bool Finite(float x) { return std::fabs(x) <= std::numeric_limits<float>::max(); }

inline void Heal(HPLPFilter& f)
{
  if (!Finite(f.mLP))
  {
    f.mLP = 0.0f;
    f.mHP = 0.0f;
  }
}

inline void Heal(PeakingFilter& f)
{
  if (!(Finite(f.mY1) && Finite(f.mY2) && Finite(f.mX1) && Finite(f.mX2)))
  {
    f.mX1 = 0.0f;
    f.mX2 = 0.0f;
    f.mY1 = 0.0f;
    f.mY2 = 0.0f;
    f.mOut = 0.0f;
  }
}

// The compressor's law: the power capped at 1.0. Where the base and the
// exponent sit on the same side of 1 and 0 the power is at least 1
// (powf(x, 0) and powf(1, y) are exactly 1, and a power that is
// mathematically above 1 never rounds below it), so the cap is known without
// the call: below the threshold the compressor costs no power at all.
inline float CompressorGain(float base, float exponent)
{
  if ((base >= 1.0f && exponent >= 0.0f) || (base <= 1.0f && exponent <= 0.0f))
    return 1.0f;
  const float gain = powf(base, exponent);
  return gain > 1.0f ? 1.0f : gain;
}

// Whether the gate's power is known to be at least 1 without the call (as
// for the compressor above). Such a power cannot undercut the compressor's
// gain, which is at most 1.
inline bool GateKnownOpen(float sum, float exponent) { return sum >= 1.0f && exponent >= 0.0f; }
} // namespace

// Values fixed for a whole block.
struct Ostrival::BlockConstants
{
  __m128 smoothCoefs;
  float compFloor;
  int pairedLane;
  float invThreshLin;
  bool lookAheadOn;
  bool sideChainExt;
  bool stereo;
};

// One run's arrays, handed from one pass to the next: per-sample values of
// the run's frames, and the clipper's data for the run's clipped samples
// only, in their order, padded to whole vectors for the curve.
struct Ostrival::RunScratch
{
  float compBase[kRun];
  float gateSum[kRun];
  int slot[kRun];
  float wetIn[kRun][2]; // left, right
  float delayed[kRun][2];
  alignas(16) float wetL[kRun];
  alignas(16) float wetR[kRun];
  alignas(16) float dryL[kRun];
  alignas(16) float dryR[kRun];
  alignas(16) float clipInL[kRun];
  alignas(16) float clipInR[kRun];
  alignas(16) float up0L[kRun];
  alignas(16) float up0R[kRun];
  alignas(16) float up1L[kRun];
  alignas(16) float up1R[kRun];
  alignas(16) float downL[kRun];
  alignas(16) float downR[kRun];
  int clipAt[kRun];
  int clipped; // entries of clipInL, clipInR and clipAt in use
};

// Any thread; no allocation. The rational fit of tanh that the clipper's
// curve evaluates at x^2.
float Ostrival::fasttanh(float x)
{
  const float x2 = x * x;
  return (x * (((x2 + 378.0f) * x2 + 17325.0f) * x2 + 135135.0f)) /
         (((28.0f * x2 + 3150.0f) * x2 + 62370.0f) * x2 + 135135.0f);
}

// The block's connections and cursors. With no side-chain connected the
// side-chain cursors read the main input, whatever SideCh says.
inline void Ostrival::RouteChannels(double** inputs, double** outputs)
{
  mStereoOut = IsChannelConnected(iplug::ERoute::kOutput, 1);
  mSCConnectedL = IsChannelConnected(iplug::ERoute::kInput, 2);
  mSCConnectedR = IsChannelConnected(iplug::ERoute::kInput, 3);

  mInPtrL = inputs[0];
  if (mStereoOut)
  {
    mInPtrR = inputs[1];
    mSCPtrL = inputs[0];
    mSCPtrR = inputs[1];
    mOutPtrL = outputs[0];
    mOutPtrR = outputs[1];
    if (mSCConnectedL)
    {
      mSCPtrL = inputs[2];
      mSCPtrR = mSCConnectedR ? inputs[3] : inputs[2];
    }
  }
  else
  {
    mInPtrR = inputs[0];
    mSCPtrL = inputs[0];
    mSCPtrR = inputs[0];
    mOutPtrL = outputs[0];
    mOutPtrR = outputs[0];
    if (mSCConnectedL)
    {
      mSCPtrL = inputs[2];
      mSCPtrR = inputs[2];
    }
  }
}

// First pass: the look-ahead line, the DC blocker, the side-chain filters,
// the detector and the envelope banks. Left and right sit side by side in
// lanes 0 and 1 up to the detector, each lane with its own filters'
// coefficients and the operations of the one-channel steps. The working
// values, the filters' histories and the lanes stay in registers over the
// run; the members receive the last sample's values after it.
inline void Ostrival::DetectRun(RunScratch& s, const BlockConstants& c, int n)
{
  __m128 dc = StereoPair(mDCFilterL->mLP, mDCFilterR->mLP);
  __m128 sc = StereoPair(mSCFilterL->mLP, mSCFilterR->mLP);
  PeakingFilter::History2 deEss = PeakingFilter::GetHistory2(*mDeEssFilterL, *mDeEssFilterR);
  __m128 compEnv = _mm_loadu_ps(mCompEnv);
  __m128 gateEnv = _mm_loadu_ps(mGateEnv);
  int ringIdx = mRingIdx;
  // The block's constants in registers: the stores below may alias the
  // vector and the flags as far as the compiler knows.
  const __m128 coefs = c.smoothCoefs;
  const float compFloor = c.compFloor, invThreshLin = c.invThreshLin;
  const int pair = c.pairedLane;
  const bool lookAheadOn = c.lookAheadOn, sideChainExt = c.sideChainExt;
  __m128 in = _mm_setzero_ps(), scHp = _mm_setzero_ps(), scLevel = _mm_setzero_ps();
  float detLevel = 0.0f, delayedDet = 0.0f;

  for (int i = 0; i < n; ++i)
  {
    in = ReadPair(mInPtrL + i, mInPtrR + i);

    // Look-ahead delay of the audio.
    ringIdx = (ringIdx + 1 < mLookAheadLen) ? ringIdx + 1 : 0;
    const __m128 late = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(mAudioLine[ringIdx]));
    _mm_storel_pi(reinterpret_cast<__m64*>(s.delayed[i]), late);
    _mm_storel_pi(reinterpret_cast<__m64*>(mAudioLine[ringIdx]), in);
    s.slot[i] = ringIdx;

    _mm_storel_pi(reinterpret_cast<__m64*>(s.wetIn[i]),
                  HPLPFilter::ProcessHighPass2(*mDCFilterL, *mDCFilterR, late, dc));

    // Side-chain: the external source, or the undelayed main input. The
    // side-chain cursors are read only where they are the source; their
    // members receive the run's last sample after it either way.
    scHp = HPLPFilter::ProcessHighPass2(*mSCFilterL, *mSCFilterR,
                                        sideChainExt ? ReadPair(mSCPtrL + i, mSCPtrR + i) : in, sc);

    scLevel = _mm_and_ps(PeakingFilter::Process2(*mDeEssFilterL, *mDeEssFilterR, scHp, deEss),
                         _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF)));
    // maxss: the left level when it is greater, else the right one.
    detLevel = _mm_cvtss_f32(_mm_max_ss(scLevel, _mm_shuffle_ps(scLevel, scLevel, _MM_SHUFFLE(1, 1, 1, 1))));

    // Detector delay: without look-ahead the detector follows the level of
    // the audio it controls; with it, the level runs ahead of that audio.
    delayedDet = mDetLine[ringIdx];
    mDetLine[ringIdx] = detLevel;
    if (!lookAheadOn)
      detLevel = delayedDet;

    // Power relative to the threshold: 1.0 at the threshold.
    detLevel = detLevel * invThreshLin;
    detLevel = detLevel * detLevel;

    compEnv = StepLanes(compEnv, coefs, detLevel, compFloor);
    s.compBase[i] = 1.0f / PairSum(compEnv, pair);
    gateEnv = StepLanes(gateEnv, coefs, detLevel, kLaneFloor);
    s.gateSum[i] = PairSum(gateEnv, pair);
  }
  if (n <= 0)
    return;

  const int last = n - 1;
  mInL = LeftLane(in);
  mInR = RightLane(in);
  const __m128 scIn = ReadPair(mSCPtrL + last, mSCPtrR + last);
  mSCInL = LeftLane(scIn);
  mSCInR = RightLane(scIn);
  mRingIdx = ringIdx;
  mDelayedL = s.delayed[last][0];
  mDelayedR = s.delayed[last][1];
  mWetInL = s.wetIn[last][0];
  mWetInR = s.wetIn[last][1];
  mSCL = LeftLane(scLevel);
  mSCR = RightLane(scLevel);
  mDelayedDet = delayedDet;
  mDetLevel = detLevel;
  _mm_storeu_ps(mCompEnv, compEnv);
  _mm_storeu_ps(mGateEnv, gateEnv);
  mEnvSum = s.gateSum[last];

  mDCFilterL->mLP = LeftLane(dc);
  mDCFilterL->mHP = mWetInL;
  mDCFilterR->mLP = RightLane(dc);
  mDCFilterR->mHP = mWetInR;
  mSCFilterL->mLP = LeftLane(sc);
  mSCFilterL->mHP = LeftLane(scHp);
  mSCFilterR->mLP = RightLane(sc);
  mSCFilterR->mHP = RightLane(scHp);
  PeakingFilter::SetHistory2(deEss, *mDeEssFilterL, *mDeEssFilterR);

  mInPtrL += n;
  mInPtrR += n;
  mSCPtrL += n;
  mSCPtrR += n;
}

// Second pass: the gain laws, the gain delay, make-up, the wet and dry
// delays and the clipper's input. The working values and the meter values
// stay local over the run and are written to their members after it.
inline void Ostrival::GainRun(RunScratch& s, const BlockConstants& c, int n)
{
  const float compExp = mCompExp, gateExp = mGateExp, makeupLin = mMakeupLin, invClipLin = mInvClipLin;
  const bool gateOut = mEGateMode == kEGateOut, clipOn = mOutClipOn, lookAheadOn = c.lookAheadOn, stereo = c.stereo;
  float compGain = mCompGain, gateGain = mGateGain, finalGain = mFinalGain, delayedGain = mDelayedGain,
        wetDelayedL = mWetDelayedL, wetDelayedR = mWetDelayedR, dryOutL = mDryL, dryOutR = mDryR, clipL = mClipInL,
        clipR = mClipInR, totalGain = mTotalGain, minGain = mBlockMinGain;
  bool clipSeen = false;
  int clipped = 0;

  for (int i = 0; i < n; ++i)
  {
    compGain = CompressorGain(s.compBase[i], compExp);

    // An open gate (or none) leaves the compressor's gain; its value reads
    // 1.0 on the meter, gate open.
    finalGain = compGain;
    gateGain = 1.0f;
    if (!gateOut && !GateKnownOpen(s.gateSum[i], gateExp))
    {
      gateGain = powf(s.gateSum[i], gateExp);
      if (compGain > gateGain)
        finalGain = gateGain;
    }

    // Gain delay; with look-ahead the smaller of the current and the
    // delayed gain acts on the delayed audio.
    delayedGain = mGainLine[s.slot[i]];
    mGainLine[s.slot[i]] = finalGain;
    if (lookAheadOn && finalGain > delayedGain)
      finalGain = delayedGain;

    totalGain = finalGain * makeupLin;
    float wetOutL = s.wetIn[i][0] * totalGain;
    float wetOutR = s.wetIn[i][1] * totalGain;

    // The wet delay always runs, so switching the clipper off resumes the
    // wet path without a gap; its length equals the resampler's latency.
    mWetDelay->Process(wetOutL, wetOutR, wetDelayedL, wetDelayedR);

    if (!clipOn)
    {
      wetOutL = wetDelayedL;
      wetOutR = wetDelayedR;
    }
    else
    {
      // The clipper input; the clipper's output replaces the wet sample in
      // the next pass.
      clipL = wetOutL * invClipLin;
      if (stereo)
      {
        clipR = wetOutR * invClipLin;
        if (std::fabs(clipL) > kClipIndicator || std::fabs(clipR) > kClipIndicator)
          clipSeen = true;
        s.clipInR[clipped] = clipR;
      }
      else if (std::fabs(clipL) > kClipIndicator)
      {
        clipSeen = true;
      }
      s.clipInL[clipped] = clipL;
      s.clipAt[clipped] = i;
      ++clipped;
    }
    s.wetL[i] = wetOutL;
    s.wetR[i] = wetOutR;

    // The dry path is the raw look-ahead-delayed input, matched to the wet
    // path's latency.
    mDryDelay->Process(s.delayed[i][0], s.delayed[i][1], dryOutL, dryOutR);
    s.dryL[i] = dryOutL;
    s.dryR[i] = dryOutR;

    if (minGain > finalGain)
      minGain = finalGain;
  }
  s.clipped = clipped;
  if (n <= 0)
    return;

  mCompGain = compGain;
  mGateGain = gateGain;
  mFinalGain = finalGain;
  mDelayedGain = delayedGain;
  mTotalGain = totalGain;
  mWetDelayedL = wetDelayedL;
  mWetDelayedR = wetDelayedR;
  mDryL = dryOutL;
  mDryR = dryOutR;
  mClipInL = clipL;
  mClipInR = clipR;
  mBlockMinGain = minGain;
  if (clipSeen)
    mClipDetected = true;
}

// After the block's last run: the gain pass leaves 1.0 for a gate power it
// skipped; the meter member takes that sample's exact power instead, the
// value the call would have given.
inline void Ostrival::FinishGateGain(float lastSum)
{
  if (mEGateMode != kEGateOut && GateKnownOpen(lastSum, mGateExp))
    mGateGain = powf(lastSum, mGateExp);
}

// Third pass: the clipper at twice the rate for the run's clipped samples,
// in mono (one channel, written to both outputs) or stereo.
template <bool Stereo>
inline void Ostrival::ClipRun(RunScratch& s)
{
  const int clipped = s.clipped;
  const int last = clipped - 1;
  // Whole vectors for the curve: the lanes past the last clipped sample are
  // shaped and then ignored.
  const int padded = (clipped + 3) & ~3;

  if constexpr (Stereo)
    mResampler->Upsample2Block(s.clipInL, s.clipInR, s.up0L, s.up0R, s.up1L, s.up1R, clipped);
  else
    mResampler->UpsampleBlock(s.clipInL, s.up0L, s.up1L, clipped);
  mUpL[0] = s.up0L[last];
  mUpL[1] = s.up1L[last];
  if constexpr (Stereo)
  {
    mUpR[0] = s.up0R[last];
    mUpR[1] = s.up1R[last];
  }

  for (int k = clipped; k < padded; ++k)
  {
    s.up0L[k] = s.up1L[k] = 0.0f;
    if constexpr (Stereo)
      s.up0R[k] = s.up1R[k] = 0.0f;
  }
  for (int k = 0; k < padded; k += 4)
  {
    _mm_store_ps(s.up0L + k, Shape4(_mm_load_ps(s.up0L + k)));
    _mm_store_ps(s.up1L + k, Shape4(_mm_load_ps(s.up1L + k)));
    if constexpr (Stereo)
    {
      _mm_store_ps(s.up0R + k, Shape4(_mm_load_ps(s.up0R + k)));
      _mm_store_ps(s.up1R + k, Shape4(_mm_load_ps(s.up1R + k)));
    }
  }
  mShaped[0] = s.up0L[last];
  mShaped[2] = s.up1L[last];
  if constexpr (Stereo)
  {
    mShaped[1] = s.up0R[last];
    mShaped[3] = s.up1R[last];
  }

  if constexpr (Stereo)
    mResampler->Dwnsample2Block(s.up0L, s.up0R, s.up1L, s.up1R, s.downL, s.downR, clipped);
  else
    mResampler->DwnsampleBlock(s.up0L, s.up1L, s.downL, clipped);
  // In mono the one channel feeds both outputs.
  float* const downR = Stereo ? s.downR : s.downL;
  const float clipLin = mClipLin;
  for (int k = 0; k < clipped; ++k)
  {
    const int at = s.clipAt[k];
    s.downL[k] = Clamp(s.downL[k]);
    if constexpr (Stereo)
      s.downR[k] = Clamp(s.downR[k]);
    s.wetL[at] = s.downL[k] * clipLin;
    s.wetR[at] = downR[k] * clipLin;
  }
  mDownL = s.downL[last];
  if constexpr (Stereo)
    mDownR = s.downR[last];
}

// Last pass: the mix and the writes.
inline void Ostrival::MixRun(const RunScratch& s, int n)
{
  const float wetGain = mWetGain, dryGain = mDryGain;
  const bool processOn = mProcessOn;
  float outL = mOutL, outR = mOutR;
  for (int i = 0; i < n; ++i)
  {
    outL = s.wetL[i] * wetGain + s.dryL[i] * dryGain;
    outR = s.wetR[i] * wetGain + s.dryR[i] * dryGain;
    if (!processOn)
    {
      outL = s.dryL[i];
      outR = s.dryR[i];
    }

    // In mono both cursors address output channel 0; the equal right value
    // is written last.
    mOutPtrL[i] = static_cast<double>(outL);
    mOutPtrR[i] = static_cast<double>(outR);
  }
  if (n <= 0)
    return;

  mWetL = s.wetL[n - 1];
  mWetR = s.wetR[n - 1];
  mOutL = outL;
  mOutR = outR;
  mOutPtrL += n;
  mOutPtrR += n;
}

// After a block: every filter with a non-finite value in its feedback
// starts again from silence.
inline void Ostrival::HealFilters()
{
  Heal(*mDCFilterL);
  Heal(*mDCFilterR);
  Heal(*mSCFilterL);
  Heal(*mSCFilterR);
  Heal(*mDeEssFilterL);
  Heal(*mDeEssFilterR);
}

// Audio thread; no allocation, no lock. Inputs: main left, main right,
// side-chain left, side-chain right; outputs: left, right (connected or not).
//
// The chain runs in passes over runs of up to kRun frames, sample by sample
// within each pass: first the steps up to the envelope banks (DetectRun, the
// filters' histories in registers); then the gain laws and the steps up to
// the clipper and the dry delay (GainRun: no power waits for the
// recurrences of the first pass, so consecutive powers overlap); then the
// clipper's resampler and curve for all the run's clipped samples at once
// (ClipRun: the sums for consecutive samples are independent, so they share
// vector lanes; the clipper feeds nothing back into the earlier steps); then
// the clamp, the mix and the writes (MixRun). Every value goes through the
// same operations as in one pass per sample, and the members hold the last
// sample's values after the block. Reads of a run's input all come before
// its writes, and each output sample is written after the input sample at
// the same position is read, so buffers shared by host input and output give
// the same result.
//
// The run's arrays live on this stack frame: no allocation, nothing shared
// between instances, and the same few kilobytes stay in cache from run to
// run.
void Ostrival::ProcessBlock(double** inputs, double** outputs, int nFrames)
{
  // The block runs with flush-to-zero and denormals-are-zero on; the host's
  // thread gets its own setting of both back at the end.
  const unsigned int hostCsr = _mm_getcsr();
  _mm_setcsr(hostCsr | kFlushDenormals);

  RouteChannels(inputs, outputs);
  mBlockMinGain = 1.0f;
  mClipDetected = false;

  BlockConstants c;
  c.smoothCoefs = _mm_loadu_ps(mSmoothCoef);
  c.compFloor = mRatio < 0.5f ? kCompFloorLowRatio : kLaneFloor;
  c.pairedLane = PairedLane(mSpeedMode);
  c.invThreshLin = mInvThreshLin;
  c.lookAheadOn = mLookAheadOn;
  c.sideChainExt = mSideChainExt;
  c.stereo = mStereoOut;

  RunScratch s;
  for (int runStart = 0; runStart < nFrames; runStart += kRun)
  {
    const int n = nFrames - runStart < kRun ? nFrames - runStart : kRun;
    DetectRun(s, c, n);
    GainRun(s, c, n);
    if (runStart + n == nFrames)
      FinishGateGain(s.gateSum[n - 1]);
    if (s.clipped > 0)
    {
      if (c.stereo)
        ClipRun<true>(s);
      else
        ClipRun<false>(s);
    }
    MixRun(s, n);
    mMeterReady = true;
  }

  if (nFrames > 0)
    HealFilters();

  _mm_setcsr((_mm_getcsr() & ~kFlushDenormals) | (hostCsr & kFlushDenormals));
}
