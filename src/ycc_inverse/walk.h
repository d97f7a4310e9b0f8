// The walk over an image, and the rule for which form converts which column.
#pragma once

#include "pixel/checks.h"
#include "ycc_inverse/form.h"
#include "ycc_inverse/read.h"

namespace kax::ycc_inverse {

constexpr int kBlockWidth = 16;

struct Recipe {
  Form blocks;
  Split split;
  Form leftover;
  // For the last pixels of a row when they do not fill a chroma group.
  bool convertsTrailing = false;
  Form trailing{};

  constexpr Recipe withTrailing(Form form) const { return {blocks, split, leftover, true, form}; }
  constexpr Recipe withTrailing() const { return withTrailing(leftover); }
};

constexpr Recipe throughout(Form form) { return {form, kNoLeftover, form}; }

template <Form kForm, size_t kRows>
void convertBlock(const Samples<kRows>& samples, const auto& dst, int64_t y, auto block) {
  const auto even = chromaTerms<kForm>(samples.even);
  const auto odd = chromaTerms<kForm>(samples.odd);
  unroll<kRows>([&](int row) {
    const U8x16 luma = samples.luma[row];
    dst.store(y + row, block, arrayOf<3>([&](int c) {
                return packEvenOdd(channel<kForm, 0>(luma, even[c]),
                                   channel<kForm, 1>(luma, odd[c]));
              }));
  });
}

// A whole operation, from its checks to its status.
template <Recipe kRecipe, class Src>
kaxStatus convert(Src src, auto dst, kaxRoiSize size, Checks checks) {
  if (const kaxStatus error = check(checks, size, src, dst)) return error;

  constexpr Sampling kGroup = samplingOf<Src>();
  const int64_t groupsEnd = roundDown(size.width, kGroup.width);
  for (int64_t y = 0; y + kGroup.height <= size.height; y += kGroup.height) {
    forEachSplitBlock<kBlockWidth, kRecipe.split>(
        groupsEnd,
        [&](auto block) { convertBlock<kRecipe.blocks>(read(src, y, block), dst, y, block); },
        [&](auto block) { convertBlock<kRecipe.leftover>(read(src, y, block), dst, y, block); });
    if constexpr (kRecipe.convertsTrailing) {
      forLeftover<kBlockWidth>(groupsEnd, size.width, [&](auto block) {
        convertBlock<kRecipe.trailing>(readTrailing(src, y, block), dst, y, block);
      });
    }
  }
  return kGroup == k420 ? partialBlockStatus(size, kGroup) : kaxStatusOk;
}

}  // namespace kax::ycc_inverse
