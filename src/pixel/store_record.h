// What the test build notes of the stores that bypass the cache, the string moves and the fences,
// which leave no trace in the bytes. The library is built without it, and keeps no state.
#pragma once

#include <cstdint>

namespace kax {

struct StoreRecord {
  int64_t streamedBytes = 0;
  int64_t unfencedBytes = 0;  // streamed after the last fence
  int64_t stringBytes = 0;    // by the processor's repeated string moves and stores
  int fences = 0;
};

#ifdef KAX_RECORD_STORES
// Per thread, so that tests may run calls side by side.
inline thread_local StoreRecord storeRecord;  // NOLINT(*-avoid-non-const-global-variables)

inline void recordStreamed(int64_t bytes) {
  storeRecord.streamedBytes += bytes;
  storeRecord.unfencedBytes += bytes;
}
inline void recordFence() {
  ++storeRecord.fences;
  storeRecord.unfencedBytes = 0;
}
inline void recordString(int64_t bytes) { storeRecord.stringBytes += bytes; }
#else
inline void recordStreamed(int64_t) {}
inline void recordFence() {}
inline void recordString(int64_t) {}
#endif

}  // namespace kax
