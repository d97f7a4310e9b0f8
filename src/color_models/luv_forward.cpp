// RGB to CIE L*u*v*.
#include <limits>

#include "color_models/cube_root.h"
#include "color_models/luv.h"
#include "color_models/walk.h"
#include "frame/export.h"

namespace kax::color_models {
namespace {

// XYZ may be on any scale.
Floats withChroma(F32x8 l, const Floats& xyz) {
  // u' = 4x / (x + 15y + 3z) and v' = 9y / (x + 15y + 3z), so a common factor in XYZ cancels.
  // White (0.950456, 1, 1.088754) has a denominator of 19.2167, which gives 0.197839 and 0.468342:
  // the white point, and thus no chroma.
  const auto [x, y, z] = xyz;
  const F32x8 denominator = x + (z * 3 + y * 15);
  // The estimate takes a subnormal number for zero.
  const auto black = abs(denominator) < std::numeric_limits<float>::min();
  // Black lanes divide by 1 instead, so that no infinity arises, and their u' and v' are then set
  // to 0. Their chroma vanishes through the factor l, which is 0 for black.
  const F32x8 q = refinedReciprocal(select(black, splat<F32x8>(1), denominator));
  const F32x8 u = select(black, F32x8{}, q * (x * 4));
  const F32x8 v = select(black, F32x8{}, q * (y * 9));
  return {l, l * 13 * (u - kWhitePoint.u), l * 13 * (v - kWhitePoint.v)};
}

// Maps each range onto 0..kFullScale. At 255 a neutral color, with u = v = 0, gets 134 * 255 / 354
// = 96.5 and 140 * 255 / 262 = 136.3 before rounding.
template <int kFullScale>
Floats toCodes(const Floats& luv) {
  constexpr float kPerL = kFullScale / kRangeOfL.span;
  constexpr float kPerU = kFullScale / kRangeOfU.span;
  constexpr float kPerV = kFullScale / kRangeOfV.span;
  return {luv[0] * kPerL, (luv[1] - kRangeOfU.low) * kPerU, (luv[2] - kRangeOfV.low) * kPerV};
}

// ---- 8u

Integers toLuv8(const Floats& rgb) {
  // Scaling the samples first puts Y on 0..1, where kDarkLimit and the seeds apply directly.
  constexpr float kPerByte = 1.0f / 255;
  const Floats xyz = transform<kAdded>(RGBToXYZ, eachOf(rgb, [](F32x8 c) { return c * kPerByte; }));
  const F32x8 y = xyz[1];
  // L*u*v* needs the cube root of Y alone, so there is one lookup, not the three of Lab.
  const F32x8 root = sumSeries(reduce(y, y * kSeedsPerUnit), CONST_RGBToLUV<4>);
  return rounded(toCodes<255>(withChroma(lightness(y > kDarkLimit, y, root), xyz)));
}

constexpr Recipe innerRGBToLUV_8u = throughout(form<toLuv8>);

// ---- 16u and 16s

enum class Cut { kRound, kTruncate };

template <Cut kCut>
I32x8 toInt(F32x8 v) {
  return kCut == Cut::kRound ? roundToInt(v) : truncateToInt(v);
}

// kLightness also decides which seed a luminance takes.
template <Cut kLightness, Cut kChroma>
Integers toLuv16(const Floats& rgb) {
  // The dark limit 0.008856 times 65535, because it is compared with a Y that has not been scaled
  // down.
  constexpr float kDarkLimit16 = 580.378f;
  constexpr float kPerFullScale = 1.0f / 65535;
  constexpr float kPerSeed = 1.0f / 512;
  const Floats xyz = transform<kAdded>(RGBToXYZ, rgb);
  const F32x8 y = xyz[1] * kPerFullScale;
  // One seed covers 512 codes: a Y of 32768 lies at position 64. Y is cut to a whole number first,
  // so kLightness can move a value at the edge between two seeds.
  const F32x8 position = toFloat(toInt<kLightness>(xyz[1])) * kPerSeed;
  const F32x8 root = sumSeries(reduce(y, position), CONST_RGBToLUV<6>);
  // The lightness needs Y on 0..1, but withChroma accepts any scale, so XYZ goes in as it is.
  const auto [l, u, v] = toCodes<65535>(withChroma(lightness(xyz[1] > kDarkLimit16, y, root), xyz));
  // The half is added to v even where it is then rounded.
  return {toInt<kLightness>(l), toInt<kChroma>(u), toInt<kChroma>(v + 0.5f)};
}

// Blocks truncate L and round the chroma, while leftover pixels do both in the way of kLeftover.
// With kRound, an L of 1000.7 becomes 1000 in a block and 1001 after it.
template <Cut kLeftover>
constexpr Recipe innerRGBToLUV_16 = Recipe{form<toLuv16<Cut::kTruncate, Cut::kRound>>, kBlocksOf4,
                                           form<toLuv16<kLeftover, kLeftover>>};

// ---- 32f

template <int kChannels>
Floats toLuv32(const Floats& rgb) {
  const Floats xyz = transform<kAdded>(RGBToXYZ, rgb);
  const F32x8 y = xyz[1];
  // The channel count changes nothing but the spacing of the seeds, so results for three and four
  // channels may differ in their last digits. The unbounded root admits a Y above 1.
  const F32x8 root = unboundedCubeRoot(y, kChannels == 4 ? 128 : kSeedsPerUnit);
  return withChroma(lightness(y > kDarkLimit, y, root), xyz);
}

template <int kChannels>
constexpr Recipe innerRGBToLUV_32f = throughout(form<toLuv32<kChannels>>);

}  // namespace

KAX_EXPORT(kaxiRGBToLUV_8u_C3R)
kaxStatus z5_kaxiRGBToLUV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return convert<innerRGBToLUV_8u>(interleaved<kRgb>(pSrc, srcStep),
                                   interleaved<kC3>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiRGBToLUV_8u_AC4R)
kaxStatus z5_kaxiRGBToLUV_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convert<innerRGBToLUV_8u>(interleaved<kRgba>(pSrc, srcStep),
                                   interleaved<kAC4>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiBGRToLUV_8u_C3R)
kaxStatus z5_kaxiBGRToLUV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return convert<innerRGBToLUV_8u>(interleaved<kBgr>(pSrc, srcStep),
                                   interleaved<kC3>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiRGBToLUV_16u_C3R)
kaxStatus z5_kaxiRGBToLUV_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerRGBToLUV_16<Cut::kRound>, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// The one 16-bit function whose leftover pixels are truncated; the other three round them.
KAX_EXPORT(kaxiRGBToLUV_16u_AC4R)
kaxStatus z5_kaxiRGBToLUV_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerRGBToLUV_16<Cut::kTruncate>, kAC4>(pSrc, srcStep, pDst, dstStep,
                                                                roiSize);
}

