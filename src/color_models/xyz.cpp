// RGB to and from CIE XYZ.
#include "color_models/cie.h"
#include "color_models/walk.h"
#include "frame/export.h"
#include "pixel/fixed_point.h"

namespace kax::color_models {
namespace {

// ---- 8u. Neither form adds a rounding term.

struct FixedMatrix {
  // Row i yields output channel i. Its r, g and b weigh the first, second and third input channel,
  // also when the input is XYZ. The type must stay usable as a template parameter, since both
  // transforms take a whole matrix as one.
  Weights rows[3];
  // Each weight is the real factor times 2^fractionBits: 23434 with 15 bits stands for about
  // 0.715.
  int fractionBits;
};
// The Y row adds up to exactly 32768, so a grey keeps its value: 255 * 32768 >> 15 is 255. The Z
// row adds up to 35677, so white reaches 277 before narrow().
constexpr FixedMatrix kToXyzQ15{{{13515, 11717, 5912}, {6969, 23434, 2365}, {634, 3906, 31137}},
                                15};
// The Y row adds up to 65534, two short of 2^16. With no rounding term, greys from 1 to 255
// therefore lose one in Y: 255 * 65534 >> 16 is 254, where the Q15 matrix gives 255.
constexpr FixedMatrix kToXyzQ16{{{27030, 23434, 11824}, {13937, 46868, 4729}, {1267, 7811, 62274}},
                                16};
// More than 13 fraction bits would not do for signed 16-bit weights: the largest, 26546, would
// double to 53092.
constexpr FixedMatrix kToRgbQ13{{{26546, -12591, -4083}, {-7939, 15368, 340}, {456, -1671, 8661}},
                                13};
// 212368 does not fit in 16 bits, so this matrix needs wideTransform. It can also differ from Q13
// by one: X = Y = Z = 58 gives G = 3604468 >> 16 = 54 here, but 450602 >> 13 = 55 there.
constexpr FixedMatrix kToRgbQ16{
    {{212368, -100738, -32671}, {-63521, 122944, 2723}, {3646, -13372, 69291}}, 16};

// For weights of 16 bits.
template <FixedMatrix kM>
Words narrowTransform(const Words& c) {
  // The shift comes after the three products are added, so a fraction is dropped once per channel
  // and not once per product.
  return arrayOf<3>(
      [&](auto i) { return narrow(weightedSum<kM.rows[i]>(c[0], c[1], c[2]) >> kM.fractionBits); });
}

// For weights of any size.
template <FixedMatrix kM>
Words wideTransform(const Words& c) {
  return arrayOf<3>([&](auto i) {
    constexpr Weights kW = kM.rows[i];
    // Samples are widened before the multiplication, because 255 * 212368 = 54153840 needs 32
    // bits.
    return narrow((widen(c[0]) * kW.r + widen(c[1]) * kW.g + widen(c[2]) * kW.b) >>
                  kM.fractionBits);
  });
}

// The two forms do not agree to the last bit, so kSplit is part of the result and not just a
// matter of speed.
template <Split kSplit>
constexpr Recipe innerRGBToXYZ_8u =
    Recipe{form<narrowTransform<kToXyzQ15>>, kSplit, form<wideTransform<kToXyzQ16>>};
template <Split kSplit>
constexpr Recipe innerXYZToRGB_8u =
    Recipe{form<narrowTransform<kToRgbQ13>>, kSplit, form<wideTransform<kToRgbQ16>>};

// ---- 16u, 16s and 32f

Integers toXyz16(const Floats& rgb) { return truncated(transform<kAdded>(RGBToXYZ, rgb)); }
// Negative weights can take a result below zero, and nothing here limits it. The same holds for
// values above the range of the samples.
Integers toRgb16(const Floats& xyz) { return truncated(transform<kSubtracted>(XYZToRGB, xyz)); }

// Only Z can leave 0..1 for a colour that is in range.
Floats toXyz32(const Floats& rgb) {
  // White gives a Z of about 1.09, which becomes 1, so such colours do not survive a round trip. X
  // and Y pass unclamped: input outside 0..1 can leave them outside too.
  const auto [x, y, z] = transform<kAdded>(RGBToXYZ, rgb);
  return {x, y, clamp(z, 0, 1)};
}

// All three channels need the limit here: X = 1 with Y = Z = 0 gives R of about 3.24 and G of
// about -0.97.
Floats toRgb32(const Floats& xyz) { return limitedToUnit(transform<kSubtracted>(XYZToRGB, xyz)); }

// One recipe serves both 16u and 16s; the sample type comes from the pointers of the exported
// function.
constexpr Recipe innerRGBToXYZ_16 = throughout(form<toXyz16>);
constexpr Recipe innerXYZToRGB_16 = throughout(form<toRgb16>);
constexpr Recipe innerRGBToXYZ_32f = throughout(form<toXyz32>);
constexpr Recipe innerXYZToRGB_32f = throughout(form<toRgb32>);

}  // namespace

KAX_EXPORT(kaxiRGBToXYZ_8u_C3R)
kaxStatus z5_kaxiRGBToXYZ_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return convertFloored<innerRGBToXYZ_8u<kBlocksOf8>, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToXYZ_8u_AC4R)
kaxStatus z5_kaxiRGBToXYZ_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  // AC4 splits by blocks of 4 and C3 by blocks of 8, so the same colours can differ by one between
  // the two layouts.
  return convertFloored<innerRGBToXYZ_8u<kBlocksOf4>, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToXYZ_16u_C3R)
kaxStatus z5_kaxiRGBToXYZ_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerRGBToXYZ_16, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToXYZ_16u_AC4R)
kaxStatus z5_kaxiRGBToXYZ_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerRGBToXYZ_16, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToXYZ_16s_C3R)
kaxStatus z5_kaxiRGBToXYZ_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerRGBToXYZ_16, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToXYZ_16s_AC4R)
kaxStatus z5_kaxiRGBToXYZ_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerRGBToXYZ_16, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToXYZ_32f_C3R)
kaxStatus z5_kaxiRGBToXYZ_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerRGBToXYZ_32f, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToXYZ_32f_AC4R)
kaxStatus z5_kaxiRGBToXYZ_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerRGBToXYZ_32f, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiXYZToRGB_8u_C3R)
kaxStatus z5_kaxiXYZToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return convertFloored<innerXYZToRGB_8u<kBlocksOf8>, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiXYZToRGB_8u_AC4R)
kaxStatus z5_kaxiXYZToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerXYZToRGB_8u<kBlocksOf4>, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiXYZToRGB_16u_C3R)
kaxStatus z5_kaxiXYZToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerXYZToRGB_16, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiXYZToRGB_16u_AC4R)
kaxStatus z5_kaxiXYZToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerXYZToRGB_16, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiXYZToRGB_16s_C3R)
kaxStatus z5_kaxiXYZToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerXYZToRGB_16, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiXYZToRGB_16s_AC4R)
kaxStatus z5_kaxiXYZToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerXYZToRGB_16, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiXYZToRGB_32f_C3R)
kaxStatus z5_kaxiXYZToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerXYZToRGB_32f, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiXYZToRGB_32f_AC4R)
kaxStatus z5_kaxiXYZToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerXYZToRGB_32f, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

}  // namespace kax::color_models
