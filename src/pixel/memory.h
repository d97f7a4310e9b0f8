// Loads and stores of one row. A row may lie at any address, even one that is misaligned for its
// element type, so rows are never dereferenced, only passed to these.
#pragma once

#include <cstddef>
#include <cstring>

#include "pixel/block.h"
#include "pixel/store_record.h"
#include "pixel/vector.h"

namespace kax {

// One value of any type, vectors included.
template <class T>
T loadValue(const void* p) {
  T value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

template <class T>
void storeValue(void* p, T value) {
  std::memcpy(p, &value, sizeof value);
}

// The functions below are the only ones that emit stores past the cache, fences and string
// instructions, and each notes what it emits (pixel/store_record.h).

// Stores 16 bytes past the cache, at a multiple of 16.
inline void streamVector(void* p, __m128i v) {
  _mm_stream_si128(static_cast<__m128i*>(p), v);
  StoreNotes::streamed(16);
}

// Orders streamed stores before all later ones, so that other threads see them.
inline void storeFence() {
  _mm_sfence();
  StoreNotes::fence();
}

// Runs a repeated string instruction upwards whatever the direction flag says, and leaves the flag
// as it was. The stack pointer steps over the red zone, where the compiler may keep values.
#define KAX_UPWARDS(instruction) \
  "leaq -128(%%rsp), %%rsp\n pushfq\n cld\n" instruction "\n popfq\n leaq 128(%%rsp), %%rsp"

// The processor's string move, upwards.
inline void moveString(const uint8_t* src, uint8_t* dst, int64_t length) {
  StoreNotes::string(length);
  asm volatile(KAX_UPWARDS("rep movsb") : "+S"(src), "+D"(dst), "+c"(length) : : "memory");
}

// The processor's string store of zeros, upwards.
inline void zeroString(uint8_t* dst, int64_t length) {
  StoreNotes::string(length);
  asm volatile(KAX_UPWARDS("rep stosb") : "+D"(dst), "+c"(length) : "a"(0) : "memory");
}

#undef KAX_UPWARDS

// Stores past the cache, at a multiple of 16 bytes.
template <class V>
void streamValue(void* p, V v) {
  if constexpr (sizeof(V) == 32) {
    streamValue(p, lowHalf(v));
    streamValue(static_cast<uint8_t*>(p) + 16, highHalf(v));
  } else {
    streamVector(p, raw(v));
  }
}

// Whether every one of the pointers and steps is a multiple of kBytes.
template <int kBytes>
bool allMultiplesOf(auto... values) {
  return (... | (uintptr_t)values) % kBytes == 0;
}

// Bytes from p to the next multiple of kBytes.
template <int kBytes>
int bytesToAlignment(const void* p) {
  return static_cast<int>(-reinterpret_cast<uintptr_t>(p) % kBytes);
}

// How far ahead of a block the bytes are asked for. The processor fetches ahead of a run of loads
// by itself, but too late for the rates at which blocks are converted.
constexpr int kFetchAhead = 1024;

// Asks for the cache lines kFetchAhead bytes on from each 64 of the kBytes at p, into the nearest
// cache, for sources and destinations alike: a source asked for as read once, outside the outer
// caches, saves more on some processors, but on others takes up to three and a half times as long
// as asking for nothing. A prefetch never faults; the walks keep it within the image all the same
// (rowsAhead()).
template <int kBytes>
void fetchAhead(const void* p) {
  for (int i = 0; i < kBytes; i += 64) {
    __builtin_prefetch(static_cast<const char*>(p) + kFetchAhead + i);
  }
}

// The samples of a block in as many vectors V as they fill.
template <class V, class T, class B>
auto loadVectors(const T* row, B block) {
  constexpr int kCount = B::kSize * sizeof(T) / sizeof(V);
  const auto* bytes = reinterpret_cast<const uint8_t*>(row + block.x);
  if constexpr (B::kAhead) fetchAhead<B::kSize * sizeof(T)>(bytes);
  if constexpr (B::kPartial) {
    std::array<V, kCount> vectors{};
    std::memcpy(vectors.data(), bytes, block.count * sizeof(T));
    return vectors;
  } else {
    return arrayOf<kCount>([=](int i) { return loadValue<V>(bytes + i * sizeof(V)); });
  }
}

template <class T, class B, class V, size_t kCount>
void storeVectors(T* row, B block, const std::array<V, kCount>& vectors) {
  static_assert(B::kSize * sizeof(T) == sizeof vectors);
  auto* bytes = reinterpret_cast<uint8_t*>(row + block.x);
  if constexpr (B::kAhead) fetchAhead<B::kSize * sizeof(T)>(bytes);
  if constexpr (B::kPartial) {
    std::memcpy(bytes, vectors.data(), block.count * sizeof(T));
  } else if constexpr (B::kStreamed) {
    unroll<kCount>([&](int i) { streamValue(bytes + i * sizeof(V), vectors[i]); });
  } else {
    unroll<kCount>([&](int i) { storeValue(bytes + i * sizeof(V), vectors[i]); });
  }
}

// The samples of a block in one vector. Those of a 4- or 8-byte block are its low lanes.
template <class T, class B>
auto load(const T* row, B block) {
  constexpr size_t kBytes = B::kSize * sizeof(T);
  using V = Vector<T, (kBytes < 16 ? 16 : kBytes) / sizeof(T)>;
  if constexpr (B::kPartial) {
    return loadVectors<V>(row, PartialBlock<kLanes<V>>{block.x, block.count})[0];
  } else if constexpr (kBytes == sizeof(V)) {
    if constexpr (B::kAhead) fetchAhead<kBytes>(row + block.x);
    return loadValue<V>(row + block.x);
  } else if constexpr (kBytes == 8) {
    return as<V>(_mm_cvtsi64_si128(loadValue<int64_t>(row + block.x)));
  } else {
    static_assert(kBytes == 4);
    return as<V>(_mm_cvtsi32_si128(loadValue<int32_t>(row + block.x)));
  }
}

template <class T, class B, class V>
void store(T* row, B block, V v) {
  constexpr size_t kBytes = B::kSize * sizeof(T);
  if constexpr (B::kPartial) {
    storeVectors(row, PartialBlock<sizeof(V) / sizeof(T)>{block.x, block.count}, std::array{v});
  } else if constexpr (kBytes == 8) {
    storeValue(row + block.x, as<U64x2>(v)[0]);
  } else if constexpr (kBytes == 4) {
    storeValue(row + block.x, as<U32x4>(v)[0]);
  } else {
    storeVectors(row, block, std::array{v});
  }
}

}  // namespace kax
