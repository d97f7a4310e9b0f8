// AHD demosaicing, pixel by pixel in 64-bit integers.
#pragma once

#include "kaxcc.h"
#include "support/image.h"

namespace kax::test::ahd {

void demosaic(const Image& src, kaxRect roi, kaxBayerGrid grid, Image& dst);

}  // namespace kax::test::ahd
