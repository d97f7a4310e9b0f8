// Error diffusion to any number of levels. The channels are diffused one after the other, as
// floats, so only the reading and writing of a channel depend on the types and the layout.
#pragma once

#include "reduce_bits/quantiser.h"
#include "reduce_bits/settings.h"

namespace kax::reduce_bits {

// Stores every K-th of `length` samples, starting with the first. The others are written back as
// they are.
template <class T, int K>
[[gnu::flatten]] void writeLevels(void* samples, int64_t length, const float* levels,
                                  Rescale rescale) {
  T* const row = static_cast<T*>(samples);
  forEachBlock<kBlockSize * K>(0, length, [&](auto block) {
    const auto channel =
        toSamples<T>(arrayOf<2>([&](int i) { return rescale(loadValue<F32x8>(levels + 8 * i)); }));
    const auto old = loadVectors<Piece<T>>(row, block);
    storeVectors(row, block, arrayOf<sizeof(T) * K>([&]<int I>(Index<I>) {
                   return shuffle(old[I], channel[I / K], [](int lane) {
                     const int sample = I % K * kLanes<Piece<T>> + lane;
                     return sample % K == 0 ? kLanes<Piece<T>> + sample / K : lane;
                   });
                 }));
    levels += kBlockSize;
  });
}

// A pair of images with their types erased.
struct DiffusionImages {
  Plane<const uint8_t> src;
  Plane<uint8_t> dst;
  int srcSampleBytes, dstSampleBytes;
  void (*read)(const void*, int64_t, float*);
  void (*write)(void*, int64_t, const float*, Rescale);
  Rescale rescale;
  float top;
  bool floatSource, roundingPair;
};

template <class Src, class Dst>
DiffusionImages diffusionImages(Plane<const Src> src, Plane<Dst> dst, const Settings& settings) {
  const auto byLayout = [&](auto* one, auto* three, auto* four) {
    return settings.samplesPerPixel() == 1 ? one : settings.samplesPerPixel() == 3 ? three : four;
  };
  return {
      .src = {reinterpret_cast<const uint8_t*>(src.data), src.step},
      .dst = {reinterpret_cast<uint8_t*>(dst.data), dst.step},
      .srcSampleBytes = sizeof(Src),
      .dstSampleBytes = sizeof(Dst),
      .read = byLayout(&readValues<Src, 1>, &readValues<Src, 3>, &readValues<Src, 4>),
      .write = byLayout(&writeLevels<Dst, 1>, &writeLevels<Dst, 3>, &writeLevels<Dst, 4>),
      .rescale = rescaleOf<Src, Dst>(kRoundingPair<Src, Dst> &&
                                     settings.method == kaxDitherMethodFloydSteinberg),
      .top = kTop<Src>,
      .floatSource = std::is_same_v<Src, float>,
      .roundingPair = kRoundingPair<Src, Dst>,
  };
}

// Floyd-Steinberg; Stucki or Jarvis-Judice-Ninke.
void z5_ownReduceBits_fs(const DiffusionImages& images, const Settings& settings);
void z5_ownReduceBits_st_jj(const DiffusionImages& images, const Settings& settings);

}  // namespace kax::reduce_bits
