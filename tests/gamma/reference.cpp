/*
 * Computes expected results one value at a time, for a gamma mapping over integer or float ranges
 * and for power, root and reciprocal functions. A handler deals with special inputs and returns a
 * value with a status number, while a formula is a short approximation meant for a limited range.
 * The public wrappers test the argument, and for powers also the range the formula reports, then
 * return the formula's value or the handler's. The float mapping ends in powerLA, run under round
 * to nearest. Order of operations and float width are part of the results, so regrouping an
 * expression changes them.
 */
#include "gamma/reference.h"

#include <immintrin.h>
#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace kax::test::gamma {
namespace {

uint32_t bits(float x) { return std::bit_cast<uint32_t>(x); }
float fromBits(uint32_t b) { return std::bit_cast<float>(b); }

// Whatever rounding mode the caller has set, the power is taken under round to nearest and the
// caller's mode is put back before returning.
float powerRoundedToNearest(float x, float y) {
  const int mode = std::fegetround();
  // Volatile keeps the arithmetic between the changes of mode.
  volatile float value = x;
  std::fesetround(FE_TONEAREST);
  value = powerLA(value, y);
  std::fesetround(mode);
  return value;
}

// Real sets the precision of the normalised x, and so which side of the knee a borderline t falls
// on. The linear branches work on t itself, since range * (4.5 * t / range) is just 4.5 * t.
template <class Real>
float mapOffset(bool forward, float t, float range) {
  const Real x = t * (Real{1} / range);
  if (forward) {
    if (x < 0.018f) return t * 4.5f;
    return range * (1.099f * powerRoundedToNearest(static_cast<float>(x), 0.45f) - 0.099f);
  }
  if (x < 0.0812f) return t * 0.22222222f;
  return range * powerRoundedToNearest(static_cast<float>(0.9099181f * (0.099f + x)), 2.2222223f);
}

}  // namespace

// The product is narrowed to float before rounding so that a tie blurred by double arithmetic
// becomes exact again. Forward with s = 3 and top = 255, the product is 13.5 to within a double
// error; the float is exactly 13.5, and lrint under round to nearest gives the even 14.
int correctInteger(bool forward, int s, int top) {
  const double x = static_cast<double>(s) / top;
  const double f = forward ? (x < 0.018 ? 4.5 * x : 1.099 * std::pow(x, 0.45) - 0.099)
                           : (x < 0.0812 ? x / 4.5 : std::pow((x + 0.099) / 1.099, 1 / 0.45));
  return static_cast<int>(std::lrint(static_cast<float>(top * f)));
}

float correctFloat(FloatRule rule, float s, float vMin, float vMax) {
  // Leaving out the subtraction and addition of a zero minimum is visible in the result: under
  // round to nearest, 0 + -0 is +0, so the addition would lose the sign of a negative zero.
  const bool skip = rule.skipsZeroMinimum && vMin == 0;
  const float t = skip ? s : s - vMin;
  const float mapped = rule.normalisesInDouble ? mapOffset<double>(rule.forward, t, vMax - vMin)
                                               : mapOffset<float>(rule.forward, t, vMax - vMin);
  return skip ? mapped : vMin + mapped;
}

}  // namespace kax::test::gamma

