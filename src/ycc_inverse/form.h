// A form is one way to evaluate a row of coefficients in fixed point. Forms of one matrix differ by
// 1 or 2 for some colours, and which form converts which column is part of an operation's result.
//
// In every form a channel is (luma product + chroma products + offset) >> fractionBits.
#pragma once

#include "pixel/fixed_point.h"
#include "pixel/ycc_image.h"
#include "ycc_inverse/coefficients.h"

namespace kax::ycc_inverse {

// Products that are not exact are floored one by one, so it matters where G gets its minus signs.
enum class Products {
  kExact,        // summed in 32 bits
  kSubtractedG,  // floored and summed in 16 bits; G subtracts its chroma products
  kNegativeG,    // the same, but G adds the products of negative weights
};
using enum Products;

// Scaled by 2^fractionBits.
struct Offsets {
  int r, g, b;
};

struct Form {
  Coefficients row;
  Products products;
  int fractionBits;  // the binary places that a product keeps
  Offsets offsets{};
  bool folded = false;  // the samples are multiplied as they are; the offsets allow for 16 and 128
};

// ---- The kinds of form. They truncate unless they are given offsets.

constexpr Form exact(Coefficients row, Offsets offsets = {}) {
  return {row, kExact, row.bits, offsets};
}

// Each product is the high half of 128 times the sample times its weight.
constexpr Form highProducts(Coefficients row, Products products) {
  return {row, products, row.bits - 9};
}

constexpr Form folded(Coefficients row, Offsets offsets) {
  return {row, kSubtractedG, row.bits - 9, offsets, true};
}

constexpr Form rounded(Form form) {
  const int half = 1 << (form.fractionBits - 1);
  form.offsets = {half, half, half};
  return form;
}

// ---- The BT.601 forms that several samplings share

constexpr Form kRoundedQ16A = rounded(exact(kBt601Q16A));
constexpr Form kRoundedQ16B = rounded(exact(kBt601Q16B));
constexpr Form kRoundedQ13 = rounded(highProducts(kBt601Q13, kSubtractedG));
constexpr Form kTruncatedQ13 = highProducts(kBt601Q13T, kNegativeG);
constexpr Form kRoundedQ12 = rounded(highProducts(kBt601Q12, kSubtractedG));

// ---- Evaluation, eight pixels at a time

// For x from -256 to 255, or, with kTimes64, for 64 times x from -128 to 127.
template <Form kForm, int kWeight, bool kTimes64 = false>
auto product(I16x8 x) {
  if constexpr (kTimes64) {
    // Against twice the weight, the same as 128 times x against the weight.
    static_assert(kForm.products != kExact && kForm.fractionBits == kForm.row.bits - 9 &&
                  std::in_range<int16_t>(2 * kWeight));
    return mulHigh(x, splat<I16x8>(2 * kWeight));
  } else if constexpr (kForm.products == kExact) {
    // A weight has up to 19 bits, and a multiplication takes 16.
    return weightedPair<(kWeight & 127), (kWeight >> 7)>(x, x << 7);
  } else {
    return mulHigh(x << (16 - kForm.row.bits + kForm.fractionBits), splat<I16x8>(kWeight));
  }
}

// What chroma and the offsets add to R, G and B, from c and r as product<.., kTimes64>() takes
// them. The pixels of a chroma group share it.
template <Form kForm, bool kTimes64 = false>
auto chromaTerms(I16x8 c, I16x8 r) {
  constexpr Coefficients kRow = kForm.row;
  constexpr Offsets kOffsets = kForm.offsets;
  constexpr bool kT = kTimes64;
  return std::array{
      product<kForm, kRow.rr, kT>(r) + kOffsets.r,
      kForm.products == kSubtractedG
          ? kOffsets.g - (product<kForm, kRow.gr, kT>(r) + product<kForm, kRow.gc, kT>(c))
          : product<kForm, -kRow.gr, kT>(r) + product<kForm, -kRow.gc, kT>(c) + kOffsets.g,
      product<kForm, kRow.bc, kT>(c) + kOffsets.b};
}

template <Form kForm>
auto chromaTerms(Chroma<I16x8> chroma) {
  constexpr int16_t kCentre = kForm.folded ? 0 : 128;
  return chromaTerms<kForm>(chroma.cb - kCentre, chroma.cr - kCentre);
}

// Whether the form can take its chroma as 64 times each centred sample, against twice each weight.
template <Form kForm>
constexpr bool takesChromaTimes64() {
  constexpr Coefficients kRow = kForm.row;
  const auto fits = [](int weight) { return std::in_range<int16_t>(2 * weight); };
  return kForm.products != kExact && !kForm.folded && kForm.fractionBits == kRow.bits - 9 &&
         fits(kRow.rr) && fits(kRow.gr) && fits(kRow.gc) && fits(kRow.bc);
}

// From the chroma bytes as loaded, Cb and Cr alternating in kOrder. One step centres both, and a
// multiply-add of each byte pair then gives 64 times the centred Cb or Cr: three operations in
// place of a split, a subtraction and a shift for each.
template <Form kForm, ChromaOrder kOrder>
auto chromaTermsOfPairs(U8x16 pairs) {
  static_assert(takesChromaTimes64<kForm>());
  const auto centred = as<I8x16>(pairs ^ 0x80);
  const auto times64 = [&](auto byte) {
    return mulAddPairs(
        vectorOf<U8x16>([](int i) { return i % 2 == decltype(byte)::value ? 64 : 0; }), centred);
  };
  constexpr int kCbByte = kOrder == kCbCr ? 0 : 1;
  return chromaTerms<kForm, true>(times64(Index<kCbByte>{}), times64(Index<1 - kCbByte>{}));
}

template <int kFractionBits>
I16x8 wholePart(Wide sum) {
  return narrow(sum >> kFractionBits);
}

// Where it can, it multiplies: shifts compete with the many shuffles for the same execution units.
template <int kFractionBits>
I16x8 wholePart(I16x8 sum) {
  if constexpr (kFractionBits < 2) {
    return sum >> kFractionBits;
  } else {
    return mulHigh(sum, splat<I16x8>(1 << (16 - kFractionBits)));
  }
}

// The even (kParity 0) or odd (1) pixels of sixteen luma bytes.
template <int kParity>
I16x8 pixelsOf(U8x16 luma) {
  return kParity == 0 ? evenBytes(luma) : oddBytes(luma);
}

// The luma product of the even or odd pixels.
template <Form kForm, int kParity>
auto lumaProduct(U8x16 luma) {
  constexpr int16_t kBlack = kForm.folded ? 0 : kForm.row.black;
  constexpr int kWeight = kForm.row.y;
  if constexpr (kForm.products != kExact && kForm.fractionBits == kForm.row.bits - 9 &&
                2 * kWeight <= INT16_MAX) {
    // 64 times each sample takes one multiply-add of the bytes, and against twice the weight it
    // gives the same product as 128 times the sample against the weight.
    const I16x8 scaled =
        mulAddPairs(luma, vectorOf<I8x16>([](int i) { return i % 2 == kParity ? 64 : 0; }));
    return mulHigh(scaled - int16_t{64 * kBlack}, splat<I16x8>(2 * kWeight));
  } else {
    return product<kForm, kWeight>(pixelsOf<kParity>(luma) - kBlack);
  }
}

// One of R, G and B for the even or odd pixels, not yet clamped.
template <Form kForm, int kParity>
I16x8 channel(U8x16 luma, auto chromaTerm) {
  if constexpr (kForm.row.scalesLuma()) {
    return wholePart<kForm.fractionBits>(lumaProduct<kForm, kParity>(luma) + chromaTerm);
  } else {
    return pixelsOf<kParity>(luma) + wholePart<kForm.fractionBits>(chromaTerm);
  }
}

}  // namespace kax::ycc_inverse
