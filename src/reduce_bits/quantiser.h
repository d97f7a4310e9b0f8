// The arithmetic that all methods share: from a value to a level, and from there to the
// destination's range. The order of the operations is part of the result.
#pragma once

#include "reduce_bits/samples.h"

namespace kax::reduce_bits {

// Evenly spaced levels from 0 to `top`.
struct Quantiser {
  float top, step, inverseStep;

  Quantiser(float range, int levels)
      : top(range),
        step(range / static_cast<float>(levels - 1)),
        inverseStep(static_cast<float>(levels - 1) / range) {}

  float halfStep() const { return step * 0.5f; }

  // The level below v, or the next one if v exceeds it by more than the threshold.
  F32x8 level(F32x8 v, F32x8 threshold) const {
    const F32x8 below = roundTowardZero(v * inverseStep) * step;
    return below + zeroUnless(v - below > threshold, splat<F32x8>(step));
  }
};

// These pairs have forms of their own in Floyd-Steinberg diffusion and in noisy ordered dither,
// which round a level half up where all others truncate it.
template <class Src, class Dst>
constexpr bool kRoundingPair = std::is_same_v<Src, float> ||
                               (std::is_same_v<Src, int16_t> && std::is_same_v<Dst, uint8_t>);

// Takes a level from the source's range to the destination's, ready to be truncated.
struct Rescale {
  float factor, bias;

  F32x8 operator()(F32x8 level) const { return level * factor + bias; }
};

template <class Src, class Dst>
constexpr Rescale rescaleOf(bool roundHalfUp) {
  // Adding -0 changes no float, so the compiler can drop it.
  const float half = roundHalfUp ? 0.5f : -0.0f;
  if constexpr (std::is_same_v<Src, float>) {
    return {kTop<Dst>, half};
  } else {
    // From 16 to 8 bits this takes the high byte, and the half is one of the low byte.
    constexpr float kFactor = (kTop<Dst> + 1) / (kTop<Src> + 1);
    return {kFactor, half * kFactor};
  }
}

}  // namespace kax::reduce_bits
