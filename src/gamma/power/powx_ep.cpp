// x^y = exp(y ln x) by two short polynomials in single precision.
#include <numbers>

#include "gamma/power/powx.h"

namespace kax::gamma {
namespace {

// x = 2^e * (1 + f), with -1/3 <= f < 1/3.
constexpr auto logarithm = [](F32x8 x) {
  const F32x8 m = significandOf(x);
  const I32x8 upper = m >= 4.0f / 3;
  const F32x8 e = select(upper, exponentOf(x) + 1, exponentOf(x));
  const F32x8 f = select(upper, m * 0.5f, m) - 1;
  const F32x8 series = f * (f * polynomial(f, -0.5f, 0.333351225f, -0.249080881f, 0.198618889f,
                                           -0.18974027f, 0.167194545f));
  return e * kLn2High + ((f + series) + e * kLn2Low);
};

Lanes exponential(F32x8 w) {
  constexpr float kLimit = 87.30078125f;  // within it, the result is normal
  const F32x8 n = nearestInteger(w * kLog2E);
  const F32x8 r = w - n * std::numbers::ln2_v<float>;
  return {polynomial(r, 1.0f, 1.00011802f, 0.503705382f, 0.165419281f) * twoToThe(n),
          magnitudeOf(w) <= kLimit};
}

}  // namespace

kaxStatus generalPowerEP(const float* pSrc, float* pDst, int len, float y) {
  return runPowerKernel(pSrc, pDst, len, y, logarithm,
                        [y](F32x8 log) { return exponential(y * log); });
}

}  // namespace kax::gamma
