// Clipping of the caller's region, and its split into rectangles.
#pragma once

#include <algorithm>
#include <array>

#include "pixel/bayer.h"
#include "pixel/block.h"

namespace kax::ahd {

// How far from a pixel the samples lie that its two candidates and their scores depend on.
constexpr int kReach = 5;

// The result may be empty. An origin that moves to 0 takes the region's far edge with it.
inline kaxRectL clipped(kaxRect roi, kaxRoiSize size) {
  const int x = std::max(roi.x, 0);
  const int y = std::max(roi.y, 0);
  return {x, y, std::min(roi.width, size.width - x), std::min(roi.height, size.height - y)};
}

inline bool isEmpty(const kaxRectL& r) { return r.width < 1 || r.height < 1; }

// The whole RGGB cells of the region that are out of the edges' reach. The origin matters even if
// there are none, and may then lie beyond the region.
inline kaxRectL interiorOf(const kaxRectL& region, kaxRoiSize size, kaxBayerGrid grid) {
  int64_t x = std::max<int64_t>(region.x, kReach);
  int64_t y = std::max<int64_t>(region.y, kReach);
  if (!isRedRow(grid, y)) ++y;
  if (isGreenSite(grid, x, y)) ++x;
  const auto wholeCells = [](int64_t begin, int64_t regionEnd, int64_t imageEnd) {
    return roundDown(std::max<int64_t>(std::min(regionEnd, imageEnd - kReach) - begin, 0), 2);
  };
  return {x, y, wholeCells(x, region.x + region.width, size.width),
          wholeCells(y, region.y + region.height, size.height)};
}

// The interior, then the top, bottom, left and right bands; any may be empty. Runs of ties start
// afresh in each, so the split is part of the result.
inline std::array<kaxRectL, 5> split(const kaxRectL& region, kaxRoiSize size, kaxBayerGrid grid) {
  const kaxRectL inner = interiorOf(region, size, grid);
  const int64_t right = inner.x + inner.width;
  const int64_t below = inner.y + inner.height;
  return {{
      inner,
      {region.x, region.y, region.width, std::min(inner.y - region.y, region.height)},
      {region.x, below, region.width, region.y + region.height - below},
      {region.x, inner.y, std::min(inner.x - region.x, region.width), inner.height},
      {right, inner.y, region.x + region.width - right, inner.height},
  }};
}

}  // namespace kax::ahd
