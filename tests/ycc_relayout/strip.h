// Calls of the two strip filters on some rows of a picture.
#pragma once

#include "support/call.h"

namespace kax::test::relayout {

constexpr int kFirstStrip = 1;
constexpr int kMiddleStrip = 4;
constexpr int kLastStrip = 16;
constexpr int kWholePicture = 21;

// The images of `call` are the picture; the strip is its `height` rows from row `top` on.
template <class Function>
kaxStatus runStrip(Call& call, Function* function, int top, int height, int position) {
  const auto rowOf = [](auto* plane, int64_t step, int y) {
    return plane == nullptr ? nullptr : plane + y * step;
  };
  const auto* luma = rowOf(call.next<const uint8_t*>(), call.src[0].step(), top);
  const int lumaStep = call.next<int>();
  const auto* chroma = rowOf(call.next<const uint8_t*>(), call.src[1].step(), top / 2);
  const int chromaStep = call.next<int>();
  const auto runInto = [&](auto dst, auto dstStep) {
    return function(luma, lumaStep, chroma, chromaStep, dst, dstStep, {call.size.width, height},
                    position);
  };

  if constexpr (std::is_same_v<Function, decltype(kaxiYCbCr420ToYCbCr422_Filter_8u_P2C2R)>) {
    uint8_t* dst = rowOf(call.next<uint8_t*>(), call.dst[0].step(), top);
    return runInto(dst, call.next<int>());
  } else {
    uint8_t** dst = call.next<uint8_t**>();
    for (int i = 0; dst != nullptr && i < 3; ++i) {
      dst[i] = rowOf(dst[i], call.dst[i].step(), i == 0 ? top : top / 2);
    }
    return runInto(dst, call.next<const int*>());
  }
}

}  // namespace kax::test::relayout
