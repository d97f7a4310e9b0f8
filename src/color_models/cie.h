// What XYZ, Lab and LUV share: the linear map between RGB (BT.709 primaries) and XYZ (D65 white),
// and the constants of the lightness scale.
#pragma once

#include "color_models/form.h"

namespace kax::color_models {

// One row for each channel of the result. The 64f forms widen these very floats.
using Matrix = std::array<std::array<float, 3>, 3>;
constexpr Matrix RGBToXYZ{{{0.412453f, 0.357580f, 0.180423f},
                           {0.212671f, 0.715160f, 0.072169f},
                           {0.019334f, 0.119193f, 0.950227f}}};
constexpr Matrix XYZToRGB{{{3.240479f, -1.537150f, -0.498535f},
                           {-0.969256f, 1.875991f, 0.041556f},
                           {0.055648f, -0.204043f, 1.057311f}}};

// How a sum writes its negative weights. The caller's rounding mode is in force, and under a
// directed one a - x * w is not a + x * -w, so each form keeps the signs of its formula.
enum class Negatives {
  kAdded,       // as products with the negative weight
  kSubtracted,  // as products with the positive weight, subtracted
};
using enum Negatives;

// sum + x * w, in the way that kNegatives gives.
template <Negatives kNegatives, class V>
V plusProduct(V sum, V x, float w) {
  using T = Element<V>;
  if (kNegatives == kSubtracted && w < 0) return sum - x * T{-w};
  return sum + x * T{w};
}

// Row i of a product with a matrix, the columns taken in the order kColumns. The first product
// keeps the sign of its weight.
template <Negatives kNegatives, std::array kColumns = std::array{0, 1, 2}, class V>
V rowOf(const Matrix& m, int i, const Channels<V, 3>& c) {
  using T = Element<V>;
  const V first = c[kColumns[0]] * T{m[i][kColumns[0]]};
  return plusProduct<kNegatives>(plusProduct<kNegatives>(first, c[kColumns[1]], m[i][kColumns[1]]),
                                 c[kColumns[2]], m[i][kColumns[2]]);
}

// The same, added to `start`.
template <Negatives kNegatives, std::array kColumns = std::array{0, 1, 2}, class V>
V rowOf(const Matrix& m, int i, const Channels<V, 3>& c, V start) {
  V sum = start;
  for (const int j : kColumns) sum = plusProduct<kNegatives>(sum, c[j], m[i][j]);
  return sum;
}

template <Negatives kNegatives, class V>
Channels<V, 3> transform(const Matrix& m, const Channels<V, 3>& c) {
  return arrayOf<3>([&](int i) { return rowOf<kNegatives>(m, i, c); });
}

// A relative luminance up to kDarkLimit lies on the linear segment of the lightness scale.
constexpr float kDarkLimit = 0.008856f;
constexpr float kDarkSlope = 903.3f;

// L, 0..100. `root` is the cube root of the luminance, and matters only where that is `bright`.
template <class V>
V lightness(auto bright, V luminance, V root) {
  return select(bright, root * 116 - 16, luminance * Element<V>{kDarkSlope});
}

}  // namespace kax::color_models
