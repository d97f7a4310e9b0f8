// How the walk converts a block of the colour models, and whole operations from their checks to
// their status.
#pragma once

#include <tuple>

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

// The step of the walk.
inline constexpr auto kConvertBlock =
    []<auto kForm>(FormTag<kForm>, const auto& src, const auto& dst, int64_t y, auto block) {
  convertBlock<kForm>(src, dst, y, block);
};

// Any two views of three channels, already checked. `size` is a kaxRoiSize or a kaxRoiSizeL.
template <Recipe kRecipe, ChannelView Src, ChannelView Dst>
void convertRows(Src src, Dst dst, auto size) {
  constexpr int kWidth = std::max(kPixelsAtOnce<Src>, kPixelsAtOnce<Dst>);
  walk<kRecipe, kWidth>(size, Rows{src, dst, kConvertBlock});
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

// The walk of forEachBlockOfImage(), with the whole blocks of each row that every plane of `views`
// starts at a multiple of 16 bytes stored past the cache, if they are `wanted`; a condition on the
// whole image is one that every row meets. The partial block that ends such a row goes to
// streamedEnd(y, block), which may stream it too, and one fence follows the last of those rows.
template <int N>
void streamEachBlockOfImage(bool wanted, const auto& views, auto size, auto body,
                            auto streamedEnd) {
  const auto all = [&](auto test) {
    return std::apply([&](const auto&... view) { return (test(view) && ...); }, views);
  };
  const auto streams = [&](int64_t y) {
    return all([&](const auto& view) { return view.template rowAlignedTo<16>(y); });
  };
  // Rows whose steps are multiples of 16 bytes all start as the first one does. Such rows take a
  // loop of their own, which tests no row: in the loop that does, GCC 12.2 counts the blocks of the
  // four-channel twist in a register of their own, one more instruction a block.
  const bool alike = all([](const auto& view) { return view.template stepsAlignedTo<16>(); });
  if (!wanted || (alike && !streams(0))) return forEachBlockOfImage<N>(size, body);
  const auto streamRow = [&](int64_t y) {
    forEachBlock<N, BlockKind::kStreamed>(0, size.width, [&](auto block) {
      if constexpr (decltype(block)::kPartial) {
        streamedEnd(y, block);
      } else {
        body(y, block);
      }
    });
  };
  if (alike) {
    for (int64_t y = 0; y < size.height; ++y) streamRow(y);
    return storeFence();
  }
  bool streamed = false;
  for (int64_t y = 0; y < size.height; ++y) {
    if (!streams(y)) {
      forEachBlock<N>(0, size.width, [&](auto block) { body(y, block); });
      continue;
    }
    streamed = true;
    streamRow(y);
  }
  if (streamed) storeFence();
}

// The same, with the end of a streamed row stored as usual.
template <int N>
void streamEachBlockOfImage(bool wanted, const auto& views, auto size, auto body) {
  streamEachBlockOfImage<N>(wanted, views, size, body, body);
}

}  // namespace kax::color_models
