// What the flavours of x^y share.
#pragma once

#include "gamma/power/float_parts.h"
#include "gamma/power/frame.h"
#include "gamma/power/kernels.h"

namespace kax::gamma {

// The general paths, for the exponents that have no kernel of their own.
PowerKernel generalPowerLA, generalPowerHA, generalPowerEP;

kaxStatus vspowx_cout_rare(const float* pArg, const float* pExp, float* pRes);

// Runs a general path, and hands on the bases that are not positive and normal. The formula itself
// must refuse results outside its range, and so every lane if y is infinite or NaN.
kaxStatus runPowerKernel(const float* pSrc, float* pDst, int len, float y, auto... stages) {
  const auto handler = [y](const float* pArg, float* pRes) {
    return vspowx_cout_rare(pArg, &y, pRes);
  };
  return runKernel(pSrc, pDst, len, handler, stages..., [](Lanes lanes, F32x8 x) {
    constexpr float kLastBase = floatOf(bitsOf(kMaxFloat) - 1);
    return Lanes{lanes.results, lanes.served & within(x, kMinNormal, kLastBase)};
  });
}

// The product of kLn2High and an exponent is exact.
constexpr float kLn2High = 0.693145751953125f;
constexpr float kLn2Low = 1.42860677e-6f;
constexpr float kLog2E = 1.44269502f;

}  // namespace kax::gamma
