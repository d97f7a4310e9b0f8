// The walk over an image, and the rule for which form converts which column.
#pragma once

#include "pixel/checks.h"
#include "ycc_inverse/form.h"
#include "ycc_inverse/read.h"

namespace kax::ycc_inverse {

constexpr int kBlockWidth = 16;

// Where a row passes from its block form to its leftover form: at the last multiple of `multiple`
// that leaves at least `reserve` columns. That column is part of the result; kBlockWidth is not.
struct Split {
  int multiple;
  int reserve = 0;

  constexpr int64_t column(int64_t width) const {
    return roundDown(std::max<int64_t>(width - reserve, 0), multiple);
  }
};
constexpr Split kBlocksOf4{4};
constexpr Split kBlocksOf8{8};
constexpr Split kBlocksOf16{16};
constexpr Split kNoLeftover{1};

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
                return packEvenOdd(channel<kForm>(evenBytes(luma), even[c]),
                                   channel<kForm>(oddBytes(luma), odd[c]));
              }));
  });
}

// A whole operation, from its checks to its status.
template <Recipe kRecipe, class Src>
kaxStatus convert(Src src, auto dst, kaxRoiSize size, Checks checks) {
  if (const kaxStatus error = check(checks, size, src, dst)) return error;

  constexpr Sampling kGroup = samplingOf<Src>();
  const int64_t groupsEnd = roundDown(size.width, kGroup.width);
  const int64_t split = kRecipe.split.column(groupsEnd);
  for (int64_t y = 0; y + kGroup.height <= size.height; y += kGroup.height) {
    forEachBlock<kBlockWidth>(0, split, [&](auto block) {
      convertBlock<kRecipe.blocks>(read(src, y, block), dst, y, block);
    });
    forLeftover<kBlockWidth>(split, groupsEnd, [&](auto block) {
      convertBlock<kRecipe.leftover>(read(src, y, block), dst, y, block);
    });
    if constexpr (kRecipe.convertsTrailing) {
      forLeftover<kBlockWidth>(groupsEnd, size.width, [&](auto block) {
        convertBlock<kRecipe.trailing>(readTrailing(src, y, block), dst, y, block);
      });
    }
  }
  return kGroup == k420 ? partialBlockStatus(size, kGroup) : kaxStatusOk;
}

}  // namespace kax::ycc_inverse
