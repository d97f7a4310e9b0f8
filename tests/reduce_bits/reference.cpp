/*
 * Reduces an image to a number of levels, or to one bit per pixel, with plain arithmetic on one
 * pixel at a time. referenceReduce builds a Channel for each channel it handles and picks nearest,
 * ordered or diffuse by the method; these read through get, choose a level in quantise and write
 * through put, which saturates. Diffusion gathers errors from neighbours already visited, so the
 * pixels must be taken in raster order. The order of the float additions matters too, since one
 * rounding can move a pixel across its threshold.
 */
#include "reference.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace kax::test::reduce {
namespace {

using enum Type;

// A subtract-with-borrow sequence plus a linear congruential one, in wrapping 32-bit arithmetic.
// The seeds are constants, so two calls differ only in mean and span.
std::array<double, 1024> uniform(double mean, double span) {
  const auto next = [](uint32_t x) { return x * 69069 + 1013904243; };
  uint32_t lcg = 1131199209, lag1 = 0, lag2 = next(0), lag3 = next(lag2), borrow = 1;
  std::array<double, 1024> values;
  for (double& value : values) {
    const uint32_t d = lag2 - lag3 - borrow;
    borrow = d >> 31;
    lag3 = lag2;
    lag2 = lag1;
    lag1 = d - 18 * borrow;
    lcg = next(lcg);
    value = mean + span * 0x1p-32 * static_cast<int32_t>(lag1 + lcg);
  }
  return values;
}

// Each column starts at its own place in the table and moves on by 2 with each row. Rounded
// offsets lie between 0 and 1024, so the index is never negative and the modulo keeps it in the
// table.
auto noiseBetween(float low, float high) {
  static const auto offsets = uniform(512, 1024);
  return [table = uniform((low + high) * 0.5, high - low)](int x, int y) {
    return static_cast<float>(table[(std::lrint(offsets[x % 1024]) + 2 * y + x) % 1024]);
  };
}

// The errors of a whole channel, with a margin of zeros.
template <class T>
auto errorPlane(int width, int height) {
  // Two spare columns on either side and two rows above let the filters read x - 2 to x + 2 and y
  // - 2 without edge tests.
  return [width, errors = std::vector<T>((width + 4) * (height + 2))](int x, int y) mutable -> T& {
    return errors[(y + 2) * (width + 4) + x + 2];
  };
}

float rangeOf(Type type) { return type == k8u ? 255 : type == k32f ? 1 : 65535; }

// Takes the level at or below v, and the next one if the remainder exceeds the threshold. With
// step 127.5 and threshold 63.75, 100 leaves a remainder of 100 above level 0 and becomes 127.5.
float quantise(float v, float step, float inverse, float threshold) {
  const float q = std::trunc(v * inverse) * step;
  return v - q > threshold ? q + step : q;
}

// The fields are initialised in the order of declaration: step and inverse read last and range,
// which must stay before them.
struct Channel {
  const Image& src;
  Image& dst;
  int index, stride;
  Parameters p;

  const int width = static_cast<int>(src.columns() / stride);
  const int height = static_cast<int>(src.rows());
  const bool isFloat = src.type() == k32f;
  const bool roundingPair = isFloat || (src.type() == k16s && dst.type() == k8u);
  const float last = static_cast<float>(p.levels - 1);
  const float noise = static_cast<float>(p.noise);
  const float range = rangeOf(src.type());
  const float step = range / last;
  const float inverse = last / range;

  float get(int x, int y) const {
    const auto value = static_cast<float>(src.value(x * stride + index, y));
    return src.type() == k16s ? value + 32768 : value;
  }

  void put(int x, int y, float value) const {
    // The comparison is false for NaN, which therefore becomes 0.
    const float saturated = value > 0 ? std::min(std::trunc(value), rangeOf(dst.type())) : 0;
    dst.setValue(x * stride + index, y, dst.type() == k16s ? saturated - 32768 : saturated);
  }

  // Levels arrive on the source's scale. From 16 to 8 bits the high byte is kept: 32767.5 is cut
  // to 32767 and gives 127.
  void putLevel(int x, int y, float level, bool round) const {
    if (isFloat) level *= rangeOf(dst.type());
    if (round) level += 0.5f;
    const bool highByte = range == 65535 && dst.type() == k8u;
    put(x, y, highByte ? static_cast<float>(static_cast<int>(level) >> 8) : level);
  }

