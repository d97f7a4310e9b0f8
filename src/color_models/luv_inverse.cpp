// CIE L*u*v* to RGB.
#include "color_models/luv.h"
#include "color_models/walk.h"
#include "frame/export.h"

namespace kax::color_models {
namespace {

// The lightness at which the linear segment ends.
constexpr float kDarkLightness = 7.9996247f;

// A lightness below this is black. It is also what a vanishing divisor is moved by.
constexpr float kTiny = 9e-5f;

// Below these, v' counts as vanishing.
constexpr float kVanishing32 = 1.1920929e-7f;
constexpr float kVanishing = 1.1920929e-5f;

// The integer forms for leftover pixels have the white point to more digits.
constexpr Chromaticity kFinerWhitePoint{0.19783941f, 0.46834221f};

// ---- With reciprocal estimates

template <int kFullScale>
Integers toRgbByEstimates(const Floats& code) {
  const auto reciprocal = [](F32x8 v) {
    return kFullScale == 255 ? reciprocalEstimate(v) : refinedReciprocal(v);
  };
  const auto decode = [](F32x8 c, Range range) {
    return c * (range.span / kFullScale) + range.low;
  };
  const auto nonZero = [](F32x8 v) { return max(v, splat<F32x8>(kTiny)); };
  constexpr float kStepOfL = kRangeOfL.span / kFullScale;
  const F32x8 l = kFullScale == 255 ? nonZero(code[0] * kStepOfL) : nonZero(code[0]) * kStepOfL;

  const F32x8 k = reciprocal(l * 13);
  const F32x8 u = decode(code[1], kRangeOfU) * k + kWhitePoint.u;
  const F32x8 v = decode(code[2], kRangeOfV) * k + kWhitePoint.v;
  const F32x8 t = (l + 16) * (1.0f / 116);
  const F32x8 y = select(l <= kDarkLightness, l * 0.001107052f, t * (t * t)) * float{kFullScale};
  const F32x8 q = y * reciprocal(select(abs(v) <= kVanishing, v + kTiny, v));
  const F32x8 x = u * (q * 2.25f);
  return truncated(transform(XYZToRGB, Floats{x, y, (q * 3 - y * 5) - x * (1.0f / 3)}));
}

// ---- With divisions

// XYZ on the scale 0 .. kFullScale. Meaningless where the lightness is black.
template <int kFullScale>
Floats toXyz(const Floats& luv, Chromaticity white) {
  const F32x8 l = luv[0];
  const F32x8 t = (l + 16) / 116;
  const F32x8 y = select(l >= kDarkLightness, t * t * t, l / kDarkSlope) * float{kFullScale};
  const F32x8 u = white.u + luv[1] / (l * 13);
  const F32x8 v = white.v + luv[2] / (l * 13);
  if constexpr (kFullScale == 255) {
    // No 8-bit codes make v' zero.
    const F32x8 q = y / v;
    const F32x8 x = u * 2.25f * q;
    return {x, y, (q * 3 - x / 3) - y * 5};
  } else {
    const F32x8 q =
        y / select(abs(v) < (kFullScale == 1 ? kVanishing32 : kVanishing), v + kTiny, v);
    const F32x8 x = u * 2.25f * q;
    return {x, y, (q * 3 - y * 5) - x / 3};
  }
}

template <int kFullScale>
Floats fromCodes(const Floats& code) {
  const auto decode = [](F32x8 c, Range range) {
    return c * range.span / float{kFullScale} + range.low;
  };
  return {decode(code[0], kRangeOfL), decode(code[1], kRangeOfU), decode(code[2], kRangeOfV)};
}

// A lightness of NaN is black too.
template <class V>
Channels<V, 3> unlessBlack(const Floats& luv, const Channels<V, 3>& rgb) {
  return eachOf(rgb, [&](V c) { return select(luv[0] >= kTiny, c, V{}); });
}

Floats toRgb32(const Floats& luv) {
  return unlessBlack(luv, limitedToUnit(transform(XYZToRGB, toXyz<1>(luv, kWhitePoint))));
}

template <const Chromaticity& kWhite>
Integers toRgbHalfLast(const Floats& code) {
  const Floats luv = fromCodes<255>(code);
  const Floats rgb = transform(XYZToRGB, toXyz<255>(luv, kWhite));
  return unlessBlack(luv, truncated(eachOf(rgb, [](F32x8 c) { return c + 0.5f; })));
}

// The half enters each sum early, and blue is finished in double precision.
template <int kFullScale>
Integers toRgbHalfFirst(const Floats& code) {
  const Floats luv = fromCodes<kFullScale>(code);
  const Floats xyz = toXyz<kFullScale>(luv, kFinerWhitePoint);
  const auto term = [&](int row, int i) { return xyz[i] * XYZToRGB[row][i]; };
  const auto single = [&](int row) {
    constexpr int kFirst = kFullScale == 255 ? 0 : 1;
    return truncateToInt(0.5f + term(row, kFirst) + term(row, 1 - kFirst) + term(row, 2));
  };
  const auto finishBlue = [](F32x4 partial, F32x4 z) {
    return truncateToInt((toDouble(partial) + 0.5) + toDouble(z) * 1.057311);
  };
  const F32x8 partial = term(2, 0) + term(2, 1);
  const I32x8 blue = joinHalves(finishBlue(lowHalf(partial), lowHalf(xyz[2])),
                                finishBlue(highHalf(partial), highHalf(xyz[2])));
  return unlessBlack(luv, Integers{single(0), single(1), blue});
}

using innerLUVToRGB_8u_C3 =
    Recipe<toRgbHalfLast<kWhitePoint>, kBlocksOf4, toRgbHalfLast<kFinerWhitePoint>>;
using innerLUVToRGB_8u_AC4 = Recipe<toRgbByEstimates<255>, kBlocksOf4, toRgbHalfFirst<255>>;
using innerLUVToRGB_16 = Recipe<toRgbByEstimates<65535>, kBlocksOf4, toRgbHalfFirst<65535>>;
using innerLUVToRGB_32f = Throughout<toRgb32>;

}  // namespace

KAX_EXPORT(kaxiLUVToRGB_8u_C3R)
kaxStatus z5_kaxiLUVToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return convert<innerLUVToRGB_8u_C3>(interleaved<kC3>(pSrc, srcStep),
                                      interleaved<kRgb>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiLUVToRGB_8u_AC4R)
kaxStatus z5_kaxiLUVToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convert<innerLUVToRGB_8u_AC4>(interleaved<kAC4>(pSrc, srcStep),
                                       interleaved<kRgba>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiLUVToBGR_8u_C3R)
kaxStatus z5_kaxiLUVToBGR_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return convert<innerLUVToRGB_8u_C3>(interleaved<kC3>(pSrc, srcStep),
                                      interleaved<kBgr>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiLUVToRGB_16u_C3R)
kaxStatus z5_kaxiLUVToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerLUVToRGB_16, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiLUVToRGB_16u_AC4R)
kaxStatus z5_kaxiLUVToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerLUVToRGB_16, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiLUVToRGB_16s_C3R)
kaxStatus z5_kaxiLUVToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerLUVToRGB_16, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiLUVToRGB_16s_AC4R)
kaxStatus z5_kaxiLUVToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerLUVToRGB_16, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiLUVToRGB_32f_C3R)
kaxStatus z5_kaxiLUVToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convert<innerLUVToRGB_32f>(interleaved<kC3>(pSrc, srcStep),
                                    interleaved<kRgb>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiLUVToRGB_32f_AC4R)
kaxStatus z5_kaxiLUVToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerLUVToRGB_32f, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiLUVToBGR_32f_C3R)
kaxStatus z5_kaxiLUVToBGR_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convert<innerLUVToRGB_32f>(interleaved<kC3>(pSrc, srcStep),
                                    interleaved<kBgr>(pDst, dstStep), roiSize);
}

}  // namespace kax::color_models
