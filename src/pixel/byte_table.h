// A 256-byte table that is looked up 16 bytes at a time.
#pragma once

#include "pixel/memory.h"

namespace kax {

class ByteTable {
 public:
  // Each run of 16 entries is kept as its XOR with the run before it in the same half of the table.
  explicit constexpr ByteTable(const std::array<uint8_t, 256>& entries) {
    for (int i = 0; i < 256; ++i)
      differences_[i] = entries[i] ^ (i % 128 < 16 ? 0 : entries[i - 16]);
  }

  // An index picks from every run up to its own, and 0 from the later ones, where it has become
  // negative. The XOR of the picks is its entry.
  U8x16 operator[](U8x16 index) const {
    U8x16 withinHalf = index & 0x7F;
    U8x16 low{};
    U8x16 high{};
    unroll<8>([&](int run) {
      low ^= pickBytes(loadValue<U8x16>(&differences_[16 * run]), withinHalf);
      high ^= pickBytes(loadValue<U8x16>(&differences_[128 + 16 * run]), withinHalf);
      withinHalf -= 16;
    });
    return select(as<I8x16>(index) < 0, high, low);
  }

 private:
  alignas(16) std::array<uint8_t, 256> differences_{};
};

}  // namespace kax
