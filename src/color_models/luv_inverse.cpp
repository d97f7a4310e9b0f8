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
// A hundred times kVanishing32. It serves the 16-bit form with divisions and both forms with
// estimates.
constexpr float kVanishing = 1.1920929e-5f;

// The integer forms for leftover pixels have the white point to more digits.
constexpr Chromaticity kFinerWhitePoint{0.19783941f, 0.46834221f};

// ---- With reciprocal estimates

template <int kFullScale>
Integers toRgbByEstimates(const Floats& code) {
  // An error of 1 part in 4000 is 0.06 of a code at full scale 255 but 16 codes at 65535, so 16
  // bits need the refined reciprocal.
  const auto reciprocal = [](F32x8 v) {
    return kFullScale == 255 ? reciprocalEstimate(v) : refinedReciprocal(v);
  };
  constexpr float kStepOfL = kRangeOfL.span / kFullScale;
  constexpr float kStepOfU = kRangeOfU.span / kFullScale;
  constexpr float kStepOfV = kRangeOfV.span / kFullScale;
  constexpr float kPer116 = 1.0f / 116;
  constexpr float kThird = 1.0f / 3;
  const auto nonZero = [](F32x8 v) { return max(v, splat<F32x8>(kTiny)); };
  // Keeps l * 13 away from zero, since this form has no test for black. For 8 bits, a code of 0
  // becomes l = 9e-5 with a reciprocal near 855, while y is only about 2.5e-5. For 16 bits the
  // limit applies to the code, before scaling, so l may be smaller still.
  const F32x8 l = kFullScale == 255 ? nonZero(code[0] * kStepOfL) : nonZero(code[0]) * kStepOfL;

  const F32x8 k = reciprocal(l * 13);
  const F32x8 u = (code[1] * kStepOfU + kRangeOfU.low) * k + kWhitePoint.u;
  const F32x8 v = (code[2] * kStepOfV + kRangeOfV.low) * k + kWhitePoint.v;
  const F32x8 t = (l + 16) * kPer116;
  // Both segments give about 0.008856 at kDarkLightness, so the switch leaves no visible jump.
  const F32x8 y = select(l <= kDarkLightness, l * 0.001107052f, t * (t * t)) * float{kFullScale};
  // A v' within kVanishing of zero moves up by the larger kTiny, so the divisor is positive
  // whichever sign v' had.
  const F32x8 q = y * reciprocal(select(abs(v) <= kVanishing, v + kTiny, v));
  const F32x8 x = u * (q * 2.25f);
  // X = 9uY / 4v and Z = 3Y / v - 5Y - X / 3, with q = Y / v. No half is added before truncation:
  // 99.7 becomes 99.
  return truncated(transform<kAdded>(XYZToRGB, Floats{x, y, (q * 3 - y * 5) - x * kThird}));
}

// ---- With divisions

// XYZ on the scale 0 .. kFullScale. Meaningless where the lightness is black.
template <int kFullScale>
Floats toXyz(const Floats& luv, Chromaticity white) {
  // An l of 0 makes the divisions below yield infinities or NaN. Callers must therefore pass their
  // finished colors through unlessBlack.
  const F32x8 l = luv[0];
  const F32x8 t = (l + 16) / 116;
  const F32x8 y = select(l >= kDarkLightness, t * t * t, l / kDarkSlope) * float{kFullScale};
  const F32x8 u = white.u + luv[1] / (l * 13);
  const F32x8 v = white.v + luv[2] / (l * 13);
  // Apart from the test for a vanishing v', the branches differ in the order of the terms of Z,
  // which affects the rounding of the sum.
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

// The inverse of toCodes in the forward direction. At 255, a u code of 97 gives 97 * 354 / 255 -
// 134 = 0.66, so a neutral color whose 96.5 was rounded up returns with a trace of chroma.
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
  // The mask comes from the lightness but is applied to finished colors, floats or integers, and
  // so removes whatever the divisions by zero left behind.
  return eachOf(rgb, [&](V c) { return select(luv[0] >= kTiny, c, V{}); });
}

// The forms of three channels write green with the term of Y first.
Floats toRgbFromThree(const Floats& xyz) {
  // Float addition is not associative, so the order of the terms can change the last digit. That
  // is why this does not simply call transform.
  return {rowOf<kSubtracted>(XYZToRGB, 0, xyz),
          rowOf<kSubtracted, std::array{1, 0, 2}>(XYZToRGB, 1, xyz),
          rowOf<kSubtracted>(XYZToRGB, 2, xyz)};
}

Floats toRgb32FromThree(const Floats& luv) {
  // XYZ with white at 1 gives colors on 0..1, and anything outside is limited. The test for black
  // comes last, so that it has the final word over NaN.
  return unlessBlack(luv, limitedToUnit(toRgbFromThree(toXyz<1>(luv, kWhitePoint))));
}

