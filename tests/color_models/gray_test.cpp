/*
 * Compares the gray conversions with a scalar reference. toGray picks the arithmetic by sample
 * type: fixed point for 8u, float for 16-bit and 32f, double for 64f. expectWeighted pairs that
 * reference with a call that passes the same weights, or a null pointer that must act like
 * kDefaults. The tests vary weights, sizes and rounding mode, and some compare literal pixels
 * instead of using the reference.
 */
#include <algorithm>
#include <cmath>

#include "color_models/pixelwise.h"

namespace kax::test::pixelwise {
namespace {

using Weights = std::array<float, 3>;
constexpr Weights kDefaults{0.299f, 0.587f, 0.114f};

// Gives the two fixed-point forms of the 8u result. Whole groups of 4 columns for three channels,
// or 8 for four, divide each product by 256 before summing; the remaining columns sum the full
// products. For 0, 5, 5 with the default weights, q is 9798, 19235 and 3736: the grouped sum 64 +
// 375 + 72 = 511 gives 3, the exact sum 16384 + 96175 + 18680 = 131239 gives 4.
double gray8(const Pixel& p, const Weights& w, int x, int width) {
  bool grouped = x < width - width % (p.size() == 3 ? 4 : 8);
  int64_t exact = 16384;
  int64_t floored = 64;
  for (int i = 0; i < 3; ++i) {
    const auto q = static_cast<int64_t>(0.5 + 32768.0 * w[i]);
    // One weight outside 16 unsigned bits moves the whole row to the exact form. 1.99997 still
    // fits as 65535, 2 becomes 65536 and does not, and -0.00002 truncates to 0 and stays.
    if (q < 0 || q > 65535) grouped = false;
    exact += static_cast<int64_t>(p[i]) * q;
    floored += static_cast<int64_t>(p[i]) * q / 256;
  }
  return std::clamp<int64_t>(grouped ? floored >> 7 : exact >> 15, 0, 255);
}

Reference toGray(Type type, Weights w) {
  return byRule([=](const Pixel& p, int x, int width) -> Pixel {
    if (type == Type::k8u) return {gray8(p, w, x, width)};
    if (type == Type::k64f) return {w[0] * p[0] + w[1] * p[1] + w[2] * p[2]};
    const int offset = type == Type::k16s ? 32768 : 0;
    const auto term = [&](int i) {
      // A float sample of -0.0 would become +0.0 if 0 were added, so a zero offset is skipped.
      return w[i] * static_cast<float>(offset ? p[i] + offset : p[i]);
    };
    const float sum = term(0) + term(1) + term(2);
    if (type == Type::k32f) return {sum};
    // Clamping happens on the unsigned scale, before the 16s offset is taken off again.
    return {std::clamp<double>(std::nearbyint(sum), 0, 65535) - offset};
  });
}

// Runs a ColorToGray function with the weights, or with a null pointer.
template <class T, class W>
auto withWeights(kaxStatus (*function)(const T*, int, T*, int, kaxRoiSize, const W*),
                 std::optional<Weights> w) {
  return [=](Call& call) {
    std::array<W, 3> weights{};
    if (w) std::copy(w->begin(), w->end(), weights.begin());
    return call.run(function, w ? weights.data() : nullptr);
  };
}

void expectWeighted(auto* function, std::optional<Weights> w) {
  SCOPED_TRACE(testing::PrintToString(w));
  const Operation& operation = operationOf(function);
  expectMatches(operation, toGray(operation.dst.planes[0].type, w.value_or(kDefaults)),
                {.maxWidth = 36, .invoke = withWeights(function, w)});
}

void expectAllWeighted(std::optional<Weights> w) {
  expectWeighted(kaxiColorToGray_8u_C3C1R, w);
  expectWeighted(kaxiColorToGray_8u_AC4C1R, w);
  expectWeighted(kaxiColorToGray_16u_C3C1R, w);
  expectWeighted(kaxiColorToGray_16u_AC4C1R, w);
  expectWeighted(kaxiColorToGray_16s_C3C1R, w);
  expectWeighted(kaxiColorToGray_16s_AC4C1R, w);
  expectWeighted(kaxiColorToGray_32f_C3C1R, w);
  expectWeighted(kaxiColorToGray_32f_AC4C1R, w);
  expectWeighted(kaxiColorToGray_64f_C3C1R, w);
  expectWeighted(kaxiColorToGray_64f_AC4C1R, w);
}

TEST(Gray, DefaultWeightsMatchReference) {
  for (const Operation& operation : operationsNamed("RGBToGray", 8)) {
    expectMatches(operation, toGray(operation.dst.planes[0].type, kDefaults),
                  {.extraSizes = {{509, 8}, {7, 900}}});
  }
  expectAllWeighted(std::nullopt);
}

// Images that span 8 MiB and more are walked in blocks that ask for the rows ahead of them, but
// for the last rows; rows that are too close, or run upwards, turn that off.
TEST(Gray, LargeImagesMatchReference) {
  // 1001 by 2100 pixels fill 8,408,400 bytes as an AC4 source, or as C3 source and gray
  // destination together, just over 8 MiB (8,388,608).
  for (const auto function : {kaxiRGBToGray_8u_C3C1R, kaxiRGBToGray_8u_AC4C1R}) {
    expectMatches(operationOf(function), toGray(Type::k8u, kDefaults),
                  {.maxWidth = 0, .extraSizes = {{1001, 2100}}});
  }
}

TEST(Gray, GivenWeightsMatchReference) { expectAllWeighted(Weights{0.11f, 0.3f, 0.57f}); }

TEST(Gray, SumsOutOfRangeSaturate) {
  expectAllWeighted(Weights{1.99997f, 0.9f, 1.3f});
  expectAllWeighted(Weights{1e6f, -1e6f, 0.7f});
}

TEST(Gray, WeightsBeyond16BitsDoNotWrap) {
  for (const Weights w : {Weights{-0.1f, 0.9f, 0.2f},
                          {0.1f, 2, 0.01f},
                          {-3.7f, 1.2f, 3.3f},
                          {0.3f, 0.3f, -0.00002f},
                          {40000, -40000, 0.5f}}) {
    expectWeighted(kaxiColorToGray_8u_C3C1R, w);
    expectWeighted(kaxiColorToGray_8u_AC4C1R, w);
  }
  const auto bright = [](float w) {
    return convertRow(operationOf(kaxiColorToGray_8u_C3C1R), {255, 255, 255}, 1, 1,
                      withWeights(kaxiColorToGray_8u_C3C1R, Weights{w, w, w}))[0][0];
  };
  // These results are literals because gray8 converts weights to int64_t, which is undefined for
  // infinity, NaN and values as large as 3e38.
  EXPECT_EQ(bright(INFINITY), 255);
  EXPECT_EQ(bright(-3e38f), 0);
  EXPECT_EQ(bright(NAN), 0);
}

TEST(Gray, KnownPixels) {
  expectKnown({
      {kaxiRGBToGray_8u_C3C1R, {255, 255, 255}, {255}},
      {kaxiRGBToGray_8u_C3C1R, {0, 5, 5}, {3}, {4}},
      {kaxiRGBToGray_8u_AC4C1R, {0, 5, 5}, {3}, {4}},
      {kaxiRGBToGray_16u_C3C1R, {65535, 65535, 65535}, {65535}},
      {kaxiRGBToGray_16s_C3C1R, {32767, 32767, 32767}, {32767}},
      {kaxiRGBToGray_16s_C3C1R, {-32768, -32768, -32768}, {-32768}},
  });
}

TEST(Gray, RoundsInTheCallersMode) {
  const auto half = [] {
    return convertRow(operationOf(kaxiColorToGray_16u_C3C1R), {5, 0, 0}, 1, 1,
                      withWeights(kaxiColorToGray_16u_C3C1R, Weights{0.5f, 0, 0}))[0][0];
  };
  // 5 * 0.5 is 2.5, a tie that goes to the even 2 by default and to 3 when rounding upwards.
  EXPECT_EQ(half(), 2);
  const RoundingMode up(FE_UPWARD);
  EXPECT_EQ(half(), 3);
}

TEST(Gray, ToRgbRepeatsEachSample) {
  for (const Operation& operation : operationsNamed("GrayToRGB", 6)) {
    expectMatches(operation, byRule([&](const Pixel& p, int, int) {
                    return named(operation, "C4") ? Pixel{p[0], p[0], p[0], 201} : Pixel(3, p[0]);
                  }));
  }

  // The quiet bit of this NaN is clear. Arithmetic on it would set that bit, so comparing raw bits
  // shows that sample and alpha are copied unchanged.
  constexpr uint32_t kSignallingNan = 0xFF800123;
  Call call(operationOf(kaxiGrayToRGB_32f_C1C4R), {1, 1});
  call.src[0].set<uint32_t>(0, 0, kSignallingNan);
  call.run(kaxiGrayToRGB_32f_C1C4R, std::bit_cast<float>(kSignallingNan));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(call.dst[0].get<uint32_t>(i), kSignallingNan);
}

TEST(Gray, ChecksAndSteps) {
  for (const Operation& operation : operationsNamed("Gray", 24)) {
    expectChecks(operation);
    if (operation.src.stepUnit == StepUnit::kWholeSamples) expectFlooredSteps(operation);
  }
}

}  // namespace
}  // namespace kax::test::pixelwise
