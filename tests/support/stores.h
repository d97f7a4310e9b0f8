// What a call stored past the cache, for programs linked with the objects that note it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>

#include "pixel/store_record.h"
#include "support/call.h"
#include "support/image.h"
#include "support/operation.h"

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

// For the families, which choose their own blocks: whether a call streamed and then fenced, or
// streamed nothing.
inline bool streamedAsExpected(bool streams, const StoreRecord& r) {
  if (!streams) return r.streamedBytes == 0;
  return r.streamedBytes > 0 && r.unfencedBytes == 0 && r.fences > 0;
}

// Runs every row of `family` whose export's name contains `part` on aligned images of `size`, and
// expects those named in `streaming`, and no others, to stream and fence.
inline void expectOnlyTheseStream(const char* family, const std::string& part,
                                  const std::set<std::string>& streaming, kaxRoiSize size) {
  int rows = 0;
  for (const Family* f : families()) {
    if (std::string(f->name) != family) continue;
    for (const Operation& operation : f->operations) {
      if (operation.name.find(part) == std::string::npos) continue;
      ++rows;
      Call call(operation, size, Arrangement::kAligned, 1, Content::kFlat);
      const StoreRecord stores = storesOf([&] { call.run(); });
      EXPECT_TRUE(streamedAsExpected(streaming.count(operation.name) > 0, stores))
          << operation.label() << ": " << stores.streamedBytes << " bytes streamed";
    }
  }
  EXPECT_GT(rows, 0) << "no row of " << family << " names " << part;
}

// The first 16-byte-aligned byte of row 0, plus `offset`. The image needs 16 + offset spare bytes
// in each row.
template <class T = uint8_t>
T* alignedIn(const Image& image, int offset = 0) {
  uint8_t* row = image.row(0);
  return reinterpret_cast<T*>(row + (-reinterpret_cast<uintptr_t>(row) % 16) + offset);
}

}  // namespace kax::test

namespace kax {

inline void PrintTo(const StoreRecord& r, std::ostream* out) {
  *out << r.streamedBytes << " bytes streamed (" << r.unfencedBytes << " after the last fence), "
       << r.fences << " fences, " << r.stringBytes << " by string moves";
}

}  // namespace kax
