// How the walk converts a block of each sampling, and a whole operation from its checks to its
// status.
#pragma once

#include "pixel/checks.h"
#include "pixel/walk.h"
#include "ycc_inverse/form.h"
#include "ycc_inverse/read.h"

namespace kax::ycc_inverse {

constexpr int kBlockWidth = 16;

template <Form kForm, size_t kRows>
void storeBlockRows(const std::array<U8x16, kRows>& luma, const auto& even, const auto& odd,
                    const auto& dst, int64_t y, auto block) {
  unroll<kRows>([&](int row) {
    dst.store(y + row, block, arrayOf<3>([&](int c) {
                return packEvenOdd(channel<kForm, 0>(luma[row], even[c]),
                                   channel<kForm, 1>(luma[row], odd[c]));
              }));
  });
}

template <Form kForm, size_t kRows, class Pairs>
void convertBlock(const Samples<kRows, Pairs>& samples, const auto& dst, int64_t y, auto block) {
  if constexpr (!std::is_same_v<Pairs, NoPairs> && takesChromaTimes64<kForm>()) {
    const auto terms = chromaTermsOfPairs<kForm, Pairs::kPairOrder>(samples.pairs.bytes);
    storeBlockRows<kForm>(samples.luma, terms, terms, dst, y, block);
  } else {
    // In named steps, so that the even pixels' terms come first (see
    // ycc_forward::FromFormula::luma()): with GCC 12.2, YCbCr planes to RGB and BGR pixels
    // execute 1.2 to 1.4 % more instructions otherwise, and to RGB planes 1.7 % fewer. Clang
    // 14.0.6 compiles both alike.
    const auto even = chromaTerms<kForm>(samples.even);
    const auto odd = chromaTerms<kForm>(samples.odd);
    storeBlockRows<kForm>(samples.luma, even, odd, dst, y, block);
  }
}

// The steps of the walk: the samples of each block are read, then converted.
inline constexpr auto kReadAndConvert = []<Form kForm>(FormTag<kForm>, const auto& src,
                                                       const auto& dst, int64_t y, auto block) {
  convertBlock<kForm>(read(src, y, block), dst, y, block);
};

inline constexpr auto kReadAndConvertTrailing =
    []<Form kForm>(FormTag<kForm>, const auto& src, const auto& dst, int64_t y, auto block) {
      convertBlock<kForm>(readTrailing(src, y, block), dst, y, block);
    };

// A whole operation, from its checks to its status. The walk is told the least width that the
// checks let through, as the compiler knew it when the walk was inline after them: with that, GCC
// 12.2 keeps the constants of 4:2:0 YUV to BGR, whose checks ask for two columns, in registers as
// it did then, instead of saving two of them to memory and reading one back at each block.
template <Recipe kRecipe, Checks kChecks, class Src, ChannelView Dst>
requires LumaChromaView<Src> || ChannelView<Src> kaxStatus convert(Src src, Dst dst,
                                                                   kaxRoiSize size) {
  if (const kaxStatus error = check(kChecks, size, src, dst)) return error;
  constexpr Sampling kGroup = Src::kSampling;
  walkAhead<kRecipe, kBlockWidth, kGroup, kChecks.minWidth>(
      size, Rows{src, dst, kReadAndConvert, NoLumaStep{}, kReadAndConvertTrailing},
      rowsAhead<kGroup>(size, src, dst));
  return kGroup == k420 ? partialBlockStatus(size, kGroup) : kaxStatusOk;
}

}  // namespace kax::ycc_inverse
