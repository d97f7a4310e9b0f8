// The sum of a float image, added in the order that the statistics promise.
#pragma once

#include "support/image.h"

namespace kax::test {

// Of the first `width` samples of each row. `hint` 2 accumulates rows wider than 16 in double.
double orderedSum(const Image& image, int width, int height, int hint);

}  // namespace kax::test
