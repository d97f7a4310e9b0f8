// What the test build notes of the stores that bypass the cache, the string moves and the fences,
// which leave no trace in the bytes. The library is built without it, and keeps no state.
#pragma once

#include <immintrin.h>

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
#endif

// Only the one function that emits each such instruction (pixel/memory.h) may note it, so that a
// note stands for an instruction that is there. The binary test checks that the routines whose
// calls note them do reach those instructions, and that no other routine reaches a streamed store.
class StoreNotes {
#ifdef KAX_RECORD_STORES
  static void streamed(int64_t bytes) {
    storeRecord.streamedBytes += bytes;
    storeRecord.unfencedBytes += bytes;
  }
  static void fence() {
    ++storeRecord.fences;
    storeRecord.unfencedBytes = 0;
  }
  static void string(int64_t bytes) { storeRecord.stringBytes += bytes; }
#else
  static void streamed(int64_t) {}
  static void fence() {}
  static void string(int64_t) {}
#endif

  friend void streamVector(void* p, __m128i v);
  friend void storeFence();
  friend void moveString(const uint8_t* src, uint8_t* dst, int64_t length);
  friend void zeroString(uint8_t* dst, int64_t length);
};

}  // namespace kax