// The scalar handlers.
namespace kax::test::gamma {
namespace {

uint64_t bits(double x) { return std::bit_cast<uint64_t>(x); }
double doubleOf(uint64_t b) { return std::bit_cast<double>(b); }

int biasedExponent(double x) { return static_cast<int>(bits(x) >> 52 & 0x7FF); }
// x with the exponent of 1, for a normal x.
double significand(double x) { return doubleOf((bits(x) & 0x000FFFFFFFFFFFFF) | bits(1.0)); }
// 2^n for a normal result, built in the exponent field.
double twoTo(int n) { return doubleOf(static_cast<uint64_t>(n + 1023) << 52); }

// The high part of a split of x, by the constant that leaves it the bits wanted.
double highPart(double x, double splitter) {
  // t - x is rounded at the scale of t, which drops the low bits of x, and subtracting from t
  // gives back what remains. The caller gets the low part as x minus this result. Simplifying the
  // expression algebraically would return x unchanged and remove the split.
  const double t = x * splitter;
  return t - (t - x);
}

// 0 / 0 in double, the default NaN.
float floatNaN() {
  // Volatile forces the division to run on the processor, so the sign and payload are those of its
  // own NaN and not of one folded by the compiler.
  volatile double zero = 0;
  return static_cast<float>(zero / zero);
}

// round(scale / v), to the nearest integer (no ties occur), over scale.
double seed(double scale, long double v) {
  return static_cast<double>(std::nearbyint(scale / v) / scale);
}

}  // namespace

Finished divisionHandler(float x) { return {1 / x, x == 0 ? 18 : 0}; }

// The tests run from special to ordinary: negative infinity must be caught before the test that
// passes infinities through, and zero is returned as it came, so -0 keeps its sign. x + x passes
// on a NaN or positive infinity.
Finished squareRootHandler(float x) {
  if (std::isinf(x) && x < 0) return {floatNaN(), 19};
  if (std::isnan(x) || std::isinf(x)) return {x + x, 0};
  if (x == 0) return {x, 0};
  if (x < 0) return {floatNaN(), 19};
  static const auto kSeeds = [] {
    std::array<double, 512> seeds{};
    for (int i = 0; i < 512; ++i) {
      // The first 256 seeds serve even exponents and the other 256 odd ones, where the argument is
      // doubled; i / 256 is an integer division giving 0 or 1.
      seeds[i] = seed(2048, std::sqrt((1 + (i % 256) / 256.0L) * (1 + i / 256)));
    }
    return seeds;
  }();
  double big = x;
  int d = 0;
  if (std::fpclassify(x) == FP_SUBNORMAL) {
    big = big * 0x1p200;
    // The root halves the exponent, so scaling by 2^200 is undone by 2^-100.
    d = 100;
  }
  const int e = biasedExponent(big) - 1023;
  // p makes e - p even, also for negative e, so the halving below is exact. For x = 0.5, e = -1
  // and p = 1, so a = 2 and the result is sqrt(2) * 2^-1 = 0.7071.
  const int p = e & 1;
  const double m = significand(big);
  const double a = m * (p == 0 ? 1.0 : 2.0);
  const auto j = static_cast<int>(bits(m) >> 44 & 255);
  const double z = kSeeds[j + 256 * p];
  double h = 0.5 * z;
  double g = a * z;
  // g approaches sqrt(a) and h approaches 1 / (2 * sqrt(a)) together. r measures how far g * h is
  // from one half, and each pass roughly squares the relative error.
  for (int i = 0; i < 3; ++i) {
    const double r = 0.5 - g * h;
    h = h + h * r;
    g = g + g * r;
  }
  const double hi = highPart(g, 134217729);
  const double lo = g - hi;
  // This is a - g * g, expanded over hi and lo so that the rounding of a plain square does not
  // swamp the small difference. Multiplied by h it gives the last correction to g.
  const double residual = ((-hi - 2 * lo) * hi) + (a - lo * lo);
  const double s = g + residual * h;
  return {static_cast<float>(s * twoTo((e - p) / 2 - d)), 0};
}

Finished inverseSquareRootHandler(float x) {
  if (std::isnan(x)) return {x / x, 0};
  if (std::isinf(x)) return x < 0 ? Finished{x / x, 19} : Finished{0, 0};
  const double big = x;
  if (big < 0) return {floatNaN(), 19};
  if (big == 0) return {static_cast<float>(1.0 / big), 18};
  static const auto kSeeds = [] {
    std::array<double, 65> seeds{};
    // The inclusive bound matters: a significand near 2 rounds up to step 32, which with an odd
    // exponent reads entry 64, the seed for 4.
    for (int n = 0; n <= 64; ++n)
      seeds[n] = seed(8192, std::sqrt((1 + n % 32 / 32.0L) * (1 << n / 32)));
    return seeds;
  }();
  constexpr std::array kSeries{0.19612130511003417, 0.20955021595391707, 0.2255860271293048,
                               0.24609374072343038, 0.273437499993323,   0.3125000000002777,
                               0.37500000000000006};
  constexpr double kHalf = 0.5;
  const int e = biasedExponent(big) - 1023;
  const int p = e & 1;
  const double m = significand(big);
  const double s = p == 0 ? m : m + m;
  // The constant is 2^47 + 1, and doubles of that size are 1/32 apart, so the addition rounds m to
  // a 32nd and leaves the step in the low six bits. For m = 1.5 the fraction field is 80, and 80 &
  // 63 = 16, the 16th step above 1.
  const auto i = static_cast<int>(bits(m + 140737488355329.0) & 63);
  const double r0 = kSeeds[32 * p + i];
  const double sHi = highPart(s, 134217728);
  const double sLo = s - sHi;
  const double q = r0 * r0;
  const double uHi = 1 - q * sHi;
  // u is 1 - r0 * r0 * s, the seed's error, so the result is r0 * (1 - u)^(-1/2) = r0 * (1 + u / 2
  // + 3/8 * u^2 + ...). The series holds the terms from u^2 on, and the half term is added in
  // parts below.
  const double u = uHi - q * sLo;
  double series = kSeries[0];
  for (size_t k = 1; k < kSeries.size(); ++k) series = series * u + kSeries[k];
  const double t = (series * u) * u;
  const double uHh = highPart(uHi, 134217728);
  const double uHl = uHi - uHh;
  const double h = (r0 * kHalf) * uHh;
  const double yHi = r0 + h;
  // The rounding error lost in r0 + h, recovered here and added back before the large part.
  const double err = h + (r0 - yHi);
  const double result = ((r0 * (t - kHalf * (q * sLo - uHl))) + err) + yHi;
  return {static_cast<float>(result * twoTo(-((e - p) / 2))), 0};
}

Finished inverseCubeRootHandler(float x) {
  if (std::isinf(x)) return {1 / x, 0};
  if (std::isnan(x)) return {x / x, 0};
  const double big = x;
  const double sign = big < 0 ? -1 : 1;
  const double a = std::abs(big);
  if (a <= 0) return {static_cast<float>(1.0 / big), 18};
  static const auto kSeeds = [] {
    std::array<double, 97> seeds{};
    for (int n = 0; n <= 96; ++n) {
      seeds[n] = seed(256, std::cbrt((1 + n % 32 / 32.0L) * (1 << n / 32)));
    }
    return seeds;
  }();
  constexpr std::array kSeries{0.091523835744839049, 0.10047703844314275, 0.11095911313417617,
                               0.1248285050618767,   0.14403292171950535, 0.17283950617560911,
                               0.22222222222222693};
  constexpr double kThirdHigh = 0.33333587646484375;
  constexpr double kThirdLow = -2.5431315104610494e-06;
  const int unbiased = biasedExponent(a) - 1023;
  // Division rounding down, also for negative exponents, so that j stays in 0..2. For x = 0.5 the
  // exponent is -1, giving k = -1, j = 2 and y = 4; the result is 4^(-1/3) * 2 = 1.26.
  const int k = unbiased >= 0 ? unbiased / 3 : -((2 - unbiased) / 3);
  const int j = unbiased - 3 * k;
  const double m = significand(a);
  double y = m;
  for (int i = 0; i < j; ++i) y = y + y;
  const double r0 = kSeeds[32 * j + static_cast<int>(bits(m + 140737488355329.0) & 63)];
  const double r3 = (r0 * r0) * r0;
  const double yh = highPart(y, 0x1p37);
  const double yl = y - yh;
  const double e1 = 1 - yh * r3;
  const double e = e1 - yl * r3;
  double series = kSeries[0];
  for (size_t i = 1; i < kSeries.size(); ++i) series = series * e + kSeries[i];
  const double t2 = (series * e) * e;
  const double e1h = highPart(e1, 0x1p37);
  const double e1l = e1 - e1h;
  // A third is held as kThirdHigh + kThirdLow. The high part, e1h and r0 are all short enough for
  // this product to be exact, and what they leave out is gathered in low.
  const double t1 = (kThirdHigh * e1h) * r0;
  const double s1 = r0 + t1;
  const double err = t1 + (r0 - s1);
  const double low = (e1l - yl * r3) * kThirdHigh + (e * kThirdLow + t2);
  const double result = (s1 + err) + r0 * low;
  return {static_cast<float>(result * (sign * twoTo(-k))), 0};
}

Finished powerHandler(float x, float y) {
  const double bx = x;
  const double by = y;
  const bool integer = std::isfinite(by) && std::trunc(by) == by;
  const bool odd = integer && std::abs(by) < 0x1p53 && std::fmod(by, 2) != 0;
  const bool infinite = std::isinf(bx) || std::isinf(by);
  // This comes before the NaN test because a zero exponent or a base of 1 gives 1 even when the
  // other operand is NaN.
  if (by == 0 || bx == 1) return {1, 0};
  if (std::isnan(bx) || std::isnan(by)) return {x + y, 0};
  if (bx == 0 && by > 0) return {std::signbit(bx) && odd ? -0.0f : 0.0f, 0};
  if (bx == 0) return {std::signbit(bx) && odd ? -INFINITY : INFINITY, 19};
  if (bx == -1 && (integer || std::isinf(by))) return {odd ? -1.0f : 1.0f, 0};
  const bool negativeInfinity = std::isinf(bx) && bx < 0;
  // Reached with an infinite base, or with an infinite exponent and a base beyond 1 in magnitude;
  // magnitude 1 has already returned. The next test can then take an infinite exponent to mean a
  // base inside (-1, 1).
  if (infinite && std::abs(bx) >= 1) {
    const float magnitude = by > 0 ? INFINITY : 0;
    return {negativeInfinity && odd ? -magnitude : magnitude, 0};
  }
  if (std::isinf(by)) return {by > 0 ? 0.0f : INFINITY, 0};
  if (bx < 0 && !integer) return {floatNaN(), 19};
  // The power is rounded to a double and then to a float: where it lies within a rounding error
  // of the double beside a midpoint between floats, this differs from rounding it once.
  const auto magnitude = static_cast<float>(std::pow(std::abs(bx), by));
  return {bx < 0 && odd ? -magnitude : magnitude, 0};
}

}  // namespace kax::test::gamma

