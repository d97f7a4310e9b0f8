/*
 * Lists the colour twists as rows of a Family, pairing each function with its layout and with a
 * maker of the matrix argument. twist gives source and destination the same layout, while inPlace
 * marks the source as kInPlace; both leave the matrix to be made when a Call is at hand. The
 * family has the same name as the one for the YCC conversions, so a search by that name meets
 * both.
 */
#include "support/operation.h"

namespace kax::test {
namespace {

using enum Type;

// Row r holds the weights for output channel r. The 16 values are cut to the first 4 * rows, so
// three rows keep 12 of them and drop the one that starts with 0.11. The count is captured by
// value because the lambda outlives this call.
auto matrix(int rows) {
  return [rows](Call& call) {
    std::vector<float> values{0.393f, 0.769f,  0.189f, -0.25f, -0.349f, 0.686f, 0.668f, 2.5f,
                              0.272f, -0.534f, 1.131f, 0.1f,   0.11f,   0.23f,  -0.37f, 0.9f};
    values.resize(4 * rows);
    return reinterpret_cast<const float(*)[4]>(call.array(values));
  };
}

Operation twist(auto* function, const Layout& layout, int rows = 3) {
  return operation(function, layout, layout, matrix(rows));
}

Operation inPlace(auto* function, const Layout& layout) {
  return operation(function, kInPlace, layout, matrix(3));
}

// Only kaxiColorTwist_32f_C4R passes 4 rows. Its layout equals that of kaxiColorTwist_32f_AC4R, so
// the row count is all that sets the two entries apart besides the function; with the default, its
// matrix would lack the row for the fourth channel.
const Family family("color_models", {
                                        twist(kaxiColorTwist32f_8u_C3R, interleaved(k8u, 3)),
                                        inPlace(kaxiColorTwist32f_8u_C3IR, interleaved(k8u, 3)),
                                        twist(kaxiColorTwist32f_8u_AC4R, interleaved(k8u, 4)),
                                        inPlace(kaxiColorTwist32f_8u_AC4IR, interleaved(k8u, 4)),
                                        twist(kaxiColorTwist32f_8u_P3R, planar(k8u)),
                                        inPlace(kaxiColorTwist32f_8u_IP3R, planar(k8u)),
                                        twist(kaxiColorTwist32f_16u_C3R, interleaved(k16u, 3)),
                                        inPlace(kaxiColorTwist32f_16u_C3IR, interleaved(k16u, 3)),
                                        twist(kaxiColorTwist32f_16u_AC4R, interleaved(k16u, 4)),
                                        inPlace(kaxiColorTwist32f_16u_AC4IR, interleaved(k16u, 4)),
                                        twist(kaxiColorTwist32f_16u_P3R, planar(k16u)),
                                        inPlace(kaxiColorTwist32f_16u_IP3R, planar(k16u)),
                                        twist(kaxiColorTwist32f_16s_C3R, interleaved(k16s, 3)),
                                        inPlace(kaxiColorTwist32f_16s_C3IR, interleaved(k16s, 3)),
                                        twist(kaxiColorTwist32f_16s_AC4R, interleaved(k16s, 4)),
                                        inPlace(kaxiColorTwist32f_16s_AC4IR, interleaved(k16s, 4)),
                                        twist(kaxiColorTwist32f_16s_P3R, planar(k16s)),
                                        inPlace(kaxiColorTwist32f_16s_IP3R, planar(k16s)),
                                        twist(kaxiColorTwist_32f_C3R, interleaved(k32f, 3)),
                                        inPlace(kaxiColorTwist_32f_C3IR, interleaved(k32f, 3)),
                                        twist(kaxiColorTwist_32f_AC4R, interleaved(k32f, 4)),
                                        inPlace(kaxiColorTwist_32f_AC4IR, interleaved(k32f, 4)),
                                        twist(kaxiColorTwist_32f_P3R, planar(k32f)),
                                        inPlace(kaxiColorTwist_32f_IP3R, planar(k32f)),
                                        twist(kaxiColorTwist_32f_C4R, interleaved(k32f, 4), 4),
                                    });

}  // namespace
}  // namespace kax::test
