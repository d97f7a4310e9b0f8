// RGB and BGR to HLS.
#include "color_models/hls_planar.h"
#include "frame/export.h"

namespace kax::color_models {
namespace {

// What the largest component says of the hue: it is start + 60 * difference / (max - min) degrees.
// Of equal components, red wins over green, and green over blue.
struct Sector {
  I32x8 isRed;
  F32x8 start, difference;

  Sector(const Floats& rgb, F32x8 largest) : isRed(rgb[0] == largest) {
    const auto [r, g, b] = rgb;
    const I32x8 isGreen = g == largest;
    start = select(isRed, F32x8{}, select(isGreen, splat<F32x8>(120), splat<F32x8>(240)));
    difference = select(isRed, g - b, select(isGreen, b - r, r - g));
  }
};

// Which factor of the hue is multiplied by 60 first.
enum class Sixty { kTimesReciprocal, kTimesDifference };

// For integer samples of 0..kFull.
template <int kFull, auto kReciprocal, Sixty kSixty, auto kToIntegers>
Integers integerHls(const Floats& rgb) {
  constexpr float kHuePerDegree = kFull / 360.0;
  const F32x8 largest = max(max(rgb[0], rgb[1]), rgb[2]);
  const F32x8 smallest = min(min(rgb[0], rgb[1]), rgb[2]);
  const F32x8 spread = largest - smallest;
  const F32x8 sum = largest + smallest;

  // A divisor is 0 only for gray, whose dividends are 0 too.
  const auto reciprocal = [](F32x8 v) { return kReciprocal(max(v, splat<F32x8>(1))); };
  const F32x8 saturation = spread * reciprocal(min(sum, 2.0f * kFull - sum));

  const Sector sector(rgb, largest);
  const F32x8 hue = sector.start + (kSixty == Sixty::kTimesReciprocal
                                        ? (reciprocal(spread) * 60) * sector.difference
                                        : (sector.difference * 60) * reciprocal(spread));
  return kToIntegers({(hue + zeroUnless(hue < 0, splat<F32x8>(360))) * kHuePerDegree, sum * 0.5f,
                      saturation * float{kFull}});
}

// The order of the operands decides what NaN gives, and the selects keep the sign of a zero hue.
Floats floatHls(const Floats& rgb) {
  constexpr float kGraySpread = 0x1p-23f;
  const F32x8 largest = max(max(rgb[0], rgb[1]), rgb[2]);
  const F32x8 smallest = min(rgb[2], min(rgb[1], rgb[0]));
  const F32x8 spread = largest - smallest;
  const F32x8 sum = largest + smallest;
  const F32x8 lightness = sum * 0.5f;

  const I32x8 isGray = spread <= kGraySpread;
  const auto divide = [&](F32x8 a, F32x8 b) { return a / select(isGray, splat<F32x8>(1), b); };
  const F32x8 saturation = divide(spread, select(lightness <= 0.5f, sum, 2 - sum));

  const Sector sector(rgb, largest);
  const F32x8 angle = divide(sector.difference * 60, spread);
  const F32x8 hue = select(sector.isRed, angle, sector.start + angle);
  return {select(isGray, F32x8{}, select(hue < 0, hue + 360, hue) / 360), lightness,
          select(isGray, F32x8{}, saturation)};
}

template <int kFull, auto kReciprocal>
constexpr auto kRgbBlocks = integerHls<kFull, kReciprocal, Sixty::kTimesReciprocal, rounded>;
constexpr auto kBgrBlocks = integerHls<255, reciprocalEstimate, Sixty::kTimesDifference, truncated>;
template <int kFull, auto kToIntegers>
constexpr auto kLeftover =
    integerHls<kFull, refinedReciprocal, Sixty::kTimesDifference, kToIntegers>;

using ToHls8C3 = Recipe<kRgbBlocks<255, reciprocalEstimate>, 8, kLeftover<255, truncated>>;
using ToHls8Ac4 = Recipe<kRgbBlocks<255, reciprocalEstimate>, 4, kLeftover<255, rounded>>;
using ToHls16 = Recipe<kRgbBlocks<65535, refinedReciprocal>, 4, kLeftover<65535, truncated>>;
using ToHls32 = Throughout<floatHls>;
using BgrToHls = Recipe<kBgrBlocks, 4, kLeftover<255, truncated>>;
using BgrToHlsRefined = Throughout<kLeftover<255, truncated>>;

}  // namespace

KAX_EXPORT(kaxiRGBToHLS_8u_C3R)
kaxStatus z5_kaxiRGBToHLS_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return convertFloored<ToHls8C3, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToHLS_8u_AC4R)
kaxStatus z5_kaxiRGBToHLS_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<ToHls8Ac4, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToHLS_16u_C3R)
kaxStatus z5_kaxiRGBToHLS_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<ToHls16, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToHLS_16u_AC4R)
kaxStatus z5_kaxiRGBToHLS_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<ToHls16, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToHLS_16s_C3R)
kaxStatus z5_kaxiRGBToHLS_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<ToHls16, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToHLS_16s_AC4R)
kaxStatus z5_kaxiRGBToHLS_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<ToHls16, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToHLS_32f_C3R)
kaxStatus z5_kaxiRGBToHLS_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<ToHls32, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToHLS_32f_AC4R)
kaxStatus z5_kaxiRGBToHLS_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<ToHls32, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiBGRToHLS_8u_AC4R)
kaxStatus z5_kaxiBGRToHLS_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  const auto src = interleaved<kBgra>(pSrc, srcStep);
  const auto dst = interleaved<kAC4>(pDst, dstStep);
  if (const kaxStatus error = check(kPointersFirst, roiSize, src, dst)) return error;
  if (const kaxStatus error = checkSteps(src, dst)) return error;
  convertRows<BgrToHls>(src, dst, roiSize);
  return kaxStatusOk;
}

