// Both methods, pixel by pixel.
#pragma once

#include <array>

#include "kaxcc/types.h"
#include "support/image.h"

namespace kax::test::demosaic {

using Pixel = std::array<int, 3>;

// R, G, B of any pixel.
Pixel bilinearAt(const Image& mosaic, kaxBayerGrid grid, int x, int y);

// B, G, R of a pixel outside the frame. `scale` may be null.
Pixel vngAt(const Image& mosaic, kaxBayerGrid grid, int x, int y, const float* scale);

}  // namespace kax::test::demosaic
