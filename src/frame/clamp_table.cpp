#include "frame/clamp_table.h"

#include <algorithm>

namespace kax {

constexpr int kZeroEntry = 370;

constexpr std::array<uint8_t, 1000> chop = [] {
  std::array<uint8_t, 1000> table{};
  for (int i = 0; i < std::ssize(table); ++i) {
    table[i] = static_cast<uint8_t>(std::clamp(i - kZeroEntry, 0, 255));
  }
  return table;
}();

constexpr std::array<const uint8_t*, 3> CHOP_ARRAY{&chop[kZeroEntry], nullptr, nullptr};

}  // namespace kax
