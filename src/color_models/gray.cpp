// Colour to gray.
#include "color_models/walk.h"
#include "frame/export.h"

namespace kax::color_models {
namespace {

constexpr std::array kDefaultWeights{0.299f, 0.587f, 0.114f};

// ---- 16u, 16s, 32f and 64f

// Lanes kFirst .. kFirst + 3 of a channel that blending collected from pixels of three 16-bit
// samples, moved from their blended lanes straight into 32-bit lanes.
template <int kChannel, int kFirst>
I32x4 quarterOf(U16x8 blended) {
  constexpr auto kPick = vectorOf<U8x16>([](int i) {
    const int word = (3 * (kFirst + i / 4) + kChannel) % 8;
    return i % 4 < 2 ? 2 * word + i % 4 : 128;
  });
  return as<I32x4>(pickBytes(as<U8x16>(blended), kPick));
}

// The first three channels of a block, as floats. Those of 8 whole pixels of 16-bit samples take
// fewer shuffles than a load in channels and a widening, which would otherwise limit the speed.
template <class T, Layout kLayout, class B>
auto grayChannels(Interleaved<const T, kLayout> src, int64_t y, B block) {
  if constexpr (sizeof(T) == 2 && kLayout.samples == 3 && !B::kPartial) {
    const auto pieces = loadVectors<Vector<T, 8>>(src.row(y), expanded<3>(block));
    const auto words = arrayOf<3>([&](int i) { return as<U16x8>(pieces[i]); });
    return arrayOf<3>([&](auto c) -> F32x8 {
      constexpr int kChannel = kLayout.reversed ? 2 - c : c;
      const U16x8 blended =
          flipIfSigned<T>(detail::blend<detail::holderOf<U16x8>, kChannel>(words));
      return toFloat(joinHalves(quarterOf<kChannel, 0>(blended), quarterOf<kChannel, 4>(blended)));
    });
  } else if constexpr (sizeof(T) == 2 && kLayout.samples == 4 && !B::kPartial) {
    // Pixels of four 16-bit samples: the first two samples of each are one 32-bit lane, as are the
    // last two, so one shuffle gathers either pair from two pixels, and masks and shifts split it.
    const auto pieces = loadVectors<U32x4>(src.row(y), expanded<4>(block));
    const auto pairs = [&](int half, int second) {
      const U32x4 a = pieces[2 * half];
      const U32x4 b = pieces[2 * half + 1];
      return flipIfSigned<T>(second ? shuffle(a, b, [](int i) { return 2 * i + 1; })
                                    : shuffle(a, b, [](int i) { return 2 * i; }));
    };
    const auto sample = [&](int position) {
      const auto half = [&](int h) {
        const U16x8 v = pairs(h, position / 2);
        return position % 2 ? oddWords(v) : evenWords(v);
      };
      return toFloat(joinHalves(half(0), half(1)));
    };
    return arrayOf<3>([&](int c) { return sample(kLayout.reversed ? 2 - c : c); });
  } else {
    return loadGroups(src, y, block)[0];
  }
}

template <class Src, class T, class Weight>
void z5_innerRGBToGray(Src src, Plane<T> dst, kaxRoiSize size, std::array<Weight, 3> w) {
  forEachBlockOfImage<kPixelsAtOnce<Src>>(size, [&](int64_t y, auto block) {
    const auto c = grayChannels(src, y, block);
    const auto sum = (w[0] * c[0] + w[1] * c[1]) + w[2] * c[2];
    if constexpr (std::is_floating_point_v<T>) {
      store(dst.row(y), block, sum);
    } else {
      // A sum beyond 32 bits would convert to the lowest integer.
      const I32x8 gray = roundToInt(min(sum, splat<F32x8>(UINT16_MAX)));
      store(dst.row(y), block, flipIfSigned<T>(saturateToSamples<U16x8>({gray})));
    }
  });
}

// ---- 8u, with weights in Q15

using Q15Weights = std::array<int64_t, 3>;

// The limit keeps the sums of exactGray() within 32 bits. NaN becomes the lower one.
int64_t toQ15(float weight) {
  constexpr float kLimit = 1 << 21;
  // Truncated toward zero, negative weights too, as the rule says.
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  return static_cast<int64_t>(0.5 + 32768.0 * std::min(std::max(-kLimit, weight), kLimit));
}

// For samples in the high bytes of their lanes, and weights of 16 unsigned bits. Each product is
// floored to 7 fraction bits, so the result can lie 1 below that of exactGray().
I16x8 groupedGray(const Channels<U16x8, 3>& c, const Channels<U16x8, 3>& q) {
  const auto product = [&](int i) { return mulHigh(c[i], q[i]); };
  const U16x8 sum = addSaturated(addSaturated(product(0), product(1)), product(2));
  // (sum + 64) >> 7 as the average of sum >> 6 and 0, which takes no register for the 64: Clang
  // 14.0.6 loaded that again in each block. Sums of 65472 and more give 512 for 511, beyond a byte
  // either way.
  return as<I16x8>(average(sum >> 6, U16x8{}));
}

// Eight pixels of four bytes as groupedGray() takes them, in the order 0 4 1 5 2 6 3 7. Loads at
// odd places do the work of shuffles here, which would otherwise limit the speed.
Channels<U16x8, 3> loadHighBytes(const uint8_t* pixels) {
  const auto alternate = [=](int even, int odd) {
    return shuffle(loadValue<U16x8>(pixels + even), loadValue<U16x8>(pixels + odd),
                   [](int i) { return i + i % 2 * 8; });
  };
  const U16x8 redGreen = alternate(0, 14);
  return {redGreen << 8, redGreen & 0xFF00, alternate(1, 15) & 0xFF00};
}

template <Layout kLayout, class B>
U8x16 groupedBlock(Interleaved<const uint8_t, kLayout> src, int64_t y, B block,
                   const Channels<U16x8, 3>& q) {
  if constexpr (kLayout.samples == 4 && !B::kPartial) {
    const uint8_t* pixels = src.row(y) + 4 * block.x;
    if constexpr (B::kAhead) fetchAhead<64>(pixels);
    const U8x16 gray = packUnsigned(groupedGray(loadHighBytes(pixels), q),
                                    groupedGray(loadHighBytes(pixels + 32), q));
    return shuffle(gray, [](int i) { return i / 8 * 8 + i % 4 * 2 + i / 4 % 2; });
  } else {
    const auto c = src.load(y, block);
    const auto low = arrayOf<3>([&](int i) { return as<U16x8>(zipLow(U8x16{}, c[i])); });
    const auto high = arrayOf<3>([&](int i) { return as<U16x8>(zipHigh(U8x16{}, c[i])); });
    return packUnsigned(groupedGray(low, q), groupedGray(high, q));
  }
}

// The first three samples of four pixels of kSamples bytes, as (x0, x1) and (x2, 1) in pairs of
// 16-bit lanes. The first pixel starts kOffset bytes into the window.
struct Pairs {
  I16x8 first, last;
};

template <int kSamples, int kOffset>
Pairs pairsOf(U8x16 window) {
  constexpr auto kFirst =
      vectorOf<U8x16>([](int i) { return i % 2 ? 128 : kSamples * (i / 4) + kOffset + i / 2 % 2; });
  constexpr auto kLast =
      vectorOf<U8x16>([](int i) { return i % 4 ? 128 : kSamples * (i / 4) + kOffset + 2; });
  return {as<I16x8>(pickBytes(window, kFirst)),
          as<I16x8>(pickBytes(window, kLast) | as<U8x16>(splat<U32x4>(1 << 16)))};
}

// (the sum of the products + 16384) >> 15, exactly, for weights of up to 36 bits. Each weight is
// cut into limbs of 15 bits, the last of them signed, and the products of a limb are summed in the
// pairs, the 1 taking the 16384. The fewest limbs that hold all three weights serve a whole call.
template <int kLimbs>
struct ExactWeights {
  std::array<I16x8, kLimbs> first, last;  // (l0, l1) and (l2, bias) in every pair of lanes

