/*
 * Checks the four-lane double cube root through one lane, first against known roots and then by
 * measuring its error against the long double std::cbrt.
 */
#include "color_models/cube_root.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/random.h"

namespace kax::color_models {
namespace {

double cubeRoot(double x) { return z5__my_cbrt53_pd(splat<F64x4>(x))[0]; }

TEST(DoubleCubeRoot, KnownValues) {
  for (const auto& [x, root] : {std::pair{8.0, 2.0}, {27, 3}, {1, 1}, {-8, -2}, {0.001, 0.1}})
    EXPECT_EQ(cubeRoot(x), root);
  EXPECT_EQ(s_dwCbrtHi.front(), 1.0051814396472645);
  EXPECT_EQ(s_dwCbrtHi.back(), 1.9947780441214504);
}

TEST(DoubleCubeRoot, IsAlmostCorrectlyRoundedAtEveryExponent) {
  test::Random random(1);
  for (int exponent = -1022; exponent <= 1023; ++exponent) {
    for (int i = 0; i < 32; ++i) {
      const double x = std::ldexp(1 + (i + random.unit()) / 32, exponent);
      const double root = cubeRoot(x);
      const long double error = std::abs(root - std::cbrt(static_cast<long double>(x)));
      // The error is counted in gaps between neighbouring doubles at root; correct rounding would
      // keep it to about 0.5.
      ASSERT_LT(error / (std::nextafter(root, INFINITY) - root), 0.53) << x;
    }
  }
}

}  // namespace
}  // namespace kax::color_models
