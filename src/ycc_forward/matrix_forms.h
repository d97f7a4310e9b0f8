// The forms that compute Y, Cb and Cr each as a weighted sum of R, G and B.
#pragma once

#include "ycc_forward/form.h"

namespace kax::ycc_forward {

// ---- How one output is computed

// The finest scale in use: 16-bit weights on the sum of four pixels.
constexpr int kOffsetBits = 18;

struct Formula {
  ScaledWeights row;
  int offset;  // scaled by 2^kOffsetBits; its fraction is the rounding term
  bool exact;  // summed in 32 bits; otherwise in 16, as the next two say
  Cut cut;
  int fractionBits;
};

constexpr Formula exact(ScaledWeights row, double offset) {
  return {row, static_cast<int>(offset * (1 << kOffsetBits)), true, {}, 0};
}

constexpr Formula cutTo(int fractionBits, Cut cut, ScaledWeights row, double offset) {
  return {row, exact(row, offset).offset, false, cut, fractionBits};
}

// The formula as it applies to the mean of kPixels pixels.
template <Formula kFormula, int kPixels>
struct Scaled {
  static constexpr ScaledWeights kRow{kFormula.row.weights, kFormula.row.bits + bitsBelow(kPixels)};
  static constexpr int kShift = kFormula.exact ? kRow.bits : kFormula.fractionBits;
  static constexpr int kBias = kFormula.offset >> (kOffsetBits - kShift);

  // From the sum of the products, each cut by itself.
  static I16x8 fromProducts(U16x8 sum) {
    static_assert(std::in_range<uint16_t>(kBias));
    const U16x8 biased = sum + static_cast<uint16_t>(kBias);
    // Luma can need all 16 bits, while chroma can fall below 0.
    constexpr bool kIsLuma = kRow.weights.g > 0;
    return kIsLuma ? as<I16x8>(biased >> kShift) : as<I16x8>(biased) >> kShift;
  }
};

// Of the mean of kPixels pixels, given their sum, which may come shifted up by kShiftedUp.
template <Formula kFormula, int kPixels, int kShiftedUp = 0>
I16x8 evaluate(Rgb sum) {
  using S = Scaled<kFormula, kPixels>;
  if constexpr (kFormula.exact) {
    static_assert(kShiftedUp == 0);
    return narrow((exactSum<S::kRow>(sum) + S::kBias) >> S::kShift);
  } else {
    return S::fromProducts(sumOfProducts<kFormula.cut, S::kRow, S::kShift, kShiftedUp>(sum));
  }
}

// How far a sum of kPixels samples can come shifted up: no further than the products need it, and
// within 15 bits.
template <Formula kFormula, int kPixels>
constexpr int shiftForSums() {
  if constexpr (kFormula.exact) {
    return 0;
  } else {
    using S = Scaled<kFormula, kPixels>;
    int shift = productShiftsUp<kFormula.cut, S::kRow.bits - S::kShift>();
    while (shift > 0 && (kPixels * 255) << shift > INT16_MAX) --shift;
    return shift;
  }
}

struct Matrix {
  Formula y, cb, cr;
  bool avoidsExtremes = false;  // every output is clamped to 1..254
};

// Answers the walk itself, taking what shortcuts its matrix allows.
template <Matrix kMatrix>
struct MatrixForm {
  // Chroma needs no sum of luma.
  using Sums = Rgb;

  // Of pixels whose samples may come shifted up by kShiftedUp.
  template <int kShiftedUp = 0>
  static Weighed<I16x8> weigh(Rgb p) {
    return {p, clamped(evaluate<kMatrix.y, 1, kShiftedUp>(p))};
  }

  // Unless luma is exact, straight from the samples as loaded, two pixels to each 16-bit lane.
  static U8x16 luma(const Pixels& pixels) {
    if constexpr (kMatrix.y.exact) {
      return packEvenOdd(weigh(evenPixels(pixels)).luma, weigh(oddPixels(pixels)).luma);
    } else {
      return packEvenOdd(lumaOfByte<0>(pixels), lumaOfByte<1>(pixels));
    }
  }

  // Shifted up as far as chroma<kPixels> can take them, which the multiply-add does for free.
  template <int kPixels>
  static Rgb pairSums(const Pixels& p) {
    constexpr int kShift = kSumShift<kPixels>;
    return {pairSum<kShift>(p[0]), pairSum<kShift>(p[1]), pairSum<kShift>(p[2])};
  }

  template <int kPixels>
  static Chroma<I16x8> chroma(const Rgb& sums) {
    return chromaOf<kPixels, kSumShift<kPixels>>(sums);
  }

