// x^(3/2)
#include <cmath>

#include "gamma/power/expansion.h"
#include "gamma/power/frame.h"
#include "gamma/power/kernels.h"
#include "gamma/power/refined_root.h"

namespace kax::gamma {
namespace {

// Between these, no step of a formula underflows or overflows.
constexpr float kLow = 0x1p-83f;
constexpr float kHigh = 0x1p84f;

float expand(float x) {
  const Expansion<3, 2, Rounding::kNearest> e(splat<F32x8>(x));
  // The last coefficient is not that of the binomial series, but its term is below a rounding
  // error.
  const F32x8 series = e.r * polynomial(e.r, 1.5f, 0.375f, -0.0625f, 0.0234391205f, -1.50013411f);
  return ((e.high + (e.high * series + e.low)) * e.scale)[0];
}

float pow3o2(float x) {
  constexpr float kLastFinite = floatOf(0x6A214517);
  constexpr float kFirstNonzero = 0x1p-101f;
  if (std::isnan(x)) return x;
  if (x < 0) return kInvalid;
  // The square serves both ends. Above the first bound, just under 2^(256/3), it overflows to
  // infinity as the power does; below 2^-101 it underflows to 0. It also turns -0, which passes
  // the sign test, into +0.
  if (x > kLastFinite || x < kFirstNonzero) return x * x;
  // (2^60)^(3/2) is 2^90. For 2^-90 the expansion sees 2^-30 and returns 2^-45, and only the last
  // product, 2^-135, is subnormal.
  return x < kLow ? expand(x * 0x1p60f) * 0x1p-90f : expand(x);
}

kaxStatus finishPow3o2(const float* pArg, float* pRes) {
  *pRes = pow3o2(*pArg);
  return *pArg < 0 ? kaxStatusOutOfDomainWarning : kaxStatusOk;
}

}  // namespace

kaxStatus own_kaxs_sPow3o2_Z5LAynn(const float* pSrc, float* pDst, int len) {
  return runKernel(pSrc, pDst, len, finishPow3o2, [](F32x8 x) {
    return Lanes{x * RefinedRoot(x).root, within(x, kLow, kHigh)};
  });
}

kaxStatus own_kaxs_sPow3o2_Z5HAynn(const float* pSrc, float* pDst, int len) {
  return runKernel(pSrc, pDst, len, finishPow3o2, [](F32x8 x) {
    // Products of 12-bit halves are exact.
    constexpr uint32_t kHighBits = 0xFFFFF000;
    const auto [root, slope] = RefinedRoot(x);
    const F32x8 rootHigh = keepBits(root, kHighBits);
    const F32x8 rootLow = root - rootHigh;
    const F32x8 xHigh = keepBits(x, kHighBits);
    const F32x8 xLow = x - xHigh;
    // This is x - root^2 with the square split up, so that its largest part is subtracted without
    // a rounding of its own.
    const F32x8 residual = ((x - rootHigh * rootHigh) - rootHigh * rootLow) - root * rootLow;
    // The product x * root is split in three, of which rootHigh * xHigh is exact. That one is
    // added last, after the small terms and the correction to the root, so that their rounding
    // errors hardly count.
    return Lanes{((residual * (x * slope) + root * xLow) + xHigh * rootLow) + rootHigh * xHigh,
                 within(x, kLow, kHigh)};
  });
}

kaxStatus own_kaxs_sPow3o2_Z5EPnnn(const float* pSrc, float* pDst, int len) {
  return runKernel(pSrc, pDst, len, finishPow3o2, [](F32x8 x) {
    // The order matters: for x = 2^80, x * x would overflow, while x times the estimate is about
    // 2^40 and the result 2^120.
    return Lanes{x * (x * reciprocalSqrtEstimate(x)), (x >= kLow) & (x < kHigh)};
  });
}

}  // namespace kax::gamma
