// The checks and the walk over rows that all gamma operations share.
//
// A curve has mapSamples(src, dst, count), for a run of colour samples, and
// mapColours(src, dst, pixels), for pixels of four samples whose last must not be accessed. Both
// allow dst to be src. Its check() refuses its own parameters, before the images are checked.
#pragma once

#include "pixel/checks.h"

namespace kax::gamma {

template <class T, Layout kLayout>
void mapRows(const Interleaved<T, kLayout>& src, const auto& dst, kaxRoiSize size,
             const auto& curve) {
  for (int64_t y = 0; y < size.height; ++y) {
    if constexpr (kLayout.samples == 4) {
      curve.mapColours(src.row(y), dst.row(y), size.width);
    } else {
      curve.mapSamples(src.row(y), dst.row(y), int64_t{size.width} * kLayout.samples);
    }
  }
}

template <class T>
void mapRows(const Planar<T, 3>& src, const auto& dst, kaxRoiSize size, const auto& curve) {
  for (int plane = 0; plane < 3; ++plane) {
    for (int64_t y = 0; y < size.height; ++y) {
      curve.mapSamples(src.row(y, plane), dst.row(y, plane), size.width);
    }
  }
}

kaxStatus correct(const auto& src, const auto& dst, kaxRoiSize size, const auto& curve) {
  if (const kaxStatus error = curve.check()) return error;
  if (const kaxStatus error = check(kPointersFirst, size, src, dst)) return error;
  if (const kaxStatus error = checkSteps(src, dst)) return error;
  mapRows(src, dst, size, curve);
  return kaxStatusOk;
}

kaxStatus correctInPlace(const auto& image, kaxRoiSize size, const auto& curve) {
  return correct(image, image, size, curve);
}

}  // namespace kax::gamma
