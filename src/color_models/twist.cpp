// The colour twist: the caller's matrix, applied to every pixel.
#include <limits>

#include "color_models/walk.h"
#include "frame/export.h"
#include "frame/float_environment.h"

namespace kax::color_models {
namespace {

// A null matrix is reported ahead of every other error, and the steps are checked last. Callers
// rely on this running before the matrix is read or a pixel is written.
kaxStatus checkTwist(const auto& src, const auto& dst, kaxRoiSize size, const void* twist) {
  if (twist == nullptr) return kaxStatusNullPointer;
  if (const kaxStatus error = check(kPointersFirst, size, src, dst)) return error;
  return checkSteps(src, dst);
}

// Makes one long row of two images that have no gaps between their rows, and returns the new size.
template <Layout kLayout>
kaxRoiSizeL joinRows(const Interleaved<const float, kLayout>& src,
                     const Interleaved<float, kLayout>& dst, kaxRoiSize size) {
  // Widened before multiplying, so that a large width cannot overflow 32 bits. A three-channel row
  // of 100 pixels takes 4 * 3 * 100 = 1200 bytes.
  const int64_t rowBytes = int64_t{sizeof(float)} * kLayout.samples * size.width;
  // Both images must be free of gaps, because one pair of coordinates addresses both: padding in
  // either would be read or written as pixels.
  if (!followsOn(src.planes[0], rowBytes) || !followsOn(dst.planes[0], rowBytes)) {
    return {size.width, size.height};
  }
  // An image of 100 x 50 becomes one row of 5000 pixels. That leaves at most one partial block for
  // the whole image instead of one per row, and a single row start whose alignment matters.
  return oneRowOf(size);
}

// ---- 3 x 4

using TwistRow = std::array<float, 4>;

// The constant t[3] goes with the first product and the other two products are added apart.
// Regrouping the terms would change the last bits of float results.
F32x8 applyRow(const TwistRow& t, F32x8 x0, F32x8 x1, F32x8 x2) {
  return (t[3] + x0 * t[0]) + (x2 * t[2] + x1 * t[1]);
}

// One output channel of a block.
template <class V, size_t K>
V twistedChannel(const TwistRow& t, const Channels<V, K>& c) {
  // Float output is stored as computed, with no rounding and no limits, so NaN and infinities pass
  // through.
  if constexpr (std::is_same_v<V, F32x8>) {
    return applyRow(t, c[0], c[1], c[2]);
  } else {
    // NaN becomes the upper bound here. The lower bound is left to the saturation.
    constexpr auto kUpper = splat<F32x8>(std::numeric_limits<Element<V>>::max());
    // The upper limit has to come before the conversion to integers. On x86 a float too large for
    // an int32 converts to the most negative one, so 3e9 would saturate to 0 in 8u instead of 255.
    // A value that is too low ends up negative either way, which saturates correctly.
    return saturateToSamples<V>(arrayOf<kLanes<V> / 8>([&](int group) {
      const auto x = [&](int i) { return samplesToFloats(c[i])[group]; };
      return roundToInt(min(applyRow(t, x(0), x(1), x(2)), kUpper));
    }));
  }
}

// Only three interleaved floats are ever streamed.
template <class Src, class Dst>
[[gnu::noinline, gnu::flatten]] void z5_owniTwist(Src src, Dst dst, kaxRoiSize size,
                                                  const float twist[3][4], bool streamed) {
  // Copies the twelve floats once, so the loop does not read the caller's memory for them again,
  // even if it writes close by.
  const auto rows = loadValue<std::array<TwistRow, 3>>(twist);
  // The whole block is loaded before any of it is stored. The in-place entry points depend on
  // this, since every output channel needs all three input channels.
  const auto convert = [&](int64_t y, auto block) {
    const auto c = src.load(y, block);
    dst.store(y, block, arrayOf<3>([&](int i) { return twistedChannel(rows[i], c); }));
  };
  if constexpr (std::is_same_v<Dst, Interleaved<float, kC3>>) {
    // A block of 8 pixels is 96 bytes, a multiple of 16, so once a row starts aligned every whole
    // block in it does too. Only the destination is tied here, so the alignment of the source has
    // no say in whether a row is streamed.
    streamEachBlockOfImage<8>(streamed, std::tie(dst), joinRows(src, dst, size), convert);
  } else {
    // Every other type and layout goes row by row and ignores `streamed`.
    forEachBlockOfImage<kPixelsAtOnce<Src>>(size, convert);
  }
}

template <class Dst>
kaxStatus applyTwist(auto src, Dst dst, kaxRoiSize size, const float twist[3][4],
                     bool streamed = false) {
  // Checked before the rounding mode is touched, so an early return has nothing to restore.
  if (const kaxStatus error = checkTwist(src, dst, size, twist)) return error;
  if constexpr (std::is_integral_v<typename Dst::Sample>) {
    // The conversion to integers follows the rounding mode in MXCSR, so it is set to nearest, ties
    // to even: 2.5 becomes 2 and 3.5 becomes 4. Without this, a caller who truncates would get
    // other pixels.
    const uint32_t callers = kax_set_rc_ssx(kMxcsrRoundToNearest);
    z5_owniTwist(src, dst, size, twist, streamed);
    // The register is written back only if the caller had another mode; otherwise it already holds
    // the right one.
    if ((callers & kMxcsrRounding) != kMxcsrRoundToNearest) kax_set_cw_ssx(callers);
  } else {
    // Float output converts nothing to integers, so the arithmetic simply runs in the caller's
    // rounding mode.
    z5_owniTwist(src, dst, size, twist, streamed);
  }
  return kaxStatusOk;
}

// The count of floats wraps as a 32-bit integer does, so a huge image may come out small.
bool isLarge(kaxRoiSize size) {
  // The limit itself still counts as small: 108 x 108 pixels are exactly 34992 floats and are not
  // streamed.
  constexpr int kMostCachedFloats = 34992;
  // Unsigned arithmetic makes the wrap well defined. 40000 x 30000 pixels are 3600000000 floats,
  // which turn negative as an int32 and so count as small. That costs only the streaming, not the
  // result. The size has not been checked yet when this runs, so any values must be accepted.
  const uint32_t floats =
      3u * static_cast<uint32_t>(size.width) * static_cast<uint32_t>(size.height);
  return static_cast<int32_t>(floats) > kMostCachedFloats;
}

// ---- 4 x 4

// Each column of the matrix twice, for the two pixels of a vector.
using TwistColumns = std::array<F32x8, 4>;

// Turns the matrix from rows into columns, so that one multiplication scales a column by one input
// channel for all four outputs at once. Lane 5 of column 2, for example, holds rows[1][2], the
// weight of input 2 in output 1 of the second pixel.
TwistColumns z5_ownSetMatrix(const float twist[4][4]) {
  const auto rows = loadValue<std::array<TwistRow, 4>>(twist);
  return arrayOf<4>([&](int j) { return vectorOf<F32x8>([&](int i) { return rows[i % 4][j]; }); });
}

F32x8 z5_innerColorTwist_32f_C4R(F32x8 pixels, const TwistColumns& columns) {
  // Spreads one channel over all lanes of its own pixel: for channel 2 the lanes take inputs 2, 2,
  // 2, 2, 6, 6, 6, 6. The two pixels never mix.
  const auto term = arrayOf<4>([&]<int kChannel>(Index<kChannel>) {
    return columns[kChannel] * shuffle(pixels, [](int i) { return i / 4 * 4 + kChannel; });
  });
  // Unlike the 3 x 4 twist there is no constant term; the fourth column is multiplied by the
  // fourth sample of the pixel.
  return ((term[0] + term[1]) + term[2]) + term[3];
}

// Each row that both images start at a multiple of 16 bytes is streamed, its odd last pixel too.
kaxStatus applyTwist4x4(Interleaved<const float, kC4> src, Interleaved<float, kC4> dst,
                        kaxRoiSize roiSize, const float twist[4][4]) {
  if (const kaxStatus error = checkTwist(src, dst, roiSize, twist)) return error;
  // Built only after the checks, since it reads all sixteen floats of the matrix.
  const TwistColumns columns = z5_ownSetMatrix(twist);
  // Two pixels of four floats fill one vector, so expanded<4>() turns a block of pixels into the
  // matching block of floats.
  const auto twisted = [&](int64_t y, auto block) {
    return z5_innerColorTwist_32f_C4R(load(src.row(y), expanded<4>(block)), columns);
  };
  // Streaming is wanted whatever the size, unlike in the three-channel case, which asks isLarge().
  // Both views are tied, so a row with only its destination aligned is stored as usual.
  streamEachBlockOfImage<2>(
      true, std::tie(src, dst), joinRows(src, dst, roiSize),
      [&](int64_t y, auto block) { store(dst.row(y), expanded<4>(block), twisted(y, block)); },
      [&](int64_t y, auto block) {
        // A partial block of 2 holds exactly one pixel, which is the low half of the vector. With
        // a width of 5 it is pixel 4, at float 16. A pixel is 16 bytes, so in an aligned row this
        // address is aligned as well, as a streaming store requires.
        streamValue(dst.row(y) + 4 * block.x, lowHalf(twisted(y, block)));
      });
  return kaxStatusOk;
}

}  // namespace

// ---- 8u

KAX_EXPORT(kaxiColorTwist32f_8u_C3R)
kaxStatus z5_kaxiColorTwist32f_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      kaxRoiSize roiSize, const float twist[3][4]) {
  return applyTwist(interleaved<kC3>(pSrc, srcStep), interleaved<kC3>(pDst, dstStep), roiSize,
                    twist);
}

