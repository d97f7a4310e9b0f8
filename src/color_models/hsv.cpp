// RGB to and from HSV.
#include "color_models/hue.h"
#include "color_models/walk.h"
#include "frame/export.h"

namespace kax::color_models {
namespace {

// ---- RGB to HSV

// Whose hue formula holds when two components are the largest.
enum class Ties {
  kCyclic,     // red wins over green, green over blue, and blue over red
  kBlueFirst,  // blue wins over both others, and green over red
};

// Hue counts sextants of 42.5 codes, six to the full circle of 255. Pure green (0, 255, 0) has cr
// = cb = 1 and cg = 0, so (1 - 1) + 2 = 2 sextants and a hue of about 85.
template <Ties kTies>
Integers hsv8(const Floats& rgb) {
  const auto [r, g, b] = rgb;
  const F32x8 value = largestOf(rgb);
  const F32x8 spread = value - smallestOf(rgb);
  const F32x8 saturation = (reciprocalEstimate(atLeastOne(value)) * spread) * 255;

  const F32x8 perSpread = reciprocalEstimate(atLeastOne(spread));
  const auto [cr, cg, cb] = eachOf(rgb, [&](F32x8 v) { return (value - v) * perSpread; });
  I32x8 isGreen = g == value;
  I32x8 isBlue = b == value;
  // In exact arithmetic both formulas of a tie agree: yellow is 1 sextant by red's and by green's.
  // With estimated reciprocals they may round apart, so the winner still matters.
  if constexpr (kTies == Ties::kCyclic) {
    isBlue &= ~isGreen;
    isGreen &= ~(r == value);
  }
  const F32x8 sextants = select(isBlue, (cg - cr) + 4, select(isGreen, (cr - cb) + 2, cb - cg));
  // Gray has b == value and, with blue first, would get 4 sextants, a hue of 170. The mask makes
  // it 0.
  const F32x8 hue = zeroUnless(spread != 0, sextants * 42.5f);
  // A hue is negative when red is largest and blue exceeds green.
  return rounded({hue + zeroUnless(hue < 0, splat<F32x8>(255)), saturation, value});
}

// True divisions stand where hsv8 has estimates. Ties go to blue, then green, then red.
Integers hsv16(const Floats& rgb) {
  constexpr float kWrapMargin = 0x1p-23f;
  const F32x8 value = largestOf(rgb);
  const F32x8 spread = value - smallestOf(rgb);
  const F32x8 saturation = 65535 * (spread / atLeastOne(value));

  const F32x8 perSpread = 1 / atLeastOne(spread);
  const auto [cr, cg, cb] = eachOf(rgb, [&](F32x8 v) { return (value - v) * perSpread; });
  const F32x8 sextants = zeroUnless(
      spread != 0,
      select(rgb[2] == value, (4 - cr) + cg, select(rgb[1] == value, (2 + cr) - cb, cb - cg)));
  // Unequal 16-bit components differ by at least about 1.5e-5 of a sextant, far more than the
  // margin, so a truly negative hue still wraps.
  const F32x8 wrapped = sextants + zeroUnless(sextants + kWrapMargin < 0, splat<F32x8>(6));
  // The halves turn truncation into rounding; value is a whole number already. Pure green gives
  // 65535 * 2 / 6 = 21845.
  return truncated({0.5f + (65535 * wrapped) / 6, 0.5f + saturation, value});
}

// Whole blocks take the first form and leftover pixels the second, so a tied color can round
// differently by its place in the row.
constexpr Recipe innerRGBToHSV_8u =
    Recipe{form<hsv8<Ties::kCyclic>>, kBlocksOf4, form<hsv8<Ties::kBlueFirst>>};
constexpr Recipe innerRGBToHSV_16u = throughout(form<hsv16>);

// ---- HSV to RGB

// For samples of 0..kFull. Without saturation, every level below equals the value exactly.
template <int kFull>
Integers rgbOf(const Floats& hsv) {
  const auto [hue, saturation, value] = hsv;
  // Full scale is the same angle as 0. An h of 6 would pass all tests below and give magenta
  // instead of red.
  const F32x8 h = (zeroUnless(hue != float{kFull}, hue) * kOneSixtieth) * kDegreesPerCode<kFull>;
  const F32x8 spread = value * (saturation * kUnitPerCode<kFull>);
  const F32x8 step = (h - toFloat(truncateToInt(h))) * spread;
  const F32x8 low = value - spread;
  const F32x8 falling = value - step;
  const F32x8 rising = low + step;
  // Codes (64, 255, 255) have h = 1.506, spread 255 and step 129, hence low 0, falling 126 and
  // rising 129. Red takes falling, green the value and blue low: (126, 255, 0).
  return rounded({
      select(h < 2, select(h < 1, value, falling),
             select(h < 4, low, select(h < 5, rising, value))),
      select(h < 3, select(h < 1, rising, value), select(h < 4, falling, low)),
      select(h < 3, select(h < 2, low, rising), select(h < 5, value, falling)),
  });
}

constexpr Recipe innerHSVToRGB_8u = throughout(form<rgbOf<255>>);
// Only the scale differs from 8 bits: hue 21845 stands for 2 sextants here, as 85 does there.
constexpr Recipe innerHSVToRGB_16u = throughout(form<rgbOf<65535>>);

}  // namespace

KAX_EXPORT(kaxiRGBToHSV_8u_C3R)
kaxStatus z5_kaxiRGBToHSV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return convertFloored<innerRGBToHSV_8u, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToHSV_8u_AC4R)
kaxStatus z5_kaxiRGBToHSV_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerRGBToHSV_8u, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToHSV_16u_C3R)
kaxStatus z5_kaxiRGBToHSV_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerRGBToHSV_16u, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToHSV_16u_AC4R)
kaxStatus z5_kaxiRGBToHSV_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerRGBToHSV_16u, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiHSVToRGB_8u_C3R)
kaxStatus z5_kaxiHSVToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return convertFloored<innerHSVToRGB_8u, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiHSVToRGB_8u_AC4R)
kaxStatus z5_kaxiHSVToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerHSVToRGB_8u, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiHSVToRGB_16u_C3R)
kaxStatus z5_kaxiHSVToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerHSVToRGB_16u, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiHSVToRGB_16u_AC4R)
kaxStatus z5_kaxiHSVToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerHSVToRGB_16u, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

}  // namespace kax::color_models
