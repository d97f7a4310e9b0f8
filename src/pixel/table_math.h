// Elementary functions for tables that are made at compile time, where <cmath> cannot be used.
// They work in extended precision, so that a result narrowed to double is right to its last bit
// or the one beside it.
#pragma once

#include <array>
#include <numbers>

namespace kax::table_math {

// The table whose entry i is entry(i).
template <class T, int N>
constexpr std::array<T, N> tableOf(auto entry) {
  std::array<T, N> table{};
  for (int i = 0; i < N; ++i) table[i] = static_cast<T>(entry(i));
  return table;
}

using Real = long double;

constexpr Real kLn2 = std::numbers::ln2_v<Real>;

// x > 0
constexpr Real log(Real x) {
  int twos = 0;
  for (; x < 0.75; x *= 2) --twos;
  for (; x >= 1.5; x /= 2) ++twos;
  const Real z = (x - 1) / (x + 1);
  Real atanh = 0;
  for (int n = 29; n > 0; n -= 2) atanh = atanh * z * z + Real{1} / n;
  return 2 * z * atanh + twos * kLn2;
}

// x < 1
constexpr Real exp(Real x) {
  Real scale = 1;
  for (; x < -0.35; x += kLn2) scale /= 2;
  Real sum = 1;
  for (int n = 21; n > 0; --n) sum = 1 + sum * x / n;
  return scale * sum;
}

// x > 0, and a result below 2.7
constexpr double pow(double x, double y) { return static_cast<double>(exp(y * log(x))); }

// The nth root of x >= 1, by Newton's method. Exact where the root is a short number.
constexpr Real root(Real x, int n) {
  for (Real y = x;;) {
    Real quotient = x;
    for (int i = 1; i < n; ++i) quotient /= y;
    const Real next = y - (y - quotient) / n;
    if (next >= y) return y;
    y = next;
  }
}

}  // namespace kax::table_math