  static constexpr int64_t kLimit = int64_t{1} << (15 * kLimbs);
  static bool hold(const Q15Weights& q) {
    return std::all_of(q.begin(), q.end(), [](int64_t v) { return -kLimit <= v && v < kLimit; });
  }

  explicit ExactWeights(const Q15Weights& q) {
    unroll<kLimbs>([&](int k) {
      const auto limb = [&](int i) {
        const int64_t v = q[i] >> (15 * k);
        return static_cast<int16_t>(k == kLimbs - 1 ? v : v & 0x7FFF);
      };
      const int16_t bias = k == 0 ? 1 << 14 : 0;
      first[k] = vectorOf<I16x8>([&](int lane) { return limb(lane % 2); });
      last[k] = vectorOf<I16x8>([&](int lane) { return lane % 2 ? bias : limb(2); });
    });
  }
};

// A block of 16 pixels from `bytes` on, in windows that start at pixels 0, 4, 8 and 12; but the
// last window of three-byte pixels ends with the block, its first pixel 4 bytes in. Each window is
// loaded and paired only when its sums are due, so that fewer vectors are held at once.
template <int kSamples, int kLimbs>
U8x16 exactGray(const uint8_t* bytes, const ExactWeights<kLimbs>& w) {
  const auto gray = [&]<int kQuarter>(Index<kQuarter>) {
    constexpr bool kEndsBlock = kSamples == 3 && kQuarter == 3;
    constexpr int kFirstPixel = kEndsBlock ? 4 : 0;
    const U8x16 window = loadValue<U8x16>(bytes + (kEndsBlock ? 32 : 4 * kSamples * kQuarter));
    const Pairs p = pairsOf<kSamples, kFirstPixel>(window);
    const auto sum = [&](int k) {
      return mulAddPairs(p.first, w.first[k]) + mulAddPairs(p.last, w.last[k]);
    };
    I32x4 result = sum(0) >> 15;
    unroll<kLimbs - 1>([&](int k) { result += sum(k + 1) << (15 * k); });
    return result;
  };
  return packUnsigned(packSigned(gray(Index<0>{}), gray(Index<1>{})),
                      packSigned(gray(Index<2>{}), gray(Index<3>{})));
}

template <int kSamples, int kLimbs, class B>
U8x16 exactBlock(const uint8_t* row, B block, const ExactWeights<kLimbs>& w) {
  static_assert(B::kSize == 16);
  if constexpr (B::kPartial) {
    const auto copy = loadVectors<U8x16>(row, expanded<kSamples>(block));
    return exactGray<kSamples>(reinterpret_cast<const uint8_t*>(copy.data()), w);
  } else {
    return exactGray<kSamples>(row + kSamples * block.x, w);
  }
}

// Rows first .. end - 1, their blocks before the split of kKind, and with kGrouped, a split that
// may lie beyond 0. Each kind has a function of its own, as the walks do (walkApart()), and so do
// rows that are exact throughout, which would otherwise keep the grouped columns' constants in
// registers that their own need (with GCC 12.2 their blocks then spilled).
template <BlockKind kKind, int kLimbs, bool kGrouped, Layout kLayout>
[[gnu::noinline, gnu::flatten]] void grayRows(Interleaved<const uint8_t, kLayout> src,
                                              Plane<uint8_t> dst, int64_t first, int64_t end,
                                              int64_t width, int64_t split,
                                              const Channels<U16x8, 3>& words,
                                              const ExactWeights<kLimbs>& exact) {
  using Words = Channels<U16x8, 3>;
  for (int64_t y = first; y < end; ++y) {
    // Copies of the weights, which the stores to bytes cannot change, can stay in registers. Each
    // is taken for its columns of each row, and so holds no registers in the others (measured
    // with GCC 12.2 and Clang 14.0.6). The shuffles of pixels of three need all of them in the
    // grouped columns, and read the weights from memory there.
    if constexpr (kGrouped) {
      const std::conditional_t<kLayout.samples == 4, Words, const Words&> grouped = words;
      forEachBlock<16, kKind>(0, split, [&](auto block) {
        store(dst.row(y), block, groupedBlock(src, y, block, grouped));
      });
    }
    const ExactWeights<kLimbs> exactCopy = exact;
    forEachBlock<16>(kGrouped ? split : 0, width, [&](auto block) {
      store(dst.row(y), block, exactBlock<kLayout.samples>(src.row(y), block, exactCopy));
    });
  }
}

template <int kLimbs, bool kGrouped, Layout kLayout>
void grayImage(Interleaved<const uint8_t, kLayout> src, Plane<uint8_t> dst, kaxRoiSize size,
               int64_t split, const Channels<U16x8, 3>& words, const Q15Weights& q) {
  const ExactWeights<kLimbs> exact(q);
  const int64_t ahead = rowsAhead(size, src, imageOf(dst));
  if (ahead > 0) {
    grayRows<BlockKind::kAhead, kLimbs, kGrouped>(src, dst, 0, ahead, size.width, split, words,
                                                  exact);
  }
  grayRows<BlockKind::kWhole, kLimbs, kGrouped>(src, dst, ahead, size.height, size.width, split,
                                                words, exact);
}

template <Layout kLayout>
void z5_innerRGBToGray(Interleaved<const uint8_t, kLayout> src, Plane<uint8_t> dst, kaxRoiSize size,
                       std::array<float, 3> weights) {
  const Q15Weights q = arrayOf<3>([&](int i) { return toQ15(weights[i]); });
  const auto words = arrayOf<3>([&](int i) { return splat<U16x8>(q[i]); });
  const bool fitWords = std::in_range<uint16_t>(q[0] | q[1] | q[2]);
  const int64_t split = fitWords ? roundDown(size.width, kLayout.samples == 3 ? 4 : 8) : 0;
  // Weights of 16 unsigned bits are less than 2 and so fit two limbs.
  if (split > 0 && ExactWeights<1>::hold(q))
    return grayImage<1, true>(src, dst, size, split, words, q);
  if (split > 0) return grayImage<2, true>(src, dst, size, split, words, q);
  if (ExactWeights<1>::hold(q)) return grayImage<1, false>(src, dst, size, 0, words, q);
  if (ExactWeights<2>::hold(q)) return grayImage<2, false>(src, dst, size, 0, words, q);
  grayImage<3, false>(src, dst, size, 0, words, q);
}

// ---- All types

template <class T>
using WeightFor = std::conditional_t<std::is_same_v<T, double>, double, float>;

template <Layout kLayout, class T>
[[gnu::noinline, gnu::flatten]] kaxStatus z5_myRGBToGray(const T* pSrc, int srcStep, T* pDst,
                                                         int dstStep, kaxRoiSize size,
                                                         const WeightFor<T>* pCoeffs) {
  constexpr bool kExactSteps = std::is_same_v<T, double>;
  const auto src = interleaved<kLayout>(pSrc, kExactSteps ? srcStep : flooredStep<T>(srcStep));
  const Plane<T> dst{pDst, kExactSteps ? dstStep : flooredStep<T>(dstStep)};
  if (const kaxStatus error = check(kPointersFirst, size, src, imageOf(dst))) return error;

  z5_innerRGBToGray(src, dst, size, arrayOf<3>([&](int i) -> WeightFor<T> {
                      return pCoeffs ? loadValue<WeightFor<T>>(pCoeffs + i) : kDefaultWeights[i];
                    }));
  return kaxStatusOk;
}

}  // namespace

// ---- Default weights

KAX_EXPORT(kaxiRGBToGray_8u_C3C1R)
kaxStatus z5_kaxiRGBToGray_8u_C3C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    kaxRoiSize roiSize) {
  return z5_myRGBToGray<kC3>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}

