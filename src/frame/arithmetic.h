// A float vector plus or minus a constant. pDst may be pSrc, but must not overlap it otherwise.
// A constant of 0 copies bit for bit, so that -0 and signalling NaNs stay as they are.
#pragma once

#include "kaxcc/types.h"

namespace kax {

kaxStatus z5_kaxsAddC_32f(const float* pSrc, float* pDst, int len, float val);
kaxStatus z5_kaxsSubC_32f(const float* pSrc, float* pDst, int len, float val);

}  // namespace kax
