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

float powerRoundedToNearest(float x, float y) {
  const int mode = std::fegetround();
  // Volatile keeps the arithmetic between the changes of mode.
  volatile float value = x;
  std::fesetround(FE_TONEAREST);
  value = powerLA(value, y);
  std::fesetround(mode);
  return value;
}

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

int correctInteger(bool forward, int s, int top) {
  const double x = static_cast<double>(s) / top;
  const double f = forward ? (x < 0.018 ? 4.5 * x : 1.099 * std::pow(x, 0.45) - 0.099)
                           : (x < 0.0812 ? x / 4.5 : std::pow((x + 0.099) / 1.099, 1 / 0.45));
  return static_cast<int>(std::lrint(static_cast<float>(top * f)));
}

float correctFloat(FloatRule rule, float s, float vMin, float vMax) {
  const bool skip = rule.skipsZeroMinimum && vMin == 0;
  const float t = skip ? s : s - vMin;
  const float mapped = rule.normalisesInDouble ? mapOffset<double>(rule.forward, t, vMax - vMin)
                                               : mapOffset<float>(rule.forward, t, vMax - vMin);
  return skip ? mapped : vMin + mapped;
}

float powerLA(float x, float y) {
  const uint32_t b = bits(x);
  const auto special = [=] { return static_cast<float>(std::pow(double{x}, double{y})); };
  if (b < 0x00800000 || b > 0x7F7FFFFE) return special();

  const bool near = b > 0x3F7E0000 && b < 0x3F820000;
  const uint32_t j = ((b & 0x007F0000) + 0x00010000) >> 17;
  const auto c = static_cast<float>(std::round(16384.0 / (64 + j)) / 256);
  const double log = 0 - std::log(double{c});
  const auto logHi = static_cast<float>(std::floor(log * 16384) / 16384);
  const auto logLo = static_cast<float>(log - logHi);

  const float m = fromBits((b & 0x007FFFFF) | 0x3F800000);
  const float mHi = fromBits(bits(m) & 0x7FFFC000);
  const auto e = static_cast<float>(static_cast<int>(b >> 23) - 127);
  const float q = (m - mHi) * c;
  const float rHi = mHi * c - 1;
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
  if ((bits(qHi) & 0x7FFFFFFF) > 0x42819F00) return special();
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

}  // namespace kax::test::gamma