// The formulas of the power kernels' vector paths.
namespace kax::test::gamma {
namespace {

// The processor's estimate, good to about 12 bits. Its exact bits can differ between processors,
// so results built on it belong to the machine that runs them.
float rcp(float x) { return _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(x))); }
float rsqrt(float x) { return _mm_cvtss_f32(_mm_rsqrt_ss(_mm_set_ss(x))); }

// Patterns of positive floats order as their values do, while negative numbers and NaNs with the
// sign set lie above them as unsigned integers. One pair of comparisons thus rejects these too
// when high is a positive finite pattern.
bool inBits(float x, uint32_t low, uint32_t high) { return bits(x) >= low && bits(x) <= high; }

// Takes log(x) as a sum hi + lo, multiplies by y in split parts, then takes the exponential. The
// large part of y * log(x) goes out through range, so the caller can discard a result outside the
// formula's limits.
float powerFormulaLA(float x, float y, double* range) {
  const uint32_t b = bits(x);
  const bool near = b > 0x3F7E0000 && b < 0x3F820000;
  // Rounds the significand to a 64th, 0 to 64. For m = 1.5, j = 32 and c = 171 / 256, so m * c - 1
  // is only about 0.002.
  const uint32_t j = ((b & 0x007F0000) + 0x00010000) >> 17;
  static const auto kTable = [] {
    std::array<std::array<float, 3>, 65> table{};
    for (int i = 0; i <= 64; ++i) {
      const auto c = static_cast<float>(std::round(16384.0 / (64 + i)) / 256);
      const double log = 0 - std::log(double{c});
      const auto logHi = static_cast<float>(std::floor(log * 16384) / 16384);
      table[i] = {c, logHi, static_cast<float>(log - logHi)};
    }
    return table;
  }();
  const auto [c, logHi, logLo] = kTable[j];

  const float m = fromBits((b & 0x007FFFFF) | 0x3F800000);
  // mHi keeps 10 significant bits and c is a whole number of 256ths, so mHi * c - 1 is exact and
  // rounding enters only through q.
  const float mHi = fromBits(bits(m) & 0x7FFFC000);
  const auto e = static_cast<float>(static_cast<int>(b >> 23) - 127);
  const float q = (m - mHi) * c;
  const float rHi = mHi * c - 1;
  // Close to 1 the logarithm is tiny, so q joins the high sum. From 0.99609375 up to 1, e is -1
  // and row 64 has c = 0.5, whose logHi cancels the large multiple of e exactly.
  const float hi = ((rHi + logHi) + e * fromBits(0x3F317000)) + (near ? q : 0);
  const float r = rHi + q;
  const float series = ((r * -0.25f + fromBits(0x3EAAAAAB)) * r + -0.5f) * (r * r);
  const float lo = (series + (e * fromBits(0x3805FDF4) + logLo)) + (near ? 0 : q);
  const float l = lo + hi;
  const float lHi = (l * 4097 + l) - l * 4097;
  const float lLo = lo + (hi - lHi);

  const float yHi = 4097 * y - (4097 * y - y);
  const float yLo = y - yHi;
  const float qHi = lHi * yHi;
  *range = qHi;
  // 12582912 is 1.5 * 2^23, where floats are 1 apart, so the sum rounds to an integer. Subtracting
  // it yields n, while the low bits of k hold n in two's complement; shifted by 23 at the end,
  // they add n to the exponent of p.
  const float k = qHi * fromBits(0x3FB8AA3B) + 12582912;
  const float n = k - 12582912;
  const float qLo = (lHi * yLo + lLo * yLo) + lLo * yHi;
  const float s = ((qHi - n * fromBits(0x3F317200)) - n * fromBits(0x35BFBE8E)) + qLo;
  float p = fromBits(0x3C07D9FE);
  for (const uint32_t term : {0x3D2B8392, 0x3E2AACAC, 0x3EFFFF34, 0x3F7FFFFE, 0x3F800000}) {
    p = p * s + fromBits(term);
  }
  return fromBits(bits(p) + (bits(k) << 23));
}

