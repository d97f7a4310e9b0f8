/*
 * Builds the table of the XYZ, Lab and LUV conversions under test, pairing each function with the
 * sample type and channel layout of its source and destination. The helpers build single rows, and
 * withLightness wraps those whose float source must be stretched to the range of Lab or LUV. The
 * whole table is one object with static storage, made before main runs, so what it uses from this
 * file has to be defined above it.
 */
#include "color_models/floored.h"

namespace kax::test {
namespace {

using enum Type;

// Shared by source and destination of the planar rows. These stand before family because objects
// of one file are initialised in the order of their definition.
const Layout planes32 = planar(k32f).with(Steps::kPerPlane);
const Layout planes64 = planar(k64f).with(Steps::kPerPlane);

// For conversions whose source and destination have the same type and channel count; the rows that
// go between 8 and 16 bits call operation directly with two layouts.
Operation exact(auto* function, Type type, int channels) {
  return operation(function, interleaved(type, channels), interleaved(type, channels));
}

// Stretches a float source from 0..1 to a lightness of 0..100 and a chroma of -100..100.
Operation withLightness(Operation row) {
  // Replaces a prepare step that the row may already have. The sample count is copied into the
  // closure, which therefore doesn't depend on row after the return.
  row.prepare = [samples = row.src.planes[0].samples](Call& call) {
    for (Image& plane : call.src) {
      for (int64_t y = 0; y < plane.rows(); ++y) {
        for (int64_t x = 0; x < plane.columns(); ++x) {
          // Lightness is the first sample of each pixel in the first plane: with 3 interleaved
          // samples, x = 0, 3, 6 and so on. With one sample per pixel the whole first plane
          // qualifies, and the other planes are chroma throughout.
          const bool isLightness = &plane == &call.src[0] && x % samples == 0;
          const double unit = plane.value(x, y);
          // A source value of 0.5 becomes lightness 50 or chroma 0. With 4 channels the fourth
          // sample is stretched like chroma too.
          plane.setValue(x, y, isLightness ? unit * 100 : unit * 200 - 100);
        }
      }
    }
  };
  return row;
}

// A new float conversion from Lab or LUV needs withLightness, or its source stays within 0..1,
// where lightness is nearly black and chroma is never negative. The integer rows do without it,
// since their codes span the whole range already.
const Family family(
    "color_models",
    {
        floored(kaxiRGBToXYZ_8u_C3R, k8u, 3),
        floored(kaxiRGBToXYZ_8u_AC4R, k8u, 4),
        floored(kaxiRGBToXYZ_16u_C3R, k16u, 3),
        floored(kaxiRGBToXYZ_16u_AC4R, k16u, 4),
        floored(kaxiRGBToXYZ_16s_C3R, k16s, 3),
        floored(kaxiRGBToXYZ_16s_AC4R, k16s, 4),
        floored(kaxiRGBToXYZ_32f_C3R, k32f, 3),
        floored(kaxiRGBToXYZ_32f_AC4R, k32f, 4),
        floored(kaxiXYZToRGB_8u_C3R, k8u, 3),
        floored(kaxiXYZToRGB_8u_AC4R, k8u, 4),
        floored(kaxiXYZToRGB_16u_C3R, k16u, 3),
        floored(kaxiXYZToRGB_16u_AC4R, k16u, 4),
        floored(kaxiXYZToRGB_16s_C3R, k16s, 3),
        floored(kaxiXYZToRGB_16s_AC4R, k16s, 4),
        floored(kaxiXYZToRGB_32f_C3R, k32f, 3),
        floored(kaxiXYZToRGB_32f_AC4R, k32f, 4),

        exact(kaxiRGBToLab_8u_C3R, k8u, 3),
        exact(kaxiBGRToLab_8u_C3R, k8u, 3),
        operation(kaxiBGRToLab_8u16u_C3R, interleaved(k8u, 3), interleaved(k16u, 3)),
        exact(kaxiRGBToLab_32f_C3R, k32f, 3),
        exact(kaxiBGRToLab_32f_C3R, k32f, 3),
        exact(kaxiLabToRGB_8u_C3R, k8u, 3),
        exact(kaxiLabToBGR_8u_C3R, k8u, 3),
        operation(kaxiLabToBGR_16u8u_C3R, interleaved(k16u, 3), interleaved(k8u, 3)),
        withLightness(exact(kaxiLabToRGB_32f_C3R, k32f, 3)),
        withLightness(exact(kaxiLabToBGR_32f_C3R, k32f, 3)),
        operation(kaxiRGBToLab_32f_P3R, planes32, planes32),
        operation(kaxiRGBToLab_32f_P3R_L, planes32, planes32),
        operation(kaxiRGBToLab_64f_P3R, planes64, planes64),
        operation(kaxiRGBToLab_64f_P3R_L, planes64, planes64),
        withLightness(operation(kaxiLabToRGB_32f_P3R, planes32, planes32)),
        withLightness(operation(kaxiLabToRGB_32f_P3R_L, planes32, planes32)),
        withLightness(operation(kaxiLabToRGB_64f_P3R, planes64, planes64)),
        withLightness(operation(kaxiLabToRGB_64f_P3R_L, planes64, planes64)),

        exact(kaxiRGBToLUV_8u_C3R, k8u, 3),
        exact(kaxiRGBToLUV_8u_AC4R, k8u, 4),
        exact(kaxiBGRToLUV_8u_C3R, k8u, 3),
        floored(kaxiRGBToLUV_16u_C3R, k16u, 3),
        floored(kaxiRGBToLUV_16u_AC4R, k16u, 4),
        floored(kaxiRGBToLUV_16s_C3R, k16s, 3),
        floored(kaxiRGBToLUV_16s_AC4R, k16s, 4),
        exact(kaxiRGBToLUV_32f_C3R, k32f, 3),
        exact(kaxiRGBToLUV_32f_AC4R, k32f, 4),
        exact(kaxiBGRToLUV_32f_C3R, k32f, 3),
        exact(kaxiLUVToRGB_8u_C3R, k8u, 3),
        exact(kaxiLUVToRGB_8u_AC4R, k8u, 4),
        exact(kaxiLUVToBGR_8u_C3R, k8u, 3),
        floored(kaxiLUVToRGB_16u_C3R, k16u, 3),
        floored(kaxiLUVToRGB_16u_AC4R, k16u, 4),
        floored(kaxiLUVToRGB_16s_C3R, k16s, 3),
        floored(kaxiLUVToRGB_16s_AC4R, k16s, 4),
        withLightness(exact(kaxiLUVToRGB_32f_C3R, k32f, 3)),
        withLightness(floored(kaxiLUVToRGB_32f_AC4R, k32f, 4)),
        withLightness(exact(kaxiLUVToBGR_32f_C3R, k32f, 3)),
    });

}  // namespace
}  // namespace kax::test
