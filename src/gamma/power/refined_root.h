// The processor's estimate of a square root, after one Newton step.
#pragma once

#include "pixel/vector.h"

namespace kax::gamma {

struct RefinedRoot {
  F32x8 root;
  F32x8 slope;  // 1 / (2 * root), by which a residual x - root^2 corrects the root

  explicit RefinedRoot(F32x8 x) {
    const F32x8 r = reciprocalSqrtEstimate(x);
    const F32x8 s = x * r;
    const F32x8 h = r * 0.5f;
    const F32x8 error = 0.5f - s * h;
    root = s + s * error;
    slope = h + h * error;
  }
};

}  // namespace kax::gamma
