// |x|^(2/3)
#include <cmath>

#include "gamma/power/expansion.h"
#include "gamma/power/frame.h"
#include "gamma/power/kernels.h"

namespace kax::gamma {
namespace {

float subnormalPow2o3(float x) {
  const Expansion<2, 3, Rounding::kNearest, Rounding::kTowardZero> e(splat<F32x8>(x * 0x1p99F));
  const F32x8 series = e.r * polynomial(e.r, 2.0F / 3, -1.0F / 9, 4.0F / 81, -7.0F / 243);
  const F32x8 scale = e.scale * 0x1p-66F;
  const F32x8 high = scale * e.high;
  return (high + (scale * e.low + high * series))[0];
}

kaxStatus finishPow2o3(const float* pArg, float* pRes) {
  const float x = *pArg;
  *pRes = std::fpclassify(x) == FP_SUBNORMAL ? subnormalPow2o3(x) : x * x;
  return kaxStatusOk;
}

}  // namespace

kaxStatus own_kaxs_sPow2o3_Z5EPnnn(const float* pSrc, float* pDst, int len) {
  return runKernel(pSrc, pDst, len, finishPow2o3, [](F32x8 x) {
    const auto [k, j] = Octave<3>(x);
    // 2^(2j/3), and a cubic that is within 2^-14 of m^(2/3) over 1..2.
    const F32x8 factor =
        select(j == 0, splat<F32x8>(1),
               select(j == 1, splat<F32x8>(1.58740103F), splat<F32x8>(2.51984215F)));
    const F32x8 cubic =
        polynomial(significandOf(x), 0.216383755F, 0.923727274F, -0.161029071F, 0.0209695809F);
    return Lanes{(factor * twoToThe(k + k)) * cubic, isNormal(x)};
  });
}

}  // namespace kax::gamma
