// RGB and BGR to HLS.
#include "color_models/hls_planar.h"
#include "color_models/hue.h"
#include "frame/export.h"

namespace kax::color_models {
namespace {

// What the largest component says of the hue: it is start + 60 * difference / (max - min) degrees.
// Of equal components, red wins over green, and green over blue.
struct Sector {
  // Kept because floatHls treats the red lanes apart when it adds start.
  I32x8 isRed;
  F32x8 start, difference;

  // largest must be the exact maximum of the same rgb, since the sector is found by comparing for
  // equality. For red 100, green 200, blue 50, start is 120 and difference is 50 - 100 = -50,
  // which over a spread of 150 gives 120 - 20 = 100 degrees.
  Sector(const Floats& rgb, F32x8 largest) : isRed(rgb[0] == largest) {
    const auto [r, g, b] = rgb;
    const I32x8 isGreen = g == largest;
    // Blue is what remains when neither test holds. Red is tested first, so a gray pixel gets
    // start 0 and difference 0, and hence hue 0.
    start = select(isRed, F32x8{}, select(isGreen, splat<F32x8>(120), splat<F32x8>(240)));
    difference = select(isRed, g - b, select(isGreen, b - r, r - g));
  }
};

// Which factor of the hue is multiplied by 60 first.
enum class Sixty { kTimesReciprocal, kTimesDifference };

// For integer samples of 0..kFull.
template <int kFull, auto kReciprocal, Sixty kSixty, auto kToIntegers>
Integers integerHls(const Floats& rgb) {
  const F32x8 largest = largestOf(rgb);
  const F32x8 smallest = smallestOf(rgb);
  const F32x8 spread = largest - smallest;
  const F32x8 sum = largest + smallest;
  // The divisor is sum up to mid lightness and 2 * kFull - sum above it. With kFull 255, a largest
  // of 200 and a smallest of 50 give 150 / min(250, 260) = 0.6. Black and white would make the
  // divisor 0, which atLeastOne prevents, and their spread of 0 then gives saturation 0.
  const F32x8 saturation = spread * kReciprocal(atLeastOne(min(sum, 2.0f * kFull - sum)));

  const Sector sector(rgb, largest);
  const F32x8 perSpread = kReciprocal(atLeastOne(spread));
  // The two orders are equal on paper but round differently in float, and a last-bit change can
  // move a result across a code boundary, so the parentheses matter.
  const F32x8 hue =
      sector.start + (kSixty == Sixty::kTimesReciprocal ? (perSpread * 60) * sector.difference
                                                        : (sector.difference * 60) * perSpread);
  // Hue is negative only in the red sector when blue exceeds green: 200, 50, 100 gives -50 * 60 /
  // 150 = -20, which becomes 340. Lightness needs no scaling since sum is already in codes; a sum
  // of 251 gives 125.5, which is 125 truncated and 126 rounded.
  return kToIntegers({(hue + zeroUnless(hue < 0, splat<F32x8>(360))) * kCodesPerDegree<kFull>,
                      sum * 0.5f, saturation * float{kFull}});
}

// Selects, in place of adding 0, keep the sign of a zero hue.
Floats floatHls(const Floats& rgb) {
  // Spreads up to 2^-23, the gap between 1 and the next float, count as gray, so rounding noise
  // doesn't turn into a strong hue.
  constexpr float kGraySpread = 0x1p-23f;
  const F32x8 largest = largestOf(rgb);
  const F32x8 smallest = smallestOf(rgb);
  const F32x8 spread = largest - smallest;
  const F32x8 sum = largest + smallest;
  const F32x8 lightness = sum * 0.5f;

  const I32x8 isGray = spread <= kGraySpread;
  // Gray lanes divide by 1, which avoids 0 / 0; the selects on isGray in the return discard their
  // quotients.
  const auto divide = [&](F32x8 a, F32x8 b) { return a / select(isGray, splat<F32x8>(1), b); };
  // Expects components of 0..1. Largest 1 and smallest 0.5 give lightness 0.75 and saturation 0.5
  // / (2 - 1.5) = 1.
  const F32x8 saturation = divide(spread, select(lightness <= 0.5f, sum, 2 - sum));

  const Sector sector(rgb, largest);
  const F32x8 angle = divide(sector.difference * 60, spread);
  const F32x8 hue = select(sector.isRed, angle, sector.start + angle);
  // Hue leaves as a fraction of a turn: -20 degrees becomes 340 / 360, about 0.944.
  return {select(isGray, F32x8{}, select(hue < 0, hue + 360, hue) / 360), lightness,
          select(isGray, F32x8{}, saturation)};
}

// Block and leftover forms can differ in reciprocal, multiplication order and final rounding. The
// same pixel can therefore get another code depending on which form handles it, and a changed
// block size can change results.
template <int kFull, auto kReciprocal>
constexpr auto kRgbBlocks = integerHls<kFull, kReciprocal, Sixty::kTimesReciprocal, rounded>;
constexpr auto kBgrBlocks = integerHls<255, reciprocalEstimate, Sixty::kTimesDifference, truncated>;
template <int kFull, auto kToIntegers>
constexpr auto kLeftover =
    integerHls<kFull, refinedReciprocal, Sixty::kTimesDifference, kToIntegers>;

constexpr Recipe innerRGBToHLS_8u_C3 =
    Recipe{form<kRgbBlocks<255, reciprocalEstimate>>, kBlocksOf8, form<kLeftover<255, truncated>>};
// Unlike the three-channel recipe, this one rounds in the leftovers too.
constexpr Recipe innerRGBToHLS_8u_AC4 =
    Recipe{form<kRgbBlocks<255, reciprocalEstimate>>, kBlocksOf4, form<kLeftover<255, rounded>>};
// Wide samples use the refined reciprocal in the blocks as well. A relative error of 1/4096 is
// about 0.06 of a code at 255 but 16 codes at 65535.
constexpr Recipe innerRGBToHLS_16 = Recipe{form<kRgbBlocks<65535, refinedReciprocal>>, kBlocksOf4,
                                           form<kLeftover<65535, truncated>>};
constexpr Recipe innerRGBToHLS_32f = throughout(form<floatHls>);
constexpr Recipe innerBGRToHLS_8u =
    Recipe{form<kBgrBlocks>, kBlocksOf4, form<kLeftover<255, truncated>>};
constexpr Recipe innerBGRToHLS_8u_P3C3 = throughout(form<kLeftover<255, truncated>>);

}  // namespace

KAX_EXPORT(kaxiRGBToHLS_8u_C3R)
kaxStatus z5_kaxiRGBToHLS_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return convertFloored<innerRGBToHLS_8u_C3, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToHLS_8u_AC4R)
kaxStatus z5_kaxiRGBToHLS_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerRGBToHLS_8u_AC4, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToHLS_16u_C3R)
kaxStatus z5_kaxiRGBToHLS_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerRGBToHLS_16, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToHLS_16u_AC4R)
kaxStatus z5_kaxiRGBToHLS_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerRGBToHLS_16, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToHLS_16s_C3R)
kaxStatus z5_kaxiRGBToHLS_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerRGBToHLS_16, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToHLS_16s_AC4R)
kaxStatus z5_kaxiRGBToHLS_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerRGBToHLS_16, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToHLS_32f_C3R)
kaxStatus z5_kaxiRGBToHLS_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerRGBToHLS_32f, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToHLS_32f_AC4R)
kaxStatus z5_kaxiRGBToHLS_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerRGBToHLS_32f, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiBGRToHLS_8u_AC4R)
kaxStatus z5_kaxiBGRToHLS_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  const auto src = interleaved<kBgra>(pSrc, srcStep);
  const auto dst = interleaved<kAC4>(pDst, dstStep);
  // Whatever this check rejects is reported ahead of a bad step, and no row is converted unless
  // both checks pass.
  if (const kaxStatus error = check(kPointersFirst, roiSize, src, dst)) return error;
  if (const kaxStatus error = checkSteps(src, dst)) return error;
  convertRows<innerBGRToHLS_8u>(src, dst, roiSize);
  return kaxStatusOk;
}

