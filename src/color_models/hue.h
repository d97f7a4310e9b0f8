// What HLS and HSV have in common.
#pragma once

#include "color_models/form.h"

namespace kax::color_models {

// For integer samples of 0..kFull.
template <int kFull>
constexpr float kUnitPerCode = 1.0 / kFull;
template <int kFull>
constexpr float kDegreesPerCode = 360.0 / kFull;
template <int kFull>
constexpr float kCodesPerDegree = kFull / 360.0;

constexpr float kOneSixtieth = 1 / 60.0;

// The order of the operands decides what a NaN component gives.
inline F32x8 largestOf(const Floats& c) { return max(max(c[0], c[1]), c[2]); }
inline F32x8 smallestOf(const Floats& c) { return min(c[2], min(c[1], c[0])); }

// For a divisor made of integer samples. That is 0 only for gray, whose dividends are 0 too.
inline F32x8 atLeastOne(F32x8 v) { return max(v, splat<F32x8>(1)); }

}  // namespace kax::color_models
