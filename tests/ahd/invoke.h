// Calls of the AHD exports on the images of a Call.
#pragma once

#include <algorithm>

#include "support/call.h"

namespace kax::test::ahd {

// The mosaic is the call's source. The temporary buffer is as small as the widest region allows.
template <class T>
kaxStatus invoke(kaxStatus (*function)(const T*, kaxRect, kaxRoiSize, int, T*, int, kaxBayerGrid,
                                       void*, int),
                 Call& call, kaxRect roi, kaxBayerGrid grid) {
  const T* const pSrc = call.next<const T*>();
  const int srcStep = call.next<int>();
  T* const pDst = call.next<T*>();
  const int dstStep = call.next<int>();
  const int64_t width = std::clamp<int64_t>(roi.width, 0, call.src[0].columns());
  const int64_t tmpStep = (width + 6) * sizeof(T);
  uint8_t* const pTmp = call.workBuffer(29 * tmpStep + (width + 2) * sizeof(T));
  return function(pSrc, roi, call.size, srcStep, pDst, dstStep, grid, pTmp,
                  static_cast<int>(tmpStep));
}

}  // namespace kax::test::ahd
