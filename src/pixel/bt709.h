// The BT.709 transfer curve, for tables that are made when the library is built.
#pragma once

#include <array>
#include <cstdint>

#include "pixel/table_math.h"

namespace kax::bt709 {

constexpr double kToeSlope = 4.5;
constexpr double kToeEnd = 0.018;
constexpr double kEncodedToeEnd = 0.0812;  // a little above kToeSlope * kToeEnd
constexpr double kGain = 1.099;
constexpr double kOffset = 0.099;
constexpr double kExponent = 0.45;

// Linear light to the encoded value, both 0..1.
constexpr double encode(double x) {
  return x < kToeEnd ? kToeSlope * x : kGain * table_math::pow(x, kExponent) - kOffset;
}

// The encoded value to linear light.
constexpr double decode(double y) {
  return y < kEncodedToeEnd ? y / kToeSlope : table_math::pow((y + kOffset) / kGain, 1 / kExponent);
}

// Entry i of the table of `curve` over 0..top: narrowed to float, then rounded with ties to even.
constexpr int tableEntry(auto curve, int i, int top) {
  const auto value = static_cast<float>(top * curve(static_cast<double>(i) / top));
  const int below = static_cast<int>(value);
  const float fraction = value - static_cast<float>(below);
  return below + (fraction > 0.5f || (fraction == 0.5f && below % 2 == 1));
}

constexpr std::array<uint8_t, 256> table8u(auto curve) {
  return table_math::tableOf<uint8_t, 256>([=](int i) { return tableEntry(curve, i, 255); });
}

inline constexpr auto tableFwd8u = table8u(encode);

}  // namespace kax::bt709