KAX_EXPORT(kaxiRGBToGray_8u_AC4C1R)
kaxStatus z5_kaxiRGBToGray_8u_AC4C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize) {
  return z5_myRGBToGray<kAC4>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}

KAX_EXPORT(kaxiRGBToGray_16u_C3C1R)
kaxStatus z5_kaxiRGBToGray_16u_C3C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     kaxRoiSize roiSize) {
  return z5_myRGBToGray<kC3>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}

KAX_EXPORT(kaxiRGBToGray_16u_AC4C1R)
kaxStatus z5_kaxiRGBToGray_16u_AC4C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                      int dstStep, kaxRoiSize roiSize) {
  return z5_myRGBToGray<kAC4>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}

KAX_EXPORT(kaxiRGBToGray_16s_C3C1R)
kaxStatus z5_kaxiRGBToGray_16s_C3C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     kaxRoiSize roiSize) {
  return z5_myRGBToGray<kC3>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}

KAX_EXPORT(kaxiRGBToGray_16s_AC4C1R)
kaxStatus z5_kaxiRGBToGray_16s_AC4C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                      kaxRoiSize roiSize) {
  return z5_myRGBToGray<kAC4>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}

KAX_EXPORT(kaxiRGBToGray_32f_C3C1R)
kaxStatus z5_kaxiRGBToGray_32f_C3C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     kaxRoiSize roiSize) {
  return z5_myRGBToGray<kC3>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}

