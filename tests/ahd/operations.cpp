/*
 * Registers the 8-bit and 16-bit AHD exports as one family of operations. Each operation takes a
 * region and a Bayer grid from the call's parameters and passes them to invoke, which assembles
 * the argument list.
 */
#include "ahd/invoke.h"
#include "support/operation.h"

namespace kax::test::ahd {
namespace {

// Clipping keeps any region within the mosaic's size, which is also the destination's.
Operation row(auto* function, Type type) {
  return customOperation(function, interleaved(type, 1), interleaved(type, 3), [=](Call& call) {
    const auto [width, height] = call.size;
    // Regions may start before the mosaic or end beyond it. Clamping a negative width to 0 keeps
    // the upper limit at 4 or more, above the lower one.
    const kaxRect roi{call.parameter(0, -4, 12), call.parameter(0, -4, 12),
                      call.parameter(width, -1, std::max(width, 0) + 4),
                      call.parameter(height, -1, std::max(height, 0) + 4)};
    return invoke(function, call, roi, call.parameter(kaxBayerGridRGGB, 0, 3));
  });
}

const Family family("ahd", {
                               row(kaxiDemosaicAHD_8u_C1C3R, Type::k8u),
                               row(kaxiDemosaicAHD_16u_C1C3R, Type::k16u),
                           });

}  // namespace
}  // namespace kax::test::ahd
