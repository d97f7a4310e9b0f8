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
    // A positive value, rounded half up in a constant expression, where lround is not allowed.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    const double c = static_cast<int>(16384.0 / (64 + j) + 0.5) / 256.0;
    const auto log = static_cast<double>(0 - table_math::log(c));
    const double high = static_cast<int>(log * 0x1p14) * 0x1p-14;
    table[j] = {static_cast<float>(high), static_cast<float>(log - high), static_cast<float>(c)};
  }
  return table;
}();

// 2^12 + 1, for cutting a float into halves whose products are exact.
constexpr float kSplitter = 4097;

constexpr auto findRow = [](F32x8 x) {
  return lookUp(kLogTable, truncateToInt(significandOf(x) * 64 - 63.5f));
};

constexpr auto logarithm = [](const std::array<F32x8, 3>& row, F32x8 x) {
  const auto& [logHigh, logLow, c] = row;
  const F32x8 m = significandOf(x);
  const F32x8 e = exponentOf(x);
  const TableRow ln2 = kLogTable[64];

  // r = m c - 1, in an exact part and a rest.
  const F32x8 mHigh = keepBits(m, 0x7FFFC000);
  const F32x8 rHigh = mHigh * c - 1;
  const F32x8 rLow = (m - mHigh) * c;
  const F32x8 r = rHigh + rLow;
  const F32x8 series = polynomial(r, -0.5f, 0.333333343f, -0.25f) * (r * r);

  // Near 1 the rest is much of the whole logarithm, so it goes with the high part.
  const I32x8 nearOne = (x > 0.9921875f) & (x < 1.015625f);
  const F32x8 restIfNear = as<F32x8>(nearOne & as<I32x8>(rLow));
  const F32x8 restIfFar = as<F32x8>(~nearOne & as<I32x8>(rLow));
  return Split{((rHigh + logHigh) + e * ln2[0]) + restIfNear,
               (series + (e * ln2[1] + logLow)) + restIfFar};
};

// The factors of the first product have about 12 bits each.
Split multiply(Split log, float y) {
  const float yScaled = kSplitter * y;
  const float yHigh = yScaled - (yScaled - y);
  const float yLow = y - yHigh;
  const F32x8 sum = log.low + log.high;
  const F32x8 scaled = sum * kSplitter;
  const F32x8 high = (scaled + sum) - scaled;
  const F32x8 low = log.low + (log.high - high);
  return {high * yHigh, (high * yLow + low * yLow) + low * yHigh};
}

// exp(w) = scale * exp(s)
struct Reduced {
  F32x8 scale, s;
  I32x8 inRange;
};

constexpr auto reduce = [](Split w) {
  constexpr float kLimit = 64.810546875f;
  const F32x8 n = nearestInteger(w.high * kLog2E);
  return Reduced{twoToThe(n), ((w.high - n * kLn2High) - n * kLn2Low) + w.low,
                 magnitudeOf(w.high) <= kLimit};
};

constexpr auto exponential = [](const Reduced& w) {
  const F32x8 p =
      polynomial(w.s, 1.0f, 0.999999881f, 0.49999392f, 0.166674316f, 0.0418735221f, 0.00829171948f);
  return Lanes{p * w.scale, w.inRange};
};

}  // namespace

kaxStatus generalPowerLA(const float* pSrc, float* pDst, int len, float y) {
  return runPowerKernel(
      pSrc, pDst, len, y, findRow, logarithm, [y](Split log) { return multiply(log, y); }, reduce,
      exponential);
}

}  // namespace kax::gamma
