// x^(1/2)
#include <cmath>

#include "gamma/power/float_parts.h"
#include "gamma/power/frame.h"
#include "gamma/power/kernels.h"
#include "gamma/power/refined_root.h"

namespace kax::gamma {
namespace {

// Takes what the range tests below turn away, such as 0, for which x * r would be 0 * infinity, a
// NaN.
kaxStatus vssqrt_cout_rare(const float* pArg, float* pRes) {
  *pRes = std::sqrt(*pArg);
  // False for -0 and NaN, which therefore give kaxStatusOk.
  return *pArg < 0 ? kaxStatusOutOfDomainWarning : kaxStatusOk;
}

I32x8 isOrdinary(F32x8 x) { return within(x, kMinNormal, floatOf(0x7F7FF000)); }

}  // namespace

kaxStatus own_kaxs_sSqrt_Z5LAynn(const float* pSrc, float* pDst, int len) {
  return runKernel(pSrc, pDst, len, vssqrt_cout_rare, [](F32x8 x) {
    // s * s can be 3 * 2^-12 above x, and must not overflow.
    constexpr float kLimit = floatOf(0x7F7FC000);
    const F32x8 r = reciprocalSqrtEstimate(x);
    const F32x8 s = x * r;
    // One Newton step: for x = 4 and r = 0.499, s = 1.996 leaves a residual of 0.015984, and the
    // sum is 1.999988.
    return Lanes{s + (r * 0.5f) * (x - s * s), within(x, kMinNormal, kLimit)};
  });
}

kaxStatus own_kaxs_sSqrt_Z5HAynn(const float* pSrc, float* pDst, int len) {
  return runKernel(pSrc, pDst, len, vssqrt_cout_rare, [](F32x8 x) {
    const auto [root, slope] = RefinedRoot(x);
    // A second correction, by the residual of the already refined root.
    return Lanes{root + slope * (x - root * root), isOrdinary(x)};
  });
}

kaxStatus own_kaxs_sSqrt_Z5EPnnn(const float* pSrc, float* pDst, int len) {
  return runKernel(pSrc, pDst, len, vssqrt_cout_rare, [](F32x8 x) {
    // No correction follows, so the estimate's relative error passes into the result.
    return Lanes{x * reciprocalSqrtEstimate(x), isOrdinary(x)};
  });
}

}  // namespace kax::gamma
