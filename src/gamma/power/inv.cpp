// 1 / x
#include "gamma/power/float_parts.h"
#include "gamma/power/frame.h"
#include "gamma/power/kernels.h"

namespace kax::gamma {
namespace {

kaxStatus divide(const float* pArg, float* pRes) {
  *pRes = 1 / *pArg;
  return *pArg == 0 ? kaxStatusPoleWarning : kaxStatusOk;
}

// Above this range, the estimate may be flushed to 0.
I32x8 hasEstimate(F32x8 x) { return within(magnitudeOf(x), kMinNormal, floatOf(0x7E7FE800)); }

}  // namespace

kaxStatus own_kaxs_sInv_Z5LAynn(const float* pSrc, float* pDst, int len) {
  return runKernel(pSrc, pDst, len, divide, [](F32x8 x) {
    const F32x8 r = reciprocalEstimate(x);
    // A Newton step without a division. If r is (1 - e) / x, this is (1 - e^2) / x before
    // rounding, so an error of 2^-12 shrinks to 2^-24.
    return Lanes{(r + r) - r * (r * x), hasEstimate(x)};
  });
}

kaxStatus own_kaxs_sInv_Z5HAynn(const float* pSrc, float* pDst, int len) {
  // A true division needs no range limit. Only zeros go to the handler, for their warning; NaN
  // differs from 0 and so counts as served.
  return runKernel(pSrc, pDst, len, divide, [](F32x8 x) { return Lanes{1 / x, x != 0}; });
}

kaxStatus own_kaxs_sInv_Z5EPnnn(const float* pSrc, float* pDst, int len) {
  return runKernel(pSrc, pDst, len, divide, [](F32x8 x) {
    return Lanes{reciprocalEstimate(x), hasEstimate(x)};
  });
}

}  // namespace kax::gamma