namespace kax::test::gamma {
namespace {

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
float negativeCentre(uint32_t b, uint32_t mask) { return fromBits((b & mask) | 0xBF820000); }

bool isNormal(float x) { return std::isnormal(x); }

float pow3o2Table(float x) {
  const uint32_t a = bits(x) & 0x7FFFFFFF;
  const uint32_t e = (a >> 23) - 1;
  const uint32_t h = e >> 1;
  const uint32_t p = e & 1;
  const float s = fromBits((h << 24) + (h << 23) - 0x1F000000);
  const float r = (negativeSignificand(a) - negativeCentre(a, 0x007C0000)) * negativeReciprocal(a);
  const float poly =
      r * (1.5f + r * (0.375f + r * (-0.0625f + r * (0.0234391205f + r * -1.50013411f))));
  const Long base = std::ldexp(centre(a), static_cast<int>(p));
  const Pair pair = pairOf(std::sqrt(base * base * base), false);
  return (pair.hi + (pair.hi * poly + pair.lo)) * s;
}

}  // namespace

float powerEP(float x, float y) {
  const uint32_t b = bits(x);
  const auto special = [=] { return static_cast<float>(std::pow(double{x}, double{y})); };
  if (b < 0x00800000 || b > 0x7F7FFFFE || !std::isfinite(y)) return special();
  const auto t = static_cast<int32_t>(b - 0x3F2AAAABU);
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
  if (!(std::abs(w) <= 87.30078125f)) return special();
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

float cubeRootEP(float x) {
  if (x == 0 || !std::isfinite(x)) return x + x;
  const bool subnormal = !isNormal(x);
  const float y = subnormal ? x * 0x1p126f : x;
  const uint32_t b = bits(y);
  const uint32_t e = (b >> 23) & 255;
  const uint32_t q = (e * 1365) >> 12;
  const uint32_t j = e - 1 - 3 * q;
  const float s = fromBits(((q + 85) | (b >> 31 << 8)) << 23);
  const float r = negativeReciprocal(b) * (negativeSignificand(b) - negativeCentre(b, 0x007E0000));
  const Pair pair = pairOf(std::cbrt(std::ldexp(centre(b), static_cast<int>(j))), true);
  if (!subnormal) {
    const float st = s * pair.hi;
    return st + (r * st) * 0.333333343f;
  }
  const float p = ((r * (-10.0f / 243) + 5.0f / 81) * r + (-1.0f / 9)) * r + 0.333333343f;
  const float hi = s * pair.hi;
  const float lo = s * pair.lo;
  const float v = p * (hi * r) + lo;
  return (hi + v) * 0x1p-42f;
}

float inverseCubeRootEP(float x) {
  if (!isNormal(x)) return static_cast<float>(1 / std::cbrt(double{x}));
  const uint32_t b = bits(x);
  const uint32_t e = (b >> 23) & 255;
  const uint32_t q = (e * 1365) >> 12;
  const uint32_t j = e - 1 - 3 * q;
  const float s = fromBits(((169 | (b >> 31 << 8)) - q) << 23);
  const float r = negativeReciprocal(b) * (negativeSignificand(b) - negativeCentre(b, 0x007E0000));
  const float st = s * towardZero(1 / std::cbrt(std::ldexp(centre(b), static_cast<int>(j))));
  return st + (r * st) * -0.333333343f;
}

float power2o3EP(float x) {
  if (x == 0 || !std::isfinite(x)) return x * x;
  if (isNormal(x)) {
    const uint32_t b = bits(x);
    const uint32_t e = (((b >> 23) & 255) - 1) & 255;
    const uint32_t q = (e * 5462) >> 14;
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
  const uint32_t a = bits(x * 0x1p99f) & 0x7FFFFFFF;
  const uint32_t e = (a >> 23) - 1;
  const uint32_t q = e / 3;
  const uint32_t j = e - 3 * q;
  const float m = fromBits((a & 0x007FFFFF) + 0x3F800000);
  const float c = fromBits((a & 0x007C0000) + 0x3F820000);
  const float r = (m - c) * towardZero(1 / centre(a));
  const float p = r * (0.666666687f + r * (-1.0f / 9 + r * (4.0f / 81 + r * (-7.0f / 243))));
  const float s = fromBits(((q - 33) << 24) + 0x15800000);
  const Long base = std::ldexp(centre(a), static_cast<int>(j));
  const Pair pair = pairOf(std::cbrt(base * base), false);
  const float hi = s * pair.hi;
  return hi + (s * pair.lo + hi * p);
}

float power3o2Scalar(float x) {
  const uint32_t a = bits(x) & 0x7FFFFFFF;
  if (std::isnan(x)) return x;
  if (x == 0) return 0;
  if (x < 0) return fromBits(0xFFC00000);
  if (a > 0x6A214517 || a < 0x0D000000) return x * x;
  if (a < 0x16000000) return pow3o2Table(x * 0x1p60f) * 0x1p-90f;
  return pow3o2Table(x);
}

}  // namespace kax::test::gamma

namespace kax::test::gamma {
namespace {

float rcp(float x) { return _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(x))); }
float rsqrt(float x) { return _mm_cvtss_f32(_mm_rsqrt_ss(_mm_set_ss(x))); }

bool inBits(float x, uint32_t low, uint32_t high) { return bits(x) >= low && bits(x) <= high; }

// What the scalar handlers give, for the arguments that reach them.
float divide(float x) { return 1 / x; }
float root(float x) { return std::sqrt(x); }
float inverseRoot(float x) { return static_cast<float>(1 / std::sqrt(double{x})); }

}  // namespace

float reciprocal(int flavour, float x) {
  if (flavour == 1 || !inBits(std::abs(x), 0x00800000, 0x7E7FE800)) return divide(x);
  const float r = rcp(x);
  return flavour == 2 ? r : (r + r) - r * (r * x);
}

float squareRoot(int flavour, float x) {
  if (!inBits(x, 0x00800000, flavour == 0 ? 0x7F7FC000 : 0x7F7FF000)) return root(x);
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

float inverseSquareRoot(int flavour, float x) {
  if (!inBits(x, 0x00800000, 0x7F7FFFFF)) return inverseRoot(x);
  if (flavour != 1) {
    const float y0 = rsqrt(x);
    return (y0 * (x * y0) - 3) * (y0 * -0.5f);
  }
  const float y0 = fromBits(bits(rsqrt(x)) & 0xFFFF8000);
  const float eps = x * (y0 * y0) - 1;
  float p = -0.3125f * eps;
  p = 0.375f + p;
  p = eps * p;
  p = -0.5f + p;
  p = eps * p;
  return y0 + y0 * p;
}

float power3o2(int flavour, float x) {
  const bool regular = flavour == 2 ? x >= 0x1p-83f && x < 0x1p84f : x >= 0x1p-83f && x <= 0x1p84f;
  if (!regular) return power3o2Scalar(x);
  const float y0 = rsqrt(x);
  if (flavour == 2) return x * (x * y0);
  const float s = x * y0;
  const float h = y0 * 0.5f;
  const float e = 0.5f - s * h;
  const float s1 = s + s * e;
  if (flavour == 0) return x * s1;
  const float h1 = h + h * e;
  const float sh = fromBits(bits(s1) & 0xFFFFF000);
  const float sl = s1 - sh;
  const float d = ((x - sh * sh) - sh * sl) - s1 * sl;
  const float xh = fromBits(bits(x) & 0xFFFFF000);
  const float xl = x - xh;
  return (((d * (x * h1)) + s1 * xl) + xh * sl) + sh * xh;
}

float powerHA(float x, float y) {
  const uint32_t b = bits(x);
  const auto special = [=] { return static_cast<float>(std::pow(double{x}, double{y})); };
  if (b < 0x00800000 || b > 0x7F7FFFFE || !std::isfinite(y)) return special();
  const float m = fromBits((b & 0x007FFFFF) | 0x3A800000);
  const double big = std::nearbyint(rcp(m));
  const double r = double{m} * big - 1;
  const int pivot = big > 724 ? 1024 : 512;
  const int e = static_cast<int>(b >> 23) - 127 + (pivot == 512);
  const auto fromTable = static_cast<double>(std::log(static_cast<Long>(pivot) / big));
  const double l = e * 0.69314718055994529 +
                   (fromTable + (r + (-0.49999999999988803 + 0.33333333333308374 * r) * (r * r)));
  const double t = double{y} * l;
  if (!(std::abs(t) < 103.97210693359375)) return special();
  const double k = t * 2954.639443740597;
  const double n = std::nearbyint(k - 0.5);
  const double z = (k - n) * 0.00033850805268231294;
  const auto j = static_cast<int>(n - 2048 * std::floor(n / 2048));
  const auto entry =
      static_cast<double>(0.9999999928394805L * std::exp2(static_cast<Long>(j) / 2048));
  return static_cast<float>(std::ldexp(entry + entry * z, static_cast<int>(std::floor(n / 2048))));
}

}  // namespace kax::test::gamma
