/*
 * Registers the demosaicing functions with the test support, together with code that assembles
 * their arguments. `bilinear` and `vng` turn a function pointer into an operation whose layouts
 * follow from the sample type, and `rectangle` and `grid` supply the arguments that images and
 * sizes don't cover. `flat` derives a second variant of an operation with a uniform mosaic.
 */
#include "support/operation.h"

namespace kax::test {
namespace {

// The whole mosaic, unless the call is wild. Any rectangle, once clipped, fits the destination.
template <class Rect>
Rect rectangle(Call& call) {
  const auto [width, height] = call.size;
  // The upper bound never drops below 0, so the range stays valid for a call with a negative size.
  const auto upTo = [&](int typical, int size) {
    return call.parameter(typical, 0, std::max(size, 0));
  };
  return {upTo(0, width), upTo(0, height), upTo(width, width), upTo(height, height)};
}

// RGGB is the typical value; the other two arguments bound the valid grids.
kaxBayerGrid grid(Call& call) {
  return call.parameter(kaxBayerGridRGGB, kaxBayerGridBGGR, kaxBayerGridGRBG);
}

template <class T>
Layout image(int channels) {
  return interleaved(sizeof(T) == 1 ? Type::k8u : Type::k16u, channels);
}

template <class T>
Operation bilinear(kaxStatus (*function)(const T*, kaxRect, kaxRoiSize, int, T*, int, int)) {
  return customOperation(
      function, image<T>(1).with(StepUnit::kWholeSamples),
      image<T>(3).with(StepUnit::kWholeSamples), [=](Call& call) {
        return std::apply(
            function, std::tuple{call.next<const T*>(), rectangle<kaxRect>(call), call.size,
                                 call.next<int>(), call.next<T*>(), call.next<int>(), grid(call)});
      });
}

template <class T, class Rect, class Size, class Step>
Operation vng(kaxStatus (*function)(const T*, Rect, Size, Step, const float*, T*, Step, int)) {
  return customOperation(function, image<T>(1), image<T>(4), [=](Call& call) {
    // Uses a braced tuple for the same reason. The size also comes from `next`, in the function's
    // own type, and the scale is marked as a pointer that may be null.
    return std::apply(
        function,
        std::tuple{call.next<const T*>(), rectangle<Rect>(call), call.next<Size>(),
                   call.next<Step>(), call.array<float>({1.25f, 1, 1.5f}, PointerKind::kOptional),
                   call.next<T*>(), call.next<Step>(), grid(call)});
  });
}

// Every pair of gradients ties.
Operation flat(Operation row) {
  // Sets the variant apart from the plain row of the same function. With equal samples both
  // differences in `bilinearAt` are 0, so green comes from all four neighbours.
  row.variant = "flat";
  row.prepare = [](Call& call) {
    Random unused(0);
    call.src[0].fill(Content::kFlat, unused);
  };
  return row;
}

const Family family("demosaic", {
                                    bilinear(kaxiCFAToRGB_8u_C1C3R),
                                    bilinear(kaxiCFAToRGB_16u_C1C3R),
                                    flat(bilinear(kaxiCFAToRGB_8u_C1C3R)),
                                    flat(bilinear(kaxiCFAToRGB_16u_C1C3R)),
                                    vng(kaxiCFAToBGRA_VNG_8u_C1C4R),
                                    vng(kaxiCFAToBGRA_VNG_16u_C1C4R),
                                    vng(kaxiCFAToBGRA_VNG_8u_C1C4R_L),
                                    vng(kaxiCFAToBGRA_VNG_16u_C1C4R_L),
                                });

}  // namespace
}  // namespace kax::test
