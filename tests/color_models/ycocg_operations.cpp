/*
 * Describes the YCoCg conversions to the test support: each entry pairs a function with the layout
 * of its source and of its destination. The tests find these entries by parts of the function
 * names and derive the expected arithmetic from name and layout, so a wrong layout here changes
 * the expected result too. Adding or removing an entry also changes the counts that the YCoCg
 * tests ask for.
 */
#include "support/operation.h"

namespace kax::test {
namespace {

using enum Type;

// Supplies the constant for the fourth channel. `inverse` in the YCoCg tests appends the same 201,
// so the two must change together. The value fits both types used here, `uint8_t` and `int16_t`.
template <class T>
T alpha(Call& call) {
  return call.parameter<T>(201);
}

// Thirteen entries convert to YCoCg and thirteen back. Each P3C4R entry needs `alpha` with the
// sample type of its destination, as its function takes that extra argument; the C4P3R entries
// have no such argument, and the model reads just the first three channels of their source.
const Family family(
    "color_models",
    {
        operation(kaxiBGRToYCoCg_8u16s_C3P3R, interleaved(k8u, 3), planar(k16s)),
        operation(kaxiBGRToYCoCg_8u16s_C4P3R, interleaved(k8u, 4), planar(k16s)),
        operation(kaxiSBGRToYCoCg_16s_C3P3R, interleaved(k16s, 3), planar(k16s)),
        operation(kaxiSBGRToYCoCg_16s_C4P3R, interleaved(k16s, 4), planar(k16s)),
        operation(kaxiSBGRToYCoCg_16s32s_C3P3R, interleaved(k16s, 3), planar(k32s)),
        operation(kaxiSBGRToYCoCg_16s32s_C4P3R, interleaved(k16s, 4), planar(k32s)),
        operation(kaxiYCoCgToSBGR_16s_P3C4R, planar(k16s), interleaved(k16s, 4), alpha<int16_t>),
        operation(kaxiYCoCgToSBGR_32s16s_P3C3R, planar(k32s), interleaved(k16s, 3)),
        operation(kaxiYCoCgToSBGR_32s16s_P3C4R, planar(k32s), interleaved(k16s, 4), alpha<int16_t>),
        operation(kaxiYCoCgToBGR_16s8u_P3C3R, planar(k16s), interleaved(k8u, 3)),
        operation(kaxiYCoCgToBGR_16s8u_P3C4R, planar(k16s), interleaved(k8u, 4), alpha<uint8_t>),
        operation(kaxiYCoCgToSBGR_16s_P3C3R, planar(k16s), interleaved(k16s, 3)),
        operation(kaxiRGBToYCoCg_8u_C3P3R, interleaved(k8u, 3), planar(k8u)),
        operation(kaxiYCoCgToRGB_8u_P3C3R, planar(k8u), interleaved(k8u, 3)),
        operation(kaxiBGRToYCoCg_Rev_8u16s_C3P3R, interleaved(k8u, 3), planar(k16s)),
        operation(kaxiBGRToYCoCg_Rev_8u16s_C4P3R, interleaved(k8u, 4), planar(k16s)),
        operation(kaxiSBGRToYCoCg_Rev_16s32s_C3P3R, interleaved(k16s, 3), planar(k32s)),
        operation(kaxiSBGRToYCoCg_Rev_16s_C3P3R, interleaved(k16s, 3), planar(k16s)),
        operation(kaxiSBGRToYCoCg_Rev_16s_C4P3R, interleaved(k16s, 4), planar(k16s)),
        operation(kaxiSBGRToYCoCg_Rev_16s32s_C4P3R, interleaved(k16s, 4), planar(k32s)),
        operation(kaxiYCoCgToBGR_Rev_16s8u_P3C3R, planar(k16s), interleaved(k8u, 3)),
        operation(kaxiYCoCgToBGR_Rev_16s8u_P3C4R, planar(k16s), interleaved(k8u, 4),
                  alpha<uint8_t>),
        operation(kaxiYCoCgToSBGR_Rev_16s_P3C3R, planar(k16s), interleaved(k16s, 3)),
        operation(kaxiYCoCgToSBGR_Rev_16s_P3C4R, planar(k16s), interleaved(k16s, 4),
                  alpha<int16_t>),
        operation(kaxiYCoCgToSBGR_Rev_32s16s_P3C3R, planar(k32s), interleaved(k16s, 3)),
        operation(kaxiYCoCgToSBGR_Rev_32s16s_P3C4R, planar(k32s), interleaved(k16s, 4),
                  alpha<int16_t>),
    });

}  // namespace
}  // namespace kax::test