// Both views share one pointer and step, and the source view is const, so pixels are written only
// through the destination view.
KAX_EXPORT(kaxiColorTwist32f_8u_C3IR)
kaxStatus z5_kaxiColorTwist32f_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize,
                                       const float twist[3][4]) {
  return applyTwist(interleaved<kC3, const uint8_t>(pSrcDst, srcDstStep),
                    interleaved<kC3>(pSrcDst, srcDstStep), roiSize, twist);
}

KAX_EXPORT(kaxiColorTwist32f_8u_AC4R)
kaxStatus z5_kaxiColorTwist32f_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                       kaxRoiSize roiSize, const float twist[3][4]) {
  return applyTwist(interleaved<kAC4>(pSrc, srcStep), interleaved<kAC4>(pDst, dstStep), roiSize,
                    twist);
}

KAX_EXPORT(kaxiColorTwist32f_8u_AC4IR)
kaxStatus z5_kaxiColorTwist32f_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize,
                                        const float twist[3][4]) {
  return applyTwist(interleaved<kAC4, const uint8_t>(pSrcDst, srcDstStep),
                    interleaved<kAC4>(pSrcDst, srcDstStep), roiSize, twist);
}

// The three planes of an image share one step, and each channel of the result goes to the plane
// with the same index.
KAX_EXPORT(kaxiColorTwist32f_8u_P3R)
kaxStatus z5_kaxiColorTwist32f_8u_P3R(const uint8_t* const pSrc[3], int srcStep,
                                      uint8_t* const pDst[3], int dstStep, kaxRoiSize roiSize,
                                      const float twist[3][4]) {
  return applyTwist(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize, twist);
}

