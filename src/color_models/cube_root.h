// The cube roots of Lab and LUV: a seed from a table, corrected by the binomial series. Their
// rounding errors are part of the results, so no other cube root can stand in for them.
#pragma once

#include <limits>

#include "pixel/memory.h"
#include "pixel/table_math.h"

namespace kax::color_models {

namespace detail {

// A number to about 100 bits, for making the tables.
struct Sum {
  double high, low;
};

// Dekker's product, which loses nothing.
constexpr Sum exactProduct(double a, double b) {
  const auto split = [](double v) {
    const double scaled = v * (0x1p27 + 1);
    const double high = scaled - (scaled - v);
    return Sum{high, v - high};
  };
  const Sum x = split(a);
  const Sum y = split(b);
  return {a * b, (x.high * y.high - a * b) + x.high * y.low + x.low * y.high + x.low * y.low};
}

// Newton's method for 1/128 <= v <= 8, with the residual of the last step taken exactly.
constexpr Sum exactCubeRoot(double v) {
  double x = 1;
  for (int step = 0; step < 12; ++step) x += (v / (x * x) - x) / 3;
  const Sum square = exactProduct(x, x);
  const Sum cube = exactProduct(square.high, x);
  const double correction = ((v - cube.high) - cube.low - square.low * x) / (3 * square.high);
  const double high = x + correction;
  return {high, correction - (high - x)};
}

}  // namespace detail

// ---- Double precision

// The series of (1 + u)^(1/3), from the term in u to that in u^8.
constexpr std::array<double, 8> kSeries{1.0 / 3,    -1.0 / 9,      5.0 / 81,      -10.0 / 243,
                                        22.0 / 729, -154.0 / 6561, 374.0 / 19683, -935.0 / 59049};

// Mantissas fall into 32 intervals. Entry 32 r + i is for the centre of interval i, times 2^r.
constexpr double centreOf(int entry) { return (1 + (entry % 32 + 0.5) / 32) * (1 << entry / 32); }

inline constexpr auto s_dwRcp =
    table_math::tableOf<double, 32>([](int i) { return -1 / centreOf(i); });
inline constexpr auto s_dwCbrtHi =
    table_math::tableOf<double, 96>([](int i) { return detail::exactCubeRoot(centreOf(i)).high; });
inline constexpr auto s_dwCbrtLo =
    table_math::tableOf<double, 96>([](int i) { return detail::exactCubeRoot(centreOf(i)).low; });

// For normal numbers of either sign. Any other gives a finite root: that of infinity is 2^(1024/3).
inline F64x4 z5__my_cbrt53_pd(F64x4 x) {
  using Bits = Vector<uint64_t, 4>;
  constexpr uint64_t kOne = std::bit_cast<uint64_t>(1.0);
  constexpr uint64_t kMantissa = (uint64_t{1} << 52) - 1;
  constexpr uint64_t kHalfInterval = uint64_t{1} << 46;
  const Bits mantissa = (as<Bits>(x) & kMantissa) | kOne;
  const Bits centre = (mantissa & -kHalfInterval) | kHalfInterval;

  const U32x4 top =
      shuffle(as<U32x4>(lowHalf(x)), as<U32x4>(highHalf(x)), [](int i) { return 2 * i + 1; });
  const U32x4 exponent = (top >> 20) & 0x7FF;
  const U32x4 third = (exponent * 5462) >> 14;
  const U32x4 interval = (top >> 15) & 31;
  const U32x4 entry = (exponent - 3 * third) * 32 + interval;
  // The bias 1023 is 3 * 341, so the root's biased exponent is third - 341 + 1023.
  const U32x4 scaleTop = (top & 0x80000000) | (third + 682) << 20;
  const auto scale = as<F64x4>(joinHalves(zipLow(U32x4{}, scaleTop), zipHigh(U32x4{}, scaleTop)));

  const auto gather = [](const auto& table, U32x4 index) {
    return vectorOf<F64x4>([&](int lane) { return table[index[lane]]; });
  };
  const F64x4 u = gather(s_dwRcp, interval) * (as<F64x4>(centre) - as<F64x4>(mantissa));
  const F64x4 high = scale * gather(s_dwCbrtHi, entry);
  const F64x4 low = scale * gather(s_dwCbrtLo, entry);
  auto series = splat<F64x4>(kSeries[7]);
  unroll<7>([&](int k) { series = kSeries[6 - k] + u * series; });
  return high + (low + (u * high) * series);
}

// ---- Single precision

// The same in single precision. Written out, since GCC 12 with -frounding-math stores a constant
// std::array<float> that is narrowed from doubles with the bits of the doubles.
constexpr float kSeriesOfFloats[] = {0.33333334f,  -0.11111111f,  0.061728396f, -0.041152265f,
                                     0.030178327f, -0.023472032f, 0.019001169f, -0.015834307f};
// The first kTerms coefficients of the series for the cube root about 1, in single precision.
template <size_t kTerms>
constexpr auto CONST_RGBToLUV = arrayOf<kTerms>([](int k) { return kSeriesOfFloats[k]; });

struct Seed {
  float root, inverseCube;
};

// Seed i serves the values from i/128 to (i + 1)/128, and is the root of a point just above them,
// to six decimals. The last serves 1 and a little more.
constexpr int kLastSeed = 128;
// The seeds of the cube root, one for each 1/128 of 0 .. 1.
inline constexpr auto POW_LUV = [] {
  auto seeds = table_math::tableOf<Seed, kLastSeed + 1>([](int i) {
    const double exact = detail::exactCubeRoot((i + 1) / 128.0 + 0.0001).high;
    const double root = static_cast<int>(exact * 1e6 + 0.5) / 1e6;
    return Seed{static_cast<float>(root), static_cast<float>(1 / (root * root * root))};
  });
  seeds[kLastSeed] = {1, 1};
  return seeds;
}();

// Takes a value to its position in the table; a little under 128, so that 1 takes seed 127.
constexpr float kSeedsPerUnit = 128 - 1.0f / 512;

// The roots and the inverse cubes of eight seeds.
inline std::array<F32x8, 2> gatherSeeds(I32x8 index) {
  // Moving the indices out as the bytes of one word is faster than moving each by itself.
  const uint64_t bytes = as<U64x2>(saturateToSamples<U8x16>({index, index}))[0];
  const auto seed = [&](int lane) {
    return loadValue<double>(&POW_LUV[(bytes >> 8 * lane) & 0xFF]);
  };
  const auto front = as<F32x8>(F64x4{seed(0), seed(1), seed(4), seed(5)});
  const auto back = as<F32x8>(F64x4{seed(2), seed(3), seed(6), seed(7)});
  return arrayOf<2>([&]<int kField>(Index<kField>) {
    return shuffle(front, back,
                   [](int i) { return i / 4 * 4 + i / 2 % 2 * 8 + i % 2 * 2 + kField; });
  });
}

// The cube root of a value is root * (1 + u)^(1/3).
struct Reduced {
  F32x8 root, u;
};

// For t in 1/128 .. 1, by the seed at `position`. Any arguments stay inside the table.
inline Reduced reduce(F32x8 t, F32x8 position) {
  const auto [root, inverseCube] = gatherSeeds(truncateToInt(clamp(position, 0, kLastSeed)));
  return {root, inverseCube * (t - root * (root * root))};
}

// The terms alternate in sign, and a negative one is subtracted, as the series is written: under a
// directed rounding mode a - x * c is not a + x * -c.
template <size_t kTerms>
F32x8 sumSeries(Reduced r, const std::array<float, kTerms>& series) {
  F32x8 power = r.u;
  F32x8 sum = 1 + r.u * series[0];
  unroll<kTerms - 1>([&](int k) {
    power *= r.u;
    if (k % 2 == 0) {
      sum -= power * -series[k + 1];
    } else {
      sum += power * series[k + 1];
    }
  });
  return r.root * sum;
}

// Out of line, since only colours brighter than white come here. Infinity is its own root.
[[gnu::noinline, gnu::flatten, gnu::const]] inline F32x8 trueCubeRoot(F32x8 t) {
  const F32x8 root =
      toFloat(z5__my_cbrt53_pd(toDouble(lowHalf(t))), z5__my_cbrt53_pd(toDouble(highHalf(t))));
  return select(t == std::numeric_limits<float>::infinity(), t, root);
}

// For 32f samples, which have no upper limit. Beyond the table the series would diverge.
inline F32x8 unboundedCubeRoot(F32x8 t, float seedsPerUnit) {
  const F32x8 position = t * seedsPerUnit;
  const F32x8 root = sumSeries(reduce(t, position), CONST_RGBToLUV<8>);
  const auto beyond = position >= kLastSeed + 1;
  if (laneBits(beyond) != 0) [[unlikely]] {
    return select(beyond, trueCubeRoot(t), root);
  }
  return root;
}

}  // namespace kax::color_models
