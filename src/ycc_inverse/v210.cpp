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
struct PixelPairs {
  I32x4 cb, evenLuma, cr, oddLuma;
};

// A destination format: convert() gives the two 16-bit elements of a pair in each lane, for the
// three pairs of each group.
struct Gray {
  static constexpr bool kNeedsChroma = false;

  static std::array<I32x4, 3> convert(const std::array<PixelPairs, 3>& p) {
    return arrayOf<3>([&](int j) { return p[j].evenLuma | p[j].oddLuma << 16; });
  }
};

template <bool kRedLowest>
struct Packed565 {
  static constexpr bool kNeedsChroma = true;

  // The first two pairs of the groups share their chroma vectors between the vector of their even
  // pixels and that of their odd ones, so each chroma product is formed once for both.
  static std::array<I32x4, 3> convert(const std::array<PixelPairs, 3>& p) {
    const F32x8 cb = centred(p[0].cb, p[1].cb);
    const F32x8 cr = centred(p[0].cr, p[1].cr);
    const auto even = channels(toFloat(joinHalves(p[0].evenLuma, p[1].evenLuma)), cb, cr);
    const auto odd = channels(toFloat(joinHalves(p[0].oddLuma, p[1].oddLuma)), cb, cr);
    const auto last = channels(toFloat(joinHalves(p[2].evenLuma, p[2].oddLuma)),
                               centred(p[2].cb, p[2].cb), centred(p[2].cr, p[2].cr));
    const auto halves = [](const std::array<I32x8, 3>& c, auto half) {
      return arrayOf<3>([&](int i) { return half(c[i]); });
    };
    const auto low = [](I32x8 v) { return lowHalf(v); };
    const auto high = [](I32x8 v) { return highHalf(v); };
    return {pixels(halves(even, low), halves(odd, low)),
            pixels(halves(even, high), halves(odd, high)),
            pixels(halves(last, low), halves(last, high))};
  }

 private:
  static F32x8 centred(I32x4 low, I32x4 high) { return toFloat(joinHalves(low, high)) - 512.0f; }

  // R, G and B, rounded but not yet clamped. The order of the operations is part of the result.
  static std::array<I32x8, 3> channels(F32x8 y, F32x8 cb, F32x8 cr) {
    const auto whole = [](F32x8 value) { return truncateToInt(roundToEven(value)); };
    return {whole(y + 1.540f * cr), whole((y + -0.459f * cr) + -0.183f * cb),
            whole(y + 1.816f * cb)};
  }

  // Four pairs, from the channels of their even and of their odd pixels.
  static I32x4 pixels(const std::array<I32x4, 3>& even, const std::array<I32x4, 3>& odd) {
    const auto channel = [&](int c) { return packUnsigned(even[c], odd[c]); };
    const U16x8 r = topBits<5>(channel(0));
    const U16x8 g = topBits<6>(channel(1));
    const U16x8 b = topBits<5>(channel(2));
    const U16x8 pixels = kRedLowest ? r | g << 5 | b << 11 : b | g << 5 | r << 11;
    return as<I32x4>(shuffle(pixels, [](int i) { return i / 2 + i % 2 * 4; }));
  }

  template <int kBits>
  static U16x8 topBits(U16x8 sample) {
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
    return PixelPairs{sample(4 * j), sample(4 * j + 1), sample(4 * j + 2), sample(4 * j + 3)};
  });
  storeVectors(dst, block, interleave(Format::convert(pairs)));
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
