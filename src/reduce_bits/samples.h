// Between the samples of an image and the floats in which this family computes. The floats run
// from 0 to kTop for every type: signed samples are shifted up by 32768.
#pragma once

#include "pixel/interleave.h"

namespace kax::reduce_bits {

template <class T>
constexpr float kTop = std::is_same_v<T, float> ? 1
                       : sizeof(T) == 1         ? 255
                                                : 65535;

constexpr int kBlockSize = 16;

// One block, as floats and as it lies in memory.
using Values = std::array<F32x8, kBlockSize / 8>;
template <class T>
using Piece = Vector<T, 16 / sizeof(T)>;
template <class T>
using Samples = std::array<Piece<T>, sizeof(T)>;

constexpr uint16_t kSignBit = 0x8000;

template <class T>
Values toValues(const Samples<T>& samples) {
  if constexpr (std::is_same_v<T, float>) {
    return {joinHalves(samples[0], samples[1]), joinHalves(samples[2], samples[3])};
  } else if constexpr (std::is_same_v<T, uint8_t>) {
    return samplesToFloats(samples[0]);
  } else {
    constexpr uint16_t kShift = std::is_signed_v<T> ? kSignBit : 0;
    return arrayOf<2>([&](int i) { return samplesToFloats(as<U16x8>(samples[i]) ^ kShift)[0]; });
  }
}

// Truncates and saturates values that are within the range of 32 bits.
template <class T>
Samples<T> toSamples(const Values& values) {
  const auto whole = arrayOf<2>([&](int i) { return truncateToInt(values[i]); });
  if constexpr (std::is_same_v<T, uint8_t>) {
    return {saturateToSamples<U8x16>(whole)};
  } else {
    constexpr uint16_t kShift = std::is_signed_v<T> ? kSignBit : 0;
    return arrayOf<2>(
        [&](int i) { return as<Piece<T>>(saturateToSamples<U16x8>({whole[i]}) ^ kShift); });
  }
}

// Stores formula(values, x) for a block of samples, x being the place of the first of eight values.
// With `keepAlpha`, every fourth sample of the destination is written back as it is.
template <class Src, class Dst>
void mapBlock(const Src* src, Dst* dst, auto block, bool keepAlpha, auto formula) {
  const Values values = toValues<Src>(loadVectors<Piece<Src>>(src, block));
  auto samples =
      toSamples<Dst>(arrayOf<2>([&](int i) { return formula(values[i], block.x + 8 * i); }));
  if (keepAlpha) {
    const auto old = loadVectors<Piece<Dst>>(dst, block);
    unroll<sizeof(Dst)>([&](int i) {
      samples[i] = shuffle(samples[i], old[i],
                           [](int lane) { return lane + (lane % 4 == 3) * kLanes<Piece<Dst>>; });
    });
  }
  storeVectors(dst, block, samples);
}

// The same for `count` samples.
void mapSamples(const auto* src, auto* dst, int64_t count, bool keepAlpha, auto formula) {
  forEachBlock<kBlockSize>(0, count,
                           [&](auto block) { mapBlock(src, dst, block, keepAlpha, formula); });
}

}  // namespace kax::reduce_bits