KAX_EXPORT(kaxiBGRToHLS_8u_C3P3R)
kaxStatus z5_kaxiBGRToHLS_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                   int dstStep, kaxRoiSize roiSize) {
  return convertPlanar<innerBGRToHLS_8u>(interleaved<kBgr>(pSrc, srcStep), planar(pDst, dstStep),
                                         roiSize);
}

KAX_EXPORT(kaxiBGRToHLS_8u_P3C3R)
kaxStatus z5_kaxiBGRToHLS_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                   int dstStep, kaxRoiSize roiSize) {
  // The planes come as blue, green, red, while the form reads its components as red, green, blue;
  // blueFirst bridges the two.
  return convertPlanar<innerBGRToHLS_8u_P3C3>(blueFirst(planar(pSrc, srcStep)),
                                              interleaved<kC3>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiBGRToHLS_8u_P3R)
kaxStatus z5_kaxiBGRToHLS_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                                 int dstStep, kaxRoiSize roiSize) {
  return convertPlanar<innerBGRToHLS_8u>(blueFirst(planar(pSrc, srcStep)), planar(pDst, dstStep),
                                         roiSize);
}

KAX_EXPORT(kaxiBGRToHLS_8u_AC4P4R)
kaxStatus z5_kaxiBGRToHLS_8u_AC4P4R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[4],
                                    int dstStep, kaxRoiSize roiSize) {
  return convertPlanarWithAlpha<innerBGRToHLS_8u>(interleaved<kBgra>(pSrc, srcStep),
                                                  planar<4>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiBGRToHLS_8u_AP4C4R)
kaxStatus z5_kaxiBGRToHLS_8u_AP4C4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* pDst,
                                    int dstStep, kaxRoiSize roiSize) {
  return convertPlanarWithAlpha<innerBGRToHLS_8u>(blueFirst(planar<4>(pSrc, srcStep)),
                                                  interleaved<kAC4>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiBGRToHLS_8u_AP4R)
kaxStatus z5_kaxiBGRToHLS_8u_AP4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* const pDst[4],
                                  int dstStep, kaxRoiSize roiSize) {
  return convertPlanarWithAlpha<innerBGRToHLS_8u>(blueFirst(planar<4>(pSrc, srcStep)),
                                                  planar<4>(pDst, dstStep), roiSize);
}

}  // namespace kax::color_models
