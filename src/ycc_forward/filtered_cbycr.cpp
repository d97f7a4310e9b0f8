// RGB to CbYCr 4:2:2 with a [1 2 1] chroma filter centred on the even pixel of each pair.
#include "frame/export.h"
#include "pixel/bt709.h"
#include "ycc_forward/matrix_forms.h"
#include "ycc_forward/walk.h"

namespace kax::ycc_forward {
namespace {

// A filter has a form for luma, the chroma terms of even and of odd pixels with the filter's
// weights in them, and total(), which turns the sum of three terms into a sample.

struct RoundedFilter {
  using Luma = RoundedProducts;

  template <ScaledWeights kRow>
  static I16x8 term(Rgb p) {
    return as<I16x8>(sumOfProducts<Cut::kNearest, kRow, 6>(p));
  }

  static Chroma<I16x8> even(Rgb p) { return {term<kBt601Q14.cb>(p), term<kBt601Q14.cr>(p)}; }
  static Chroma<I16x8> odd(Rgb p) {
    constexpr ScaledWeights kHalfCb{{-1212, -2384, 3596}, 14};
    constexpr ScaledWeights kHalfCr{{3596, -3015, -582}, 14};
    return {term<kHalfCb>(p), term<kHalfCr>(p)};
  }
  static I16x8 total(I16x8 sum) { return (sum + (128 * 128 + 64)) >> 7; }
};

// 128 and a hair less than a half, for a sum with kBits binary places.
template <int kBits>
I16x8 exactTotal(Wide sum) {
  return narrow((sum + ((257 << (kBits - 1)) - 1)) >> kBits);
}

struct ExactFilter {
  using Luma = Exact<kBt601>;

  static Chroma<Wide> terms(Rgb p, int shift) {
    return {exactSum<kBt601.cb>(p) >> shift, exactSum<kBt601.cr>(p) >> shift};
  }

  static Chroma<Wide> even(Rgb p) { return terms(p, 1); }
  static Chroma<Wide> odd(Rgb p) { return terms(p, 2); }
  static I16x8 total(Wide sum) { return exactTotal<16>(sum); }
};

struct GammaFilter {
  using Luma = Exact<kBt601Q15>;

  template <Weights kCb, Weights kCr>
  static Chroma<Wide> terms(Rgb p) {
    return {weightedSum<kCb>(p.r, p.g, p.b), weightedSum<kCr>(p.r, p.g, p.b)};
  }

  static Chroma<Wide> even(Rgb p) {
    return terms<Weights{-2426, -4769, 7193}, Weights{7193, -6030, -1164}>(p);
  }
  static Chroma<Wide> odd(Rgb p) {
    return terms<Weights{-1213, -2385, 3596}, Weights{3596, -3015, -582}>(p);
  }
  static I16x8 total(Wide sum) { return exactTotal<15>(sum); }
};

// The last lane of `left` holds the terms of the pixel before column `begin`; grey has none.
template <class Filter, class Terms = decltype(Filter::odd(Rgb{}))>
void filterPairs(const auto& src, const auto& dst, int64_t y, int64_t begin, int64_t end,
                 Terms left = Terms{}) {
  forEachBlock<kBlockWidth>(begin, end, [&](auto block) {
    const auto channels = src.load(y, block);
    const auto even = Filter::even(evenPixels(channels));
    const auto odd = Filter::odd(oddPixels(channels));
    // From the pixels, not from the samples as loaded. They are split again here, after the
    // filter's terms, rather than shared: that order lets Clang keep the gamma filter's constants
    // in registers. With Clang 14.0.6 it executes 0.4 % fewer instructions than shared, and with
    // GCC 12.2 0.9 % more.
    using Luma = typename Filter::Luma;
    dst.store(
        y, block,
        packEvenOdd(Luma::weigh(evenPixels(channels)).luma, Luma::weigh(oddPixels(channels)).luma),
        {Filter::total(shiftIn(left.cb, odd.cb) + even.cb + odd.cb),
         Filter::total(shiftIn(left.cr, odd.cr) + even.cr + odd.cr)});
    left = odd;
  });
}

// The leftover pairs go on from the block form's terms of the pixel before them.
Chroma<Wide> termsBefore(const auto& src, int64_t y, int64_t x) {
  if (x == 0) return Chroma<Wide>{};
  const auto terms =
      RoundedFilter::odd(evenPixels(src.load(y, PartialBlock<kBlockWidth>{x - 1, 1})));
  const auto rescaled = [](I16x8 term) { return Wide{I32x4{}, splat<I32x4>(term[0] * 512)}; };
  return {rescaled(terms.cb), rescaled(terms.cr)};
}

// Calls convertPairs(y, end) for each row, and converts an odd last pixel without the filter.
kaxStatus filterRows(const auto& src, const auto& dst, kaxRoiSize size, auto convertPairs) {
  if (const kaxStatus error = check(kPointersFirst, size, src, dst)) return error;
  const int64_t pairsEnd = roundDown(size.width, 2);
  for (int64_t y = 0; y < size.height; ++y) {
    convertPairs(y, pairsEnd);
    forLeftover<kBlockWidth>(pairsEnd, size.width, [&](auto block) {
      convertOddPixel<Exact<kBt601>>(src, dst, y, block);
    });
  }
  return kaxStatusOk;
}

// Each sample is looked up on its own, which keeps the vector units free for the filter.
struct GammaCorrected : Interleaved<const uint8_t, kRgb> {
  auto load(int64_t y, auto block) const {
    constexpr int kSamples = 3 * kBlockWidth;
    alignas(16) std::array<uint8_t, kSamples> corrected{};
    const uint8_t* const linear = this->row(y) + 3 * block.x;
    for (int i = 0; i < 3 * block.count; ++i) corrected[i] = bt709::tableFwd8u[linear[i]];
    return loadChannels<3>(corrected.data(), Block<kBlockWidth>{0});
  }
};

}  // namespace

KAX_EXPORT(kaxiRGBToCbYCr422_8u_C3C2R)
kaxStatus z5_kaxiRGBToCbYCr422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize) {
  const auto src = interleaved<kRgb>(pSrc, srcStep);
  const auto dst = packed422<kCbYCrY>(pDst, dstStep);
  return filterRows(src, dst, roiSize, [&](int64_t y, int64_t end) {
    const int64_t split = kBlocksOf8.column(end);
    filterPairs<RoundedFilter>(src, dst, y, 0, split);
    if (split < end) filterPairs<ExactFilter>(src, dst, y, split, end, termsBefore(src, y, split));
  });
}

KAX_EXPORT(kaxiRGBToCbYCr422Gamma_8u_C3C2R)
kaxStatus z5_kaxiRGBToCbYCr422Gamma_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, kaxRoiSize roiSize) {
  const GammaCorrected src{interleaved<kRgb>(pSrc, srcStep)};
  const auto dst = packed422<kCbYCrY>(pDst, dstStep);
  return filterRows(src, dst, roiSize,
                    [&](int64_t y, int64_t end) { filterPairs<GammaFilter>(src, dst, y, 0, end); });
}

}  // namespace kax::ycc_forward
