/*
 * Lists the conversions that the tests can run, each with the sample layout of its source and
 * destination. The layouts are built first and the family from them, all during static
 * initialisation, so within this file their order matters. The reference combines both parts of a
 * row: it takes sample counts and steps from the layout, but channel order and chroma grouping
 * from the operation's name, so the two must agree.
 */
#include "support/operation.h"

namespace kax::test {
namespace {

// Packed pairs: each pixel has its own luma byte and one chroma byte, and two neighbours share
// their Cb and Cr.
const Layout c2 = interleaved(Type::k8u, 2);
const Layout c3 = interleaved(Type::k8u, 3);
// The reference reads the fourth source sample only for the four-plane result, where it is copied
// through, and it writes no fourth sample into an interleaved result.
const Layout c4 = interleaved(Type::k8u, 4);
const Layout planes = planar(Type::k8u);
const Layout p422 = threePlane(2, 1);
// The rules for these functions give a lone last pixel its own chroma, so the chroma planes must
// round up. At width 17, pixel 16 writes column 16 / 2 = 8, the ninth. With p422 such a pixel gets
// luma only, and eight columns are enough.
const Layout yuv422 = threePlane(2, 1, Round::kUp);
// Only whole groups of two by two pixels get output in the chroma planes, so an odd last column or
// row needs no sample there.
const Layout p420 = threePlane(2, 2);
const Layout p411 = threePlane(4, 1);

// Nothing here refers to this object by name; constructing it is its whole use, and it must come
// after the layouts that it reads. The functions without step arguments carry Steps::kImplied on
// both sides, and convert looks at the source's mark to decide whether the rows may be treated as
// one.
const Family family(
    "ycc_forward",
    {
        operation(kaxiRGBToYCbCr_8u_C3R, c3, c3),
        operation(kaxiRGBToYCbCr_8u_AC4R, c4, c4),
        operation(kaxiRGBToYCbCr_8u_C3P3R, c3, planes),
        operation(kaxiRGBToYCbCr_8u_AC4P3R, c4, planes),
        operation(kaxiRGBToYCbCr_8u_P3R, planes, planes),
        operation(kaxiRGBToYCbCr422_8u_C3C2R, c3, c2),
        operation(kaxiRGBToYCrCb422_8u_C3C2R, c3, c2),
        operation(kaxiRGBToYCbCr422_8u_P3C2R, planes, c2),
        operation(kaxiRGBToYCrCb422_8u_P3C2R, planes, c2),
        operation(kaxiBGRToYCbCr422_8u_C3C2R, c3, c2),
        operation(kaxiBGRToYCbCr422_8u_AC4C2R, c4, c2),
        operation(kaxiRGBToYCbCr422_8u_C3P3R, c3, p422),
        operation(kaxiBGRToYCbCr422_8u_C3P3R, c3, p422),
        operation(kaxiBGRToYCbCr422_8u_AC4P3R, c4, p422),
        operation(kaxiBGRToCbYCr422_8u_AC4C2R, c4, c2),
        operation(kaxiBGRToCbYCr422_709HDTV_8u_AC4C2R, c4, c2),
        operation(kaxiBGRToCbYCr422_709HDTV_8u_C3C2R, c3, c2),
        operation(kaxiRGBToCbYCr422_8u_C3C2R, c3, c2),
        operation(kaxiRGBToCbYCr422Gamma_8u_C3C2R, c3, c2),
        operation(kaxiRGBToYCbCr420_8u_C3P3R, c3, p420),
        operation(kaxiBGRToYCbCr420_8u_C3P3R, c3, p420),
        operation(kaxiBGRToYCbCr420_8u_AC4P3R, c4, p420),
        operation(kaxiBGRToYCrCb420_8u_C3P3R, c3, p420),
        operation(kaxiBGRToYCrCb420_8u_AC4P3R, c4, p420),
        operation(kaxiRGBToYCrCb420_8u_AC4P3R, c4, p420),
        operation(kaxiBGRToYCbCr420_709CSC_8u_C3P3R, c3, p420),
        operation(kaxiBGRToYCbCr420_709CSC_8u_AC4P3R, c4, p420),
        operation(kaxiBGRToYCrCb420_709CSC_8u_C3P3R, c3, p420),
        operation(kaxiBGRToYCrCb420_709CSC_8u_AC4P3R, c4, p420),
        operation(kaxiBGRToYCbCr420_709HDTV_8u_AC4P3R, c4, p420),
        operation(kaxiRGBToYCbCr420_8u_C3P2R, c3, twoPlane(2, 2)),
        operation(kaxiRGBToYCbCr420_8u_C4P2R, c4, twoPlane(2, 2)),
        operation(kaxiBGRToYCbCr420_8u_C3P2R, c3, twoPlane(2, 2)),
        operation(kaxiBGRToYCbCr420_8u_AC4P2R, c4, twoPlane(2, 2)),
        operation(kaxiBGRToYCbCr420_709CSC_8u_C3P2R, c3, twoPlane(2, 2)),
        operation(kaxiBGRToYCbCr420_709CSC_8u_AC4P2R, c4, twoPlane(2, 2)),
        operation(kaxiBGRToYCbCr411_8u_C3P3R, c3, p411),
        operation(kaxiBGRToYCbCr411_8u_AC4P3R, c4, p411),
        operation(kaxiRGBToYUV_8u_C3R, c3, c3),
        operation(kaxiRGBToYUV_8u_AC4R, c4, c4),
        operation(kaxiRGBToYUV_8u_C3P3R, c3, planes),
        operation(kaxiRGBToYUV_8u_P3R, planes, planes),
        operation(kaxiRGBToYUV_8u_AC4P4R, c4, planar(Type::k8u, 4)),
        operation(kaxiRGBToYUV422_8u_C3C2R, c3, c2),
        operation(kaxiRGBToYUV422_8u_C3P3R, c3, yuv422),
        operation(kaxiRGBToYUV422_8u_P3R, planes, yuv422),
        operation(kaxiRGBToYUV422_8u_C3P3, c3.with(Steps::kImplied), yuv422.with(Steps::kImplied)),
        operation(kaxiRGBToYUV422_8u_P3, planes.with(Steps::kImplied),
                  yuv422.with(Steps::kImplied)),
        operation(kaxiRGBToYUV420_8u_C3P3R, c3, p420),
        operation(kaxiRGBToYUV420_8u_P3R, planes, p420),
        operation(kaxiBGRToYUV420_8u_AC4P3R, c4, p420),
        operation(kaxiRGBToYUV420_8u_C3P3, c3.with(Steps::kImplied), p420.with(Steps::kImplied)),
        operation(kaxiRGBToYUV420_8u_P3, planes.with(Steps::kImplied), p420.with(Steps::kImplied)),
    });

}  // namespace
}  // namespace kax::test
