// x^(-1/2)
#include <cmath>

#include "gamma/power/float_parts.h"
#include "gamma/power/frame.h"
#include "gamma/power/kernels.h"

namespace kax::gamma {
namespace {

kaxStatus vsinvsqrt_cout_rare(const float* pArg, float* pRes) {
  const double x = *pArg;
  *pRes = static_cast<float>(1 / std::sqrt(x));
  if (x == 0) return kaxStatusPoleWarning;
  return x < 0 ? kaxStatusOutOfDomainWarning : kaxStatusOk;
}

// One Newton step from the estimate.
Lanes newtonStep(F32x8 x) {
  const F32x8 r = reciprocalSqrtEstimate(x);
  return Lanes{((x * r) * r - 3) * (r * -0.5f), within(x, kMinNormal, kMaxFloat)};
}

}  // namespace

kaxStatus own_kaxs_sInvSqrt_Z5LAynn(const float* pSrc, float* pDst, int len) {
  return runKernel(pSrc, pDst, len, vsinvsqrt_cout_rare, [](F32x8 x) { return newtonStep(x); });
}

kaxStatus own_kaxs_sInvSqrt_Z5HAynn(const float* pSrc, float* pDst, int len) {
  return runKernel(pSrc, pDst, len, vsinvsqrt_cout_rare, [](F32x8 x) {
    // Cut to 8 fraction bits, so that its square is exact.
    const F32x8 r = keepBits(reciprocalSqrtEstimate(x), 0xFFFF8000);
    const F32x8 error = x * (r * r) - 1;
    return Lanes{r + r * (error * polynomial(error, -0.5f, 0.375f, -0.3125f)),
                 within(x, kMinNormal, kMaxFloat)};
  });
}

// The same as LA, but a kernel of its own, which the error hook can tell apart.
kaxStatus own_kaxs_sInvSqrt_Z5EPnnn(const float* pSrc, float* pDst, int len) {
  return runKernel(pSrc, pDst, len, vsinvsqrt_cout_rare, [](F32x8 x) { return newtonStep(x); });
}

}  // namespace kax::gamma
