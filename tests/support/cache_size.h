// Puts another answer in place of the core library's cache-size query.
#pragma once

#include <cstdint>
#include <optional>

namespace kax::test {

// Holds while it exists. Without a size, the query fails.
struct FakeCacheSize {
  explicit FakeCacheSize(std::optional<int32_t> bytes);
  ~FakeCacheSize();
  FakeCacheSize(const FakeCacheSize&) = delete;

  std::optional<int32_t> size;
  int queries = 0;
};

}  // namespace kax::test
