// x^y: the choice of a path by the exponent, and the special values.
#include "gamma/power/powx.h"

#include <cmath>
#include <span>

namespace kax::gamma {
namespace {

// x^0 is 1 even for NaN, so the source is not read, though a null one is still refused.
kaxStatus fillWithOne(const float* pSrc, float* pDst, int len) {
  return checkAndGuard(pSrc, pDst, len, [=] {
    forEachBlock<8>(0, len, [=](auto block) { store(pDst, block, splat<F32x8>(1)); });
    return kaxStatusOk;
  });
}

// One factor is a copy, bit for bit.
kaxStatus multiply(const float* pSrc, float* pDst, int len, int factors) {
  // runKernel() needs a handler, but this one is not called, as the formula marks each lane as
  // served.
  const auto noHandler = [](const float* /*pArg*/, float* /*pRes*/) { return kaxStatusOk; };
  return runKernel(pSrc, pDst, len, noHandler, [=](F32x8 x) {
    F32x8 product = x;
    for (int i = 1; i < factors; ++i) product *= x;
    return Lanes{product, ~I32x8{}};
  });
}

struct Shortcut {
  float exponent;
  Kernel* kernel;
};

struct Flavour {
  int firstInteger, lastInteger;  // the exponents that are done by multiplication
  Kernel* reciprocal;
  std::span<const Shortcut> roots;
  PowerKernel* general;

  // Exponents are compared by their bits: the caller's settings still hold, under which a subnormal
  // may equal 0 and a NaN may trap.
  kaxStatus operator()(const float* pSrc, float* pDst, int len, float y) const {
    // abs() clears the sign bit, so -0 matches as well as 0.
    if (bitsOf(std::abs(y)) == 0) return fillWithOne(pSrc, pDst, len);
    // The range may contain 0, but both zeros must be dealt with before: with no factors,
    // multiply() would return x instead of 1.
    for (int n = firstInteger; n <= lastInteger; ++n) {
      if (bitsOf(y) != bitsOf(static_cast<float>(n))) continue;
      if (n == -1) return reciprocal(pSrc, pDst, len);
      const kaxStatus status = multiply(pSrc, pDst, len, std::abs(n));
      // For y = -3 and x = 2, multiply() leaves 8 in pDst and the reciprocal turns it into 0.125
      // in place. The warning for x = 0 comes from this second pass, as multiply() gives none.
      return n > 0 || status != kaxStatusOk ? status : reciprocal(pDst, pDst, len);
    }
    for (const Shortcut& root : roots) {
      if (bitsOf(y) == bitsOf(root.exponent)) return root.kernel(pSrc, pDst, len);
    }
    return general(pSrc, pDst, len, y);
  }
};

constexpr Shortcut kRootsLA[]{{0.5f, own_kaxs_sSqrt_Z5LAynn},
                              {-0.5f, own_kaxs_sInvSqrt_Z5LAynn},
                              {1.5f, own_kaxs_sPow3o2_Z5LAynn}};
constexpr Flavour kLA{-4, 9, own_kaxs_sInv_Z5LAynn, kRootsLA, generalPowerLA};

constexpr Shortcut kRootsHA[]{{0.5f, own_kaxs_sSqrt_Z5HAynn},
                              {-0.5f, own_kaxs_sInvSqrt_Z5HAynn},
                              {1.5f, own_kaxs_sPow3o2_Z5HAynn}};
// The integer range is narrow because 1, 2 and -1 take at most one rounded operation; longer
// products would gather errors.
constexpr Flavour kHA{-1, 2, own_kaxs_sInv_Z5HAynn, kRootsHA, generalPowerHA};

// An exact match also decides the special values: with 1.0f / 3 here, -8 gives -2, whereas a
// neighbouring exponent takes the general path, where a negative x is out of domain.
constexpr Shortcut kRootsEP[]{
    {0.5f, own_kaxs_sSqrt_Z5EPnnn},         {-0.5f, own_kaxs_sInvSqrt_Z5EPnnn},
    {1.5f, own_kaxs_sPow3o2_Z5EPnnn},       {1.0f / 3, own_kaxs_sCbrt_Z5EPnnn},
    {-1.0f / 3, own_kaxs_sInvCbrt_Z5EPnnn}, {2.0f / 3, own_kaxs_sPow2o3_Z5EPnnn}};
constexpr Flavour kEP{-4, 9, own_kaxs_sInv_Z5EPnnn, kRootsEP, generalPowerEP};

}  // namespace

kaxStatus own_kaxs_sPowx_Z5LAynn(const float* pSrc, float* pDst, int len, float y) {
  return kLA(pSrc, pDst, len, y);
}

kaxStatus own_kaxs_sPowx_Z5HAynn(const float* pSrc, float* pDst, int len, float y) {
  return kHA(pSrc, pDst, len, y);
}

kaxStatus own_kaxs_sPowx_Z5EPnnn(const float* pSrc, float* pDst, int len, float y) {
  return kEP(pSrc, pDst, len, y);
}

kaxStatus z5_kaxsPowx_32f_A21(const float* pSrc, float* pDst, int len, float y) {
  return own_kaxs_sPowx_Z5_ttab[0](pSrc, pDst, len, y);
}

kaxStatus vspowx_cout_rare(const float* pArg, const float* pExp, float* pRes) {
  const double x = *pArg;
  const double y = *pExp;
  // A negative infinity is let through, since pow() defines it for any y, and so is an integer y:
  // -2 to the 3 is -8.
  if (x < 0 && std::isfinite(x) && std::isfinite(y) && y != std::trunc(y)) {
    *pRes = kInvalid;
    return kaxStatusOutOfDomainWarning;
  }
  // pow() gives 1 for y = 0 or x = 1 even if the other is NaN, so those cases must not be caught
  // here. If both are NaN, that of x is returned.
  if (y != 0 && x != 1 && std::isunordered(x, y)) {
    // Which NaN pow() returns is up to the platform.
    *pRes = std::isnan(x) ? *pArg + *pArg : *pExp + *pExp;
    return kaxStatusOk;
  }
  *pRes = static_cast<float>(std::pow(x, y));
  // The infinity from pow() stays as the result; only the status reports the zero.
  return x == 0 && y < 0 ? kaxStatusOutOfDomainWarning : kaxStatusOk;
}

}  // namespace kax::gamma
