/*
 * Answers the cache-size query from the live FakeCacheSize and counts the queries, or forwards to
 * the next definition in the loader's order when there is none. Only one object should live at a
 * time, since the destructor clears the pointer without restoring an earlier one.
 */
#include "support/cache_size.h"

#include <dlfcn.h>

namespace kax::test {
namespace {

FakeCacheSize* current = nullptr;

}  // namespace

FakeCacheSize::FakeCacheSize(std::optional<int32_t> bytes) : size(bytes) { current = this; }
FakeCacheSize::~FakeCacheSize() { current = nullptr; }

// The loader finds this definition before the core library's.
extern "C" int32_t kaxGetMaxCacheSizeB(int32_t* pSize) {
  if (current == nullptr) {
    const auto real = reinterpret_cast<int32_t (*)(int32_t*)>(dlsym(RTLD_NEXT, __func__));
    return real != nullptr ? real(pSize) : -1;
  }
  ++current->queries;
  if (!current->size) return -1;
  *pSize = *current->size;
  return 0;
}

}  // namespace kax::test
