// Views of the caller's images. A view is made from an export's arguments before they are checked,
// so making one is safe whatever is null. Those of channels (ChannelView) hide the layout in load()
// and store(): channels come and go in the order R, G, B (or the model's own), one vector each.
#pragma once

#include <algorithm>
#include <concepts>

#include "kaxcc/types.h"
#include "pixel/interleave.h"

namespace kax {

// T is const in a source.
template <class T>
struct Plane {
  T* data = nullptr;
  int64_t step = 0;  // in bytes

  T* row(int64_t y) const {
    using Byte = std::conditional_t<std::is_const_v<T>, const char, char>;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(data) + y * step);
  }
};

// For the operations that count in whole samples: 7 acts as 6 on 16-bit data, and -7 as -8.
template <class T>
int flooredStep(int step) {
  return step & -static_cast<int>(sizeof(T));
}

// Whether each row of `rowBytes` starts where the one before it ends, so that `height` rows can be
// converted as one. Rows that overlap, lie apart or run upwards never qualify.
template <class T>
bool followsOn(Plane<T> plane, int64_t rowBytes) {
  return rowBytes > 0 && plane.step == rowBytes;
}

// The one row that the rows of an image make when they follow on.
constexpr kaxRoiSizeL oneRowOf(auto size) { return {int64_t{size.width} * size.height, 1}; }

// What the caller left null. Some operations report a plane later than an argument.
enum class Missing { kNothing, kPlaneInArray, kArgument };

// The group of pixels that shares one chroma pair.
struct Sampling {
  int width, height;

  constexpr bool operator==(const Sampling&) const = default;
};
constexpr Sampling k444{1, 1};
constexpr Sampling k422{2, 1};
constexpr Sampling k420{2, 2};
constexpr Sampling k411{4, 1};
constexpr Sampling k1620{4, 4};

// What all views are built on. Views of subsampled images have a kSampling of their own.
template <class T, int N>
struct Image {
  using Sample = std::remove_const_t<T>;
  static constexpr Sampling kSampling = k444;

  std::array<Plane<T>, N> planes{};
  Missing missing = Missing::kArgument;

  T* row(int64_t y, int plane = 0) const { return planes[plane].row(y); }

  bool hasStepBelowOne() const {
    return std::any_of(planes.begin(), planes.end(), [](Plane<T> p) { return p.step < 1; });
  }

  // Whether every row of every plane starts at a multiple of kBytes.
  template <int kBytes>
  bool alignedTo() const {
    return std::all_of(planes.begin(), planes.end(),
                       [](Plane<T> p) { return allMultiplesOf<kBytes>(p.data, p.step); });
  }

  template <int kBytes>
  bool stepsAlignedTo() const {
    return std::all_of(planes.begin(), planes.end(),
                       [](Plane<T> p) { return allMultiplesOf<kBytes>(p.step); });
  }

  // Whether every plane starts row y at a multiple of kBytes.
  template <int kBytes>
  bool rowAlignedTo(int64_t y) const {
    uintptr_t bits = 0;
    for (const Plane<T>& p : planes) bits |= reinterpret_cast<uintptr_t>(p.row(y));
    return bits % kBytes == 0;
  }
};

// From planes that are each an argument of their own.
template <class T, std::same_as<Plane<T>>... Others>
auto imageOf(Plane<T> first, Others... others) {
  const bool complete = first.data && (others.data && ...);
  return Image<T, 1 + sizeof...(Others)>{{first, others...},
                                         complete ? Missing::kNothing : Missing::kArgument};
}

// From an array of planes and an array of their steps.
template <int N, class T, std::integral Step>
Image<T, N> imageOf(T* const* data, const Step* steps) {
  Image<T, N> image;
  if (data == nullptr || steps == nullptr) return image;
  image.missing = Missing::kNothing;
  unroll<N>([&](int i) {
    image.planes[i] = {data[i], steps[i]};
    if (data[i] == nullptr) image.missing = Missing::kPlaneInArray;
  });
  return image;
}

// From an array of planes that share one step.
template <int N, class T>
Image<T, N> imageOf(T* const* data, int64_t step) {
  return imageOf<N>(data, arrayOf<N>([=](int) { return step; }).data());
}

// The samples of an interleaved pixel.
struct Layout {
  int samples;
  bool reversed = false;  // the first three lie in memory last to first
};
constexpr Layout kC1{1};
constexpr Layout kC3{3};
constexpr Layout kC4{4};
constexpr Layout kAC4 = kC4;
constexpr Layout kRgb = kC3;
constexpr Layout kRgba = kAC4;
constexpr Layout kBgr{3, true};
constexpr Layout kBgra{4, true};

template <class T, Layout kLayout>
struct Interleaved : Image<T, 1> {
  // Every channel of the pixel, alpha last. One that is not used costs nothing.
  auto load(int64_t y, auto block) const {
    return ordered(loadChannels<kLayout.samples>(this->row(y), block));
  }

  // Three channels stored into pixels of four leave the fourth as it is.
  template <class V, size_t K>
  void store(int64_t y, auto block, const Channels<V, K>& channels) const {
    if constexpr (K == kLayout.samples) {
      storeChannels(this->row(y), block, ordered(channels));
    } else {
      storeKeepingAlpha(this->row(y), block, ordered(channels));
    }
  }

 private:
  static auto ordered(auto channels) {
    if constexpr (kLayout.reversed) std::swap(channels[0], channels[2]);
    return channels;
  }
};

// A destination of four channels whose fourth receives one value throughout.
template <class T, Layout kLayout>
struct InterleavedWithAlpha : Interleaved<T, kLayout> {
  T alpha;

  template <class V>
  void store(int64_t y, auto block, const Channels<V, 3>& c) const {
    Interleaved<T, kLayout>::store(y, block, Channels<V, 4>{c[0], c[1], c[2], splat<V>(alpha)});
  }
};

// N planes of full size.
template <class T, int N>
struct Planar : Image<T, N> {
  auto load(int64_t y, auto block) const {
    return arrayOf<N>([&](int i) { return kax::load(this->row(y, i), block); });
  }

  template <class V>
  void store(int64_t y, auto block, const Channels<V, size_t{N}>& channels) const {
    unroll<N>([&](int i) { kax::store(this->row(y, i), block, channels[i]); });
  }
};

// The pixels that a view of channels loads or stores at once: a vector for each channel.
template <class View>
constexpr int kPixelsAtOnce = sizeof(typename View::Sample) == 1   ? 16
                              : sizeof(typename View::Sample) == 8 ? 4
                                                                   : 8;

// What the walks ask of a view of channels: load(y, block) gives each channel of a block of row y
// as a vector, and a destination's store(y, block, channels) takes them back. Its sampling is
// k444.
template <class View>
concept ChannelView = requires(const View& view, int64_t y) {
  typename View::Sample;
  requires View::kSampling == k444;
  view.load(y, Block<kPixelsAtOnce<View>>{0});
};

template <Layout kLayout, class T>
Interleaved<T, kLayout> interleaved(T* data, int64_t step) {
  return {imageOf(Plane<T>{data, step})};
}

template <Layout kLayout, class T>
InterleavedWithAlpha<T, kLayout> interleaved(T* data, int64_t step, std::type_identity_t<T> alpha) {
  return {interleaved<kLayout>(data, step), alpha};
}

// `steps` is one step or an array of N.
template <int N = 3, class T>
Planar<T, N> planar(T* const* data, auto steps) {
  return {imageOf<N>(data, steps)};
}

}  // namespace kax
