// A form is one way to evaluate a coefficient set in fixed point. Forms of one set differ by 1 for
// some colours, and which form converts which column is part of an operation's result.
//
// The walk asks a form for four things of the sixteen pixels of a block (BlockForm): their luma,
// the sums of their pairs, the chroma of groups of N pixels from such sums, and the Y, Cb and Cr
// of each pixel. Most forms are written as three static functions of eight pixels, from which
// FromFormula builds those calls:
//
//   weigh(Rgb)           a pixel with its luma at the form's working precision;
//   luma(Weighed)        the pixel's Y;
//   chroma<N>(Weighed)   the chroma of a group of N pixels, from the sum of their Weighed values.
//
// Weighed values keep the pixel's samples as they came.
#pragma once

#include "pixel/fixed_point.h"
#include "pixel/ycc_image.h"

namespace kax::ycc_forward {

struct Rgb {
  I16x8 r, g, b;

  friend Rgb operator+(Rgb p, Rgb q) { return {p.r + q.r, p.g + q.g, p.b + q.b}; }
};

template <class Luma>
struct Weighed {
  Rgb rgb;
  Luma luma;

  friend Weighed operator+(Weighed p, Weighed q) { return {p.rgb + q.rgb, p.luma + q.luma}; }
};

// One row of a matrix, scaled by 2^bits.
struct ScaledWeights {
  Weights weights;
  int bits;
};

// How each product is cut to the precision of a 16-bit sum.
enum class Cut { kFloor, kTowardZero, kNearest };

// x shifted up by kBits, or down with zeros in from the top where kBits is negative.
template <int kBits>
I16x8 shiftedBy(I16x8 x) {
  if constexpr (kBits >= 0) {
    return x << kBits;
  } else {
    return as<I16x8>(as<U16x8>(x) >> -kBits);
  }
}

// (x * kWeight) >> kShift, modulo 2^16. The sample, shifted up by 16 - kShift, must fit its lane.
// It may come shifted up by kShiftedUp already, as an unsigned 16-bit value if beyond that.
template <Cut kCut, int kWeight, int kShift, int kShiftedUp = 0>
U16x8 product(I16x8 x) {
  if constexpr (kWeight < 0 && kCut == Cut::kFloor) {
    return as<U16x8>(mulHigh(shiftedBy<16 - kShift - kShiftedUp>(x), splat<I16x8>(kWeight)));
  } else if constexpr (kWeight < 0) {
    return -product<kCut, -kWeight, kShift, kShiftedUp>(x);
  } else if constexpr (kCut == Cut::kNearest) {
    return as<U16x8>(mulHighRounded(shiftedBy<15 - kShift - kShiftedUp>(x), splat<I16x8>(kWeight)));
  } else {
    return mulHigh(as<U16x8>(shiftedBy<16 - kShift - kShiftedUp>(x)), splat<U16x8>(kWeight));
  }
}

// The same with two weights, kLow in the low four lanes and kHigh in the high four.
template <Cut kCut, int kLow, int kHigh, int kShift, int kShiftedUp = 0>
U16x8 productOfTwo(I16x8 x) {
  static_assert(std::in_range<int16_t>(kLow) && std::in_range<int16_t>(kHigh) &&
                kLow != INT16_MIN && kHigh != INT16_MIN);
  constexpr auto kWeights = vectorOf<I16x8>([](int i) { return i < 4 ? kLow : kHigh; });
  if constexpr (kLow == kHigh) {
    return product<kCut, kLow, kShift, kShiftedUp>(x);
  } else if constexpr (kCut == Cut::kFloor && (kLow < 0 || kHigh < 0)) {
    // The negative weight has the sample fit 15 bits, which the signed product then needs.
    return as<U16x8>(mulHigh(shiftedBy<16 - kShift - kShiftedUp>(x), kWeights));
  } else if constexpr (kCut == Cut::kFloor) {
    return mulHigh(as<U16x8>(shiftedBy<16 - kShift - kShiftedUp>(x)), as<U16x8>(kWeights));
  } else {
    // As product() does, the magnitude's product, then its sign.
    constexpr auto kMagnitudes = vectorOf<I16x8>(
        [](int i) { return i < 4 ? (kLow < 0 ? -kLow : kLow) : (kHigh < 0 ? -kHigh : kHigh); });
    if constexpr (kCut == Cut::kNearest) {
      return as<U16x8>(withSignOf(
          mulHighRounded(shiftedBy<15 - kShift - kShiftedUp>(x), kMagnitudes), kWeights));
    } else {
      const U16x8 magnitude =
          mulHigh(as<U16x8>(shiftedBy<16 - kShift - kShiftedUp>(x)), as<U16x8>(kMagnitudes));
      return as<U16x8>(withSignOf(as<I16x8>(magnitude), kWeights));
    }
  }
}

// How far product() shifts its sample up.
template <Cut kCut, int kShift>
constexpr int productShiftsUp() {
  return (kCut == Cut::kNearest ? 15 : 16) - kShift;
}

// The weighted sum, each product cut by itself to kFractionBits binary places. Modulo 2^16.
template <Cut kCut, ScaledWeights kRow, int kFractionBits, int kShiftedUp = 0>
U16x8 sumOfProducts(Rgb p) {
  constexpr int kShift = kRow.bits - kFractionBits;
  return product<kCut, kRow.weights.r, kShift, kShiftedUp>(p.r) +
         product<kCut, kRow.weights.g, kShift, kShiftedUp>(p.g) +
         product<kCut, kRow.weights.b, kShift, kShiftedUp>(p.b);
}

// The same of the samples in byte kByte (0 or 1) of each 16-bit lane. Each is moved to where the
// multiplication needs it in one step where that can be done: by masking or shifting when it is
// needed shifted by 8, or else by a multiply-add that gives 64 times the sample, with the weight
// scaled up to make up the rest.
template <Cut kCut, int kWeight, int kShift, int kByte>
U16x8 productOfByte(U8x16 pairs) {
  constexpr int kUp = productShiftsUp<kCut, kShift>();
  constexpr int kUpByMultiply = 6;
  constexpr int kScaledWeight = kUp < kUpByMultiply ? 0 : kWeight * (1 << (kUp - kUpByMultiply));
  constexpr bool kScaledWeightFits = kCut == Cut::kNearest ? std::in_range<int16_t>(kScaledWeight)
                                                           : std::in_range<uint16_t>(kScaledWeight);
  const auto lanes = as<U16x8>(pairs);
  if constexpr (kWeight > 0 && kCut != Cut::kNearest && kUp == 8) {
    return mulHigh(kByte == 0 ? lanes << 8 : lanes & 0xFF00, splat<U16x8>(kWeight));
  } else if constexpr (kWeight > 0 && kUp >= kUpByMultiply && kScaledWeightFits) {
    constexpr auto kPick =
        vectorOf<I8x16>([](int i) { return i % 2 == kByte ? 1 << kUpByMultiply : 0; });
    const I16x8 scaled = mulAddPairs(pairs, kPick);
    if constexpr (kCut == Cut::kNearest) {
      return as<U16x8>(mulHighRounded(scaled, splat<I16x8>(kScaledWeight)));
    } else {
      return mulHigh(as<U16x8>(scaled), splat<U16x8>(kScaledWeight));
    }
  } else {
    return product<kCut, kWeight, kShift>(kByte == 0 ? evenBytes(pairs) : oddBytes(pairs));
  }
}

template <ScaledWeights kRow>
Wide exactSum(Rgb p) {
  return weightedSum<kRow.weights>(p.r, p.g, p.b);
}

// ---- What the walk asks of a form

// Sixteen pixels of one row, R, G and B, as loaded.
using Pixels = std::array<U8x16, 3>;

inline Rgb evenPixels(const Pixels& p) {
  return {evenBytes(p[0]), evenBytes(p[1]), evenBytes(p[2])};
}
inline Rgb oddPixels(const Pixels& p) { return {oddBytes(p[0]), oddBytes(p[1]), oddBytes(p[2])}; }

// The sum of each pair of samples, in one multiply-add, shifted up by kShift.
template <int kShift = 0>
I16x8 pairSum(U8x16 samples) {
  return mulAddPairs(samples, splat<I8x16>(1 << kShift));
}

// Sums are those of each pair of pixels, or of pairs added together: one lane for each group.
template <class Form>
concept BlockForm = requires(const Pixels& pixels, const typename Form::Sums& sums) {
  { Form::luma(pixels) } -> std::same_as<U8x16>;
  { Form::template pairSums<2>(pixels) } -> std::same_as<typename Form::Sums>;
  { Form::template pairSums<4>(pixels) } -> std::same_as<typename Form::Sums>;
  { sums + sums } -> std::same_as<typename Form::Sums>;
  { Form::template chroma<2>(sums) } -> std::same_as<Chroma<I16x8>>;
  { Form::template chroma<4>(sums) } -> std::same_as<Chroma<I16x8>>;
  { Form::eachPixel(pixels) } -> std::same_as<std::array<U8x16, 3>>;
};

// 4:1:1 also wants the chroma of each four pixels along the row, from pairSums<4>().
template <class Form>
concept BlockFormAlongRow = BlockForm<Form> && requires(const typename Form::Sums& sums) {
  { Form::chromaAlongRow(sums) } -> std::same_as<Chroma<I16x8>>;
};

// The calls of the walk, from a form's weigh(), luma() and chroma<N>().
template <class Formula>
struct FromFormula {
  using Weighs = decltype(Formula::weigh(Rgb{}));