float powerFormulaHA(float x, float y, double* range) {
  const uint32_t b = bits(x);
  const float m = fromBits((b & 0x007FFFFF) | 0x3A800000);
  const double big = std::nearbyint(rcp(m));
  const double r = double{m} * big - 1;
  // 724 is about 1024 / sqrt(2), so the tabled logarithms stay within half of log(2) either side
  // of zero. For x = 1.75, big is 585, so e becomes 1 and the entry is log(512 / 585) = -0.1333;
  // with r = -0.00024 the sum is 0.5596.
  const int pivot = big > 724 ? 1024 : 512;
  const int e = static_cast<int>(b >> 23) - 127 + (pivot == 512);
  static const auto kLogs = [] {
    std::array<double, 513> logs{};
    for (int n = 512; n <= 1024; ++n) {
      logs[n - 512] = static_cast<double>(std::log((n > 724 ? 1024.0L : 512.0L) / n));
    }
    return logs;
  }();
  const double fromTable = kLogs[static_cast<size_t>(big) - 512];
  const double l = e * 0.69314718055994529 +
                   (fromTable + (r + (-0.49999999999988803 + 0.33333333333308374 * r) * (r * r)));
  const double t = double{y} * l;
  *range = t;
  // Far beyond the limit the lane is the handler's, and the steps below would leave int.
  if (!(std::abs(t) < 0x1p20)) return NAN;
  const double k = t * 2954.639443740597;
  const double n = std::nearbyint(k - 0.5);
  const double z = (k - n) * 0.00033850805268231294;
  // floor keeps j in 0..2047 for negative n too: n = -1 gives j = 2047 with an exponent of -1.
  const auto j = static_cast<int>(n - 2048 * std::floor(n / 2048));
  const auto entry =
      static_cast<double>(0.9999999928394805L * std::exp2(static_cast<long double>(j) / 2048));
  return static_cast<float>(std::ldexp(entry + entry * z, static_cast<int>(std::floor(n / 2048))));
}

