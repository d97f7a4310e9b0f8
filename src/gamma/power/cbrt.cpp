// x^(1/3) and x^(-1/3), with the sign of x
#include <cmath>

#include "gamma/power/expansion.h"
#include "gamma/power/frame.h"
#include "gamma/power/kernels.h"

namespace kax::gamma {
namespace {

template <int kPower>
using CubeRoot = Expansion<kPower, 3, Rounding::kTowardZero>;

// Adds only the linear term of (1 + r)^(kPower / 3). For the cube root the first term dropped is
// about r^2 / 9, at most 2.7e-5. The sign bit of x is then put on the magnitude, so -8 gives about
// -2. Zeros, subnormals, infinities and NaN are left to the handler.
template <int kPower>
constexpr auto firstOrder = [](F32x8 x) {
  const CubeRoot<kPower> e(x);
  const F32x8 centre = e.scale * e.high;
  const F32x8 magnitude = centre + (e.r * centre) * (kPower / 3.0f);
  return Lanes{as<F32x8>(as<I32x8>(magnitude) | (as<I32x8>(x) & INT32_MIN)), isNormal(x)};
};

float cubeRoot(float x) {
  // The sum keeps a zero or an infinity with its sign, and a NaN stays NaN.
  if (x == 0 || !std::isfinite(x)) return x + x;
  // Recurs just once, as even 2^-149 becomes 2^-23, a normal number. The cube root of 2^126 is
  // 2^42, hence the factor afterwards.
  if (std::abs(x) < kMinNormal) return cubeRoot(x * 0x1p126f) * 0x1p-42f;
  const CubeRoot<1> e(splat<F32x8>(x));
  const F32x8 series = polynomial(e.r, 1.0f / 3, -1.0f / 9, 5.0f / 81, -10.0f / 243);
  return std::copysign(((e.high + (series * (e.high * e.r) + e.low)) * e.scale)[0], x);
}

kaxStatus vscbrt_cout_rare(const float* pArg, float* pRes) {
  *pRes = cubeRoot(*pArg);
  return kaxStatusOk;
}

kaxStatus vsinvcbrt_cout_rare(const float* pArg, float* pRes) {
  *pRes = static_cast<float>(1 / std::cbrt(double{*pArg}));
  return *pArg == 0 ? kaxStatusPoleWarning : kaxStatusOk;
}

}  // namespace

kaxStatus own_kaxs_sCbrt_Z5EPnnn(const float* pSrc, float* pDst, int len) {
  return runKernel(pSrc, pDst, len, vscbrt_cout_rare, firstOrder<1>);
}

kaxStatus own_kaxs_sInvCbrt_Z5EPnnn(const float* pSrc, float* pDst, int len) {
  return runKernel(pSrc, pDst, len, vsinvcbrt_cout_rare, firstOrder<-1>);
}

}  // namespace kax::gamma
