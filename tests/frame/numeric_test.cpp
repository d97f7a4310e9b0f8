/*
 * Checks numeric helpers: a clamp table, adding and subtracting constants, extremes, means, sums
 * and a random generator. Expected values come from plain loops, closed formulas or fixed numbers
 * and, for sums, also from orderedSum, since the order of single-precision additions is part of
 * the result. Many images use uneven steps or gaps to move their rows across alignments. The
 * status checks also show which error is reported when two apply.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "frame/arithmetic.h"
#include "frame/clamp_table.h"
#include "frame/random.h"
#include "frame/statistics.h"
#include "support/float_sum.h"
#include "support/image.h"

namespace kax::test {
namespace {

// CHOP_ARRAY[0] points 370 entries into chop, which makes negative indices valid: -370 reads
// chop[0] and 629 reads chop[999].
TEST(ClampTable, ClampsItsWholeRange) {
  for (int v = -370; v <= 629; ++v) ASSERT_EQ(CHOP_ARRAY[0][v], std::clamp(v, 0, 255));
  EXPECT_EQ(CHOP_ARRAY[0], &chop[370]);
  EXPECT_EQ(CHOP_ARRAY[1], nullptr);
  EXPECT_EQ(CHOP_ARRAY[2], nullptr);
}

TEST(Arithmetic, AddsAndSubtractsInPlaceOrNot) {
  Random random(1);
  for (int length = 1; length < 40; ++length) {
    Image src(Type::k32f, length), dst(Type::k32f, length, 1, {0, true, length % 4});
    src.fill(Content::kNoise, random);
    ASSERT_EQ(z5_kaxsAddC_32f(src.row<float>(0), dst.row<float>(0), length, 0.3f), kaxStatusOk);
    ASSERT_EQ(z5_kaxsSubC_32f(dst.row<float>(0), dst.row<float>(0), length, 7.f), kaxStatusOk);
    for (int i = 0; i < length; ++i) ASSERT_EQ(dst.get<float>(i), src.get<float>(i) + 0.3f - 7.f);
    ASSERT_TRUE(dst.paddingIntact());
  }
}

TEST(Arithmetic, ZeroKeepsTheBitsAndChecksComeFirst) {
  float value = -0.0f;
  float result = 1;
  EXPECT_EQ(z5_kaxsAddC_32f(&value, &value, 1, 0), kaxStatusOk);
  // In IEEE arithmetic -0 + 0 is +0, so the sign bit survives only if a zero constant copies
  // instead of adding.
  EXPECT_EQ(z5_kaxsAddC_32f(&value, &result, 1, 0), kaxStatusOk);
  EXPECT_TRUE(std::signbit(result));
  // In place, nothing is written, so not even memory that cannot be written.
  static const float kReadOnly[] = {1, -0.0f, NAN};
  EXPECT_EQ(z5_kaxsAddC_32f(kReadOnly, const_cast<float*>(kReadOnly), 3, 0), kaxStatusOk);
  // In place with 0 there is nothing to do, yet an empty length is still an error, and a null
  // pointer is reported ahead of it.
  EXPECT_EQ(z5_kaxsSubC_32f(&value, &value, 0, 0), kaxStatusBadSize);
  EXPECT_EQ(z5_kaxsSubC_32f(nullptr, &value, 0, 0), kaxStatusNullPointer);
}

template <Extreme kExtreme, kaxChannelLayout kLayout>
void expectExtremes(int samples, int reported) {
  Random random(1);
  for (int width = 1; width < 60; ++width) {
    Image image(Type::k32f, width * samples, 3, {width * samples * 4 + 5});
    image.fill(Content::kAnyBits, random);
    const float start = kExtreme == Extreme::kMax ? -FLT_MAX : FLT_MAX;
    std::vector<float> expected(4, start), actual = expected;
    // i / 3 is the column and i % 3 the row. With four samples, i = 23 is column 7, row 2, channel
    // 3, which stays at its start when only three channels are reported. NaN fails both
    // comparisons, so it never replaces best.
    for (int i = 0; i < width * samples * 3; ++i) {
      const float value = image.get<float>(i / 3, i % 3);
      float& best = expected[i / 3 % samples];
      if (i / 3 % samples < reported && (start < 0 ? value > best : value < best)) best = value;
    }
    z5_ownpi_MinMax_32f<kExtreme, kLayout>(image.row<float>(0), image.step(), width, 3,
                                           actual.data());
    ASSERT_EQ(actual, expected) << width;
  }
}

TEST(Statistics, ExtremesSkipNaN) {
  expectExtremes<Extreme::kMax, kaxChannelLayoutC1>(1, 1);
  expectExtremes<Extreme::kMin, kaxChannelLayoutC3>(3, 3);
  expectExtremes<Extreme::kMax, kaxChannelLayoutC4>(4, 4);
  expectExtremes<Extreme::kMin, kaxChannelLayoutAC4>(4, 3);

  const std::vector<float> nans(50, NAN);
  float result = 0;
  // A step of 0 reads the same 50 values for both rows. None of them beats the start, which is
  // then the result.
  EXPECT_EQ(z5_kaxiMax_32f_C1R(nans.data(), 0, {50, 2}, &result), kaxStatusOk);
  EXPECT_EQ(result, -FLT_MAX);
}

TEST(Statistics, FindsTheFirstPlaceOfAnExtreme) {
  const float image[3][3] = {{INFINITY, INFINITY, INFINITY}, {NAN, 1, 1}, {1, 5, 2}};
  float value = 0;
  int x = 0, y = 0;
  // Ties go to the first place in row order: 1 also stands at (2, 1) and (0, 2). Rows count from
  // the pointer passed in, so 5 has y = 1 when the search starts at image[1]. If nothing is below
  // FLT_MAX, x comes back as the width.
  z5_ownpi_MinMaxIndx_32f_C1R<Extreme::kMin>(image[0], 12, 3, 3, &value, &x, &y);
  EXPECT_EQ(std::tuple(value, x, y), std::tuple(1.f, 1, 1));
  z5_ownpi_MinMaxIndx_32f_C1R<Extreme::kMax>(image[1], 12, 3, 2, &value, &x, &y);
  EXPECT_EQ(std::tuple(value, x, y), std::tuple(5.f, 1, 1));
  z5_ownpi_MinMaxIndx_32f_C1R<Extreme::kMin>(image[0], 12, 3, 1, &value, &x, &y);
  EXPECT_EQ(std::tuple(value, x, y), std::tuple(FLT_MAX, 3, 0));
  // The nine floats are taken as three pixels of three channels. Their first channel holds
  // infinity, NaN and 1, so pixel 2 is found.
  EXPECT_EQ(z5_ownpis_Indx_32f<3>(1, image[0], 3), 2);
}

TEST(Statistics, MeanCountsEveryElementAtAnyStep) {
  for (int width = 1; width < 50; ++width) {
    Image image(Type::k32f, width, 3, {-(width * 4 + width % 3), false});
    // The values are 0 to 3 * width - 1, whose mean is known: for width 2, 0 to 5 gives 2.5. Their
    // sum stays far below 2^24, so no order of addition loses anything.
    for (int i = 0; i < width * 3; ++i) image.setValue(i / 3, i % 3, i);
    for (const int hint : {1, kHintAccurate}) {
      double mean = 0;
      ASSERT_EQ(z5_kaxiMean_32f_C1R(image.row<float>(0), image.step(), {width, 3}, &mean, hint),
                kaxStatusOk);
      ASSERT_EQ(mean, (width * 3 - 1) / 2.0) << width;
    }
  }
}

// Single precision loses a 1 that is added to 2^24, so the sum shows the order of the additions.
TEST(Statistics, SumKeepsItsOrderOfAdditions) {
  struct Case {
    int width, gap, hint;
    std::vector<int> ones;
    double gained;
  };
  // gained is how much of the ones survives. A one at place 8 survives at width 16 but is lost at
  // 17, unless the hint is 2. Ones at 1 and 3 both survive, so they must not be added singly to
  // the 2^24 at place 0.
  for (const Case& c : {Case{16, 0, 1, {8}, 1},
                        {17, 0, 1, {8}, 0},
                        {17, 0, 2, {8}, 1},
                        {17, 0, 1, {1, 3}, 2},
                        {20, 0, 1, {16, 18}, 0},
                        {20, 4, 1, {16, 18}, 0}}) {
    Image image(Type::k32f, c.width, 1, {0, false, c.gap});
    for (int x = 0; x < c.width; ++x) image.setValue(x, 0, x == 0 ? 0x1p24 : 0);
    for (const int x : c.ones) image.setValue(x, 0, 1);
    double sum = 0;
    z5_kaxiSum_32f_C1R(image.row<float>(0), 0, {c.width, 1}, &sum, c.hint);
    EXPECT_EQ(sum - 0x1p24, c.gained) << c.width << " at " << c.gap;
  }
}

// Values of many magnitudes, so that another order of the additions gives another sum: every
// remainder of the blocks of 16, with the first row at each 4-byte place within 64 bytes and the
// others elsewhere.
TEST(Statistics, SumAddsInItsOrderAtEveryAlignment) {
  Random random(3);
  for (const int hint : {1, kHintAccurate}) {
    for (int width = 1; width <= 48; ++width) {
      for (int gap = 0; gap < 64; gap += 4) {
        Image image(Type::k32f, width, 3, {width * 4 + 20, false, gap});
        for (int i = 0; i < width * 3; ++i) {
          const double magnitude = std::ldexp(1.0, random.between(-30, 30));
          image.set<float>(i % width, i / width,
                           static_cast<float>((random.unit() - 0.3) * magnitude));
        }
        double sum = 0;
        z5_kaxiSum_32f_C1R(image.row<float>(0), image.step(), {width, 3}, &sum, hint);
        ASSERT_EQ(sum, orderedSum(image, width, 3, hint))
            << "width " << width << " at " << gap << ", hint " << hint;
      }
    }
  }
}

TEST(Statistics, Checks) {
  float value = 1;
  double mean = 5;
  EXPECT_EQ(z5_kaxiMean_32f_C1R(&value, 4, {0, 1}, nullptr, 1), kaxStatusNullPointer);
  EXPECT_EQ(z5_kaxiMean_32f_C1R(&value, 4, {0, 1}, &mean, 1), kaxStatusBadSize);
  EXPECT_EQ(z5_kaxiMax_32f_C1R(nullptr, 4, {1, 0}, &value), kaxStatusNullPointer);
  EXPECT_EQ(z5_kaxiMax_32f_C1R(&value, 4, {1, 0}, &value), kaxStatusBadSize);
  // Still 5, so a call that fails its checks leaves the output alone.
  EXPECT_EQ(mean, 5);
}

TEST(RandomGenerator, ContinuesItsSequenceAtAnyAlignment) {
  int size = 0;
  ASSERT_EQ(z5_kaxsRandUniformGetSize<int16_t>(&size), kaxStatusOk);
  ASSERT_EQ(size, 56);
  const Image memory(Type::k8u, size, 1, {size, true, 1});
  auto* state = memory.row<kaxRandomState16s>(0);
  std::vector<int16_t> values(6);
  z5_kaxsRandUniformInit<int16_t>(state, 0, 1024, 0);
  // One value and then five must equal the six of one sequence, so the state has to carry the
  // position between calls.
  z5_kaxsRandUniform(&values[0], 1, state);
  z5_kaxsRandUniform(&values[1], 5, state);
  EXPECT_EQ(values, (std::vector<int16_t>{1, 133, 217, 413, 361, 759}));

  std::vector<float> floats(6);
  // The same memory still holds the 16-bit state, which the float generator must reject until it
  // is initialised again. The length is checked first, so 0 reports a bad size even then.
  auto* floatState = memory.row<kaxRandomState32f>(0);
  EXPECT_EQ(z5_kaxsRandUniform(floats.data(), 0, floatState), kaxStatusBadSize);
  EXPECT_EQ(z5_kaxsRandUniform(floats.data(), 6, floatState), kaxStatusBadRandomState);
  z5_kaxsRandUniformInit(floatState, 0.f, 1024.f, 0);
  EXPECT_EQ(z5_kaxsRandUniform(floats.data(), 6, floatState), kaxStatusOk);
  // Equal arguments give the same sequence in both types; the integers lie within rounding
  // distance of the floats.
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(floats[i], values[i], 0.5);
}

}  // namespace
}  // namespace kax::test
