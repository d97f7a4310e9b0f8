// What the two directions of CIE L*u*v* share.
#pragma once

#include "color_models/cie.h"

namespace kax::color_models {

struct Chromaticity {
  float u, v;
};
constexpr Chromaticity kWhitePoint{0.197839f, 0.468342f};

// The integer codes of L, u and v run from `low` at 0 to low + span at full scale.
struct Range {
  float low, span;
};
constexpr Range kRangeOfL{0, 100};
constexpr Range kRangeOfU{-134, 354};
constexpr Range kRangeOfV{-140, 262};

}  // namespace kax::color_models