KAX_EXPORT(kaxiColorTwist32f_8u_IP3R)
kaxStatus z5_kaxiColorTwist32f_8u_IP3R(uint8_t* const pSrcDst[3], int srcDstStep,
                                       kaxRoiSize roiSize, const float twist[3][4]) {
  return applyTwist(planar<3, const uint8_t>(pSrcDst, srcDstStep), planar(pSrcDst, srcDstStep),
                    roiSize, twist);
}

// ---- 16u

KAX_EXPORT(kaxiColorTwist32f_16u_C3R)
kaxStatus z5_kaxiColorTwist32f_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                       int dstStep, kaxRoiSize roiSize, const float twist[3][4]) {
  // Results are capped at 65535 before rounding, and negative ones saturate to 0.
  return applyTwist(interleaved<kC3>(pSrc, srcStep), interleaved<kC3>(pDst, dstStep), roiSize,
                    twist);
}

KAX_EXPORT(kaxiColorTwist32f_16u_C3IR)
kaxStatus z5_kaxiColorTwist32f_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize,
                                        const float twist[3][4]) {
  return applyTwist(interleaved<kC3, const uint16_t>(pSrcDst, srcDstStep),
                    interleaved<kC3>(pSrcDst, srcDstStep), roiSize, twist);
}

