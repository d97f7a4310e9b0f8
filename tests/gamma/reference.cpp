#include "gamma/reference.h"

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
