// x^y = exp(y ln x) in single precision, with ln x and y each carried in two parts. The results of
// the 32f gamma operations depend on every rounding here.
#include "gamma/power/powx.h"
#include "pixel/table_math.h"

namespace kax::gamma {
namespace {

struct Split {
  F32x8 high, low;
};

// Row j holds -ln c in two parts, and c: the reciprocal of 1 + j / 64, rounded to 8 bits. The high
// part has 14 fraction bits, so that sums of such parts are exact.
constexpr auto kLogTable = [] {
  std::array<TableRow, 65> table{};
  for (int j = 0; j <= 64; ++j) {
    const double c = static_cast<int>(16384.0 / (64 + j) + 0.5) / 256.0;
    const auto log = static_cast<double>(0 - table_math::log(c));
    const double high = static_cast<int>(log * 0x1p14) * 0x1p-14;
    table[j] = {static_cast<float>(high), static_cast<float>(log - high), static_cast<float>(c)};
  }
  return table;
}();

// 2^12 + 1, for cutting a float into halves whose products are exact.
constexpr float kSplitter = 4097;

Split logarithm(F32x8 x) {
  const F32x8 m = significandOf(x);
  const F32x8 e = exponentOf(x);
  const auto [logHigh, logLow, c] = lookUp(kLogTable, truncateToInt(m * 64 - 63.5F));
  const TableRow ln2 = kLogTable[64];

  // r = m c - 1, in an exact part and a rest.
  const F32x8 mHigh = keepBits(m, 0x7FFFC000);
  const F32x8 rHigh = mHigh * c - 1;
  const F32x8 rLow = (m - mHigh) * c;
  const F32x8 r = rHigh + rLow;
  const F32x8 series = polynomial(r, -0.5F, 0.333333343F, -0.25F) * (r * r);

  // Near 1 the rest is much of the whole logarithm, so it goes with the high part.
  const I32x8 nearOne = (x > 0.9921875F) & (x < 1.015625F);
  const F32x8 restIfNear = as<F32x8>(nearOne & as<I32x8>(rLow));
  const F32x8 restIfFar = as<F32x8>(~nearOne & as<I32x8>(rLow));
  const F32x8 high = ((rHigh + logHigh) + e * ln2[0]) + restIfNear;
  const F32x8 low = (series + (e * ln2[1] + logLow)) + restIfFar;

  const F32x8 sum = low + high;
  const F32x8 scaled = sum * kSplitter;
  const F32x8 head = (scaled + sum) - scaled;
  return {head, low + (high - head)};
}

Lanes exponential(Split w) {
  constexpr float kLimit = 64.810546875F;
  const F32x8 n = nearestInteger(w.high * kLog2E);
  const F32x8 s = ((w.high - n * kLn2High) - n * kLn2Low) + w.low;
  const F32x8 p =
      polynomial(s, 1.0F, 0.999999881F, 0.49999392F, 0.166674316F, 0.0418735221F, 0.00829171948F);
  return {p * twoToThe(n), magnitudeOf(w.high) <= kLimit};
}

}  // namespace

kaxStatus generalPowerLA(const float* pSrc, float* pDst, int len, float y) {
  return runPowerKernel(pSrc, pDst, len, y, [y](F32x8 x) {
    const float scaled = kSplitter * y;
    const float yHigh = scaled - (scaled - y);
    const float yLow = y - yHigh;
    const Split log = logarithm(x);
    return exponential({log.high * yHigh, (log.high * yLow + log.low * yLow) + log.low * yHigh});
  });
}

}  // namespace kax::gamma