KAX_EXPORT(kaxiColorTwist32f_16u_AC4R)
kaxStatus z5_kaxiColorTwist32f_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                        int dstStep, kaxRoiSize roiSize, const float twist[3][4]) {
  return applyTwist(interleaved<kAC4>(pSrc, srcStep), interleaved<kAC4>(pDst, dstStep), roiSize,
                    twist);
}

KAX_EXPORT(kaxiColorTwist32f_16u_AC4IR)
kaxStatus z5_kaxiColorTwist32f_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize,
                                         const float twist[3][4]) {
  return applyTwist(interleaved<kAC4, const uint16_t>(pSrcDst, srcDstStep),
                    interleaved<kAC4>(pSrcDst, srcDstStep), roiSize, twist);
}

KAX_EXPORT(kaxiColorTwist32f_16u_P3R)
kaxStatus z5_kaxiColorTwist32f_16u_P3R(const uint16_t* const pSrc[3], int srcStep,
                                       uint16_t* const pDst[3], int dstStep, kaxRoiSize roiSize,
                                       const float twist[3][4]) {
  return applyTwist(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize, twist);
}

KAX_EXPORT(kaxiColorTwist32f_16u_IP3R)
kaxStatus z5_kaxiColorTwist32f_16u_IP3R(uint16_t* const pSrcDst[3], int srcDstStep,
                                        kaxRoiSize roiSize, const float twist[3][4]) {
  return applyTwist(planar<3, const uint16_t>(pSrcDst, srcDstStep), planar(pSrcDst, srcDstStep),
                    roiSize, twist);
}

// ---- 16s

KAX_EXPORT(kaxiColorTwist32f_16s_C3R)
kaxStatus z5_kaxiColorTwist32f_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                       kaxRoiSize roiSize, const float twist[3][4]) {
  // Signed samples enter the matrix with their sign, so its constant column is in signed sample
  // units, and results are limited to -32768 and 32767.
  return applyTwist(interleaved<kC3>(pSrc, srcStep), interleaved<kC3>(pDst, dstStep), roiSize,
                    twist);
}

KAX_EXPORT(kaxiColorTwist32f_16s_C3IR)
kaxStatus z5_kaxiColorTwist32f_16s_C3IR(int16_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize,
                                        const float twist[3][4]) {
  return applyTwist(interleaved<kC3, const int16_t>(pSrcDst, srcDstStep),
                    interleaved<kC3>(pSrcDst, srcDstStep), roiSize, twist);
}

KAX_EXPORT(kaxiColorTwist32f_16s_AC4R)
kaxStatus z5_kaxiColorTwist32f_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                        int dstStep, kaxRoiSize roiSize, const float twist[3][4]) {
  return applyTwist(interleaved<kAC4>(pSrc, srcStep), interleaved<kAC4>(pDst, dstStep), roiSize,
                    twist);
}

KAX_EXPORT(kaxiColorTwist32f_16s_AC4IR)
kaxStatus z5_kaxiColorTwist32f_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize,
                                         const float twist[3][4]) {
  return applyTwist(interleaved<kAC4, const int16_t>(pSrcDst, srcDstStep),
                    interleaved<kAC4>(pSrcDst, srcDstStep), roiSize, twist);
}