KAX_EXPORT(kaxiRGBToGray_32f_AC4C1R)
kaxStatus z5_kaxiRGBToGray_32f_AC4C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                      kaxRoiSize roiSize) {
  return z5_myRGBToGray<kAC4>(pSrc, srcStep, pDst, dstStep, roiSize, nullptr);
}

// ---- The caller's weights

KAX_EXPORT(kaxiColorToGray_8u_C3C1R)
kaxStatus z5_kaxiColorToGray_8u_C3C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      kaxRoiSize roiSize, const float pCoeffs[3]) {
  return z5_myRGBToGray<kC3>(pSrc, srcStep, pDst, dstStep, roiSize, pCoeffs);
}

KAX_EXPORT(kaxiColorToGray_8u_AC4C1R)
kaxStatus z5_kaxiColorToGray_8u_AC4C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                       kaxRoiSize roiSize, const float pCoeffs[3]) {
  return z5_myRGBToGray<kAC4>(pSrc, srcStep, pDst, dstStep, roiSize, pCoeffs);
}

KAX_EXPORT(kaxiColorToGray_16u_C3C1R)
kaxStatus z5_kaxiColorToGray_16u_C3C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                       int dstStep, kaxRoiSize roiSize, const float pCoeffs[3]) {
  return z5_myRGBToGray<kC3>(pSrc, srcStep, pDst, dstStep, roiSize, pCoeffs);
}