// Same steps as for three channels, but with the usual order of terms for green.
Floats toRgb32FromFour(const Floats& luv) {
  return unlessBlack(luv,
                     limitedToUnit(transform<kSubtracted>(XYZToRGB, toXyz<1>(luv, kWhitePoint))));
}

// Adding 0.5 to the complete sum and truncating rounds a positive channel: 99.4 becomes 99, and
// 99.5 becomes 100.
template <const Chromaticity& kWhite>
Integers toRgbHalfLast(const Floats& code) {
  const Floats luv = fromCodes<255>(code);
  const Floats rgb = toRgbFromThree(toXyz<255>(luv, kWhite));
  return unlessBlack(luv, truncated(eachOf(rgb, [](F32x8 c) { return c + 0.5f; })));
}

// The half enters each sum early, and blue is finished in double precision.
template <int kFullScale>
Integers toRgbHalfFirst(const Floats& code) {
  const Floats luv = fromCodes<kFullScale>(code);
  const Floats xyz = toXyz<kFullScale>(luv, kFinerWhitePoint);
  // Red is written with its negative terms subtracted, and green with its negative term added.
  constexpr auto kColumns = kFullScale == 255 ? std::array{0, 1, 2} : std::array{1, 0, 2};
  // The half takes part in the sum from within, so float rounding can differ from that of
  // toRgbHalfLast, even though the exact sums are equal.
  const F32x8 half = splat<F32x8>(0.5f);
  const I32x8 red = truncateToInt(rowOf<kSubtracted, kColumns>(XYZToRGB, 0, xyz, half));
  const I32x8 green = truncateToInt(rowOf<kAdded, kColumns>(XYZToRGB, 1, xyz, half));
  const auto finishBlue = [](F32x4 partial, F32x4 z) {
    return truncateToInt((toDouble(partial) + 0.5) + toDouble(z) * 1.057311);
  };
  // The X and Y terms of blue are summed in float; the half and the Z term join them in double,
  // inside finishBlue.
  const F32x8 partial = plusProduct<kSubtracted>(xyz[0] * XYZToRGB[2][0], xyz[1], XYZToRGB[2][1]);
  // Eight floats widen to two vectors of four doubles, so each half is finished separately. The
  // halves must be joined low first to keep the pixels in order.
  const I32x8 blue = joinHalves(finishBlue(lowHalf(partial), lowHalf(xyz[2])),
                                finishBlue(highHalf(partial), highHalf(xyz[2])));
  return unlessBlack(luv, Integers{red, green, blue});
}

// Both forms are the same but for the digits of the white point, so a difference between block and
// leftover pixels can arise only near a rounding boundary.
constexpr Recipe innerLUVToRGB_8u_C3 =
    Recipe{form<toRgbHalfLast<kWhitePoint>>, kBlocksOf4, form<toRgbHalfLast<kFinerWhitePoint>>};
// Blocks truncate without a half, whereas leftover pixels get one: a channel of 99.7 is 99 in a
// block and 100 after it.
constexpr Recipe innerLUVToRGB_8u_AC4 =
    Recipe{form<toRgbByEstimates<255>>, kBlocksOf4, form<toRgbHalfFirst<255>>};
constexpr Recipe innerLUVToRGB_16 =
    Recipe{form<toRgbByEstimates<65535>>, kBlocksOf4, form<toRgbHalfFirst<65535>>};
// One form covers the whole row, so for floats the place of a pixel does not affect its color.
constexpr Recipe innerLUVToRGB_32f_C3 = throughout(form<toRgb32FromThree>);
constexpr Recipe innerLUVToRGB_32f_AC4 = throughout(form<toRgb32FromFour>);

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

// Uses the recipe for RGB; the destination layout kBgr puts the channels in their order.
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

// Expects L, u and v themselves, with L on 0..100, and writes colors limited to 0..1.
KAX_EXPORT(kaxiLUVToRGB_32f_C3R)
kaxStatus z5_kaxiLUVToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convert<innerLUVToRGB_32f_C3>(interleaved<kC3>(pSrc, srcStep),
                                       interleaved<kRgb>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiLUVToRGB_32f_AC4R)
kaxStatus z5_kaxiLUVToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerLUVToRGB_32f_AC4, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiLUVToBGR_32f_C3R)
kaxStatus z5_kaxiLUVToBGR_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convert<innerLUVToRGB_32f_C3>(interleaved<kC3>(pSrc, srcStep),
                                       interleaved<kBgr>(pDst, dstStep), roiSize);
}

}  // namespace kax::color_models
