// The BT.709 transfer curve, for tables that are made at compile time.
#pragma once

#include <array>
#include <cstdint>
#include <numbers>

namespace kax::bt709 {

constexpr double kToeSlope = 4.5;
constexpr double kToeEnd = 0.018;
constexpr double kGain = 1.099;
constexpr double kOffset = 0.099;
constexpr double kExponent = 0.45;

// std::pow is not constexpr. For 0 < x <= 1 and y > 0, within a few units in the last place.
constexpr double power(double x, double y) {
  int halvings = 0;
  for (; x < 0.75; x *= 2) ++halvings;
  const double z = (x - 1) / (x + 1);
  double atanh = 0;
  for (int n = 25; n > 0; n -= 2) atanh = atanh * z * z + 1.0 / n;
  double exponent = y * (2 * z * atanh - halvings * std::numbers::ln2);

  double scale = 1;
  for (; exponent < -0.35; exponent += std::numbers::ln2) scale /= 2;
  double exp = 1;
  for (int n = 20; n > 0; --n) exp = 1 + exp * exponent / n;
  return scale * exp;
}

// Linear light to the encoded value, both 0..1.
constexpr double encode(double x) {
  return x < kToeEnd ? kToeSlope * x : kGain * power(x, kExponent) - kOffset;
}

// Entry i of the table of `curve` over 0..top: narrowed to float, then rounded with ties to even.
constexpr int tableEntry(auto curve, int i, int top) {
  const auto value = static_cast<float>(top * curve(static_cast<double>(i) / top));
  const int below = static_cast<int>(value);
  const float fraction = value - static_cast<float>(below);
  return below + (fraction > 0.5F || (fraction == 0.5F && below % 2 == 1));
}

inline constexpr auto tableFwd8u = [] {
  std::array<uint8_t, 256> table{};
  for (int i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(tableEntry(encode, i, 255));
  return table;
}();

}  // namespace kax::bt709
