// x^(kPower / kRoot) as a table entry times a short series.
//
// Write |x| = 2^(kRoot * k + j) * m, with 0 <= j < kRoot and 1 <= m < 2, and let c be the centre of
// the 32nd of 1..2 in which m lies. The power is then 2^(kPower * k) * (2^j * c)^(kPower / kRoot) *
// (1 + r)^(kPower / kRoot), where r = m / c - 1 is at most 1/64 in size.
#pragma once

#include "gamma/power/float_parts.h"
#include "pixel/table_math.h"

namespace kax::gamma {

// |x| = 2^(kRoot * k + j) * significand
template <int kRoot>
struct Octave {
  F32x8 k, j;

  explicit Octave(F32x8 x)
      : k(nearestInteger((exponentOf(x) - (kRoot - 1) / 2.0f) * (1.0f / kRoot))),
        j(exponentOf(x) - k * float{kRoot}) {}
};

enum class Rounding { kNearest, kTowardZero };

// For positive values.
constexpr float narrow(table_math::Real value, Rounding rounding) {
  const auto nearest = static_cast<float>(value);
  return rounding == Rounding::kTowardZero && nearest > value ? floatOf(bitsOf(nearest) - 1)
                                                              : nearest;
}

// The roundings are those of `high` and of 1 / c in the table.
template <int kPower, int kRoot, Rounding kOfHigh, Rounding kOfReciprocal = Rounding::kNearest>
struct Expansion {
  F32x8 scale;      // 2^(kPower * k)
  F32x8 high, low;  // their sum is (2^j * c)^(kPower / kRoot)
  F32x8 r;

  // Safe for any x; meaningful for a normal x whose scale is normal too.
  explicit Expansion(F32x8 x) {
    const Octave<kRoot> octave(x);
    const F32x8 m = significandOf(x);
    const F32x8 c = setBits(keepBits(m, 0xFFFC0000), 0x00020000);
    const auto row = lookUp(kTable, truncateToInt((octave.j + c - 1) * 32));
    scale = twoToThe(octave.k * float{kPower});
    high = row[0];
    low = row[1];
    r = (m - c) * row[2];
  }

 private:
  static constexpr auto kTable = [] {
    using table_math::Real;
    std::array<TableRow, 32 * kRoot> table{};
    for (int i = 0; i < 32 * kRoot; ++i) {
      const Real c = 1 + (i % 32 + 0.5L) / 32;
      Real power = 1;
      for (int n = 0; n < (kPower < 0 ? -kPower : kPower); ++n) power *= c * (1 << i / 32);
      const Real root = table_math::root(power, kRoot);
      const Real value = kPower < 0 ? 1 / root : root;
      const float head = narrow(value, kOfHigh);
      table[i] = {head, static_cast<float>(value - head), narrow(1 / c, kOfReciprocal)};
    }
    return table;
  }();
};

}  // namespace kax::gamma
