// Between the samples of an image and the floats in which this family computes. The floats run
// from 0 to kTop for every type: signed samples are shifted up by 32768.
#pragma once

#include <algorithm>
#include <bit>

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

// Each sample as the low half of the float 2^23 + sample, which loses nothing.
inline F32x8 toValue(U16x8 samples) {
  constexpr float kExponent = 1 << 23;
  const auto high = splat<U16x8>(std::bit_cast<uint32_t>(kExponent) >> 16);
  return as<F32x8>(joinHalves(zipLow(samples, high), zipHigh(samples, high))) - kExponent;
}

template <class T>
Values toValues(const Samples<T>& samples) {
  if constexpr (std::is_same_v<T, float>) {
    return {joinHalves(samples[0], samples[1]), joinHalves(samples[2], samples[3])};
  } else if constexpr (std::is_same_v<T, uint8_t>) {
    return {toValue(as<U16x8>(widenLow(samples[0]))), toValue(as<U16x8>(widenHigh(samples[0])))};
  } else {
    return arrayOf<2>([&](int i) { return toValue(flipIfSigned<T>(samples[i])); });
  }
}

// Truncates and saturates values that are within the range of 32 bits.
template <class T>
Samples<T> toSamples(const Values& values) {
  const auto whole = arrayOf<2>([&](int i) { return truncateToInt(values[i]); });
  if constexpr (std::is_same_v<T, uint8_t>) {
    return {saturateToSamples<U8x16>(whole)};
  } else {
    return arrayOf<2>(
        [&](int i) { return as<Piece<T>>(flipIfSigned<T>(saturateToSamples<U16x8>({whole[i]}))); });
  }
}

// Every K-th of `length` samples, starting with the first, each as prepare(value). Fills whole
// blocks of `values`.
template <class T, int K = 1>
[[gnu::always_inline]] inline void readValues(const void* samples, int64_t length, float* values,
                                              auto prepare) {
  forEachBlock<kBlockSize * K>(0, length, [&](auto block) {
    const auto pieces = loadVectors<Piece<T>>(static_cast<const T*>(samples), block);
    const auto channel = arrayOf<sizeof(T)>([&](int i) {
      return deinterleave(arrayOf<K>([&](int k) { return pieces[i * K + k]; }))[0];
    });
    const Values read = toValues<T>(channel);
    storeVectors(values, Block<kBlockSize>{0},
                 arrayOf<kBlockSize / 8>([&](int i) { return prepare(read[i]); }));
    values += kBlockSize;
  });
}

constexpr auto kAsItIs = [](F32x8 v) { return v; };

template <class T, int K = 1>
[[gnu::flatten]] void readValues(const void* samples, int64_t length, float* values) {
  readValues<T, K>(samples, length, values, kAsItIs);
}

// A whole block of `values`, each as finish(value), even where `block` is partial.
template <class T>
Samples<T> samplesAt(const float* values, auto block, auto finish) {
  const Values v = loadVectors<F32x8>(values, Block<kBlockSize>{block.x});
  return toSamples<T>(arrayOf<kBlockSize / 8>([&](int i) { return finish(v[i]); }));
}
template <class T>
Samples<T> samplesAt(const float* values, auto block) {
  return samplesAt<T>(values, block, kAsItIs);
}

// Stores finish(formula(prepare(value), x)) for `count` samples, x being the place of the first of
// eight values. With `keepAlpha`, every fourth sample of the destination is written back as it is.
//
// Three short loops over a run, one for each of those steps, are faster than one long one, whose
// chain of dependent instructions would fill the processor's scheduler.
template <class Src, class Dst>
void mapSamples(const Src* src, Dst* dst, int64_t count, bool keepAlpha, auto prepare, auto formula,
                auto finish) {
  constexpr int64_t kRun = 256;
  alignas(32) float values[kRun];
  for (int64_t first = 0; first < count; first += kRun) {
    const int64_t length = std::min(kRun, count - first);
    readValues<Src>(src + first, length, values, prepare);
    for (int64_t i = 0; i < length; i += kBlockSize) {
      unroll<kBlockSize / 8>([&](int v) {
        const int64_t x = i + 8 * v;
        storeValue(values + x, formula(loadValue<F32x8>(values + x), first + x));
      });
    }
    forEachBlock<kBlockSize>(0, length, [&](auto block) {
      if (keepAlpha) {
        storeVectorsKeepingAlpha(dst + first, block, samplesAt<Dst>(values, block, finish));
      } else {
        storeVectors(dst + first, block, samplesAt<Dst>(values, block, finish));
      }
    });
  }
}

template <class Src, class Dst>
void mapSamples(const Src* src, Dst* dst, int64_t count, bool keepAlpha, auto formula) {
  mapSamples(src, dst, count, keepAlpha, kAsItIs, formula, kAsItIs);
}

}  // namespace kax::reduce_bits