float powerFormulaEP(float x, float y, double* range) {
  // Subtracting the pattern of 2/3 puts m between 2/3 and 4/3, so f stays small on both sides of
  // 1. For x = 1.5 the difference is 0x00955555, giving e = 1 and m = 0.75.
  const auto t = static_cast<int32_t>(bits(x) - 0x3F2AAAABU);
  const float m = fromBits((static_cast<uint32_t>(t) & 0x007FFFFF) + 0x3F2AAAAB);
  const float f = m - 1;
  const auto e = static_cast<float>(t >> 23);
  float p = fromBits(0x3E2B350C) * f;
  for (const uint32_t c : {0xBE424B46U, 0x3E4B62C0U, 0xBE7F0F0FU, 0x3EAAAD03U, 0xBF000000U}) {
    p = fromBits(c) + p;
    p = f * p;
  }
  p = f * p;
  const float l = e * fromBits(0x3F317200) + ((f + p) + e * fromBits(0x35BFBE8E));
  const float w = y * l;
  *range = w;
  const float k = w * fromBits(0x3FB8AA3B) + 12582912;
  const float n = k - 12582912;
  const float r = w - n * fromBits(0x3F317218);
  float q = r * fromBits(0x3E2963AC);
  q = q + fromBits(0x3F00F2D6);
  q = r * q;
  q = q + fromBits(0x3F8003DE);
  q = r * q;
  q = 1 + q;
  return fromBits((bits(k) << 23) + bits(q));
}

// The general path of a flavour, whose formula serves a lane whose range is within the limit.
float generalPower(int flavour, float x, float y) {
  constexpr std::array kLimits{64.810546875, 103.97210693359375, 87.30078125};
  if (!inBits(x, 0x00800000, 0x7F7FFFFE) || !std::isfinite(y)) return powerHandler(x, y).value;
  double range = 0;
  const float formula = powerFormula(flavour, x, y, &range);
  const bool served =
      flavour == 1 ? std::abs(range) < kLimits[1] : std::abs(range) <= kLimits[flavour];
  return served ? formula : powerHandler(x, y).value;
}

