/*
 * Runs the reference chain over a block one sample at a time, in float. Each sample goes through
 * the look-ahead ring, and its level is taken from the high-passed, emphasised main input or, with
 * ExtSC, the side-chain. That level is smoothed in four compressor and four gate lanes into one
 * gain, which is applied with makeup to the DC-blocked delayed audio. The result is then clipped
 * through 2x resampling or passed through a 40-sample delay, and mixed with an equally delayed dry
 * path. All state persists between calls, so consecutive Run calls continue one stream, while
 * LowestGain and ClipSeen describe only the latest call.
 */
#include "ReferenceChain.h"

#include <xmmintrin.h>

namespace enginetest
{
void ReferenceChain::Run(const double* const* in, double* const* out, int n)
{
  // Sets the flush-to-zero and denormals-are-zero bits of MXCSR for the whole block; the saved
  // value is put back after the loop.
  const unsigned int savedCsr = _mm_getcsr();
  _mm_setcsr(savedCsr | 0x8040u);

  mLowestGain = 1.0f;
  mClipSeen = false;

  const bool stereo = mLayout.stereoOut;
  const double* inL = in[0];
  // In mono the right side reads main input 0 as well.
  const double* inR = stereo ? in[1] : in[0];
  const double* scL = inL;
  const double* scR = inR;
  if (mLayout.scLeft)
  {
    scL = in[2];
    // A separate right side-chain is read only in stereo with channel 3 connected; otherwise
    // side-chain left feeds both sides.
    scR = (stereo && mLayout.scRight) ? in[3] : in[2];
  }

  // Chooses the lane that is paired with lane 0: Fast (1) uses lane 1, Slow (2) uses lane 3, and
  // Normal (0) uses lane 2.
  const int pair = mSpeed == 1 ? 1 : (mSpeed == 2 ? 3 : 2);
  // Below Ratio 0.5 the compressor lanes cannot fall under 0.70710677, so quiet input still leaves
  // a minimum in compSum; from 0.5 up the floor is 1e-12.
  const float compFloor = mRatio < 0.5f ? 0.70710677f : 1e-12f;

  for (int i = 0; i < n; ++i)
  {
    const float xL = static_cast<float>(inL[i]);
    const float xR = static_cast<float>(inR[i]);
    const float sL = static_cast<float>(scL[i]);
    const float sR = static_cast<float>(scR[i]);

    // The index advances before the read, so the sample read out was written mLen calls earlier:
    // with mLen 100 the audio is 100 samples late.
    mIdx = mIdx + 1 < mLen ? mIdx + 1 : 0;
    const float dL = mAudioL[mIdx];
    const float dR = mAudioR[mIdx];
    mAudioL[mIdx] = xL;
    mAudioR[mIdx] = xR;

    const float wetInL = mDCL.Process(dL, true);
    const float wetInR = mDCR.Process(dR, true);

    const float hpL = mSCHpL.Process(mExt ? sL : xL, true);
    const float hpR = mSCHpR.Process(mExt ? sR : xR, true);
    const float eL = fabsf(mEmphL.Process(hpL));
    const float eR = fabsf(mEmphR.Process(hpR));
    float level = eL > eR ? eL : eR;

    const float oldLevel = mDet[mIdx];
    mDet[mIdx] = level;
    // Without look-ahead, detection is delayed by the same line as the audio; with it, the
    // detector sees the current sample.
    if (!mLookAhead)
      level = oldLevel;

    const float scaled = level * mInvThresh;
    // The lanes track power relative to the threshold: a level of exactly the threshold gives t =
    // 1.
    const float t = scaled * scaled;

    for (int k = 0; k < 4; ++k)
    {
      mComp[k] = (mComp[k] - t) * mCoef[k] + t;
      if (mComp[k] < compFloor)
        mComp[k] = compFloor;
    }
    const float compSum = mComp[0] * mComp[0] + mComp[pair] * mComp[pair];
    // For example Ratio 0.5 gives an exponent of 0.125, so compSum 4 gives about 0.84; values of
    // compSum below 1 are clamped to unity gain.
    float compGain = powf(1.0f / compSum, mCompExp);
    if (compGain > 1.0f)
      compGain = 1.0f;

    for (int k = 0; k < 4; ++k)
    {
      mGate[k] = (mGate[k] - t) * mCoef[k] + t;
      if (mGate[k] < 1e-12f)
        mGate[k] = 1e-12f;
    }
    const float gateSum = mGate[0] * mGate[0] + mGate[pair] * mGate[pair];

    float gain = compGain;
    // Gate "Out" (1) skips the gate; otherwise the lower of the two gains is used.
    if (mEGate != 1)
    {
      const float gateGain = powf(gateSum, mGateExp);
      if (compGain > gateGain)
        gain = gateGain;
    }

    const float oldGain = mGain[mIdx];
    mGain[mIdx] = gain;
    // With look-ahead the applied gain is the lower of the current value and the value from mLen
    // samples ago, so reductions take effect at once and releases wait out the line.
    if (mLookAhead && gain > oldGain)
      gain = oldGain;

    const float total = gain * mMakeup;
    float wetL = wetInL * total;
    float wetR = wetInR * total;

    float lateL = 0.0f;
    float lateR = 0.0f;
    // The delay runs on every sample, even when the clipper discards its output, so its contents
    // stay in step with the stream.
    mWetDelay.Process(wetL, wetR, lateL, lateR);

    if (!mOutClip)
    {
      wetL = lateL;
      wetR = lateR;
    }
    else if (stereo)
    {
      const float cL = wetL * mInvClip;
      const float cR = wetR * mInvClip;
      if (fabsf(cL) > 0.783f || fabsf(cR) > 0.783f)
        mClipSeen = true;
      float l0 = 0.0f, r0 = 0.0f, l1 = 0.0f, r1 = 0.0f;
      mResampler.Upsample2(cL, cR, l0, r0, l1, r1);
      float downL = 0.0f, downR = 0.0f;
      mResampler.Dwnsample2(Shape(l0), Shape(r0), Shape(l1), Shape(r1), downL, downR);
      wetL = Limit(downL) * mClip;
      // Limit clamps to [-1, 1] before the signal is rescaled to the clip level.
      wetR = Limit(downR) * mClip;
    }
    else
    {
      const float c = wetL * mInvClip;
      if (fabsf(c) > 0.783f)
        mClipSeen = true;
      float p0 = 0.0f, p1 = 0.0f;
      mResampler.Upsample(c, p0, p1);
      float down = 0.0f;
      mResampler.Dwnsample(Shape(p0), Shape(p1), down);
      wetL = Limit(down) * mClip;
      wetR = wetL;
    }

    float dryL = 0.0f;
    float dryR = 0.0f;
    // The dry path takes the delayed audio before DC blocking.
    mDryDelay.Process(dL, dR, dryL, dryR);

    float yL = wetL * mWet + dryL * mDry;
    float yR = wetR * mWet + dryR * mDry;
    // With Process off the output is the dry path alone, still delayed, so the latency does not
    // change.
    if (!mProcessOn)
    {
      yL = dryL;
      yR = dryR;
    }
    if (stereo)
    {
      out[0][i] = static_cast<double>(yL);
      out[1][i] = static_cast<double>(yR);
    }
    else
    {
      out[0][i] = static_cast<double>(yR);
    }

    // Records the smallest gain of the block, taken before makeup is applied.
    if (gain < mLowestGain)
      mLowestGain = gain;
  }

  _mm_setcsr(savedCsr);
}
} // namespace enginetest
