// x^y = exp(y ln x) in double precision, from two tables.
#include "gamma/power/powx.h"
#include "pixel/table_math.h"

namespace kax::gamma {
namespace {

constexpr double kLn2 = std::numbers::ln2;

// A significand m is reduced by the integer R near 1024 / m. Where R <= kPivot, m is above the
// square root of 2 and counts as 2 * (m / 2), so that nothing cancels just below a power of 2.
constexpr int kPivot = 724;
constexpr auto kLogTable = [] {
  std::array<double, 513> table{};
  for (int R = 512; R <= 1024; ++R) {
    table[R - 512] = static_cast<double>(table_math::log((R > kPivot ? 1024.0L : 512.0L) / R));
  }
  return table;
}();

// 2^(j / kSteps). Between entries the curve is taken as its chord, which lies above it, so all are
// lowered by half of the largest gap.
constexpr int kSteps = 2048;
constexpr double kChordSlope = 0.00033850805268231294;  // 2^(1 / kSteps) - 1
constexpr auto kExpTable = [] {
  std::array<double, kSteps> table{};
  for (int j = 0; j < kSteps; ++j) {
    table[j] =
        static_cast<double>(0.9999999928394805 * table_math::exp(j * table_math::kLn2 / kSteps));
  }
  return table;
}();

F64x4 logarithm(F64x4 m, F64x4 exponent, F64x4 R) {
  const F64x4 r = m * R - 1;
  const auto fromTable =
      vectorOf<F64x4>([&](int i) { return kLogTable[static_cast<int>(R[i]) - 512]; });
  return exponent * kLn2 +
         (fromTable + (r + polynomial(r, -0.49999999999988803, 0.33333333333308374) * (r * r)));
}

F64x4 exponential(F64x4 t) {
  using Bits = Vector<uint64_t, 4>;
  constexpr double kShifter = 0x1.8p52;  // leaves the nearest integer in the low bits
  const F64x4 k = t * (kSteps / kLn2);
  const F64x4 shifted = (k - 0.5) + kShifter;
  const F64x4 z = (k - (shifted - kShifter)) * kChordSlope;
  const Bits n = as<Bits>(shifted);
  const auto fromTable = vectorOf<F64x4>([&](int i) { return kExpTable[n[i] % kSteps]; });
  return as<F64x4>(as<Bits>(fromTable + fromTable * z) + (n >> bitsBelow(kSteps) << 52));
}

// Lanes 0..3 and 4..7.
using Doubles = std::array<F64x4, 2>;

Doubles widen(F32x8 x) { return {toDouble(lowHalf(x)), toDouble(highHalf(x))}; }

}  // namespace

kaxStatus generalPowerHA(const float* pSrc, float* pDst, int len, float y) {
  const auto scaledLogarithm = [y](F32x8 x) {
    const F32x8 m = significandOf(x) * 0x1p-10f;
    const F32x8 R = nearestInteger(reciprocalEstimate(m));
    const F32x8 exponent = select(R > float{kPivot}, exponentOf(x), exponentOf(x) + 1);
    return arrayOf<2>([&](int half) {
      return double{y} * logarithm(widen(m)[half], widen(exponent)[half], widen(R)[half]);
    });
  };
  return runPowerKernel(pSrc, pDst, len, y, scaledLogarithm, [](const Doubles& t) {
    constexpr double kLimit = 103.97210693359375;  // just above 150 ln 2
    const auto inRange = [](F64x4 v) { return max(-v, v) < kLimit; };
    return Lanes{toFloat(exponential(t[0]), exponential(t[1])),
                 narrowMasks(inRange(t[0]), inRange(t[1]))};
  });
}

}  // namespace kax::gamma
