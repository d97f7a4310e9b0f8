// RGB to and from YCoCg, plain and reversible.
#include <climits>

#include "color_models/walk.h"
#include "color_models/ycocg_forms.h"
#include "frame/export.h"

namespace kax::color_models::ycocg {
namespace {

// With INT_MIN as the least width and height, no size can fail the check, not even a negative one.
// Empty images then get as far as the width test in convertYCoCg and end with kaxStatusOk, while
// the other checks of kPointersFirst stay in force.
constexpr Checks kEmptyIsOk = kPointersFirst.atLeast(INT_MIN, INT_MIN);

// The samples of a channel in the one or two vectors of Lanes that they fill.
template <class Lanes, class V>
auto spread(V samples) {
  // As many samples as lanes means that they already have the width of the lanes, and only the
  // type changes. This is the case of the reversible 16s to 16s forms, and the only one that
  // yields a single vector.
  if constexpr (kLanes<V> == kLanes<Lanes>) {
    return std::array{as<Lanes>(samples)};
  } else if constexpr (sizeof(V) == 32) {
    // 32 bytes are samples as wide as the lanes but twice as many, such as sixteen 16s samples on
    // their way to 8u.
    return std::array{as<Lanes>(lowHalf(samples)), as<Lanes>(highHalf(samples))};
  } else {
    // 16 bytes with more samples than lanes are samples of half the width, such as sixteen 8u
    // samples for U16x8. They have to be widened by their own signedness, as the formulas count on
    // signed values in the lanes.
    return std::array{as<Lanes>(widenLow(samples)), as<Lanes>(widenHigh(samples))};
  }
}

// The way back, to samples of type T. Lanes that are wider than T saturate.
template <class T, class Lanes>
auto gather(Lanes low, Lanes high) {
  if constexpr (sizeof(T) == sizeof(Element<Lanes>)) {
    // Nothing is narrowed here, so no value saturates. Two vectors of 16 bytes become one of 32.
    return joinHalves(asSigned(low), asSigned(high));
  } else if constexpr (std::is_signed_v<T>) {
    // Lanes are unsigned by type but signed by meaning. Without asSigned, a lane that holds -3
    // would be taken for a huge number and saturate at the wrong end.
    return packSigned(asSigned(low), asSigned(high));
  } else {
    // Negative lanes become 0 and those above the range of T its maximum: for 8u, -5 gives 0 and
    // 300 gives 255.
    return packUnsigned(asSigned(low), asSigned(high));
  }
}

// Form::convert gets its arguments by channel index, so the source has to deliver R, G, B or Y,
// Co, Cg in this order, whatever the layout in memory. Only indices 0 to 2 are read, so a fourth
// channel of the source has no influence.
template <class Form, class T>
auto convertChannels(const auto& channels) {
  // Indexed as in[channel][half], where the second half exists only if spread() made two vectors.
  const auto in = arrayOf<3>([&](int c) { return spread<typename Form::Lanes>(channels[c]); });
  const auto low = Form::convert(in[0][0], in[1][0], in[2][0]);
  // Equal sizes mean one vector per channel, as convert() returns one for each. The result then
  // skips gather() and keeps its wrapped 16-bit values, which the reversible 16s forms depend on.
  if constexpr (sizeof in == sizeof low) {
    return arrayOf<3>([&](int c) { return asSigned(low[c]); });
  } else {
    const auto high = Form::convert(in[0][1], in[1][1], in[2][1]);
    return arrayOf<3>([&](int c) { return gather<T>(low[c], high[c]); });
  }
}

// Checks the arguments, then takes each block through load, spread, convert, gather and store.
// Form sets the formula and the width of the arithmetic; the sample types come from src and dst.
template <class Form, class Src, class Dst>
kaxStatus convertYCoCg(Src src, Dst dst, kaxRoiSize size, Checks checks) {
  // The checks come before the test for an empty width, so bad arguments are reported even if
  // there is nothing to convert.
  if (const kaxStatus error = check(checks, size, src, dst)) return error;
  // Needed because kEmptyIsOk lets widths of zero and below pass. Only the width is tested here;
  // the height goes on to the walk as it is.
  if (size.width < 1) return kaxStatusOk;

  using From = typename Src::Sample;
  using To = typename Dst::Sample;
  // As many pixels as the narrower sample type fits in 16 bytes: 16 for 8u with 16s, 8 for 16s
  // with 16s or 32s. The wider side then takes 32 bytes per channel, which spread() and gather()
  // handle as two halves.
  constexpr int kWidth = 16 / std::min(sizeof(From), sizeof(To));
  // True just for the 16s32s and 32s16s conversions.
  constexpr bool kHas32BitPlanes = std::max(sizeof(From), sizeof(To)) == 4;
  streamEachBlockOfImage<kWidth>(
      kHas32BitPlanes, std::tie(src, dst), size, [&](int64_t y, auto block) {
        dst.store(y, block, convertChannels<Form, To>(src.load(y, block)));
      });
  return kaxStatusOk;
}

}  // namespace

// ---- Plain

KAX_EXPORT(kaxiBGRToYCoCg_8u16s_C3P3R)
kaxStatus z5_kaxiBGRToYCoCg_8u16s_C3P3R(const uint8_t* pSrc, int srcStep, int16_t* const pDst[3],
                                        int dstStep, kaxRoiSize roiSize) {
  // 16-bit lanes are enough for 8-bit samples, since the largest sum is 2 * 255 + 2 + 510 = 1022.
  // Red 255, 0, 0 gives Y = 257 >> 2 = 64, Co = 256 >> 1 = 128 and Cg = -253 >> 2 = -64.
  return convertYCoCg<Forward<U16x8>>(interleaved<kBgr>(pSrc, srcStep), planar(pDst, dstStep),
                                      roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiBGRToYCoCg_8u16s_C4P3R)
kaxStatus z5_kaxiBGRToYCoCg_8u16s_C4P3R(const uint8_t* pSrc, int srcStep, int16_t* const pDst[3],
                                        int dstStep, kaxRoiSize roiSize) {
  return convertYCoCg<Forward<U16x8>>(interleaved<kBgra>(pSrc, srcStep), planar(pDst, dstStep),
                                      roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiSBGRToYCoCg_16s_C3P3R)
kaxStatus z5_kaxiSBGRToYCoCg_16s_C3P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3],
                                       int dstStep, kaxRoiSize roiSize) {
  // 16-bit samples need 32-bit lanes, as the sums go beyond 16 bits. R = 32767 with B = -32768
  // gives Co = 65536 >> 1 = 32768, which gather() saturates to 32767.
  return convertYCoCg<Forward<U32x4>>(interleaved<kBgr>(pSrc, srcStep), planar(pDst, dstStep),
                                      roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiSBGRToYCoCg_16s_C4P3R)
kaxStatus z5_kaxiSBGRToYCoCg_16s_C4P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3],
                                       int dstStep, kaxRoiSize roiSize) {
  return convertYCoCg<Forward<U32x4>>(interleaved<kBgra>(pSrc, srcStep), planar(pDst, dstStep),
                                      roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiSBGRToYCoCg_16s32s_C3P3R)
kaxStatus z5_kaxiSBGRToYCoCg_16s32s_C3P3R(const int16_t* pSrc, int srcStep, int32_t* const pDst[3],
                                          int dstStep, kaxRoiSize roiSize) {
  // The same formula as for 16s planes, but a Co or Cg of 32768 is kept, because the lanes are as
  // wide as the destination.
  return convertYCoCg<Forward<U32x4>>(interleaved<kBgr>(pSrc, srcStep), planar(pDst, dstStep),
                                      roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiSBGRToYCoCg_16s32s_C4P3R)
kaxStatus z5_kaxiSBGRToYCoCg_16s32s_C4P3R(const int16_t* pSrc, int srcStep, int32_t* const pDst[3],
                                          int dstStep, kaxRoiSize roiSize) {
  return convertYCoCg<Forward<U32x4>>(interleaved<kBgra>(pSrc, srcStep), planar(pDst, dstStep),
                                      roiSize, kEmptyIsOk);
}

KAX_EXPORT(kaxiYCoCgToBGR_16s8u_P3C3R)
kaxStatus z5_kaxiYCoCgToBGR_16s8u_P3C3R(const int16_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize) {
  // Saturation absorbs the rounding of the forward formula: Y = 64, Co = 128, Cg = -64 gives R =
  // 256, stored as 255, and G = B = 0. Sums beyond 16 bits wrap before they can saturate.
  return convertYCoCg<Inverse<U16x8>>(planar(pSrc, srcStep), interleaved<kBgr>(pDst, dstStep),
                                      roiSize, kEmptyIsOk);
}

KAX_EXPORT(kaxiYCoCgToBGR_16s8u_P3C4R)
kaxStatus z5_kaxiYCoCgToBGR_16s8u_P3C4R(const int16_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize, uint8_t alpha) {
  // The planes hold no alpha, so the caller's value goes to the destination along with the layout.
  return convertYCoCg<Inverse<U16x8>>(
      planar(pSrc, srcStep), interleaved<kBgra>(pDst, dstStep, alpha), roiSize, kEmptyIsOk);
}

KAX_EXPORT(kaxiYCoCgToSBGR_16s_P3C3R)
kaxStatus z5_kaxiYCoCgToSBGR_16s_P3C3R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst,
                                       int dstStep, kaxRoiSize roiSize) {
  // The sum of three 16-bit values needs the 32-bit lanes. Results outside the 16s range saturate.
  return convertYCoCg<Inverse<U32x4>>(planar(pSrc, srcStep), interleaved<kBgr>(pDst, dstStep),
                                      roiSize, kEmptyIsOk);
}

KAX_EXPORT(kaxiYCoCgToSBGR_16s_P3C4R)
kaxStatus z5_kaxiYCoCgToSBGR_16s_P3C4R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst,
                                       int dstStep, kaxRoiSize roiSize, int16_t alpha) {
  return convertYCoCg<Inverse<U32x4>>(
      planar(pSrc, srcStep), interleaved<kBgra>(pDst, dstStep, alpha), roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiYCoCgToSBGR_32s16s_P3C3R)
kaxStatus z5_kaxiYCoCgToSBGR_32s16s_P3C3R(const int32_t* const pSrc[3], int srcStep, int16_t* pDst,
                                          int dstStep, kaxRoiSize roiSize) {
  return convertYCoCg<Inverse<U32x4>>(planar(pSrc, srcStep), interleaved<kBgr>(pDst, dstStep),
                                      roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiYCoCgToSBGR_32s16s_P3C4R)
kaxStatus z5_kaxiYCoCgToSBGR_32s16s_P3C4R(const int32_t* const pSrc[3], int srcStep, int16_t* pDst,
                                          int dstStep, kaxRoiSize roiSize, int16_t alpha) {
  return convertYCoCg<Inverse<U32x4>>(
      planar(pSrc, srcStep), interleaved<kBgra>(pDst, dstStep, alpha), roiSize, kPointersFirst);
}

// ---- Reversible

KAX_EXPORT(kaxiBGRToYCoCg_Rev_8u16s_C3P3R)
kaxStatus z5_kaxiBGRToYCoCg_Rev_8u16s_C3P3R(const uint8_t* pSrc, int srcStep,
                                            int16_t* const pDst[3], int dstStep,
                                            kaxRoiSize roiSize) {
  // Lifting loses nothing, as the inverse subtracts the very shifts that were added. R, G, B = 10,
  // 20, 5 gives Co = 5, t = 5 + 2 = 7, Cg = 13 and Y = 7 + 6 = 13. Back again, t = 13 - 6 = 7, B =
  // 7 - 2 = 5, R = 10 and G = 20.
  return convertYCoCg<ForwardLifting<U16x8>>(interleaved<kBgr>(pSrc, srcStep),
                                             planar(pDst, dstStep), roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiBGRToYCoCg_Rev_8u16s_C4P3R)
kaxStatus z5_kaxiBGRToYCoCg_Rev_8u16s_C4P3R(const uint8_t* pSrc, int srcStep,
                                            int16_t* const pDst[3], int dstStep,
                                            kaxRoiSize roiSize) {
  return convertYCoCg<ForwardLifting<U16x8>>(interleaved<kBgra>(pSrc, srcStep),
                                             planar(pDst, dstStep), roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiSBGRToYCoCg_Rev_16s_C3P3R)
kaxStatus z5_kaxiSBGRToYCoCg_Rev_16s_C3P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3],
                                           int dstStep, kaxRoiSize roiSize) {
  // Differences may wrap in 16 bits and still be reversible, because the inverse wraps in the same
  // way. R = 32767 with B = -32768 gives Co = -1, and B + Co wraps back to 32767. Saturating
  // anywhere on this path would break that.
  return convertYCoCg<ForwardLifting<U16x8>>(interleaved<kBgr>(pSrc, srcStep),
                                             planar(pDst, dstStep), roiSize, kEmptyIsOk);
}

KAX_EXPORT(kaxiSBGRToYCoCg_Rev_16s_C4P3R)
kaxStatus z5_kaxiSBGRToYCoCg_Rev_16s_C4P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3],
                                           int dstStep, kaxRoiSize roiSize) {
  return convertYCoCg<ForwardLifting<U16x8>>(interleaved<kBgra>(pSrc, srcStep),
                                             planar(pDst, dstStep), roiSize, kEmptyIsOk);
}

