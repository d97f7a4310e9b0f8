// Between pixels of K interleaved samples and one vector for each of the K channels.
#pragma once

#include "pixel/memory.h"

namespace kax {

template <class V, size_t K>
using Channels = std::array<V, K>;

namespace detail {

// Three channels. The number of lanes is no multiple of 3, so at each lane the three vectors hold
// one sample of each channel: blending collects a channel, and one shuffle puts it in order.

// Which of the three vectors holds `channel` at `lane`.
template <class V>
constexpr int holderOf(int channel, int lane) {
  int vector = 0;
  while ((vector * kHalfLanes<V> + lane % kHalfLanes<V>) % 3 != channel) ++vector;
  return vector;
}

// The channel that `vector` holds at `lane`.
template <class V>
constexpr int channelAt(int vector, int lane) {
  return (vector * kHalfLanes<V> + lane % kHalfLanes<V>) % 3;
}

// Lane i comes from v[kPick(kWhich, i)].
template <auto kPick, int kWhich, class V>
V blend(const Channels<V, 3>& v) {
  const V two = shuffle(v[0], v[1], [](int i) { return i + (kPick(kWhich, i) == 1) * kLanes<V>; });
  return shuffle(two, v[2], [](int i) { return i + (kPick(kWhich, i) == 2) * kLanes<V>; });
}

template <int kChannel, class V>
V toPixelOrder(V v) {
  return shuffle(v,
                 [](int i) { return i - i % kHalfLanes<V> + (3 * i + kChannel) % kHalfLanes<V>; });
}

template <int kChannel, class V>
V toMemoryOrder(V v) {
  return shuffle(v, [](int i) {
    return i - i % kHalfLanes<V> +
           (holderOf<V>(kChannel, i) * kHalfLanes<V> + i % kHalfLanes<V>) / 3;
  });
}

// Two or four channels. A riffle interleaves the first half of all lanes with the second half;
// repeated, it interleaves the channels, and repeated further it separates them again.
template <int kTimes, class V, size_t K>
Channels<V, K> riffle(const Channels<V, K>& v) {
  if constexpr (kTimes == 0) {
    return v;
  } else {
    return riffle<kTimes - 1>(arrayOf<K>([&](int i) {
      return i % 2 == 0 ? zipLow(v[i / 2], v[(i + K) / 2]) : zipHigh(v[i / 2], v[(i + K) / 2]);
    }));
  }
}

}  // namespace detail

// These two treat each half of 256-bit vectors by itself.
template <class V, size_t K>
Channels<V, K> deinterleave(const Channels<V, K>& v) {
  using namespace detail;
  if constexpr (K == 1) {
    return v;
  } else if constexpr (K == 3) {
    return arrayOf<3>([&](auto c) { return toPixelOrder<c>(blend<holderOf<V>, c>(v)); });
  } else if constexpr (kHalfLanes<V> <= 4) {
    return riffle<bitsBelow(kHalfLanes<V>)>(v);
  } else {
    // Sorting each vector by channel first lets whole runs move as one lane.
    using Runs = std::conditional_t<K == 2, U64x2, U32x4>;
    const auto runs = deinterleave(arrayOf<K>([&](int i) {
      return as<Runs>(shuffle(v[i], [](int lane) {
        constexpr int kRun = kLanes<V> / K;
        return lane % kRun * static_cast<int>(K) + lane / kRun;
      }));
    }));
    return arrayOf<K>([&](int c) { return as<V>(runs[c]); });
  }
}

template <class V, size_t K>
Channels<V, K> interleave(const Channels<V, K>& channels) {
  using namespace detail;
  if constexpr (K == 3) {
    const auto placed = arrayOf<3>([&](auto c) { return toMemoryOrder<c>(channels[c]); });
    return arrayOf<3>([&](auto i) { return blend<channelAt<V>, i>(placed); });
  } else {
    return riffle<bitsBelow(K)>(channels);
  }
}

// A block of pixels with K samples each. One channel of the block must fill 128 or 256 bits.
template <int K, class T, class B>
auto loadChannels(const T* row, B block) {
  const auto pieces = loadVectors<Vector<T, 16 / sizeof(T)>>(row, expanded<K>(block));
  if constexpr (B::kSize * sizeof(T) == 16) {
    return deinterleave(pieces);
  } else {
    return deinterleave(arrayOf<K>([&](int i) { return joinHalves(pieces[i], pieces[K + i]); }));
  }
}

// The channels of a block as 128-bit vectors in the order of memory.
template <class V, size_t K>
auto inMemoryOrder(const Channels<V, K>& channels) {
  const auto v = interleave(channels);
  if constexpr (sizeof(V) == 16) {
    return v;
  } else {
    return arrayOf<2 * K>([&](size_t i) { return i < K ? lowHalf(v[i % K]) : highHalf(v[i % K]); });
  }
}

template <class T, class B, class V, size_t K>
void storeChannels(T* row, B block, const Channels<V, K>& channels) {
  storeVectors(row, expanded<K>(block), inMemoryOrder(channels));
}

// Stores the samples of pixels of four, but each fourth is read, and written back as it is.
template <class T, class B, class V, size_t kCount>
void storeVectorsKeepingAlpha(T* row, B samples, std::array<V, kCount> vectors) {
  auto old = loadVectors<V>(row, samples);
  unroll<kCount>([&]<int kVector>(Index<kVector>) {
    vectors[kVector] = shuffle(vectors[kVector], old[kVector], [](int i) {
      return i + ((kVector * kLanes<V> + i) % 4 == 3) * kLanes<V>;
    });
  });
  storeVectors(row, samples, vectors);
}

// The same from three channels.
template <class T, class B, class V>
void storeKeepingAlpha(T* row, B block, const Channels<V, 3>& c) {
  storeVectorsKeepingAlpha(row, expanded<4>(block),
                           inMemoryOrder(Channels<V, 4>{c[0], c[1], c[2], c[2]}));
}

}  // namespace kax
