/*
 * Lists the RGB and YCC conversions in both directions as rows of one Family, each row made by
 * floored from a function, its sample type and its channel count. The object is set up during
 * static initialization, and nothing here refers to it by name.
 */
#include "color_models/floored.h"

namespace kax::test {
namespace {

using enum Type;

// The name has to stay exactly color_models, because operationsNamed skips a family with another
// one. The C3R rows pass 3 channels and the AC4R rows pass 4.
const Family family("color_models", {
                                        floored(kaxiRGBToYCC_8u_C3R, k8u, 3),
                                        floored(kaxiRGBToYCC_8u_AC4R, k8u, 4),
                                        floored(kaxiRGBToYCC_16u_C3R, k16u, 3),
                                        floored(kaxiRGBToYCC_16u_AC4R, k16u, 4),
                                        floored(kaxiRGBToYCC_16s_C3R, k16s, 3),
                                        floored(kaxiRGBToYCC_16s_AC4R, k16s, 4),
                                        floored(kaxiRGBToYCC_32f_C3R, k32f, 3),
                                        floored(kaxiRGBToYCC_32f_AC4R, k32f, 4),
                                        floored(kaxiYCCToRGB_8u_C3R, k8u, 3),
                                        floored(kaxiYCCToRGB_8u_AC4R, k8u, 4),
                                        floored(kaxiYCCToRGB_16u_C3R, k16u, 3),
                                        floored(kaxiYCCToRGB_16u_AC4R, k16u, 4),
                                        floored(kaxiYCCToRGB_16s_C3R, k16s, 3),
                                        floored(kaxiYCCToRGB_16s_AC4R, k16s, 4),
                                        floored(kaxiYCCToRGB_32f_C3R, k32f, 3),
                                        floored(kaxiYCCToRGB_32f_AC4R, k32f, 4),
                                    });

}  // namespace
}  // namespace kax::test