  // The lumas of the even and odd pixels are added only in chroma(). Added in pairSums(), which
  // Clang simplifies before it is inlined, their sum is formed anew from the products, and the
  // lumas that luma() needs are no longer shared with it: with Clang 14.0.6, RGB planes to 4:2:0
  // YUV execute 5 % more instructions then. GCC 12.2 compiles both alike.
  struct Sums {
    Rgb rgb;
    decltype(Weighs::luma) even, odd;

    friend Sums operator+(const Sums& p, const Sums& q) {
      return {p.rgb + q.rgb, p.even + q.even, p.odd + q.odd};
    }
  };

  // The even pixels are weighed before the odd, and both before either luma is taken from its
  // weighing, in named steps: the compiler may take a call's arguments in any order. Clang 14.0.6,
  // given both lumas as the arguments of one call, or each luma straight after its weighing, kept
  // one more vector on the stack in the 4:2:0 blocks of planes (1 % more instructions). GCC 12.2
  // compiles all three orders alike.
  static U8x16 luma(const Pixels& p) {
    const auto even = Formula::weigh(evenPixels(p));
    const auto odd = Formula::weigh(oddPixels(p));
    const auto evenLuma = Formula::luma(even);
    const auto oddLuma = Formula::luma(odd);
    return packEvenOdd(evenLuma, oddLuma);
  }

  template <int kPixels>
  static Sums pairSums(const Pixels& p) {
    return {{pairSum(p[0]), pairSum(p[1]), pairSum(p[2])},
            Formula::weigh(evenPixels(p)).luma,
            Formula::weigh(oddPixels(p)).luma};
  }

  template <int kPixels>
  static Chroma<I16x8> chroma(const Sums& sums) {
    return Formula::template chroma<kPixels>(Weighs{sums.rgb, sums.even + sums.odd});
  }

  static std::array<U8x16, 3> eachPixel(const Pixels& p) {
    const auto even = Formula::weigh(evenPixels(p));
    const auto odd = Formula::weigh(oddPixels(p));
    const auto evenChroma = Formula::template chroma<1>(even);
    const auto oddChroma = Formula::template chroma<1>(odd);
    return {packEvenOdd(Formula::luma(even), Formula::luma(odd)),
            packEvenOdd(evenChroma.cb, oddChroma.cb), packEvenOdd(evenChroma.cr, oddChroma.cr)};
  }
};

}  // namespace kax::ycc_forward
