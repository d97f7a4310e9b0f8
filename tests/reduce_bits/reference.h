// The reductions, one pixel at a time and in raster order.
#pragma once

#include "operations.h"

namespace kax::test::reduce {

void referenceReduce(const Image& src, Image& dst, kaxChannelLayout layout, Parameters parameters);

void referenceOneBit(const Image& src, Image& dst, int bitOffset, kaxDitherMethod method,
                     int threshold);

}  // namespace kax::test::reduce
