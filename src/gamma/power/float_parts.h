// Taking floats apart and putting them together. AVX has no 256-bit integer arithmetic, so the
// exponents too are held as floats.
#pragma once

#include <limits>

#include "pixel/interleave.h"

namespace kax::gamma {

constexpr uint32_t bitsOf(float x) { return std::bit_cast<uint32_t>(x); }
constexpr float floatOf(uint32_t bits) { return std::bit_cast<float>(bits); }

constexpr float kMinNormal = std::numeric_limits<float>::min();
constexpr float kMaxFloat = std::numeric_limits<float>::max();
// What the processor gives for 0 / 0.
constexpr float kInvalid = floatOf(0xFFC00000);

inline F32x8 keepBits(F32x8 x, uint32_t mask) {
  return as<F32x8>(as<I32x8>(x) & static_cast<int32_t>(mask));
}
inline F32x8 setBits(F32x8 x, uint32_t mask) {
  return as<F32x8>(as<I32x8>(x) | static_cast<int32_t>(mask));
}

inline F32x8 magnitudeOf(F32x8 x) { return keepBits(x, 0x7FFFFFFF); }

// A mask. Both ends are included, and NaN is never within.
inline I32x8 within(F32x8 x, float low, float high) { return (x >= low) & (x <= high); }

inline I32x8 isNormal(F32x8 x) { return within(magnitudeOf(x), kMinNormal, kMaxFloat); }

// For normal x, |x| = significand * 2^exponent. For any x, 1 <= significand < 2 and the exponent is
// an integer in -127..128.
inline F32x8 significandOf(F32x8 x) { return setBits(keepBits(x, 0x007FFFFF), bitsOf(1)); }
inline F32x8 exponentOf(F32x8 x) {
  return toFloat(as<I32x8>(keepBits(x, 0x7F800000))) * 0x1p-23f - 127;
}

// For an integer n in -126..127.
inline F32x8 twoToThe(F32x8 n) { return as<F32x8>(truncateToInt((n + 127) * 0x1p23f)); }

// The nearest integer, for |x| below 2^22.
inline F32x8 nearestInteger(F32x8 x) { return (x + 0x1.8p23f) - 0x1.8p23f; }

// c0 + x * (c1 + x * (c2 + ..))
template <class V>
V polynomial(V x, auto c0, auto... higher) {
  if constexpr (sizeof...(higher) == 1) {
    return c0 + x * (higher, ...);
  } else {
    return c0 + x * polynomial(x, higher...);
  }
}

// Three columns of a table, from the row that each lane selects.
using TableRow = std::array<float, 4>;
template <size_t N>
std::array<F32x8, 3> lookUp(const std::array<TableRow, N>& table, I32x8 index) {
  const auto rows = arrayOf<4>([&](int i) {
    return joinHalves(loadValue<F32x4>(&table[static_cast<uint32_t>(index[i])]),
                      loadValue<F32x4>(&table[static_cast<uint32_t>(index[4 + i])]));
  });
  const auto columns = deinterleave(rows);
  return {columns[0], columns[1], columns[2]};
}

}  // namespace kax::gamma
