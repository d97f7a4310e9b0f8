// What a call stored past the cache, for programs linked with the objects that note it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "pixel/store_record.h"

namespace kax::test {

// The record of the calls that `call` makes, on this thread.
StoreRecord storesOf(const auto& call) {
  storeRecord = {};
  call();
  return storeRecord;
}

// Bytes that a row of `length` bytes at `dst` streams, when it streams whole runs of `run` bytes
// from the first multiple of `alignment` on.
inline int64_t streamedBytesOf(const void* dst, int64_t length, int alignment, int run) {
  const int64_t head = static_cast<int64_t>(-reinterpret_cast<uintptr_t>(dst) % alignment);
  return length - head < run ? 0 : (length - head) / run * run;
}

// What a call should have noted. Every streamed store must come before a fence.
struct Stores {
  int64_t streamedBytes = 0;
  int fences = 0;
  int64_t stringBytes = -1;  // -1 where the string moves are the call's own choice

  bool operator==(const StoreRecord& r) const {
    return r.unfencedBytes == 0 && r.streamedBytes == streamedBytes && r.fences == fences &&
           (stringBytes < 0 || r.stringBytes == stringBytes);
  }
};

inline std::ostream& operator<<(std::ostream& out, const Stores& s) {
  out << s.streamedBytes << " bytes streamed, " << s.fences << " fences";
  if (s.stringBytes >= 0) out << ", " << s.stringBytes << " by string moves";
  return out;
}

}  // namespace kax::test

namespace kax {

inline void PrintTo(const StoreRecord& r, std::ostream* out) {
  *out << r.streamedBytes << " bytes streamed (" << r.unfencedBytes << " after the last fence), "
       << r.fences << " fences, " << r.stringBytes << " by string moves";
}

}  // namespace kax
