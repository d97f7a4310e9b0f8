// The forms of analog YUV. All but the expanded ones scale the differences B - Y and R - Y.
#pragma once

#include "ycc_forward/matrix_forms.h"

namespace kax::ycc_forward {

struct YuvCoefficients {
  ScaledWeights y;
  int u, v;  // 0.492 and 0.877, at the scale of y
};
constexpr YuvCoefficients kYuvQ16{{{19595, 38470, 7471}, 16}, 32244, 57475};
constexpr YuvCoefficients kYuvQ15{{{9798, 19235, 3736}, 15}, 16121, 28737};
constexpr YuvCoefficients kYuvQ14{{{4899, 9617, 1868}, 14}, 8061, 14369};

// U and V multiplied out into weights on R, G and B.
constexpr Coefficients kYuvExpanded{
    {{19595, 38469, 7471}, 16}, {{-4816, -9469, 14286}, 15}, {{20152, -16875, -3276}, 15}};

using ExpandedExact = MatrixForm<Matrix{exact(kYuvExpanded.y, 0), exact(kYuvExpanded.cb, 128),
                                        exact(kYuvExpanded.cr, 128)}>;

using ExpandedProducts = MatrixForm<Matrix{cutTo(8, Cut::kFloor, kYuvExpanded.y, 0),
                                           cutTo(6, Cut::kFloor, kYuvExpanded.cb, 128),
                                           cutTo(6, Cut::kFloor, kYuvExpanded.cr, 128)}>;

// From B - Y and R - Y, both scaled by 2^kFractionBits.
template <YuvCoefficients kSet, int kFractionBits>
Chroma<I16x8> scaleDifferences(I16x8 blue, I16x8 red) {
  constexpr int kShift = kSet.y.bits + kFractionBits;
  return {scaleDown<kSet.u, kShift>(blue) + 128, scaleDown<kSet.v, kShift>(red) + 128};
}

// Luma is one 32-bit sum. The three terms round Y, B - Y and R - Y, at the scale of the weights.
template <YuvCoefficients kSet, int kLumaTerm, int kUTerm, int kVTerm>
struct ExactYuvFormula {
  static Weighed<Wide> weigh(Rgb p) { return {p, exactSum<kSet.y>(p)}; }

  static I16x8 luma(Weighed<Wide> p) { return narrow((p.luma + kLumaTerm) >> kSet.y.bits); }

  template <int kPixels>
  static Chroma<I16x8> chroma(Weighed<Wide> sum) {
    return scaleDifferences<kSet, bitsBelow(kPixels)>(
        sum.rgb.b + narrow((kUTerm - sum.luma) >> kSet.y.bits),
        sum.rgb.r + narrow((kVTerm - sum.luma) >> kSet.y.bits));
  }
};

template <YuvCoefficients kSet, int kLumaTerm, int kUTerm, int kVTerm = kUTerm>
using ExactYuv = FromFormula<ExactYuvFormula<kSet, kLumaTerm, kUTerm, kVTerm>>;

// Luma with one binary place, each product floored by itself.
struct FlooredLuma {
  static I16x8 twice(Rgb p) { return as<I16x8>(sumOfProducts<Cut::kFloor, kYuvQ15.y, 1>(p)); }
};

// The same, but red and green are floored together.
struct SplitLuma {
  static I16x8 twice(Rgb p) {
    constexpr Weights kW = kYuvQ15.y.weights;
    return narrow(weightedPair<kW.r, kW.g>(p.r, p.g) >> 14) + scaleDown<kW.b, 14>(p.b);
  }
};

// Works on doubled values. The rounding of Y, if any, enters the differences too, so that black
// then gives 127.
template <class Luma, bool kRounds>
struct HalfScaleYuvFormula {
  static Weighed<I16x8> weigh(Rgb p) { return {p, Luma::twice(p) + int16_t{kRounds}}; }

  static I16x8 luma(Weighed<I16x8> p) { return p.luma >> 1; }

  template <int kPixels>
  static Chroma<I16x8> chroma(Weighed<I16x8> sum) {
    const auto twiceMean = [](I16x8 c) { return (c << 1) >> bitsBelow(kPixels); };
    const I16x8 y = sum.luma >> bitsBelow(kPixels);
    return scaleDifferences<kYuvQ15, 1>(twiceMean(sum.rgb.b) - y, twiceMean(sum.rgb.r) - y);
  }
};

template <class Luma, bool kRounds>
using HalfScaleYuv = FromFormula<HalfScaleYuvFormula<Luma, kRounds>>;

// For pairs. Samples are stretched to 10 bits by repeating their high bits.
struct ReplicatedByteFormula {
  static Weighed<I16x8> weigh(Rgb p) {
    const auto stretch = [](I16x8 c) { return c << 2 | c >> 6; };
    const Rgb wide{stretch(p.r), stretch(p.g), stretch(p.b)};
    return {wide, as<I16x8>(sumOfProducts<Cut::kFloor, kYuvQ15.y, -1>(wide))};
  }

  static I16x8 luma(Weighed<I16x8> p) { return p.luma >> 1; }

  template <int kPixels>
  static Chroma<I16x8> chroma(Weighed<I16x8> sum) {
    static_assert(kPixels == 2);
    return scaleDifferences<kYuvQ15, 2>((sum.rgb.b >> 1) - sum.luma, (sum.rgb.r >> 1) - sum.luma);
  }
};

struct ReplicatedByteYuv : FromFormula<ReplicatedByteFormula> {
  // Its weighed pixels hold the stretched samples, so the sums are theirs.
  template <int kPixels>
  static Sums pairSums(const Pixels& p) {
    const auto even = ReplicatedByteFormula::weigh(evenPixels(p));
    const auto odd = ReplicatedByteFormula::weigh(oddPixels(p));
    return {even.rgb + odd.rgb, even.luma, odd.luma};
  }
};

// For pairs and 2 x 2 blocks. Every product is rounded to six binary places.
struct RoundedProductsYuvFormula {
  static Weighed<U16x8> weigh(Rgb p) { return {p, sumOfProducts<Cut::kNearest, kYuvQ14.y, 6>(p)}; }

  static I16x8 luma(Weighed<U16x8> p) { return as<I16x8>(p.luma >> 6); }

  template <int kPixels>
  static Chroma<I16x8> chroma(Weighed<U16x8> sum) {
    // The differences have seven binary places.
    const auto y = as<I16x8>(sum.luma >> (bitsBelow(kPixels) - 1));
    const auto scale = [y](I16x8 c, int factor) {
      return (mulHighRounded((c << (7 - bitsBelow(kPixels))) - y, splat<I16x8>(factor)) >> 6) + 128;
    };
    return {scale(sum.rgb.b, kYuvQ14.u), scale(sum.rgb.r, kYuvQ14.v)};
  }
};

using RoundedProductsYuv = FromFormula<RoundedProductsYuvFormula>;

}  // namespace kax::ycc_forward