KAX_EXPORT(kaxiBGRToHLS_8u_C3P3R)
kaxStatus z5_kaxiBGRToHLS_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                   int dstStep, kaxRoiSize roiSize) {
  return convertPlanar<BgrToHls>(interleaved<kBgr>(pSrc, srcStep), planar(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiBGRToHLS_8u_P3C3R)
kaxStatus z5_kaxiBGRToHLS_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                   int dstStep, kaxRoiSize roiSize) {
  return convertPlanar<BgrToHlsRefined>(blueFirst(planar(pSrc, srcStep)),
                                        interleaved<kC3>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiBGRToHLS_8u_P3R)
kaxStatus z5_kaxiBGRToHLS_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                                 int dstStep, kaxRoiSize roiSize) {
  return convertPlanar<BgrToHls>(blueFirst(planar(pSrc, srcStep)), planar(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiBGRToHLS_8u_AC4P4R)
kaxStatus z5_kaxiBGRToHLS_8u_AC4P4R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[4],
                                    int dstStep, kaxRoiSize roiSize) {
  return convertPlanarWithAlpha<BgrToHls>(interleaved<kBgra>(pSrc, srcStep),
                                          planar<4>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiBGRToHLS_8u_AP4C4R)
kaxStatus z5_kaxiBGRToHLS_8u_AP4C4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* pDst,
                                    int dstStep, kaxRoiSize roiSize) {
  return convertPlanarWithAlpha<BgrToHls>(blueFirst(planar<4>(pSrc, srcStep)),
                                          interleaved<kAC4>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiBGRToHLS_8u_AP4R)
kaxStatus z5_kaxiBGRToHLS_8u_AP4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* const pDst[4],
                                  int dstStep, kaxRoiSize roiSize) {
  return convertPlanarWithAlpha<BgrToHls>(blueFirst(planar<4>(pSrc, srcStep)),
                                          planar<4>(pDst, dstStep), roiSize);
}

}  // namespace kax::color_models
