// The frame of the BGR and HLS operations that have planes on at least one side.
#pragma once

#include "color_models/walk.h"

namespace kax::color_models {

// Makes the planes B, G, R come and go in the order R, G, B.
template <class T, int N>
Planar<T, N> blueFirst(Planar<T, N> image) {
  std::swap(image.planes[0], image.planes[2]);
  return image;
}

// Unlike everywhere else, a bad step is reported before a bad size.
template <Recipe kRecipe>
kaxStatus convertPlanar(auto src, auto dst, kaxRoiSize size) {
  const kaxStatus status = check(kPointersFirst, size, src, dst);
  if (status == kaxStatusNullPointer) return status;
  if (const kaxStatus error = checkSteps(src, dst)) return error;
  if (status == kaxStatusOk) convertRows<kRecipe>(src, dst, size);
  return status;
}

// A destination of four channels whose fourth is copied from the source.
template <class Src, class Dst>
struct WithAlphaOf : Dst {
  Src src;

  void store(int64_t y, auto block, const Channels<U8x16, 3>& c) const {
    Dst::store(y, block, std::array{c[0], c[1], c[2], src.load(y, block)[3]});
  }
};

template <Recipe kRecipe, class Src, class Dst>
kaxStatus convertPlanarWithAlpha(Src src, Dst dst, kaxRoiSize size) {
  return convertPlanar<kRecipe>(src, WithAlphaOf<Src, Dst>{dst, src}, size);
}

}  // namespace kax::color_models