  // Where luma needs each sample shifted up by 8, and chroma no further, the even and odd samples
  // are moved into the high byte, each in one step, and every product takes them from there. The
  // even pixels come first (see FromFormula::luma()).
  static std::array<U8x16, 3> eachPixel(const Pixels& pixels) {
    if constexpr (kWeighsHighBytes) {
      const auto weighed = [&](auto toHighByte) {
        return weigh<8>(Rgb{toHighByte(pixels[0]), toHighByte(pixels[1]), toHighByte(pixels[2])});
      };
      const auto even = weighed([](U8x16 c) { return as<I16x8>(as<U16x8>(c) << 8); });
      const auto odd = weighed([](U8x16 c) { return as<I16x8>(as<U16x8>(c) & 0xFF00); });
      return ofEach<8>(even, odd);
    } else {
      const auto even = weigh(evenPixels(pixels));
      const auto odd = weigh(oddPixels(pixels));
      return ofEach<0>(even, odd);
    }
  }

  // From sums that hold each group's twice. Where the matrix allows, Cr is worked out in the lanes
  // that hold the second copy.
  static Chroma<I16x8> chromaAlongRow(const Rgb& sums) {
    constexpr int kShift = kSumShift<4>;
    const Rgb twice{addPairs(sums.r, sums.r), addPairs(sums.g, sums.g), addPairs(sums.b, sums.b)};
    if constexpr (kPairsChroma) {
      const I16x8 both = chromaSideBySide<4, kShift>(twice);
      return {both, shuffle(both, [](int i) { return (i + 4) % 8; })};
    } else {
      return chromaOf<4, kShift>(twice);
    }
  }

 private:
  static I16x8 clamped(I16x8 v) { return kMatrix.avoidsExtremes ? clamp(v, 1, 254) : v; }

  template <int kPixels, int kShiftedUp>
  static Chroma<I16x8> chromaOf(const Rgb& sum) {
    return {clamped(evaluate<kMatrix.cb, kPixels, kShiftedUp>(sum)),
            clamped(evaluate<kMatrix.cr, kPixels, kShiftedUp>(sum))};
  }

  template <int kShiftedUp>
  static std::array<U8x16, 3> ofEach(const Weighed<I16x8>& even, const Weighed<I16x8>& odd) {
    const auto evenChroma = chromaOf<1, kShiftedUp>(even.rgb);
    const auto oddChroma = chromaOf<1, kShiftedUp>(odd.rgb);
    return {packEvenOdd(even.luma, odd.luma), packEvenOdd(evenChroma.cb, oddChroma.cb),
            packEvenOdd(evenChroma.cr, oddChroma.cr)};
  }

  // How far chroma<kPixels> can take the samples of its sums shifted up.
  template <int kPixels>
  static constexpr int kSumShift = std::min(shiftForSums<kMatrix.cb, kPixels>(),
                                            shiftForSums<kMatrix.cr, kPixels>());

  // Whether luma needs each sample shifted up by 8, and chroma no further, so that all can take
  // the samples in the high byte of their lanes, where one step puts them (see weigh<8>).
  static constexpr bool kWeighsHighBytes =
      !kMatrix.y.exact && !kMatrix.cb.exact && !kMatrix.cr.exact &&
      productShiftsUp<kMatrix.y.cut, kMatrix.y.row.bits - kMatrix.y.fractionBits>() == 8 &&
      productShiftsUp<kMatrix.cb.cut, kMatrix.cb.row.bits - kMatrix.cb.fractionBits>() <= 8 &&
      productShiftsUp<kMatrix.cr.cut, kMatrix.cr.row.bits - kMatrix.cr.fractionBits>() <= 8;

  // Whether Cb and Cr can be worked out side by side in one vector, each in half of its lanes.
  static constexpr bool kPairsChroma = !kMatrix.cb.exact && !kMatrix.cr.exact &&
                                       kMatrix.cb.cut == kMatrix.cr.cut &&
                                       kMatrix.cb.fractionBits == kMatrix.cr.fractionBits &&
                                       kMatrix.cb.row.bits == kMatrix.cr.row.bits;

  // Cb in the low four lanes and Cr in the high four, of sums whose low and high halves agree.
  template <int kPixels, int kShiftedUp = 0>
  static I16x8 chromaSideBySide(Rgb sum) {
    using Cb = Scaled<kMatrix.cb, kPixels>;
    using Cr = Scaled<kMatrix.cr, kPixels>;
    constexpr Cut kCut = kMatrix.cb.cut;
    constexpr int kShift = Cb::kRow.bits - Cb::kShift;
    constexpr Weights kB = Cb::kRow.weights;
    constexpr Weights kR = Cr::kRow.weights;
    static_assert(std::in_range<uint16_t>(Cb::kBias) && std::in_range<uint16_t>(Cr::kBias));
    constexpr auto kBias = vectorOf<U16x8>([](int i) { return i < 4 ? Cb::kBias : Cr::kBias; });
    const U16x8 sumOfProducts = productOfTwo<kCut, kB.r, kR.r, kShift, kShiftedUp>(sum.r) +
                                productOfTwo<kCut, kB.g, kR.g, kShift, kShiftedUp>(sum.g) +
                                productOfTwo<kCut, kB.b, kR.b, kShift, kShiftedUp>(sum.b);
    return clamped(as<I16x8>(sumOfProducts + kBias) >> Cb::kShift);
  }

