// RGB to and from photo YCC.
#include "color_models/walk.h"
#include "frame/export.h"
#include "pixel/fixed_point.h"

namespace kax::color_models {
namespace {

// The chroma codes of gray, in 8 bits.
constexpr int16_t kGray1 = 156;
constexpr int16_t kGray2 = 137;

// (v * factor) >> 8, for 8-bit v.
I16x8 scaleByte(I16x8 v, uint16_t factor) {
  // Shifting v up by 8 first lets the high half of a 16-bit product, which drops 16 bits, give a
  // net shift of 8. This holds only while v is at most 255, as a larger v would lose its top bits.
  // For example, 255 with a factor of 9617 gives 2452335 >> 8 = 9579.
  return as<I16x8>(mulHigh(as<U16x8>(v) << 8, splat<U16x8>(factor)));
}

// ---- RGB to YCC, 8u. Every step floors.

constexpr Weights kLumaQ14{4898, 9617, 1867};

// From Y, B - Y and R - Y in units of 1/16, with kSpareBits more fraction bits.
template <int kSpareBits>
Words encodeQ12(I16x8 luma, I16x8 blueExcess, I16x8 redExcess) {
  // The factors are in units of 1/4096, so with inputs in 1/16 a shift of 16 leaves whole codes,
  // and each spare bit adds one to it. The gray codes are added after the floor, so the slightest
  // negative excess already lowers a chroma code: -1 gives 155, not 156.
  return {scaleDown<2921, 16 + kSpareBits>(luma),
          scaleDown<1789, 16 + kSpareBits>(blueExcess) + kGray1,
          scaleDown<2178, 16 + kSpareBits>(redExcess) + kGray2};
}

// Stays in 16 bits by flooring each product to units of 1/64 before adding. White gives 4878 +
// 9579 + 1859 = 16316, hence Y = 16316 * 2921 >> 18 = 181, and an excess of 16320 - 16316 = 4,
// which floors to 0 and leaves the chroma at 156 and 137.
Words toYccByProducts(const Words& rgb) {
  const auto [r, g, b] = rgb;
  // The weights add up to 16382, just under 16384, so the luma of a gray pixel never exceeds 64
  // times its value. Its excess is then never negative, and the floor cannot pull its chroma below
  // the gray codes.
  const I16x8 luma = scaleByte(r, kLumaQ14.r) + scaleByte(g, kLumaQ14.g) + scaleByte(b, kLumaQ14.b);
  return encodeQ12<2>(luma, b * 64 - luma, r * 64 - luma);
}

// Adds the exact products in 32 bits and floors once, so it can differ by a code from
// toYccByProducts. RGB (4, 0, 2) sums to 23326, which is 22 in units of 1/16 and gives Y = 0,
// while the other form gets 76 + 14 = 90 in units of 1/64 and gives Y = 1.
Words toYccBySums(const Words& rgb) {
  const auto [r, g, b] = rgb;
  const Wide luma = weightedSum<kLumaQ14>(r, g, b);
  // The difference is taken at full precision and only then cut from 1/16384 to 1/16. 255 * 16384
  // is 4177920, so the subtraction needs the wide lanes, but the result fits in 16 bits again.
  const auto excess = [&](I16x8 c) { return narrow((widen(c) * 16384 - luma) >> 10); };
  return encodeQ12<0>(narrow(luma >> 10), excess(b), excess(r));
}

// The two forms round differently, so the split is part of the result and not just a matter of
// speed: moving it changes the output of some pixels.
template <Split kSplit>
constexpr Recipe innerRGBToYCC_8u = Recipe{form<toYccByProducts>, kSplit, form<toYccBySums>};

// ---- YCC to RGB, 8u. Every step floors.

// The terms are in units of 1/16, and those of green in units of 1/8.
Words toRgbByProducts(const Words& ycc) {
  // The codes 181, 156, 137 give y = 181 * 5563 >> 8 = 3933 and no chroma terms, so red and blue
  // are 3933 >> 4 = 245 and green is 1966 >> 3 = 245.
  const I16x8 y = scaleByte(ycc[0], 5563);
  // The chroma offset runs from -156 to 99, so 128 is the largest power of two that keeps it in a
  // signed 16-bit lane: -156 * 256 would be -39936.
  const I16x8 c1 = scaleDown<18168, 16>((ycc[1] - kGray1) * 128);
  const I16x8 c2 = scaleDown<14921, 16>((ycc[2] - kGray2) * 128);
  // Green is built from the red and blue terms already scaled, not from the codes. Halving its
  // unit keeps the factors small: at 1/16 the one for c2 would be -33358, outside the signed
  // 16-bit range.
  const I16x8 green = (y >> 1) + scaleDown<-6357, 16>(c1) + scaleDown<-16679, 16>(c2);
  // Results may lie outside 0 to 255 here; convertBlock() packs them into bytes afterwards.
  return {(y + c2) >> 4, green >> 3, (y + c1) >> 4};
}

Words toRgbBySums(const Words& ycc) {
  constexpr int kLumaQ12 = 5564;
  constexpr int kBlueQ12 = 9084;
  constexpr int kRedQ12 = 7460;
  const I16x8 y = ycc[0];
  const I16x8 d1 = ycc[1] - kGray1;
  const I16x8 d2 = ycc[2] - kGray2;
  // All three inputs carry 4 fraction bits and the weights 12, which is why green is shifted by 16
  // below while red and blue, made from whole codes, are shifted by 12.
  const Wide green = weightedSum<Weights{kLumaQ12, -794, -2084}>(y * 16, scaleDown<kBlueQ12, 8>(d1),
                                                                 scaleDown<kRedQ12, 8>(d2));
  return {narrow(weightedPair<kLumaQ12, kRedQ12>(y, d2) >> 12), narrow(green >> 16),
          narrow(weightedPair<kLumaQ12, kBlueQ12>(y, d1) >> 12)};
}

template <Split kSplit>
constexpr Recipe innerYCCToRGB_8u = Recipe{form<toRgbByProducts>, kSplit, form<toRgbBySums>};

// ---- RGB to YCC, 16u, 16s and 32f

struct Encoding {
  float gray1, gray2;
  // Kept per encoding because the 16-bit and float conversions use slightly different values; the
  // luma and blue gains are shared and stand in encode().
  float redGain;
};
// 257 is 65535 / 255, so the 8-bit gray codes become 40092 and 35209 on the 16-bit scale. 16s uses
// the same numbers, as loadGroups() and storeGroups() pass signed samples through flipIfSigned()
// on the way in and out.
constexpr Encoding k16{kGray1 * 257, kGray2 * 257, 0.5319216f};
constexpr Encoding k32{kGray1 / 255.0f, kGray2 / 255.0f, 0.53192f};

// What the forms that truncate add first.
constexpr float kAlmostHalf = 0.49999f;
constexpr Encoding k16PlusHalf{k16.gray1 + 0.5f, k16.gray2 + 0.5f, k16.redGain};

// The brackets fix the order of the additions, and float sums depend on it in their last bits.
// White at 65535 has a luma of 65535, so Y is about 46743.9 and both chroma values stay at gray.
Floats encode(const Encoding& encoding, const Floats& rgb) {
  const auto [r, g, b] = rgb;
  const F32x8 luma = (0.299f * r + 0.587f * g) + 0.114f * b;
  return {luma * 0.7132668f, encoding.gray1 + 0.4368627f * (b - luma),
          encoding.gray2 + encoding.redGain * (r - luma)};
}

Floats toYcc32(const Floats& rgb) { return encode(k32, rgb); }
Integers toYccRounded(const Floats& rgb) { return rounded(encode(k16, rgb)); }

// Truncating after adding a half rounds to nearest as long as the values are not negative, which
// holds for 16-bit input: the chroma never falls below about 10772.
Integers toYccHalfUp(const Floats& rgb) {
  const auto [y, c1, c2] = encode(k16PlusHalf, rgb);
  return truncated({kAlmostHalf + y, c1, c2});
}

// The same conversion as encode() with the gains multiplied out, such as 0.299 * 0.7132668 =
// 0.213267, so a change to a gain there has to be carried over here. The factors of each chroma
// row cancel to nearly 0, which keeps grays neutral.
Integers toYccPremultiplied(const Floats& rgb) {
  const auto [r, g, b] = rgb;
  return truncated({kAlmostHalf + 0.213267f * r + 0.418688f * g + 0.0813124f * b,
                    k16PlusHalf.gray1 + -0.130621f * r - 0.256437f * g + 0.387058f * b,
                    k16PlusHalf.gray2 + 0.372876f * r - 0.312237f * g - 0.0606389f * b});
}

constexpr Recipe innerRGBToYCC_16u =
    Recipe{form<toYccRounded>, kBlocksOf4, form<toYccPremultiplied>};
// Differs from the 16u recipe only in its second form, so the two types can round the same pixel
// differently there.
constexpr Recipe innerRGBToYCC_16s = Recipe{form<toYccRounded>, kBlocksOf4, form<toYccHalfUp>};
constexpr Recipe innerRGBToYCC_32f = throughout(form<toYcc32>);

// ---- YCC to RGB, 16u, 16s and 32f

constexpr float kLumaGain = 1.3584f;
// These gains also hide in toRgbPremultiplied(): 0.194 * 2.2179 = 0.4302726 and 0.509 * 1.8215 =
// 0.9271435. Change them together.
constexpr float kBlueGain = 2.2179f;
constexpr float kRedGain = 1.8215f;

Floats decode(const Encoding& encoding, const Floats& ycc) {
  const F32x8 y = kLumaGain * ycc[0];
  const F32x8 c1 = kBlueGain * (ycc[1] - encoding.gray1);
  const F32x8 c2 = kRedGain * (ycc[2] - encoding.gray2);
  return {y + c2, (y - 0.194f * c1) - 0.509f * c2, y + c1};
}

// The only float form here that limits its result; toYcc32() passes on whatever range its input
// leads to.
Floats toRgb32(const Floats& ycc) { return limitedToUnit(decode(k32, ycc)); }
Integers toRgbRounded(const Floats& ycc) { return rounded(decode(k16, ycc)); }
// Adds no half first, so 99.9 becomes 99 where toRgbRounded() gives 100.
Integers toRgbTruncated(const Floats& ycc) { return truncated(decode(k16, ycc)); }

Integers toRgbPremultiplied(const Floats& ycc) {
  // Each output channel contains y exactly once, so adding the half here rounds all three.
  const F32x8 y = kAlmostHalf + kLumaGain * ycc[0];
  const F32x8 d1 = ycc[1] - k16.gray1;
  const F32x8 d2 = ycc[2] - k16.gray2;
  return truncated(
      {y + kRedGain * d2, (y - 0.4302726f * d1) - 0.92714345f * d2, y + kBlueGain * d1});
}

constexpr Recipe innerYCCToRGB_16u =
    Recipe{form<toRgbRounded>, kBlocksOf4, form<toRgbPremultiplied>};
constexpr Recipe innerYCCToRGB_16s = throughout(form<toRgbTruncated>);
constexpr Recipe innerYCCToRGB_32f = throughout(form<toRgb32>);

}  // namespace

// convertFloored() runs the checks before the first pixel is read, and a failed check returns its
// status with the destination untouched.
KAX_EXPORT(kaxiRGBToYCC_8u_C3R)
kaxStatus z5_kaxiRGBToYCC_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return convertFloored<innerRGBToYCC_8u<kBlocksOf8>, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

// Splits at blocks of 4 where the three-channel variant uses 8, so the same pixels can come out a
// code apart between the two layouts.
KAX_EXPORT(kaxiRGBToYCC_8u_AC4R)
kaxStatus z5_kaxiRGBToYCC_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerRGBToYCC_8u<kBlocksOf4>, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToYCC_16u_C3R)
kaxStatus z5_kaxiRGBToYCC_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerRGBToYCC_16u, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToYCC_16u_AC4R)
kaxStatus z5_kaxiRGBToYCC_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerRGBToYCC_16u, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToYCC_16s_C3R)
kaxStatus z5_kaxiRGBToYCC_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerRGBToYCC_16s, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToYCC_16s_AC4R)
kaxStatus z5_kaxiRGBToYCC_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerRGBToYCC_16s, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToYCC_32f_C3R)
kaxStatus z5_kaxiRGBToYCC_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerRGBToYCC_32f, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiRGBToYCC_32f_AC4R)
kaxStatus z5_kaxiRGBToYCC_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerRGBToYCC_32f, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiYCCToRGB_8u_C3R)
kaxStatus z5_kaxiYCCToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return convertFloored<innerYCCToRGB_8u<kBlocksOf8>, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiYCCToRGB_8u_AC4R)
kaxStatus z5_kaxiYCCToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerYCCToRGB_8u<kBlocksOf4>, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiYCCToRGB_16u_C3R)
kaxStatus z5_kaxiYCCToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerYCCToRGB_16u, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiYCCToRGB_16u_AC4R)
kaxStatus z5_kaxiYCCToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerYCCToRGB_16u, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiYCCToRGB_16s_C3R)
kaxStatus z5_kaxiYCCToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerYCCToRGB_16s, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiYCCToRGB_16s_AC4R)
kaxStatus z5_kaxiYCCToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerYCCToRGB_16s, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiYCCToRGB_32f_C3R)
kaxStatus z5_kaxiYCCToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convertFloored<innerYCCToRGB_32f, kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiYCCToRGB_32f_AC4R)
kaxStatus z5_kaxiYCCToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convertFloored<innerYCCToRGB_32f, kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}

}  // namespace kax::color_models
