// The arguments of one reduction other than its images.
#pragma once

#include "kaxcc/types.h"
#include "pixel/image.h"

namespace kax::reduce_bits {

// The exports fill this by position, so moving a field means changing their brace lists.
struct Settings {
  kaxChannelLayout layout;
  kaxRoiSize size;
  int noise;  // in percent
  kaxDitherMethod method;
  int levels;
  uint8_t* buffer;

  bool keepsAlpha() const { return layout == kaxChannelLayoutAC4; }
  // The other layouts' enumerators serve as their channel counts; AC4 alone needs numbers of its
  // own, 4 in memory and 3 reduced.
  int samplesPerPixel() const { return keepsAlpha() ? 4 : layout; }
  int reducedChannels() const { return keepsAlpha() ? 3 : layout; }
};

constexpr bool isNoiseAmplitude(int noise) { return noise >= 0 && noise <= 100; }

constexpr bool isDitherMethod(kaxDitherMethod method) {
  return method >= kaxDitherMethodNone && method <= kaxDitherMethodOrdered4x4;
}

}  // namespace kax::reduce_bits