KAX_EXPORT(kaxiSBGRToYCoCg_Rev_16s32s_C3P3R)
kaxStatus z5_kaxiSBGRToYCoCg_Rev_16s32s_C3P3R(const int16_t* pSrc, int srcStep,
                                              int32_t* const pDst[3], int dstStep,
                                              kaxRoiSize roiSize) {
  // 32-bit lanes keep the full difference, such as 65535 where the 16s form stores -1. Y and Cg
  // can differ as well, so planes have to go back through the inverse of the same width.
  return convertYCoCg<ForwardLifting<U32x4>>(interleaved<kBgr>(pSrc, srcStep),
                                             planar(pDst, dstStep), roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiSBGRToYCoCg_Rev_16s32s_C4P3R)
kaxStatus z5_kaxiSBGRToYCoCg_Rev_16s32s_C4P3R(const int16_t* pSrc, int srcStep,
                                              int32_t* const pDst[3], int dstStep,
                                              kaxRoiSize roiSize) {
  return convertYCoCg<ForwardLifting<U32x4>>(interleaved<kBgra>(pSrc, srcStep),
                                             planar(pDst, dstStep), roiSize, kEmptyIsOk);
}

KAX_EXPORT(kaxiYCoCgToBGR_Rev_16s8u_P3C3R)
kaxStatus z5_kaxiYCoCgToBGR_Rev_16s8u_P3C3R(const int16_t* const pSrc[3], int srcStep,
                                            uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  // Planes that came from 8u samples return them exactly. Planes changed in between can lead
  // outside 0..255 and then saturate.
  return convertYCoCg<InverseLifting<U16x8>>(planar(pSrc, srcStep),
                                             interleaved<kBgr>(pDst, dstStep), roiSize, kEmptyIsOk);
}

KAX_EXPORT(kaxiYCoCgToBGR_Rev_16s8u_P3C4R)
kaxStatus z5_kaxiYCoCgToBGR_Rev_16s8u_P3C4R(const int16_t* const pSrc[3], int srcStep,
                                            uint8_t* pDst, int dstStep, kaxRoiSize roiSize,
                                            uint8_t alpha) {
  return convertYCoCg<InverseLifting<U16x8>>(
      planar(pSrc, srcStep), interleaved<kBgra>(pDst, dstStep, alpha), roiSize, kEmptyIsOk);
}

KAX_EXPORT(kaxiYCoCgToSBGR_Rev_16s_P3C3R)
kaxStatus z5_kaxiYCoCgToSBGR_Rev_16s_P3C3R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst,
                                           int dstStep, kaxRoiSize roiSize) {
  // Has to stay in 16-bit lanes to undo the wrapping of the forward 16s form.
  return convertYCoCg<InverseLifting<U16x8>>(planar(pSrc, srcStep),
                                             interleaved<kBgr>(pDst, dstStep), roiSize, kEmptyIsOk);
}