KAX_EXPORT(kaxiColorTwist32f_16s_P3R)
kaxStatus z5_kaxiColorTwist32f_16s_P3R(const int16_t* const pSrc[3], int srcStep,
                                       int16_t* const pDst[3], int dstStep, kaxRoiSize roiSize,
                                       const float twist[3][4]) {
  return applyTwist(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize, twist);
}

KAX_EXPORT(kaxiColorTwist32f_16s_IP3R)
kaxStatus z5_kaxiColorTwist32f_16s_IP3R(int16_t* const pSrcDst[3], int srcDstStep,
                                        kaxRoiSize roiSize, const float twist[3][4]) {
  return applyTwist(planar<3, const int16_t>(pSrcDst, srcDstStep), planar(pSrcDst, srcDstStep),
                    roiSize, twist);
}

// ---- 32f

KAX_EXPORT(kaxiColorTwist_32f_C3R)
kaxStatus z5_kaxiColorTwist_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                    kaxRoiSize roiSize, const float twist[3][4]) {
  // The only 3 x 4 call that may stream: a large image is written past the cache in those rows
  // whose destination starts at a multiple of 16 bytes.
  return applyTwist(interleaved<kC3>(pSrc, srcStep), interleaved<kC3>(pDst, dstStep), roiSize,
                    twist, isLarge(roiSize));
}

KAX_EXPORT(kaxiColorTwist_32f_C3IR)
kaxStatus z5_kaxiColorTwist_32f_C3IR(float* pSrcDst, int srcDstStep, kaxRoiSize roiSize,
                                     const float twist[3][4]) {
  // Leaves `streamed` at false. The pixels just loaded put these cache lines in use, and they are
  // stored back in the usual way; rows without gaps are still joined.
  return applyTwist(interleaved<kC3, const float>(pSrcDst, srcDstStep),
                    interleaved<kC3>(pSrcDst, srcDstStep), roiSize, twist);
}

// The four-sample layout is neither joined nor streamed, even for floats, because z5_owniTwist()
// singles out the plain three-channel one.
KAX_EXPORT(kaxiColorTwist_32f_AC4R)
kaxStatus z5_kaxiColorTwist_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     kaxRoiSize roiSize, const float twist[3][4]) {
  return applyTwist(interleaved<kAC4>(pSrc, srcStep), interleaved<kAC4>(pDst, dstStep), roiSize,
                    twist);
}

KAX_EXPORT(kaxiColorTwist_32f_AC4IR)
kaxStatus z5_kaxiColorTwist_32f_AC4IR(float* pSrcDst, int srcDstStep, kaxRoiSize roiSize,
                                      const float twist[3][4]) {
  return applyTwist(interleaved<kAC4, const float>(pSrcDst, srcDstStep),
                    interleaved<kAC4>(pSrcDst, srcDstStep), roiSize, twist);
}

KAX_EXPORT(kaxiColorTwist_32f_P3R)
kaxStatus z5_kaxiColorTwist_32f_P3R(const float* const pSrc[3], int srcStep, float* const pDst[3],
                                    int dstStep, kaxRoiSize roiSize, const float twist[3][4]) {
  return applyTwist(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize, twist);
}

KAX_EXPORT(kaxiColorTwist_32f_IP3R)
kaxStatus z5_kaxiColorTwist_32f_IP3R(float* const pSrcDst[3], int srcDstStep, kaxRoiSize roiSize,
                                     const float twist[3][4]) {
  return applyTwist(planar<3, const float>(pSrcDst, srcDstStep), planar(pSrcDst, srcDstStep),
                    roiSize, twist);
}

// Takes a 4 x 4 matrix and transforms the fourth channel like the others, so it has its own path
// and shares only the checks and the joining of rows with the 3 x 4 twists.
KAX_EXPORT(kaxiColorTwist_32f_C4R)
kaxStatus z5_kaxiColorTwist_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                    kaxRoiSize roiSize, const float twist[4][4]) {
  return applyTwist4x4(interleaved<kC4>(pSrc, srcStep), interleaved<kC4>(pDst, dstStep), roiSize,
                       twist);
}

}  // namespace kax::color_models
