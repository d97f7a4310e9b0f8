// The part of a mosaic that a call converts, and the walk along its rows.
#pragma once

#include <algorithm>
#include <array>

#include "pixel/block.h"

namespace kax::demosaic {

// Both methods look this many pixels to each side. The pixels that lack as many are the frame.
constexpr int kReach = 2;

// Columns, or rows, begin .. end - 1 of the mosaic.
struct Span {
  int64_t begin, end;

  int64_t size() const { return end - begin; }
  bool contains(int64_t i) const { return i >= begin && i < end; }
};

// One dimension of a rectangle, clipped to the mosaic. What `all` has before and after `interior`
// is frame, even if the interior is empty.
struct Extent {
  Span all, interior;

  // For an origin inside the mosaic and a positive length.
  Extent(int64_t origin, int64_t length, int64_t mosaicSize) {
    all = {origin, origin + std::min(length, mosaicSize - origin)};
    interior.begin = std::clamp<int64_t>(kReach, all.begin, all.end);
    interior.end = std::clamp(mosaicSize - kReach, interior.begin, all.end);
  }

  void forEachInFrame(auto body) const {
    for (int64_t i = all.begin; i < interior.begin; ++i) body(i);
    for (int64_t i = interior.end; i < all.end; ++i) body(i);
  }
};

bool originIsInside(auto rect, auto size) {
  return rect.x >= 0 && rect.x < size.width && rect.y >= 0 && rect.y < size.height;
}

}  // namespace kax::demosaic