  template <int kByte>
  static I16x8 lumaOfByte(const Pixels& samples) {
    using S = Scaled<kMatrix.y, 1>;
    constexpr Cut kCut = kMatrix.y.cut;
    constexpr Weights kW = S::kRow.weights;
    constexpr int kShift = S::kRow.bits - S::kShift;
    return clamped(S::fromProducts(productOfByte<kCut, kW.r, kShift, kByte>(samples[0]) +
                                   productOfByte<kCut, kW.g, kShift, kByte>(samples[1]) +
                                   productOfByte<kCut, kW.b, kShift, kByte>(samples[2])));
  }
};

// ---- The coefficient sets

struct Coefficients {
  ScaledWeights y, cb, cr;
  int black = 16;  // Y of black
  bool avoidsExtremes = false;
};

constexpr Coefficients kBt601{
    {{16843, 33030, 6423}, 16}, {{-9699, -19071, 28770}, 16}, {{28770, -24117, -4653}, 16}};
constexpr Coefficients k709Csc{
    {{11993, 40239, 4063}, 16}, {{-6619, -22151, 28770}, 16}, {{28770, -26149, -2621}, 16}};
constexpr Coefficients k709Hdtv{{{13959, 46858, 4719}, 16},
                                {{-7668, -25821, 33489}, 16},
                                {{33489, -30409, -3080}, 16},
                                0,
                                true};

// The same at the scales that 16-bit multiplications need.
constexpr Coefficients kBt601Q14{
    {{4211, 8258, 1606}, 14}, {{-2425, -4768, 7193}, 14}, {{7193, -6029, -1163}, 14}};
constexpr Coefficients kBt601Q15{{{8422, 16515, 3212}, 15}, kBt601.cb, kBt601.cr};
constexpr Coefficients k709CscQ15{{{5997, 20120, 2032}, 15}, k709Csc.cb, k709Csc.cr};
constexpr Coefficients k709HdtvQ15{
    {{6980, 23429, 2359}, 15}, {{-3834, -12911, 16744}, 15}, {{16744, -15204, -1540}, 15}, 0, true};

// ---- The kinds of form

// What is added before the last shift, beyond the offsets 16 and 128.
constexpr double kHalf = 0.5;
constexpr double kEighth = 0.125;
constexpr double kThirtySecond = 0.03125;

// One 32-bit sum for each output.
constexpr Matrix exact(Coefficients set, double cbRounding, double crRounding) {
  return {exact(set.y, set.black + kHalf), exact(set.cb, 128 + cbRounding),
          exact(set.cr, 128 + crRounding), set.avoidsExtremes};
}

// BT.601, each product rounded to six binary places.
constexpr Matrix roundedProducts(double lumaRounding, double chromaRounding) {
  return {cutTo(6, Cut::kNearest, kBt601Q14.y, 16 + lumaRounding),
          cutTo(6, Cut::kNearest, kBt601Q14.cb, 128 + chromaRounding),
          cutTo(6, Cut::kNearest, kBt601Q14.cr, 128 + chromaRounding)};
}

// Each product keeps the high 16 of its 32 bits, so the scale of the weights decides how many
// binary places are left.
constexpr Matrix highProducts(Coefficients set, Cut cut, double chromaRounding) {
  return {cutTo(set.y.bits - 8, cut, set.y, set.black + kHalf),
          cutTo(set.cb.bits - 9, cut, set.cb, 128 + chromaRounding),
          cutTo(set.cr.bits - 9, cut, set.cr, 128 + chromaRounding), set.avoidsExtremes};
}

template <Coefficients kSet>
using Exact = MatrixForm<exact(kSet, kHalf, kHalf)>;

// Chroma rounds up only from seven eighths.
template <Coefficients kSet>
using ExactLowChroma = MatrixForm<exact(kSet, kEighth, kEighth)>;

using RoundedProducts = MatrixForm<roundedProducts(kHalf, kHalf)>;
using RoundedProductsLowChroma = MatrixForm<roundedProducts(kHalf, kThirtySecond)>;

}  // namespace kax::ycc_forward
