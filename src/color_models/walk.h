// The walk over an image that the colour models share, and the rule for which form converts which
// column.
#pragma once

#include "color_models/samples.h"
#include "pixel/checks.h"

namespace kax::color_models {

template <auto kBlockForm, Split kRule, auto kLeftoverForm>
struct Recipe {
  static constexpr auto kBlocks = kBlockForm;
  static constexpr auto kLeftover = kLeftoverForm;
  static constexpr Split kSplit = kRule;
};

template <auto kForm>
using Throughout = Recipe<kForm, kNoLeftover, kForm>;

template <auto kForm, class B>
void convertBlock(const auto& src, const auto& dst, int64_t y, B block) {
  if constexpr (std::is_invocable_v<decltype(kForm), Words>) {
    const auto c = src.load(y, block);
    const Words low = kForm({widenLow(c[0]), widenLow(c[1]), widenLow(c[2])});
    const Words high = kForm({widenHigh(c[0]), widenHigh(c[1]), widenHigh(c[2])});
    dst.store(y, block, arrayOf<3>([&](int i) { return packUnsigned(low[i], high[i]); }));
  } else {
    const auto groups = loadGroups(src, y, block);
    constexpr int kGroups = std::tuple_size_v<decltype(groups)>;
    storeGroups(dst, y, block, arrayOf<kGroups>([&](int i) { return kForm(groups[i]); }));
  }
}

// Any two views of three channels, already checked. `size` is a kaxRoiSize or a kaxRoiSizeL.
template <class R, class Src, class Dst>
void convertRows(Src src, Dst dst, auto size) {
  constexpr int kWidth = std::max(kPixelsAtOnce<Src>, kPixelsAtOnce<Dst>);
  for (int64_t y = 0; y < size.height; ++y) {
    forEachSplitBlock<kWidth, R::kSplit>(
        size.width, [&](auto block) { convertBlock<R::kBlocks>(src, dst, y, block); },
        [&](auto block) { convertBlock<R::kLeftover>(src, dst, y, block); });
  }
}

// A whole operation, from its checks to its status.
template <class R>
kaxStatus convert(auto src, auto dst, auto size) {
  if (const kaxStatus error = check(kPointersFirst, size, src, dst)) return error;
  convertRows<R>(src, dst, size);
  return kaxStatusOk;
}

// A whole operation between two interleaved images of one type and layout, with floored steps.
template <class R, Layout kLayout, class T>
kaxStatus convertFloored(const T* pSrc, int srcStep, T* pDst, int dstStep, kaxRoiSize size) {
  return convert<R>(interleaved<kLayout>(pSrc, flooredStep<T>(srcStep)),
                    interleaved<kLayout>(pDst, flooredStep<T>(dstStep)), size);
}

// The walk for conversions that treat all columns alike, but are no form: calls body(y, block).
template <int N, BlockKind kKind = BlockKind::kWhole>
void forEachBlockOfImage(auto size, auto body) {
  for (int64_t y = 0; y < size.height; ++y) {
    forEachBlock<N, kKind>(0, size.width, [&](auto block) { body(y, block); });
  }
}

// The same, with stores past the cache if they are `wanted` and the destination is aligned for
// them.
template <int N>
void streamEachBlockOfImage(bool wanted, const auto& dst, auto size, auto body) {
  if (!wanted || !dst.template alignedTo<16>()) return forEachBlockOfImage<N>(size, body);
  forEachBlockOfImage<N, BlockKind::kStreamed>(size, body);
  storeFence();
}

}  // namespace kax::color_models
