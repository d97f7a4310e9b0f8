/*
 * Builds the table of re-layouts that the tests run, pairing each function with the layouts of its
 * source and destination. Most rows need no more than that, since `operation` can make the call
 * from the function and its layouts. The strip filters also take a position and may read above
 * their pointers, so `strip` gives them a call of their own through runStrip. Tests get at a row
 * through its function with operationOf, and the reference learns from the row's name what the
 * output should be.
 */
#include "support/operation.h"
#include "ycc_relayout/strip.h"

namespace kax::test::relayout {
namespace {

// The layouts have to stand above `family`: its initialiser uses them, and objects in one file are
// initialised from the top down. `packed` serves YCbCr, YCrCb and CbYCr alike, since all take two
// bytes a pixel; which byte holds which component is told by the name alone.
const Layout packed = interleaved(Type::k8u, 2);
const Layout two420 = twoPlane(2, 2);
// The two numbers are the pixels, across and down, that share one chroma sample: 4 and 1 for
// 4:1:1, 2 and 2 for 4:2:0. They agree with blockWidth and blockHeight in reference.cpp.
const Layout two411 = twoPlane(4, 1);
const Layout three422 = threePlane(2, 1);
const Layout three420 = threePlane(2, 2);
const Layout three411 = threePlane(4, 1);
const Layout three1620 = threePlane(4, 4);

// For the operations that never read the odd rows of their chroma planes.
Operation skipping(double bytesPerPixel, Operation row) {
  // Counted over both chroma planes. In 4:2:2 these hold 1 byte a pixel, so their odd rows make
  // 0.5; in 4:1:1 and 4:2:0 they hold 0.5, so the odd rows make 0.25. Packed sources need no such
  // figure, because their odd rows also carry luma, which is read.
  row.unusedBytesPerPixel = bytesPerPixel;
  return row;
}

// The images are the whole picture. A strip that reaches above its pointers begins four rows down;
// if there are not that many, its height is below 1 and it is refused.
template <class Function>
Operation strip(Function* function, const Layout& dst, int typical, const char* variant) {
  Operation row = customOperation(function, two420, dst, [=](Call& call) {
    // The position comes from the call and need not be `typical`, so `top` is worked out anew for
    // each call.
    const int position = call.parameter(typical, 0, kWholePicture);
    const int top = position == kMiddleStrip || position == kLastStrip ? 4 : 0;
    // A middle strip of a 10-row picture gets top 4 and height 6; with 3 rows the height is -1 and
    // top goes back to 0. Heights of 0 or less pass through unchanged, which also keeps INT32_MIN
    // - 4 from overflowing.
    const int height = call.size.height > 0 ? call.size.height - top : call.size.height;
    return runStrip(call, function, height > 0 ? top : 0, height, position);
  });
  // Tells apart the four rows that share one function and one name.
  row.variant = variant;
  return row;
}

const Family family(
    "ycc_relayout",
    {
        operation(kaxiYCbCr422_8u_C2P3R, packed, three422),
        operation(kaxiYCrCb422ToYCbCr422_8u_C2P3R, packed, three422),
        operation(kaxiCbYCr422ToYCbCr422_8u_C2P3R, packed, three422),
        operation(kaxiYCbCr422_8u_P3C2R, three422, packed),
        operation(kaxiYCbCr422ToCbYCr422_8u_P3C2R, three422, packed),
        operation(kaxiYCbCr422ToYCrCb422_8u_P3C2R, three422, packed),
        operation(kaxiYCbCr422ToYCrCb422_8u_C2R, packed, packed),
        operation(kaxiYCbCr422ToCbYCr422_8u_C2R, packed, packed),
        operation(kaxiCbYCr422ToYCbCr422_8u_C2R, packed, packed),
        operation(kaxiYCbCr420_8u_P2P3R, two420, three420),
        operation(kaxiYCbCr420ToYCrCb420_8u_P2P3R, two420, three420),
        operation(kaxiYCbCr420_8u_P3P2R, three420, two420),
        operation(kaxiYCrCb420ToYCbCr420_8u_P3P2R, three420, two420),
        operation(kaxiYCbCr411_8u_P2P3R, two411, three411),
        operation(kaxiYCbCr411_8u_P3P2R, three411, two411),

        operation(kaxiYCbCr422ToYCbCr420_8u_C2P3R, packed, three420),
        operation(kaxiYCbCr422ToYCrCb420_8u_C2P3R, packed, three420),
        operation(kaxiYCrCb422ToYCbCr420_8u_C2P3R, packed, three420),
        operation(kaxiCbYCr422ToYCbCr420_8u_C2P3R, packed, three420),
        operation(kaxiCbYCr422ToYCrCb420_8u_C2P3R, packed, three420),
        operation(kaxiYCbCr422ToYCbCr420_8u_C2P2R, packed, two420),
        operation(kaxiYCbCr422ToYCrCb420_8u_C2P2R, packed, two420),
        operation(kaxiCbYCr422ToYCbCr420_8u_C2P2R, packed, two420),
        skipping(0.5, operation(kaxiYCbCr422ToYCbCr420_8u_P3P2R, three422, two420)),
        skipping(0.5, operation(kaxiYCbCr422ToYCbCr420_8u_P3R, three422, three420)),
        operation(kaxiYCbCr422ToYCbCr411_8u_C2P3R, packed, three411),
        operation(kaxiYCrCb422ToYCbCr411_8u_C2P3R, packed, three411),
        operation(kaxiCbYCr422ToYCbCr411_8u_C2P3R, packed, three411),
        operation(kaxiYCbCr422ToYCbCr411_8u_C2P2R, packed, two411),
        operation(kaxiYCbCr422ToYCbCr411_8u_P3P2R, three422, two411),
        operation(kaxiYCbCr422ToYCbCr411_8u_P3R, three422, three411),

        operation(kaxiYCbCr420ToYCbCr422_8u_P2C2R, two420, packed),
        operation(kaxiYCbCr420ToCbYCr422_8u_P2C2R, two420, packed),
        operation(kaxiYCrCb420ToYCbCr422_8u_P3C2R, three420, packed),
        operation(kaxiYCrCb420ToCbYCr422_8u_P3C2R, three420, packed),
        operation(kaxiYCbCr420ToYCbCr422_8u_P2P3R, two420, three422),
        operation(kaxiYCbCr420ToYCbCr422_8u_P3R, three420, three422),
        operation(kaxiYCrCb420ToYCbCr422_8u_P3R, three420, three422),
        operation(kaxiYCbCr411ToYCbCr422_8u_P2C2R, two411, packed),
        operation(kaxiYCbCr411ToYCbCr422_8u_P3C2R, three411, packed),
        operation(kaxiYCbCr411ToYCrCb422_8u_P3C2R, three411, packed),
        operation(kaxiYCbCr411ToYCbCr422_8u_P2P3R, two411, three422),
        operation(kaxiYCbCr411ToYCbCr422_8u_P3R, three411, three422),
        operation(kaxiYCbCr411ToYCrCb422_8u_P3R, three411, three422),

        operation(kaxiYCbCr411ToYCbCr420_8u_P2P3R, two411, three420),
        operation(kaxiYCbCr411ToYCrCb420_8u_P2P3R, two411, three420),
        operation(kaxiYCbCr411ToYCbCr420_8u_P3P2R, three411, two420),
        operation(kaxiYCbCr411ToYCbCr420_8u_P3R, three411, three420),
        operation(kaxiYCbCr420ToYCbCr411_8u_P2P3R, two420, three411),
        operation(kaxiYCbCr420ToYCbCr411_8u_P3P2R, three420, two411),
        operation(kaxiYCrCb420ToYCbCr411_8u_P3P2R, three420, two411),

        skipping(0.25, operation(kaxiYCbCr411To420_8u_P3R, three411, three420)),
        operation(kaxiYCbCr420To411_8u_P3R, three420, three411),
        skipping(0.25, operation(kaxiYCbCr420To1620_8u_P3R, three420, three1620)),
        operation(kaxiYCbCr1620To420_8u_P3R, three1620, three420),

        operation(kaxiYCbCr420ToYCbCr422_Filter_8u_P2P3R, two420, three422),
        operation(kaxiYCbCr420ToYCbCr422_Filter_8u_P3R, three420, three422),
        operation(kaxiYCrCb420ToYCbCr422_Filter_8u_P3R, three420, three422),

        operation(kaxiYCbCr422To420_Interlace_8u_P3R, three422, three420),
        operation(kaxiCbYCr422ToYCbCr420_Interlace_8u_C2P3R, packed, three420),
        operation(kaxiYCbCr420To422_Interlace_8u_P3R, three420, three422),
        operation(kaxiYCbCr420ToCbYCr422_Interlace_8u_P3C2R, three420, packed),

        strip(kaxiYCbCr420ToYCbCr422_Filter_8u_P2C2R, packed, kWholePicture, ""),
        strip(kaxiYCbCr420ToYCbCr422_Filter_8u_P2C2R, packed, kFirstStrip, "first"),
        strip(kaxiYCbCr420ToYCbCr422_Filter_8u_P2C2R, packed, kMiddleStrip, "middle"),
        strip(kaxiYCbCr420ToYCbCr422_Filter_8u_P2C2R, packed, kLastStrip, "last"),
        strip(kaxiYCbCr420ToYCrCb420_Filter_8u_P2P3R, three420, kWholePicture, ""),
        strip(kaxiYCbCr420ToYCrCb420_Filter_8u_P2P3R, three420, kFirstStrip, "first"),
        strip(kaxiYCbCr420ToYCrCb420_Filter_8u_P2P3R, three420, kMiddleStrip, "middle"),
        strip(kaxiYCbCr420ToYCrCb420_Filter_8u_P2P3R, three420, kLastStrip, "last"),
    });

}  // namespace
}  // namespace kax::test::relayout
