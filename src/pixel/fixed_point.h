// Exact fixed-point arithmetic on eight 16-bit samples, for formulas whose sums need 32 bits.
#pragma once

#include "pixel/vector.h"

namespace kax {

// Eight 32-bit sums.
struct Wide {
  I32x4 low, high;

  friend Wide operator+(Wide a, Wide b) { return {a.low + b.low, a.high + b.high}; }
  friend Wide operator+(Wide a, int32_t b) { return {a.low + b, a.high + b}; }
  friend Wide operator-(Wide a, Wide b) { return {a.low - b.low, a.high - b.high}; }
  friend Wide operator-(int32_t a, Wide b) { return {a - b.low, a - b.high}; }
  friend Wide operator*(Wide a, int32_t b) { return {a.low * b, a.high * b}; }
  friend Wide operator>>(Wide a, int shift) { return {a.low >> shift, a.high >> shift}; }
};

inline Wide widen(I16x8 v) { return {widenLow(v), widenHigh(v)}; }

// Back to 16 bits, with saturation.
inline I16x8 narrow(Wide v) { return packSigned(v.low, v.high); }

inline Wide shiftIn(Wide previous, Wide current) {
  return {shiftIn(previous.high, current.low), shiftIn(current.low, current.high)};
}

// a * kA + b * kB, for weights of 16 bits.
template <int kA, int kB>
Wide weightedPair(I16x8 a, I16x8 b) {
  constexpr I16x8 kWeights{kA, kB, kA, kB, kA, kB, kA, kB};
  return {mulAddPairs(zipLow(a, b), kWeights), mulAddPairs(zipHigh(a, b), kWeights)};
}

struct Weights {
  int r, g, b;
};

// r * kW.r + g * kW.g + b * kW.b. One weight may need 17 bits: its sample then enters both
// multiplications, with half of the weight in each.
template <Weights kW>
Wide weightedSum(I16x8 r, I16x8 g, I16x8 b) {
  if constexpr (!std::in_range<int16_t>(kW.r)) {
    return weightedPair<kW.r / 2, kW.g>(r, g) + weightedPair<kW.r - kW.r / 2, kW.b>(r, b);
  } else if constexpr (!std::in_range<int16_t>(kW.b)) {
    return weightedPair<kW.r, kW.b / 2>(r, b) + weightedPair<kW.g, kW.b - kW.b / 2>(g, b);
  } else {
    return weightedPair<kW.r, kW.g / 2>(r, g) + weightedPair<kW.g - kW.g / 2, kW.b>(g, b);
  }
}

// (x * kFactor) >> kShift for a factor of any size, as long as the result fits 16 bits.
template <int kFactor, int kShift>
I16x8 scaleDown(I16x8 x) {
  if constexpr (kShift > 16) {
    return scaleDown<kFactor, 16>(x) >> (kShift - 16);
  } else {
    constexpr int kQ16 = kFactor * (1 << (16 - kShift));
    constexpr auto kFraction = static_cast<int16_t>(kQ16);
    constexpr int16_t kWhole = (kQ16 - kFraction) >> 16;
    return mulHigh(x, splat<I16x8>(kFraction)) + x * kWhole;
  }
}

}  // namespace kax
