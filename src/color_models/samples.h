// Between the samples of an image and the groups of pixels that forms take and give.
#pragma once

#include "color_models/form.h"
#include "pixel/image.h"

namespace kax::color_models {

// Columns N * i .. N * i + N - 1 of a block. Those of a partial block may be none.
template <int N, int kSize, BlockKind kKind>
Block<N, kKind> partOf(Block<kSize, kKind> block, int i) {
  if constexpr (kKind == BlockKind::kPartial) {
    const int skipped = std::min(N * i, block.count);
    return {block.x + skipped, std::min(N, block.count - skipped)};
  } else {
    return {block.x + N * i};
  }
}

// The first three channels of a block, as an array of Floats or Doubles.
template <class Src, class B>
auto loadGroups(const Src& src, int64_t y, B block) {
  using Sample = typename Src::Sample;
  if constexpr (sizeof(Sample) == 1) {
    const auto c = src.load(y, block);
    return arrayOf<2>(
        [&](int half) { return arrayOf<3>([&](int i) { return samplesToFloats(c[i])[half]; }); });
  } else {
    constexpr int kPixels = kPixelsAtOnce<Src>;
    return arrayOf<B::kSize / kPixels>([&](int part) {
      const auto c = src.load(y, partOf<kPixels>(block, part));
      return arrayOf<3>([&](int i) {
        if constexpr (std::is_floating_point_v<Sample>) {
          return c[i];
        } else {
          return samplesToFloats(flipIfSigned<Sample>(c[i]))[0];
        }
      });
    });
  }
}

// The way back, from an array of Integers, Floats or Doubles.
template <class Dst, class B>
void storeGroups(const Dst& dst, int64_t y, B block, const auto& groups) {
  using Sample = typename Dst::Sample;
  if constexpr (sizeof(Sample) == 1) {
    dst.store(y, block, arrayOf<3>([&](int i) {
                return saturateToSamples<U8x16>({groups[0][i], groups[1][i]});
              }));
  } else {
    constexpr int kPixels = kPixelsAtOnce<Dst>;
    unroll<B::kSize / kPixels>([&](int part) {
      dst.store(
          y, partOf<kPixels>(block, part), eachOf(groups[part], [](auto v) {
            if constexpr (std::is_floating_point_v<Sample>) {
              return v;
            } else {
              return as<Vector<Sample, 8>>(flipIfSigned<Sample>(saturateToSamples<U16x8>({v})));
            }
          }));
    });
  }
}

}  // namespace kax::color_models
