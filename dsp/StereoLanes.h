#pragma once

#include <xmmintrin.h>

// Left and right channels side by side in one SSE vector: lane 0 the left,
// lane 1 the right; lanes 2 and 3 carry nothing of use. Vector arithmetic
// gives each lane exactly the result of the same scalar operation, so a
// two-channel step that keeps each lane's order of operations matches the
// one-channel step bit for bit.

// A vector of (left, right, 0, 0).
inline __m128 StereoPair(float left, float right)
{
  return _mm_unpacklo_ps(_mm_set_ss(left), _mm_set_ss(right));
}

inline float LeftLane(__m128 v) { return _mm_cvtss_f32(v); }

inline float RightLane(__m128 v) { return _mm_cvtss_f32(_mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 1, 1, 1))); }