KAX_EXPORT(kaxiYCoCgToSBGR_Rev_16s_P3C4R)
kaxStatus z5_kaxiYCoCgToSBGR_Rev_16s_P3C4R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst,
                                           int dstStep, kaxRoiSize roiSize, int16_t alpha) {
  return convertYCoCg<InverseLifting<U16x8>>(
      planar(pSrc, srcStep), interleaved<kBgra>(pDst, dstStep, alpha), roiSize, kEmptyIsOk);
}

KAX_EXPORT(kaxiYCoCgToSBGR_Rev_32s16s_P3C3R)
kaxStatus z5_kaxiYCoCgToSBGR_Rev_32s16s_P3C3R(const int32_t* const pSrc[3], int srcStep,
                                              int16_t* pDst, int dstStep, kaxRoiSize roiSize) {
  // Unlike the plain 32s16s form, results wrap: 40000 is stored as -25536 here and as 32767 there.
  return convertYCoCg<InverseLiftingTo16Bits>(
      planar(pSrc, srcStep), interleaved<kBgr>(pDst, dstStep), roiSize, kEmptyIsOk);
}

KAX_EXPORT(kaxiYCoCgToSBGR_Rev_32s16s_P3C4R)
kaxStatus z5_kaxiYCoCgToSBGR_Rev_32s16s_P3C4R(const int32_t* const pSrc[3], int srcStep,
                                              int16_t* pDst, int dstStep, kaxRoiSize roiSize,
                                              int16_t alpha) {
  return convertYCoCg<InverseLiftingTo16Bits>(
      planar(pSrc, srcStep), interleaved<kBgra>(pDst, dstStep, alpha), roiSize, kEmptyIsOk);
}

// ---- Plain, with 8-bit chroma

KAX_EXPORT(kaxiRGBToYCoCg_8u_C3P3R)
kaxStatus z5_kaxiRGBToYCoCg_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                     int dstStep, kaxRoiSize roiSize) {
  // The offset makes signed chroma fit in 8u. Red 255, 0, 0 gives Co = 128 + 128 = 256, which
  // saturates to 255, and Cg = -64 + 128 = 64.
  return convertYCoCg<OffsetForward>(interleaved<kRgb>(pSrc, srcStep), planar(pDst, dstStep),
                                     roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiYCoCgToRGB_8u_P3C3R)
kaxStatus z5_kaxiYCoCgToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                     int dstStep, kaxRoiSize roiSize) {
  // What saturated on the way out stays lost: Y = 64, Co = 255, Cg = 64 become 64, 127, -64
  // without the offset and give 255, 0, 1 for a red that was 255, 0, 0.
  return convertYCoCg<OffsetInverse>(planar(pSrc, srcStep), interleaved<kRgb>(pDst, dstStep),
                                     roiSize, kEmptyIsOk);
}

}  // namespace kax::color_models::ycocg
