// The CIE conversions one pixel at a time, with every operation written out in its order.
#pragma once

#include "color_models/colors.h"

namespace kax::test::colors {

// Pixels hold doubles on the scale of the sample type, such as 0..255 for 8 bits, red first.
// Results may lie outside that range.
Pixel rgbToXyz8Block(Pixel p);
Pixel rgbToXyz8Leftover(Pixel p);
Pixel rgbToXyz16(Pixel p);
Pixel rgbToXyz32(Pixel p);
Pixel xyzToRgb8Block(Pixel p);
Pixel xyzToRgb8Leftover(Pixel p);
Pixel xyzToRgb16(Pixel p);
Pixel xyzToRgb32(Pixel p);

Pixel rgbToLab8(Pixel p);
// The 16 bits are those of the Lab side: the source here is 8-bit RGB, and lab16ToRgb returns
// 8-bit RGB.
Pixel rgbToLab16(Pixel p);
Pixel rgbToLab32(Pixel p);
Pixel rgbToLab32Planar(Pixel p);
Pixel rgbToLab64(Pixel p);
Pixel lab8ToRgb(Pixel p);
Pixel lab16ToRgb(Pixel p);
Pixel lab32ToRgb(Pixel p);
Pixel lab64ToRgb(Pixel p);

Pixel rgbToLuv8(Pixel p);
// Rounded and Truncated are the two leftover forms that go with this one.
Pixel rgbToLuv16Block(Pixel p);
Pixel rgbToLuv16Rounded(Pixel p);
Pixel rgbToLuv16Truncated(Pixel p);
Pixel rgbToLuv32C3(Pixel p);
Pixel rgbToLuv32AC4(Pixel p);
Pixel luv8ToRgbC3Block(Pixel p);
Pixel luv8ToRgbC3Leftover(Pixel p);
Pixel luv8ToRgbAC4Block(Pixel p);
Pixel luv8ToRgbAC4Leftover(Pixel p);
Pixel luv16ToRgbBlock(Pixel p);
Pixel luv16ToRgbLeftover(Pixel p);
Pixel luv32ToRgbC3(Pixel p);
Pixel luv32ToRgbAC4(Pixel p);

}  // namespace kax::test::colors