using Long = long double;

// For positive values.
float towardZero(Long value) {
  const auto nearest = static_cast<float>(value);
  return nearest > value ? std::nextafter(nearest, 0.0f) : nearest;
}

// The centre of the 32nd of 1..2 that holds bits b, and -1 over it rounded.
Long centre(uint32_t b) { return 1 + (((b >> 18) & 31) + 0.5L) / 32; }
float negativeReciprocal(uint32_t b) { return static_cast<float>(-1 / centre(b)); }

struct Pair {
  float hi, lo;
};

// hi rounded to nearest or toward zero, and lo the rest rounded to nearest.
Pair pairOf(Long value, bool roundHighTowardZero) {
  const float hi = roundHighTowardZero ? towardZero(value) : static_cast<float>(value);
  return {hi, static_cast<float>(value - hi)};
}

// -m and -c, by their bits, from a pattern b.
float negativeSignificand(uint32_t b) { return fromBits((b & 0x007FFFFF) | 0xBF800000); }
// The set bit 0x00020000 is half a 32nd, which moves the truncated significand to the centre of
// its interval. For 1.5 this gives -1.515625, matching centre(). Both masks used below give the
// same value, since they differ only in that bit.
float negativeCentre(uint32_t b, uint32_t mask) { return fromBits((b & mask) | 0xBF820000); }

bool isNormal(float x) { return std::isnormal(x); }

// An entry for each row 32j + i of a table: a function of 2^j times the centre of the i-th 32nd.
template <size_t kRows>
auto rows(auto entry) {
  std::array<decltype(entry(Long{1})), kRows> table{};
  for (size_t row = 0; row < kRows; ++row) {
    table[row] = entry(std::ldexp(1 + (row % 32 + 0.5L) / 32, static_cast<int>(row / 32)));
  }
  return table;
}

// These tables are filled during static initialisation, so functions that read them must not be
// called from static initialisers in other source files.
const auto kPowers3o2 = rows<64>([](Long c) { return pairOf(std::sqrt(c * c * c), false); });
const auto kCubeRoots = rows<96>([](Long c) { return pairOf(std::cbrt(c), true); });
const auto kInverseCubeRoots = rows<96>([](Long c) { return towardZero(1 / std::cbrt(c)); });
const auto kPowers2o3 = rows<96>([](Long c) { return pairOf(std::cbrt(c * c), false); });
const auto kReciprocalsTowardZero = rows<32>([](Long c) { return towardZero(1 / c); });

size_t rowOf(uint32_t b, uint32_t j) { return 32 * j + ((b >> 18) & 31); }

float pow3o2Table(float x) {
  const uint32_t a = bits(x) & 0x7FFFFFFF;
  const uint32_t e = (a >> 23) - 1;
  const uint32_t h = e >> 1;
  const uint32_t p = e & 1;
  // x is 2^(2h + p - 126) * m, so the scale is 2^(3h - 189), built straight in the exponent field.
  // For x = 4, h = 64 and p = 0, giving 2^3 = 8.
  const float s = fromBits((h << 24) + (h << 23) - 0x1F000000);
  const float r = (negativeSignificand(a) - negativeCentre(a, 0x007C0000)) * negativeReciprocal(a);
  const float poly =
      r * (1.5f + r * (0.375f + r * (-0.0625f + r * (0.0234391205f + r * -1.50013411f))));
  const Pair pair = kPowers3o2[rowOf(a, p)];
  return (pair.hi + (pair.hi * poly + pair.lo)) * s;
}

// The cube root's reduction: x = +-2^(3q - 126) * 2^j * m.
struct Thirds {
  uint32_t b, q, j;

  explicit Thirds(float x) : b(bits(x)) {
    const uint32_t e = (b >> 23) & 255;
    // For exponent fields 1 to 254 this equals (e - 1) / 3 rounded down, so j is 0, 1 or 2. For x
    // = 8, e = 130, q = 43 and j = 0. A zero or subnormal x would make j wrap round, so callers
    // must pass a normal value.
    q = (e * 1365) >> 12;
    j = e - 1 - 3 * q;
  }
  float r() const {
    return negativeReciprocal(b) * (negativeSignificand(b) - negativeCentre(b, 0x007E0000));
  }
  size_t row() const { return rowOf(b, j); }
};

}  // namespace

