/*
 * Runs the colour twist functions, which apply a matrix of four columns to each pixel, against a
 * scalar model. `twisted` builds that model for an operation from its destination type and its
 * name, and most tests hand it to `expectMatches` while they vary size, content, aliasing or
 * rounding mode. `ofOffsets` feeds one pixel through a matrix with nothing but offsets, so that
 * clamping and rounding can be checked with literal numbers.
 */
#include <xmmintrin.h>

#include <cmath>

#include "color_models/pixelwise.h"

namespace kax::test::pixelwise {
namespace {

using Matrix = const float (*)[4];

// The matrix of the table of operations.
constexpr float kMatrix[4][4] = {{0.393f, 0.769f, 0.189f, -0.25f},
                                 {-0.349f, 0.686f, 0.668f, 2.5f},
                                 {0.272f, -0.534f, 1.131f, 0.1f},
                                 {0.11f, 0.23f, -0.37f, 0.9f}};

// Types other than 16s and 8u get the range of 16u, so a caller must rule out 32f first, as
// `twisted` does.
std::pair<float, float> rangeOf(Type type) {
  if (type == Type::k16s) return {-32768, 32767};
  return {0, type == Type::k8u ? 255 : 65535};
}

Reference twisted(const Operation& operation) {
  const Type type = operation.dst.planes[0].type;
  // The leading underscore matters: `_AC4R` does not contain `_C4R`, so it takes the path of three
  // colours and an offset.
  const bool square = named(operation, "_C4R");
  return byRule([=](const Pixel& p, int, int) {
    const std::vector<float> x(p.begin(), p.end());
    Pixel result;
    for (int i = 0; i < (square ? 4 : 3); ++i) {
      const float* t = kMatrix[i];
      // The grouping belongs to the expected value. Float addition is not associative, and 32f
      // results are compared unrounded, so another order of the terms can change the last bit.
      float y = square ? t[0] * x[0] + t[1] * x[1] + t[2] * x[2] + t[3] * x[3]
                       : (t[3] + t[0] * x[0]) + (t[2] * x[2] + t[1] * x[1]);
      // Clamping comes first and both limits are whole numbers, so rounding can't leave the range:
      // 255.6 becomes 255, not 256.
      if (type != Type::k32f)
        y = std::nearbyint(std::clamp(y, rangeOf(type).first, rangeOf(type).second));
      result.push_back(y);
    }
    return result;
  });
}

TEST(Twist, IntegersMatchReference) {
  // The names are split by the underscore: 18 here and 7 for `ColorTwist_32f` make the 25 that
  // `ChecksInOrder` asks for.
  for (const Operation& operation : operationsNamed("ColorTwist32f", 18)) {
    expectMatches(operation, twisted(operation), {.maxWidth = 40, .negativeSteps = false});
  }
}

TEST(Twist, FloatsMatchReference) {
  for (const Operation& operation : operationsNamed("ColorTwist_32f", 7)) {
    // The extra sizes are large enough to be streamed.
    expectMatches(operation, twisted(operation),
                  {.maxWidth = 20, .extraSizes = {{301, 40}, {300, 40}}, .negativeSteps = false});
    expectMatches(operation, twisted(operation),
                  {.maxWidth = 1, .negativeSteps = false, .content = Content::kAnyBits});
  }
}

TEST(Twist, SourceMayBeDestination) {
  const auto expectInPlace =
      []<class Src, class Dst>(kaxStatus (*function)(Src, int, Dst, int, kaxRoiSize, Matrix)) {
        Operation operation = operationOf(function);
        operation.src = kInPlace;
        operation.invoke = [=](Call& call) {
          // The pointer and the step are taken from the call once and passed twice, so source and
          // destination are the same memory.
          const Dst image = call.next<Dst>();
          const int step = call.next<int>();
          return function(image, step, image, step, call.size, kMatrix);
        };
        expectMatches(operation, twisted(operation),
                      {.maxWidth = 0, .extraSizes = {{301, 40}}, .negativeSteps = false});
      };
  expectInPlace(kaxiColorTwist32f_8u_C3R);
  expectInPlace(kaxiColorTwist32f_16u_AC4R);
  expectInPlace(kaxiColorTwist32f_16s_P3R);
  expectInPlace(kaxiColorTwist_32f_C3R);
  expectInPlace(kaxiColorTwist_32f_AC4R);
  expectInPlace(kaxiColorTwist_32f_P3R);
  expectInPlace(kaxiColorTwist_32f_C4R);
}

// The result for the offsets alone.
Pixel ofOffsets(auto* function, float a, float b, float c) {
  // With zero coefficients the source pixel {1, 2, 3} has no influence, and each channel becomes
  // its offset.
  const float matrix[3][4] = {{0, 0, 0, a}, {0, 0, 0, b}, {0, 0, 0, c}};
  return convertRow(operationOf(function), {1, 2, 3}, 1, 3,
                    [&](Call& call) { return call.run(function, Matrix{matrix}); })[0];
}

TEST(Twist, ClampsBeforeItRounds) {
  // Ties go to the even number, so 2.5 gives 2 and 3.5 gives 4. The later cases expect NaN to end
  // at the upper limit, as +infinity does.
  EXPECT_EQ(ofOffsets(kaxiColorTwist32f_8u_C3R, 2.5f, 3.5f, -0.4f), (Pixel{2, 4, 0}));
  EXPECT_EQ(ofOffsets(kaxiColorTwist32f_8u_P3R, 255.6f, 1e10f, -1e10f), (Pixel{255, 255, 0}));
  EXPECT_EQ(ofOffsets(kaxiColorTwist32f_8u_AC4R, NAN, INFINITY, -INFINITY), (Pixel{255, 255, 0}));
  EXPECT_EQ(ofOffsets(kaxiColorTwist32f_16u_C3R, NAN, INFINITY, -INFINITY),
            (Pixel{65535, 65535, 0}));
  EXPECT_EQ(ofOffsets(kaxiColorTwist32f_16s_C3R, NAN, 40000, -INFINITY),
            (Pixel{32767, 32767, -32768}));
}

TEST(Twist, IntegersIgnoreAndKeepTheRoundingMode) {
  // The low six bits of MXCSR are sticky flags that ordinary arithmetic may raise. Setting them on
  // both sides of the comparison leaves the rounding mode, the exception masks and the denormal
  // bits to be equal.
  constexpr unsigned kExceptionFlags = 0x3F;
  for (const Operation& operation : operationsNamed("ColorTwist32f", 18)) {
    for (const int mode : {FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
      const auto inMode = [=](Call& call) {
        // The mode has to be set before the register is read, or `before` would hold the old mode.
        const RoundingMode rounding(mode);
        const unsigned before = _mm_getcsr();
        const kaxStatus status = call.run();
        EXPECT_EQ(_mm_getcsr() | kExceptionFlags, before | kExceptionFlags);
        return status;
      };
      expectMatches(
          operation, twisted(operation),
          {.maxWidth = 0, .extraSizes = {{77, 3}}, .negativeSteps = false, .invoke = inMode});
    }
  }
}

TEST(Twist, ChecksInOrder) {
  for (const Operation& operation : operationsNamed("ColorTwist", 25)) {
    expectChecks(operation);
    expectStepChecks(operation, kaxStatusBadSize);
  }
}

}  // namespace
}  // namespace kax::test::pixelwise
