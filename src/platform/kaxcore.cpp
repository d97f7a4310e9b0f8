#include "platform/kaxcore.h"

#include <algorithm>
#include <atomic>

#ifdef __APPLE__
#include <sys/sysctl.h>
#else
#include <unistd.h>
#endif

namespace {

// 0 or less when the system does not know.
int64_t askSystem() {
  int64_t largest = 0;
#ifdef __APPLE__
  for (const char* name : {"hw.l1dcachesize", "hw.l2cachesize", "hw.l3cachesize"}) {
    int64_t size = 0;
    size_t length = sizeof size;
    if (sysctlbyname(name, &size, &length, nullptr, 0) == 0) largest = std::max(largest, size);
  }
#elif defined(_SC_LEVEL3_CACHE_SIZE)
  for (int name : {_SC_LEVEL1_DCACHE_SIZE, _SC_LEVEL2_CACHE_SIZE, _SC_LEVEL3_CACHE_SIZE}) {
    largest = std::max<int64_t>(largest, sysconf(name));
  }
#endif
  return largest;
}

// The system may answer with CPUID, which traps in a virtual machine, so it is asked only once.
// Threads that race here store the same value.
constexpr int32_t kNotAsked = -1;
constinit std::atomic<int32_t> knownSize{kNotAsked};

}  // namespace

int32_t kaxGetMaxCacheSizeB(int32_t* pSize) {
  int32_t size = knownSize.load(std::memory_order_relaxed);
  if (size == kNotAsked) {
    size = static_cast<int32_t>(std::clamp<int64_t>(askSystem(), 0, INT32_MAX));
    knownSize.store(size, std::memory_order_relaxed);
  }
  if (pSize == nullptr || size == 0) return -1;
  *pSize = size;
  return 0;
}
