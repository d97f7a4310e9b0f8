/*
 * Describes the gamma exports to the test support as one family of operations. Each entry goes
 * through row, which reads from the function's type whether it takes a value range and from the
 * layout whether it has an alpha sample. One further entry repeats a 32f export on an all-zero
 * image.
 */
#include "support/operation.h"

namespace kax::test {
namespace {

using enum Type;

Layout c3(Type type) { return interleaved(type, 3); }
Layout ac4(Type type) { return interleaved(type, 4); }
Layout p3(Type type) { return planar(type); }

// Names the last argument of row in the table below, where a bare true would say little.
constexpr bool kSame = true;

template <class... Arguments>
Operation row(kaxStatus (*function)(Arguments...), const Layout& layout, bool inPlace = false) {
  const Layout& src = inPlace ? kInPlace : layout;
  Operation result;
  // Any float among the deduced arguments marks an export with a value range. It then gets two
  // extra parameters, 0 and 1; the integer exports take none.
  if constexpr ((std::is_same_v<Arguments, float> || ...)) {
    result = operation(
        function, src, layout, [](Call& call) { return call.parameter(0.0f); },
        [](Call& call) { return call.parameter(1.0f); });
  } else {
    result = operation(function, src, layout);
  }
  const PlaneShape& plane = layout.planes[0];
  // Four samples per pixel means AC4. Its alpha is counted twice, in place as well, which gives 2
  // bytes per pixel for 8u and 8 for 32f.
  if (plane.samples == 4) result.unusedBytesPerPixel = 2 * sizeOf(plane.type);
  return result;
}

// The power of 0 is a special value, which must not slow a dark image down.
Operation black(Operation operation) {
  // The variant name keeps this entry apart from the plain one for the same function; the gamma
  // tests take only entries whose variant is empty.
  operation.variant = "black";
  operation.prepare = [](Call& call) {
    // Needs an operation with a separate source, since src is empty for one in place. Zero bytes
    // are 0.0f, so clearing the rows is enough.
    const Image& image = call.src[0];
    for (int64_t y = 0; y < image.rows(); ++y) std::memset(image.row(y), 0, image.rowBytes());
  };
  return operation;
}

const Family family(
    "gamma",
    {
        row(kaxiGammaFwd_8u_C3R, c3(k8u)),          row(kaxiGammaFwd_8u_C3IR, c3(k8u), kSame),
        row(kaxiGammaFwd_8u_AC4R, ac4(k8u)),        row(kaxiGammaFwd_8u_AC4IR, ac4(k8u), kSame),
        row(kaxiGammaFwd_8u_P3R, p3(k8u)),          row(kaxiGammaFwd_8u_IP3R, p3(k8u), kSame),
        row(kaxiGammaInv_8u_C3R, c3(k8u)),          row(kaxiGammaInv_8u_C3IR, c3(k8u), kSame),
        row(kaxiGammaInv_8u_AC4R, ac4(k8u)),        row(kaxiGammaInv_8u_AC4IR, ac4(k8u), kSame),
        row(kaxiGammaInv_8u_P3R, p3(k8u)),          row(kaxiGammaInv_8u_IP3R, p3(k8u), kSame),
        row(kaxiGammaFwd_16u_C3R, c3(k16u)),        row(kaxiGammaFwd_16u_C3IR, c3(k16u), kSame),
        row(kaxiGammaFwd_16u_AC4R, ac4(k16u)),      row(kaxiGammaFwd_16u_AC4IR, ac4(k16u), kSame),
        row(kaxiGammaFwd_16u_P3R, p3(k16u)),        row(kaxiGammaFwd_16u_IP3R, p3(k16u), kSame),
        row(kaxiGammaInv_16u_C3R, c3(k16u)),        row(kaxiGammaInv_16u_C3IR, c3(k16u), kSame),
        row(kaxiGammaInv_16u_AC4R, ac4(k16u)),      row(kaxiGammaInv_16u_AC4IR, ac4(k16u), kSame),
        row(kaxiGammaInv_16u_P3R, p3(k16u)),        row(kaxiGammaInv_16u_IP3R, p3(k16u), kSame),
        row(kaxiGammaFwd_32f_C3R, c3(k32f)),        row(kaxiGammaFwd_32f_C3IR, c3(k32f), kSame),
        row(kaxiGammaFwd_32f_AC4R, ac4(k32f)),      row(kaxiGammaFwd_32f_AC4IR, ac4(k32f), kSame),
        row(kaxiGammaFwd_32f_P3R, p3(k32f)),        row(kaxiGammaFwd_32f_IP3R, p3(k32f), kSame),
        row(kaxiGammaInv_32f_C3R, c3(k32f)),        row(kaxiGammaInv_32f_C3IR, c3(k32f), kSame),
        row(kaxiGammaInv_32f_AC4R, ac4(k32f)),      row(kaxiGammaInv_32f_AC4IR, ac4(k32f), kSame),
        row(kaxiGammaInv_32f_P3R, p3(k32f)),        row(kaxiGammaInv_32f_IP3R, p3(k32f), kSame),
        black(row(kaxiGammaFwd_32f_C3R, c3(k32f))),
    });

}  // namespace
}  // namespace kax::test
