// HLS to RGB and BGR.
#include "color_models/hls_planar.h"
#include "color_models/hue.h"
#include "frame/export.h"

namespace kax::color_models {
namespace {

// ---- The model, and three ways to round it
//
// top() is the largest component: l (1 + s) for l <= 0.5, and l + s - l s above.
// rise() is range * degrees / 60.

struct Expanded {
  // The three structs share the algebra and differ in the order of float operations; merging them
  // would change last bits and, after truncation, whole codes. With s 0.5, l 0.25 gives 0.375 and
  // l 0.75 gives 1.25 - 0.375 = 0.875.
  static F32x8 top(F32x8 l, F32x8 s) { return select(l <= 0.5f, l + l * s, (l + s) - l * s); }
  static F32x8 rise(F32x8 range, F32x8 degrees) { return range * (degrees * kOneSixtieth); }
};

// Adds l at the end, so with s 0 the sum is 0 + l and top is exactly l.
struct LightnessLast {
  static F32x8 top(F32x8 l, F32x8 s) { return select(l <= 0.5f, l * s, s - l * s) + l; }
  static F32x8 rise(F32x8 range, F32x8 degrees) { return (range * degrees) * kOneSixtieth; }
};

// Divides by 60 because 1/60 has no exact float form and would carry its own error into the
// product.
struct Divided {
  static F32x8 top(F32x8 l, F32x8 s) { return select(l <= 0.5f, l * (s + 1), (l + s) - l * s); }
  static F32x8 rise(F32x8 range, F32x8 degrees) { return (range * degrees) / 60; }
};

// From a hue in degrees, and lightness and saturation of 0..1, to components of 0..1.
template <class Way>
Floats components(F32x8 hue, F32x8 l, F32x8 s) {
  const F32x8 top = Way::top(l, s);
  // Lightness is the midpoint of the largest and smallest components, so bottom mirrors top around
  // l. With s 0 both equal l and the ramp is flat.
  const F32x8 bottom = (l + l) - top;
  // One component over the colour circle, for x of 0..360: it climbs from bottom to top over
  // 0..60, stays there to 180, falls until 240 and then rests at bottom.
  const auto at = [&](F32x8 x) {
    // min folds the falling edge onto the rising one: x = 30 and x = 210 both give 30. Outside the
    // two edges the ramp has no meaning, and the selects drop it.
    const F32x8 ramp = bottom + Way::rise(top - bottom, min(x, 240 - x));
    return select(x < 60, ramp, select(x < 180, top, select(x < 240, ramp, bottom)));
  };
  constexpr auto kTurn = splat<F32x8>(360);
  // Red is read 120 degrees ahead of green, and blue 120 behind. Hue 100 with top 200 and bottom
  // 50, in codes, gives red at(220) = 50 + 150 * 20 / 60 = 100, green at(100) = 200 and blue
  // at(-20 + 360) = 50.
  const F32x8 ahead = hue + 120;
  const F32x8 behind = hue - 120;
  // A sum of exactly 360 stays unwrapped, which changes nothing because at(360) and at(0) both
  // give bottom.
  return {at(ahead - zeroUnless(ahead > 360, kTurn)), at(hue),
          at(behind + zeroUnless(behind < 0, kTurn))};
}

// Pixels without saturation take the stored lightness, free of any rounding.
Floats withExactGrays(const Floats& hls, const Floats& rgb) {
  // Tests and copies the values as loaded, so rgb must already be back in the units of hls; the
  // integer forms therefore scale first and call this after.
  return eachOf(rgb, [&](F32x8 v) { return select(hls[2] == 0, hls[1], v); });
}

// ---- The forms

template <class Way>
Floats floatRgb(const Floats& hls) {
  return withExactGrays(hls, components<Way>(hls[0] * 360, hls[1], hls[2]));
}

// For integer samples of 0..kFull.
template <int kFull, class Way>
Floats scaledRgb(const Floats& hls) {
  // Goes to degrees and 0..1 and back to codes, still in float; the caller picks how to make
  // integers.
  return eachOf(components<Way>(hls[0] * kDegreesPerCode<kFull>, hls[1] * kUnitPerCode<kFull>,
                                hls[2] * kUnitPerCode<kFull>),
                [](F32x8 v) { return v * float{kFull}; });
}

template <int kFull>
Integers rgbBlocks(const Floats& hls) {
  // Grays need no special step here: with s 0, top and bottom both equal the scaled lightness, and
  // rounding absorbs the tiny error of scaling there and back.
  return rounded(scaledRgb<kFull, LightnessLast>(hls));
}

Integers rgbLeftover8(const Floats& hls) {
  // Divides by 255 rather than multiplying by a rounded reciprocal. Small errors count here, since
  // the truncation below turns 99.99 into 99.
  const Floats rgb = components<Divided>((hls[0] * 360) / 255, hls[1] / 255, hls[2] / 255);
  return truncated(eachOf(rgb, [](F32x8 v) { return v * 255; }));
}

Integers rgbLeftover16(const Floats& hls) {
  return rounded(withExactGrays(hls, scaledRgb<65535, Expanded>(hls)));
}

// These two differ only under a directed rounding mode.
Integers bgrBlocks(const Floats& hls) { return truncated(scaledRgb<255, Expanded>(hls)); }
Integers bgrLeftover(const Floats& hls) {
  return truncated(withExactGrays(hls, scaledRgb<255, Expanded>(hls)));
}

// Blocks round and leftovers truncate, so a component computed as 99.6 is 100 in a block and 99 in
// the leftovers.
constexpr Recipe innerHLSToRGB_8u = Recipe{form<rgbBlocks<255>>, kBlocksOf8, form<rgbLeftover8>};
constexpr Recipe innerHLSToRGB_16 = Recipe{form<rgbBlocks<65535>>, kBlocksOf4, form<rgbLeftover16>};
// Blocks multiply by 1/60 and leftovers divide by 60, so equal pixels can differ in their last
// bits.
constexpr Recipe innerHLSToRGB_32f =
    Recipe{form<floatRgb<Expanded>>, kBlocksOf4, form<floatRgb<Divided>>};
constexpr Recipe innerHLSToBGR_8u = Recipe{form<bgrBlocks>, kBlocksOf4, form<bgrLeftover>};

}  // namespace

KAX_EXPORT(kaxiHLSToRGB_8u_C3R)
kaxStatus z5_kaxiHLSToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return convertFloored<innerHLSToRGB_8u, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiHLSToRGB_8u_AC4R)
kaxStatus z5_kaxiHLSToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerHLSToRGB_8u, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiHLSToRGB_16u_C3R)
kaxStatus z5_kaxiHLSToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerHLSToRGB_16, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiHLSToRGB_16u_AC4R)
kaxStatus z5_kaxiHLSToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerHLSToRGB_16, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// Signed samples run through the same recipe as unsigned ones, with its full scale of 65535.
KAX_EXPORT(kaxiHLSToRGB_16s_C3R)
kaxStatus z5_kaxiHLSToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerHLSToRGB_16, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiHLSToRGB_16s_AC4R)
kaxStatus z5_kaxiHLSToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerHLSToRGB_16, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiHLSToRGB_32f_C3R)
kaxStatus z5_kaxiHLSToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerHLSToRGB_32f, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiHLSToRGB_32f_AC4R)
kaxStatus z5_kaxiHLSToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerHLSToRGB_32f, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiHLSToBGR_8u_C3P3R)
kaxStatus z5_kaxiHLSToBGR_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                   int dstStep, kaxRoiSize roiSize) {
  // The forms yield red, green, blue; blueFirst on the destination sends blue to plane 0.
  return convertPlanar<innerHLSToBGR_8u>(interleaved<kC3>(pSrc, srcStep),
                                         blueFirst(planar(pDst, dstStep)), roiSize);
}