float powerFormula(int flavour, float x, float y, double* range) {
  constexpr std::array kFormulas{powerFormulaLA, powerFormulaHA, powerFormulaEP};
  return kFormulas[flavour](x, y, range);
}

float powerLA(float x, float y) { return generalPower(0, x, y); }
float powerHA(float x, float y) { return generalPower(1, x, y); }
float powerEP(float x, float y) { return generalPower(2, x, y); }

float cubeRootFormula(float x) {
  const Thirds t(x);
  // q + 85 stays below 256, which leaves bit 8 free for the sign that the shift moves to the top.
  const float s = fromBits(((t.q + 85) | (t.b >> 31 << 8)) << 23);
  const float st = s * kCubeRoots[t.row()].hi;
  return st + (t.r() * st) * 0.333333343f;
}

Finished cubeRootHandler(float x) {
  if (x == 0 || !std::isfinite(x)) return {x + x, 0};
  // The scaling by 2^126 makes a subnormal normal, and the cube root turns it into 2^42, which the
  // return divides out.
  const Thirds t(isNormal(x) ? x : x * 0x1p126f);
  const float p =
      ((t.r() * (-10.0f / 243) + 5.0f / 81) * t.r() + (-1.0f / 9)) * t.r() + 0.333333343f;
  const float s = fromBits(((t.q + 85) | (t.b >> 31 << 8)) << 23);
  const Pair pair = kCubeRoots[t.row()];
  const float hi = s * pair.hi;
  const float lo = s * pair.lo;
  const float v = p * (hi * t.r()) + lo;
  return {(hi + v) * (isNormal(x) ? 1 : 0x1p-42f), 0};
}

float inverseCubeRootFormula(float x) {
  const Thirds t(x);
  const float s = fromBits(((169 | (t.b >> 31 << 8)) - t.q) << 23);
  const float st = s * kInverseCubeRoots[t.row()];
  return st + (t.r() * st) * -0.333333343f;
}

float power2o3Formula(float x) {
  const uint32_t b = bits(x);
  const uint32_t e = (((b >> 23) & 255) - 1) & 255;
  const uint32_t q = (e * 5462) >> 14;
  // The remainder of the exponent after division by 3 picks 1, 2^(2/3) or 2^(4/3). The cubic in m
  // then approximates m^(2/3) for m from 1 to 2.
  const float factor = std::array{1.0f, 1.58740103f, 2.51984215f}[e - 3 * q];
  const float m = fromBits((b & 0x007FFFFF) | 0x3F800000);
  float t = m * 0.0209695809f;
  t = t + -0.161029071f;
  t = m * t;
  t = 0.923727274f + t;
  t = m * t;
  t = t + 0.216383755f;
  return (factor * fromBits((q << 24) + 0x15800000)) * t;
}

Finished power2o3Handler(float x) {
  if (x == 0 || !std::isfinite(x)) return {x * x, 0};
  const bool subnormal = !isNormal(x);
  const uint32_t a = bits(subnormal ? x * 0x1p99f : x) & 0x7FFFFFFF;
  const uint32_t e = (a >> 23) - 1;
  const uint32_t q = e / 3;
  const uint32_t j = e - 3 * q;
  const float m = fromBits((a & 0x007FFFFF) + 0x3F800000);
  const float c = fromBits((a & 0x007C0000) + 0x3F820000);
  const float r = (m - c) * kReciprocalsTowardZero[rowOf(a, 0)];
  const float p = r * (0.666666687f + r * (-1.0f / 9 + r * (4.0f / 81 + r * (-7.0f / 243))));
  // The 2^99 given to a subnormal becomes 2^66 in the result, hence 33 off q, which counts double
  // in the exponent. q - 33 may wrap, but the unsigned addition brings it back: for 2^-149, q = 25
  // and the field ends as 27.
  const float s = fromBits(((q - (subnormal ? 33 : 0)) << 24) + 0x15800000);
  const Pair pair = kPowers2o3[rowOf(a, j)];
  const float hi = s * pair.hi;
  return {hi + (s * pair.lo + hi * p), 0};
}

Finished power3o2Handler(float x) {
  const uint32_t a = bits(x) & 0x7FFFFFFF;
  if (std::isnan(x)) return {x, 0};
  if (x == 0) return {0, 0};
  if (x < 0) return {fromBits(0xFFC00000), 19};
  // Outside these bounds the true power overflows or vanishes, and x * x does the same under round
  // to nearest.
  if (a > 0x6A214517 || a < 0x0D000000) return {x * x, 0};
  // Below 2^-83 the exponent field of the table's scale would drop under 1, so x is raised by 2^60
  // and the result lowered by 2^90. At 2^-83 itself h is 21 and the field is 3 * 21 - 62 = 1.
  if (a < 0x16000000) return {pow3o2Table(x * 0x1p60f) * 0x1p-90f, 0};
  return {pow3o2Table(x), 0};
}