KAX_EXPORT(kaxiRGBToLUV_16s_C3R)
kaxStatus z5_kaxiRGBToLUV_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerRGBToLUV_16<Cut::kRound>, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToLUV_16s_AC4R)
kaxStatus z5_kaxiRGBToLUV_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerRGBToLUV_16<Cut::kRound>, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// The results are L, u and v themselves, not codes, so toCodes has no part here.
KAX_EXPORT(kaxiRGBToLUV_32f_C3R)
kaxStatus z5_kaxiRGBToLUV_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convert<innerRGBToLUV_32f<3>>(interleaved<kRgb>(pSrc, srcStep),
                                       interleaved<kC3>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiRGBToLUV_32f_AC4R)
kaxStatus z5_kaxiRGBToLUV_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convert<innerRGBToLUV_32f<4>>(interleaved<kRgba>(pSrc, srcStep),
                                       interleaved<kAC4>(pDst, dstStep), roiSize);
}

// The layout kBgr hands red over first, so the recipe for RGB serves unchanged.
KAX_EXPORT(kaxiBGRToLUV_32f_C3R)
kaxStatus z5_kaxiBGRToLUV_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convert<innerRGBToLUV_32f<3>>(interleaved<kBgr>(pSrc, srcStep),
                                       interleaved<kC3>(pDst, dstStep), roiSize);
}

}  // namespace kax::color_models
