/*
 * Lists the HLS and HSV conversions with the layouts of their source and destination. Rows made by
 * floored use one interleaved layout for both images, with steps in whole samples; the BGR rows
 * state their layouts directly, many of them mixing planar and interleaved images, and keep the
 * default step unit. Tests select rows by parts of the function name, and those names also choose
 * the reference formula.
 */
#include "color_models/floored.h"

namespace kax::test {
namespace {

using enum Type;

// family reads these four layouts while it is constructed. Such objects are initialised in order
// of definition within a file, so the layouts must stay above it.
const Layout c3 = interleaved(k8u, 3);
const Layout c4 = interleaved(k8u, 4);
const Layout p3 = planar(k8u, 3);
const Layout p4 = planar(k8u, 4);

const Family family(
    "color_models",
    {
        floored(kaxiRGBToHLS_8u_C3R, k8u, 3),      floored(kaxiRGBToHLS_8u_AC4R, k8u, 4),
        floored(kaxiRGBToHLS_16u_C3R, k16u, 3),    floored(kaxiRGBToHLS_16u_AC4R, k16u, 4),
        floored(kaxiRGBToHLS_16s_C3R, k16s, 3),    floored(kaxiRGBToHLS_16s_AC4R, k16s, 4),
        floored(kaxiRGBToHLS_32f_C3R, k32f, 3),    floored(kaxiRGBToHLS_32f_AC4R, k32f, 4),
        floored(kaxiHLSToRGB_8u_C3R, k8u, 3),      floored(kaxiHLSToRGB_8u_AC4R, k8u, 4),
        floored(kaxiHLSToRGB_16u_C3R, k16u, 3),    floored(kaxiHLSToRGB_16u_AC4R, k16u, 4),
        floored(kaxiHLSToRGB_16s_C3R, k16s, 3),    floored(kaxiHLSToRGB_16s_AC4R, k16s, 4),
        floored(kaxiHLSToRGB_32f_C3R, k32f, 3),    floored(kaxiHLSToRGB_32f_AC4R, k32f, 4),
        operation(kaxiBGRToHLS_8u_AC4R, c4, c4),   operation(kaxiBGRToHLS_8u_C3P3R, c3, p3),
        operation(kaxiBGRToHLS_8u_P3C3R, p3, c3),  operation(kaxiBGRToHLS_8u_P3R, p3, p3),
        operation(kaxiBGRToHLS_8u_AC4P4R, c4, p4), operation(kaxiBGRToHLS_8u_AP4C4R, p4, c4),
        operation(kaxiBGRToHLS_8u_AP4R, p4, p4),   operation(kaxiHLSToBGR_8u_C3P3R, c3, p3),
        operation(kaxiHLSToBGR_8u_P3C3R, p3, c3),  operation(kaxiHLSToBGR_8u_P3R, p3, p3),
        operation(kaxiHLSToBGR_8u_AC4P4R, c4, p4), operation(kaxiHLSToBGR_8u_AP4C4R, p4, c4),
        operation(kaxiHLSToBGR_8u_AP4R, p4, p4),   floored(kaxiRGBToHSV_8u_C3R, k8u, 3),
        floored(kaxiRGBToHSV_8u_AC4R, k8u, 4),     floored(kaxiRGBToHSV_16u_C3R, k16u, 3),
        floored(kaxiRGBToHSV_16u_AC4R, k16u, 4),   floored(kaxiHSVToRGB_8u_C3R, k8u, 3),
        floored(kaxiHSVToRGB_8u_AC4R, k8u, 4),     floored(kaxiHSVToRGB_16u_C3R, k16u, 3),
        floored(kaxiHSVToRGB_16u_AC4R, k16u, 4),
    });

}  // namespace
}  // namespace kax::test
