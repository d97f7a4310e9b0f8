// |x|^(2/3)
#include <cmath>

#include "gamma/power/expansion.h"
#include "gamma/power/frame.h"
#include "gamma/power/kernels.h"

namespace kax::gamma {
namespace {

float subnormalPow2o3(float x) {
  // 2^99 makes any subnormal normal, and its power 2^66 is taken out again through the scale. The
  // smallest, 2^-149, becomes 2^-50, and its result is about 2^-99.3, itself normal.
  const Expansion<2, 3, Rounding::kNearest, Rounding::kTowardZero> e(splat<F32x8>(x * 0x1p99f));
  const F32x8 series = e.r * polynomial(e.r, 2.0f / 3, -1.0f / 9, 4.0f / 81, -7.0f / 243);
  const F32x8 scale = e.scale * 0x1p-66f;
  const F32x8 high = scale * e.high;
  return (high + (scale * e.low + high * series))[0];
}

kaxStatus finishPow2o3(const float* pArg, float* pRes) {
  // Besides subnormals, zeros, infinities and NaN arrive here, and their squares are already the
  // right results: 0, infinity and NaN.
  const float x = *pArg;
  *pRes = std::fpclassify(x) == FP_SUBNORMAL ? subnormalPow2o3(x) : x * x;
  return kaxStatusOk;
}

}  // namespace

kaxStatus own_kaxs_sPow2o3_Z5EPnnn(const float* pSrc, float* pDst, int len) {
  return runKernel(pSrc, pDst, len, finishPow2o3, [](F32x8 x) {
    // For x = 32 the exponent 5 gives k = 1 and j = 2, so the factors are 2^2 and 2^(4/3),
    // together 2^(10/3).
    const auto [k, j] = Octave<3>(x);
    // 2^(2j/3), and a cubic that is within 2^-14 of m^(2/3) over 1..2.
    const F32x8 factor =
        select(j == 0, splat<F32x8>(1),
               select(j == 1, splat<F32x8>(1.58740103f), splat<F32x8>(2.51984215f)));
    const F32x8 cubic =
        polynomial(significandOf(x), 0.216383755f, 0.923727274f, -0.161029071f, 0.0209695809f);
    return Lanes{(factor * twoToThe(k + k)) * cubic, isNormal(x)};
  });
}

}  // namespace kax::gamma
