/*
 * Sums float samples in fixed orders of addition, since rounding makes a floating-point sum depend
 * on its order. orderedSum picks one of three routines by width and hint. Their accumulators run
 * on from row to row, and lanes are folded into one value in a set pairing.
 */
#include "support/float_sum.h"

#include <array>
#include <cstdint>

namespace kax::test {
namespace {

// Rows of at most 16 samples, one by one, except a row of 16 that starts on 32 bytes.
double narrowSum(const Image& image, int width, int height) {
  double sum = 0;
  for (int y = 0; y < height; ++y) {
    const auto x = [&](int i) -> double { return image.get<float>(i, y); };
    // Tested for each row, so one image can mix both ways: with a step of 80 bytes and row 0 on a
    // 32-byte boundary, the odd rows go one by one.
    if (width == 16 && reinterpret_cast<uintptr_t>(image.row(y)) % 32 == 0) {
      std::array<double, 4> lanes{};
      for (int j = 0; j < 4; ++j) {
        // The running sum enters through lane 0 alone: ((sum + x0) + x4) + (x8 + x12).
        lanes[j] = (((j == 0 ? sum : 0) + x(j)) + x(4 + j)) + (x(8 + j) + x(12 + j));
      }
      sum = (lanes[0] + lanes[2]) + (lanes[1] + lanes[3]);
    } else {
      for (int i = 0; i < width; ++i) sum += x(i);
    }
  }
  return sum;
}

// Wider rows, wherever they start, go in blocks of 16, then one of 8, one of 4, and singly.
double wideDoubleSum(const Image& image, int width, int height) {
  std::array<double, 4> a{};
  for (int y = 0; y < height; ++y) {
    const auto x = [&](int i) -> double { return image.get<float>(i, y); };
    int i = 0;
    // A width of 30 takes one block of 16, one of 8, one of 4, and two single samples that both go
    // to a[0].
    for (; i + 16 <= width; i += 16) {
      for (int j = 0; j < 4; ++j)
        a[j] = (a[j] + (x(i + j) + x(i + 4 + j))) + (x(i + 8 + j) + x(i + 12 + j));
    }
    if (width - i >= 8) {
      for (int j = 0; j < 4; ++j) a[j] = a[j] + (x(i + j) + x(i + 4 + j));
      i += 8;
    }
    if (width - i >= 4) {
      for (int j = 0; j < 4; ++j) a[j] = x(i + j) + a[j];
      i += 4;
    }
    for (; i < width; ++i) a[0] = x(i) + a[0];
  }
  return (a[1] + a[3]) + (a[0] + a[2]);
}

double wideFloatSum(const Image& image, int width, int height) {
  // Blocks of 16 and 8 gather in p, the remaining samples in q, and the two meet only after the
  // last row. The result is widened to double on return.
  std::array<float, 8> p{};
  std::array<float, 4> q{};
  for (int y = 0; y < height; ++y) {
    const auto x = [&](int i) { return image.get<float>(i, y); };
    int i = 0;
    for (; i + 16 <= width; i += 16) {
      for (int j = 0; j < 8; ++j) p[j] = p[j] + (x(i + j) + x(i + 8 + j));
    }
    if (width - i >= 8) {
      for (int j = 0; j < 8; ++j) p[j] = p[j] + x(i + j);
      i += 8;
    }
    if (width - i >= 4) {
      for (int j = 0; j < 4; ++j) q[j] = q[j] + x(i + j);
      i += 4;
    }
    for (; i < width; ++i) q[0] = x(i) + q[0];
  }
  std::array<float, 4> r{};
  for (int j = 0; j < 4; ++j) r[j] = p[j] + (p[4 + j] + q[j]);
  return (r[1] + r[3]) + (r[0] + r[2]);
}

}  // namespace

double orderedSum(const Image& image, int width, int height, int hint) {
  if (width <= 16) return narrowSum(image, width, height);
  return hint == 2 ? wideDoubleSum(image, width, height) : wideFloatSum(image, width, height);
}

}  // namespace kax::test
