// How the walk converts a block of the colour models, and whole operations from their checks to
// their status.
#pragma once

#include "color_models/samples.h"
#include "pixel/checks.h"
#include "pixel/walk.h"

namespace kax::color_models {

template <auto kForm, class B>
void convertBlock(const auto& src, const auto& dst, int64_t y, B block) {
  if constexpr (std::is_invocable_v<decltype(kForm), Words>) {
    const auto c = src.load(y, block);
    const Words low = kForm(Words{widenLow(c[0]), widenLow(c[1]), widenLow(c[2])});
    const Words high = kForm(Words{widenHigh(c[0]), widenHigh(c[1]), widenHigh(c[2])});
    dst.store(y, block, arrayOf<3>([&](int i) { return packUnsigned(low[i], high[i]); }));
  } else {
    const auto groups = loadGroups(src, y, block);
    constexpr int kGroups = std::tuple_size_v<decltype(groups)>;
    storeGroups(dst, y, block, arrayOf<kGroups>([&](int i) { return kForm(groups[i]); }));
  }
}

// What the walk calls.
template <class Src, class Dst>
struct Rows {
  Src src;
  Dst dst;

  template <auto kForm>
  void convert(int64_t y, auto block) const {
    convertBlock<kForm>(src, dst, y, block);
  }
};

// Any two views of three channels, already checked. `size` is a kaxRoiSize or a kaxRoiSizeL.
template <Recipe kRecipe, ChannelView Src, ChannelView Dst>
void convertRows(Src src, Dst dst, auto size) {
  constexpr int kWidth = std::max(kPixelsAtOnce<Src>, kPixelsAtOnce<Dst>);
  walk<kRecipe, kWidth>(size, Rows<Src, Dst>{src, dst});
}

// A whole operation, from its checks to its status.
template <Recipe kRecipe>
kaxStatus convert(auto src, auto dst, auto size) {
  if (const kaxStatus error = check(kPointersFirst, size, src, dst)) return error;
  convertRows<kRecipe>(src, dst, size);
  return kaxStatusOk;
}

// A whole operation between two interleaved images of one type and layout, with floored steps.
template <Recipe kRecipe, Layout kLayout, class T>
kaxStatus convertFloored(const T* pSrc, int srcStep, T* pDst, int dstStep, kaxRoiSize size) {
  return convert<kRecipe>(interleaved<kLayout>(pSrc, flooredStep<T>(srcStep)),
                          interleaved<kLayout>(pDst, flooredStep<T>(dstStep)), size);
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