  void forEachPixel(auto body) const {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) body(x, y);
    }
  }

  void nearest() const {
    forEachPixel([&](int x, int y) {
      put(x, y,
          rangeOf(dst.type()) * quantise(get(x, y) * (1 / range), 1 / last, last, 0.5f / last));
    });
  }

  // The matrix spreads the thresholds from 0 to a whole step, and the noise shifts them by up to
  // that percentage of a step.
  void ordered(bool round) const {
    constexpr float kMatrix[] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    const auto shift = noiseBetween(-noise / 100, noise / 100);
    forEachPixel([&](int x, int y) {
      const float threshold = step * (kMatrix[y % 4 * 4 + x % 4] / 15 + shift(x, y));
      putLevel(x, y, quantise(get(x, y), step, inverse, threshold), round);
    });
  }

  float floydSteinberg(auto& e, int x, int y) const {
    const float left = e(x - 1, y - 1), up = 5 * e(x, y - 1), right = 3 * e(x + 1, y - 1);
    return ((roundingPair ? right + up + left : right + left + up) + 7 * e(x - 1, y)) * 0.0625f;
  }

  // The weights add up to 48 for kJarvis and 42 for kStucki, hence the factors. The column x + 2
  // is added apart, after the four sums.
  float twelveNeighbours(auto& e, int x, int y) const {
    constexpr float kJarvis[3][4] = {{1, 3, 5, 3}, {3, 5, 7, 5}, {5, 7}};
    constexpr float kStucki[3][4] = {{1, 2, 4, 2}, {2, 4, 8, 4}, {4, 8}};
    const bool stucki = p.method == kaxDitherMethodStucki;
    const auto& [a, b, c] = stucki ? kStucki : kJarvis;
    float m[4];
    for (int i = 0; i < 4; ++i) {
      m[i] = a[i] * e(x - 2 + i, y - 2) + b[i] * e(x - 2 + i, y - 1);
      if (i < 2) m[i] += c[i] * e(x - 2 + i, y);
    }
    const float sum = ((m[1] + m[3]) + (m[0] + m[2]) + e(x + 2, y - 2)) + b[0] * e(x + 2, y - 1);
    return sum * (stucki ? 0.023809524f : 0.020833334f);
  }

  // With 8 bits, 2 levels, no noise and Floyd-Steinberg, a first pixel of 100 gives 0 and leaves
  // an error of 100. A second 100 gains 7/16 of that, and 143.75 passes 127.5 and gives 255.
  void diffuse() const {
    const bool floyd = p.method == kaxDitherMethodFloydSteinberg;
    const auto noisy = noiseBetween((50 - noise) * step / 100, (50 + noise) * step / 100);
    auto e = errorPlane<float>(width, height);
    forEachPixel([&](int x, int y) {
      const float v = get(x, y) + (floyd ? floydSteinberg(e, x, y) : twelveNeighbours(e, x, y));
      // Pixels that saturate or are NaN return before the error is stored, so theirs stays 0 and a
      // NaN cannot spread.
      if (v >= range) return put(x, y, 65535);
      if (std::isnan(v) || v < (floyd && isFloat ? FLT_EPSILON : 0)) return put(x, y, 0);
      const float level = quantise(v, step, inverse, p.noise != 0 ? noisy(x, y) : step * 0.5f);
      e(x, y) = v - level;
      putLevel(x, y, level, floyd && roundingPair);
    });
  }
};

}  // namespace

void referenceReduce(const Image& src, Image& dst, kaxChannelLayout layout, Parameters p) {
  // With AC4 the fourth sample of each destination pixel is left as it was.
  const bool keepAlpha = layout == kaxChannelLayoutAC4;
  for (int index = 0; index < (keepAlpha ? 3 : layout); ++index) {
    const Channel channel{src, dst, index, keepAlpha ? 4 : layout, p};
    if (p.method == kaxDitherMethodNone) {
      channel.nearest();
    } else if (p.method == kaxDitherMethodOrdered4x4) {
      channel.ordered(channel.roundingPair && p.noise != 0 && layout != kaxChannelLayoutC4);
    } else {
      channel.diffuse();
    }
  }
}

void referenceOneBit(const Image& src, Image& dst, int bitOffset, kaxDitherMethod method,
                     int threshold) {
  auto e = errorPlane<int>(static_cast<int>(src.columns()), static_cast<int>(src.rows()));
  for (int y = 0; y < src.rows(); ++y) {
    for (int x = 0; x < src.columns(); ++x) {
      const int sum = e(x - 2, y - 2) + e(x + 2, y - 2) + 8 * (e(x, y - 1) + e(x - 1, y)) +
                      4 * (e(x, y - 2) + e(x - 1, y - 1) + e(x + 1, y - 1) + e(x - 2, y)) +
                      2 * (e(x - 1, y - 2) + e(x + 1, y - 2) + e(x - 2, y - 1) + e(x + 2, y - 1));
      // Fixed point: a grey level counts 8192 here and 8 in the stored errors. The weights in the
      // sum add up to 42.
      const int value = (src.get(x, y) << 13) + 23 * sum;
      const bool white = value > threshold * 8192;
      if (method == kaxDitherMethodStucki) e(x, y) = (value >> 10) - (white ? 2047 : 0);

      // Bits run from the highest down, and the others in the byte are kept: offset 3 and x = 6
      // give place 9, bit 0x40 of byte 1.
      const int place = bitOffset % 8 + x;
      const int bit = 0x80 >> place % 8;
      const int others = dst.get(place / 8, y) & ~bit;
      dst.set(place / 8, y, static_cast<uint8_t>(white ? others | bit : others));
    }
  }
}

}  // namespace kax::test::reduce