KAX_EXPORT(kaxiHLSToBGR_8u_P3C3R)
kaxStatus z5_kaxiHLSToBGR_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                   int dstStep, kaxRoiSize roiSize) {
  return convertPlanar<innerHLSToBGR_8u>(planar(pSrc, srcStep), interleaved<kBgr>(pDst, dstStep),
                                         roiSize);
}

KAX_EXPORT(kaxiHLSToBGR_8u_P3R)
kaxStatus z5_kaxiHLSToBGR_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                                 int dstStep, kaxRoiSize roiSize) {
  return convertPlanar<innerHLSToBGR_8u>(planar(pSrc, srcStep), blueFirst(planar(pDst, dstStep)),
                                         roiSize);
}

KAX_EXPORT(kaxiHLSToBGR_8u_AC4P4R)
kaxStatus z5_kaxiHLSToBGR_8u_AC4P4R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[4],
                                    int dstStep, kaxRoiSize roiSize) {
  return convertPlanarWithAlpha<innerHLSToBGR_8u>(interleaved<kAC4>(pSrc, srcStep),
                                                  blueFirst(planar<4>(pDst, dstStep)), roiSize);
}

KAX_EXPORT(kaxiHLSToBGR_8u_AP4C4R)
kaxStatus z5_kaxiHLSToBGR_8u_AP4C4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* pDst,
                                    int dstStep, kaxRoiSize roiSize) {
  return convertPlanarWithAlpha<innerHLSToBGR_8u>(planar<4>(pSrc, srcStep),
                                                  interleaved<kBgra>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiHLSToBGR_8u_AP4R)
kaxStatus z5_kaxiHLSToBGR_8u_AP4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* const pDst[4],
                                  int dstStep, kaxRoiSize roiSize) {
  // Only the destination is reordered, since the source planes already come as hue, lightness,
  // saturation.
  return convertPlanarWithAlpha<innerHLSToBGR_8u>(planar<4>(pSrc, srcStep),
                                                  blueFirst(planar<4>(pDst, dstStep)), roiSize);
}

}  // namespace kax::color_models
