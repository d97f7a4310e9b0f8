// The colours of a Bayer mosaic. Coordinates are those of the whole mosaic, and may be negative.
#pragma once

#include "kaxcc/types.h"

namespace kax {

constexpr bool isBayerGrid(kaxBayerGrid grid) {
  return grid >= kaxBayerGridBGGR && grid <= kaxBayerGridGRBG;
}

// The grid of the 2 x 2 cell whose top-left pixel is (x, y). The codes are such that a step to
// the next column flips bit 1, and a step to the next row flips both bits.
constexpr kaxBayerGrid phaseAt(kaxBayerGrid grid, int64_t x, int64_t y) {
  return grid ^ static_cast<int>((x & 1) * 2) ^ static_cast<int>((y & 1) * 3);
}

constexpr bool isGreenSite(kaxBayerGrid grid, int64_t x, int64_t y) {
  const kaxBayerGrid phase = phaseAt(grid, x, y);
  return phase == kaxBayerGridGBRG || phase == kaxBayerGridGRBG;
}

// Whether the sites of row y that are not green are red, rather than blue.
constexpr bool isRedRow(kaxBayerGrid grid, int64_t y) {
  const kaxBayerGrid phase = phaseAt(grid, 0, y);
  return phase == kaxBayerGridRGGB || phase == kaxBayerGridGRBG;
}

// Mirrors a coordinate about the first and the last of `size` >= 2 pixels, without repeating them,
// until it lies inside: -1 becomes 1, and `size` becomes size - 2. A site keeps its colour.
constexpr int64_t fold(int64_t coordinate, int64_t size) {
  while (coordinate < 0 || coordinate >= size) {
    coordinate = coordinate < 0 ? -coordinate : 2 * (size - 1) - coordinate;
  }
  return coordinate;
}

}  // namespace kax