float cubeRootEP(float x) { return isNormal(x) ? cubeRootFormula(x) : cubeRootHandler(x).value; }
float inverseCubeRootEP(float x) {
  return isNormal(x) ? inverseCubeRootFormula(x) : inverseCubeRootHandler(x).value;
}
float power2o3EP(float x) { return isNormal(x) ? power2o3Formula(x) : power2o3Handler(x).value; }
float power3o2Scalar(float x) { return power3o2Handler(x).value; }

float reciprocalFormula(int flavour, float x) {
  if (flavour == 1) return 1 / x;
  const float r = rcp(x);
  // One Newton step, r * (2 - r * x), in this exact grouping; flavour 2 returns the bare estimate.
  return flavour == 2 ? r : (r + r) - r * (r * x);
}

float squareRootFormula(int flavour, float x) {
  const float y0 = rsqrt(x);
  if (flavour == 2) return x * y0;
  const float s = x * y0;
  const float h = y0 * 0.5f;
  if (flavour == 0) return s + h * (x - s * s);
  const float e = 0.5f - s * h;
  const float s1 = s + s * e;
  const float h1 = h + h * e;
  return s1 + h1 * (x - s1 * s1);
}

float inverseSquareRootFormula(int flavour, float x) {
  if (flavour != 1) {
    const float y0 = rsqrt(x);
    return (y0 * (x * y0) - 3) * (y0 * -0.5f);
  }
  // The estimate is cut to 9 significant bits so that y0 * y0 is exact. The polynomial then
  // expands (1 + eps)^(-1/2) - 1 up to eps cubed.
  const float y0 = fromBits(bits(rsqrt(x)) & 0xFFFF8000);
  const float eps = x * (y0 * y0) - 1;
  float p = -0.3125f * eps;
  p = 0.375f + p;
  p = eps * p;
  p = -0.5f + p;
  p = eps * p;
  return y0 + y0 * p;
}

float power3o2Formula(int flavour, float x) {
  const float y0 = rsqrt(x);
  if (flavour == 2) return x * (x * y0);
  const float s = x * y0;
  const float h = y0 * 0.5f;
  const float e = 0.5f - s * h;
  const float s1 = s + s * e;
  if (flavour == 0) return x * s1;
  const float h1 = h + h * e;
  // The root and x are each cut to 12 leading bits, so sh * sh and sh * xh fit a float exactly. d
  // is x - s1 * s1 worked out in parts, and the final sum runs from the smallest term to the
  // largest to keep its correction.
  const float sh = fromBits(bits(s1) & 0xFFFFF000);
  const float sl = s1 - sh;
  const float d = ((x - sh * sh) - sh * sl) - s1 * sl;
  const float xh = fromBits(bits(x) & 0xFFFFF000);
  const float xl = x - xh;
  return (((d * (x * h1)) + s1 * xl) + xh * sl) + sh * xh;
}

float reciprocal(int flavour, float x) {
  const bool served = flavour == 1 ? x != 0 : inBits(std::abs(x), 0x00800000, 0x7E7FE800);
  return served ? reciprocalFormula(flavour, x) : divisionHandler(x).value;
}

float squareRoot(int flavour, float x) {
  const bool served = inBits(x, 0x00800000, flavour == 0 ? 0x7F7FC000 : 0x7F7FF000);
  return served ? squareRootFormula(flavour, x) : squareRootHandler(x).value;
}

float inverseSquareRoot(int flavour, float x) {
  return inBits(x, 0x00800000, 0x7F7FFFFF) ? inverseSquareRootFormula(flavour, x)
                                           : inverseSquareRootHandler(x).value;
}

float power3o2(int flavour, float x) {
  // The range is tested on values, so a NaN fails and goes to the handler. Flavour 2 leaves out
  // 2^84 itself, which the others include.
  const bool served = flavour == 2 ? x >= 0x1p-83f && x < 0x1p84f : x >= 0x1p-83f && x <= 0x1p84f;
  return served ? power3o2Formula(flavour, x) : power3o2Handler(x).value;
}

}  // namespace kax::test::gamma
