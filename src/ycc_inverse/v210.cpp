// v210 to 5-6-5 colour and to gray.
//
// A row is the samples Cb Y Cr Y of each pixel pair, ten bits each and three to a 32-bit word, so
// four words hold a group of three pairs.
#include "frame/export.h"
#include "pixel/checks.h"

namespace kax::ycc_inverse {
namespace {

constexpr int kSampleBits = 10;
constexpr int kSampleMax = (1 << kSampleBits) - 1;

// Four groups, one for each lane.
constexpr int kBlockPixels = 24;
constexpr int kBlockWords = 16;

// Four pixel pairs.
struct Pairs {
  I32x4 cb, evenLuma, cr, oddLuma;
};

// A destination format: convert() gives the two 16-bit elements of a pair in each lane.
struct Gray {
  static constexpr bool kNeedsChroma = false;

  static I32x4 convert(const Pairs& p) { return p.evenLuma | p.oddLuma << 16; }
};

template <bool kRedLowest>
struct Packed565 {
  static constexpr bool kNeedsChroma = true;

  // The order of the operations is part of the result.
  static I32x4 convert(const Pairs& p) {
    const F32x8 y = toFloat(joinHalves(p.evenLuma, p.oddLuma));
    const F32x8 cb = toFloat(joinHalves(p.cb, p.cb)) - 512.0f;
    const F32x8 cr = toFloat(joinHalves(p.cr, p.cr)) - 512.0f;
    const U16x8 r = topBits<5>(y + 1.540f * cr);
    const U16x8 g = topBits<6>((y + -0.459f * cr) + -0.183f * cb);
    const U16x8 b = topBits<5>(y + 1.816f * cb);
    const U16x8 pixels = kRedLowest ? r | g << 5 | b << 11 : b | g << 5 | r << 11;
    return as<I32x4>(shuffle(pixels, [](int i) { return i / 2 + i % 2 * 4; }));
  }

 private:
  template <int kBits>
  static U16x8 topBits(F32x8 value) {
    const U16x8 sample = saturateToSamples<U16x8>({truncateToInt(roundToEven(value))});
    return min(sample, splat<U16x8>(kSampleMax)) >> (kSampleBits - kBits);
  }
};

// The words of a block. A row ends with the last word that holds a sample in use; the Cr of an odd
// last pixel follows its luma.
template <class Format, class B>
auto wordsOf(B block) {
  const int64_t first = block.x / kBlockPixels * kBlockWords;
  if constexpr (B::kPartial) {
    const int samples = 2 * block.count + (Format::kNeedsChroma ? block.count % 2 : 0);
    return PartialBlock<kBlockWords>{first, (samples + 2) / 3};
  } else {
    return Block<kBlockWords>{first};
  }
}

template <class Format>
void convertBlock(const uint32_t* src, uint16_t* dst, auto block) {
  const auto words = deinterleave(loadVectors<I32x4>(src, wordsOf<Format>(block)));
  const auto sample = [&](int i) { return words[i / 3] >> (i % 3 * kSampleBits) & kSampleMax; };
  const auto pairs = arrayOf<3>([&](int j) {
    return Format::convert(
        {sample(4 * j), sample(4 * j + 1), sample(4 * j + 2), sample(4 * j + 3)});
  });
  storeVectors(dst, block, interleave(pairs));
}

// The steps count elements.
template <class Format>
kaxStatus convert(const uint32_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep,
                  kaxRoiSize size) {
  const auto src = interleaved<kC1>(pSrc, srcStep * int{sizeof *pSrc});
  const auto dst = interleaved<kC1>(pDst, dstStep * int{sizeof *pDst});
  if (const kaxStatus error = check(kPointersFirst, size, src, dst)) return error;
  if (srcStep < 1 || dstStep < 1) return kaxStatusBadSize;

  for (int64_t y = 0; y < size.height; ++y) {
    forEachBlock<kBlockPixels>(
        0, size.width, [&](auto block) { convertBlock<Format>(src.row(y), dst.row(y), block); });
  }
  return kaxStatusOk;
}

using Rgb565 = Packed565<true>;
using Bgr565 = Packed565<false>;

}  // namespace

KAX_EXPORT(kaxiYUV422v210ToRGB_709HDTV_32u16u_C3)
kaxStatus z5_kaxiYUV422v210ToRGB_709HDTV_32u16u_C3(const uint32_t* pSrc, int srcStep,
                                                   uint16_t* pDst, int dstStep,
                                                   kaxRoiSize roiSize) {
  return convert<Rgb565>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiYUV422v210ToBGR_709HDTV_32u16u_C3)
kaxStatus z5_kaxiYUV422v210ToBGR_709HDTV_32u16u_C3(const uint32_t* pSrc, int srcStep,
                                                   uint16_t* pDst, int dstStep,
                                                   kaxRoiSize roiSize) {
  return convert<Bgr565>(pSrc, srcStep, pDst, dstStep, roiSize);
}

KAX_EXPORT(kaxiYUV422v210ToGray_709HDTV_32u16u_C3C1)
kaxStatus z5_kaxiYUV422v210ToGray_709HDTV_32u16u_C3C1(const uint32_t* pSrc, int srcStep,
                                                      uint16_t* pDst, int dstStep,
                                                      kaxRoiSize roiSize) {
  return convert<Gray>(pSrc, srcStep, pDst, dstStep, roiSize);
}

}  // namespace kax::ycc_inverse