KAX_EXPORT(kaxiColorToGray_16u_AC4C1R)
kaxStatus z5_kaxiColorToGray_16u_AC4C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst,
                                        int dstStep, kaxRoiSize roiSize, const float pCoeffs[3]) {
  return z5_myRGBToGray<kAC4>(pSrc, srcStep, pDst, dstStep, roiSize, pCoeffs);
}

KAX_EXPORT(kaxiColorToGray_16s_C3C1R)
kaxStatus z5_kaxiColorToGray_16s_C3C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                       kaxRoiSize roiSize, const float pCoeffs[3]) {
  return z5_myRGBToGray<kC3>(pSrc, srcStep, pDst, dstStep, roiSize, pCoeffs);
}

KAX_EXPORT(kaxiColorToGray_16s_AC4C1R)
kaxStatus z5_kaxiColorToGray_16s_AC4C1R(const int16_t* pSrc, int srcStep, int16_t* pDst,
                                        int dstStep, kaxRoiSize roiSize, const float pCoeffs[3]) {
  return z5_myRGBToGray<kAC4>(pSrc, srcStep, pDst, dstStep, roiSize, pCoeffs);
}

KAX_EXPORT(kaxiColorToGray_32f_C3C1R)
kaxStatus z5_kaxiColorToGray_32f_C3C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                       kaxRoiSize roiSize, const float pCoeffs[3]) {
  return z5_myRGBToGray<kC3>(pSrc, srcStep, pDst, dstStep, roiSize, pCoeffs);
}

KAX_EXPORT(kaxiColorToGray_32f_AC4C1R)
kaxStatus z5_kaxiColorToGray_32f_AC4C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                        kaxRoiSize roiSize, const float pCoeffs[3]) {
  return z5_myRGBToGray<kAC4>(pSrc, srcStep, pDst, dstStep, roiSize, pCoeffs);
}

KAX_EXPORT(kaxiColorToGray_64f_C3C1R)
kaxStatus z5_kaxiColorToGray_64f_C3C1R(const double* pSrc, int srcStep, double* pDst, int dstStep,
                                       kaxRoiSize roiSize, const double pCoeffs[3]) {
  return z5_myRGBToGray<kC3>(pSrc, srcStep, pDst, dstStep, roiSize, pCoeffs);
}

KAX_EXPORT(kaxiColorToGray_64f_AC4C1R)
kaxStatus z5_kaxiColorToGray_64f_AC4C1R(const double* pSrc, int srcStep, double* pDst, int dstStep,
                                        kaxRoiSize roiSize, const double pCoeffs[3]) {
  return z5_myRGBToGray<kAC4>(pSrc, srcStep, pDst, dstStep, roiSize, pCoeffs);
}

}  // namespace kax::color_models
