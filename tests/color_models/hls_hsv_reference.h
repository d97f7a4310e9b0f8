// HLS and HSV one pixel at a time, in plain scalar code.
#pragma once

#include "color_models/pixelwise.h"

namespace kax::test::pixelwise {

// For any of the HLS and HSV operations.
Rule hlsHsvRule(const Operation& operation);

}  // namespace kax::test::pixelwise
