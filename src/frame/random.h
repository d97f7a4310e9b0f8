// Uniform pseudo-random values of int16_t or float: the sum of a linear congruential sequence and
// a lagged subtract-with-borrow sequence, scaled to a range.
#pragma once

#include <cstdint>

#include "kaxcc/types.h"

namespace kax {

// Owned by the caller, at any alignment. One call at a time may use it.
template <class T>
struct kaxRandomState {
  uint32_t tag;  // tells the element type
  uint32_t seed;
  T low, high;
  double mean, scale;
  uint32_t lcg, lag1, lag2, lag3, borrow;
};
using kaxRandomState16s = kaxRandomState<int16_t>;
using kaxRandomState32f = kaxRandomState<float>;

// The bytes that a state needs.
template <class T>
kaxStatus z5_kaxsRandUniformGetSize(int* pSize);

// Starts the sequence. `low` may equal or exceed `high`.
template <class T>
kaxStatus z5_kaxsRandUniformInit(kaxRandomState<T>* pState, T low, T high, uint32_t seed);

// The next `len` values, rounded in the current rounding mode. Checks the pointers, the length,
// then that the state was initialised for T.
template <class T>
kaxStatus z5_kaxsRandUniform(T* pDst, int len, kaxRandomState<T>* pState);

}  // namespace kax
