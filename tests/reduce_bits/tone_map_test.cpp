#include <algorithm>
#include <cfloat>
#include <cmath>

#include "support/expect.h"
#include "support/float_sum.h"

namespace kax::test::reduce {
namespace {

constexpr auto kLinear = kaxiToneMapLinear_32f8u_C1R;
constexpr auto kMean = kaxiToneMapMean_32f8u_C1R;

TEST(ToneMap, KnownRows) {
  constexpr uint8_t kUnwritten = 99;
  const struct {
    decltype(kLinear) function;
    std::vector<float> source;
    std::vector<uint8_t> expected;
    kaxStatus status = kaxStatusOk;
  } cases[] = {
      {kLinear, {3, 1.5, -1}, {255, 127, 0}},
      {kLinear, {7}, {254}},
      {kLinear, {0, -1}, {0, 0}},
      {kLinear, {-1, -2}, {kUnwritten, kUnwritten}, kaxStatusNegativeReferenceWarning},
      {kLinear, {1, NAN, 0.5, -INFINITY}, {255, 0, 127, 0}},
      {kLinear, {INFINITY, 1}, {0, 0}},
      {kLinear, {1e-37f, 1e-38f}, {0, 0}},  // the scale overflows
      {kMean, {1, 1}, {127, 127}},
      {kMean, {0, 1, 7, 0}, {0, 63, 255, 0}},
      {kMean, {1, -2}, {kUnwritten, kUnwritten}, kaxStatusNegativeReferenceWarning},
      {kMean, {1, NAN}, {0, 0}},
      {kMean, {1e10, -1e10, 3}, {255, 0, 255}},  // products beyond 32 bits
      {kMean, {1e-37f, 1e-37f}, {0, 0}},
  };
  for (const auto& known : cases) {
    std::vector<uint8_t> result(known.source.size(), kUnwritten);
    const kaxRoiSize size{static_cast<int>(result.size()), 1};
    EXPECT_EQ(known.function(known.source.data(), 0, result.data(), 0, size), known.status)
        << &known - cases;
    EXPECT_EQ(result, known.expected) << &known - cases;
  }
}

void forEachPixel(kaxRoiSize size, auto body) {
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) body(x, y);
  }
}

// The scale from the largest element, or from the mean summed in its own order.
kaxStatus toneMapReference(const Image& src, kaxRoiSize size, bool linear, Image& dst) {
  float scale = 0;
  if (linear) {
    float largest = -FLT_MAX;
    forEachPixel(size, [&](int x, int y) {
      if (const float value = src.get<float>(x, y); value > largest) largest = value;
    });
    if (largest < 0) return kaxStatusNegativeReferenceWarning;
    if (largest > FLT_MIN) scale = 255.0f / largest;
  } else {
    const double mean = orderedSum(src, size.width, size.height, 1) /
                        static_cast<double>(int64_t{size.width} * size.height);
    if (mean + mean < 0) return kaxStatusNegativeReferenceWarning;
    if (mean + mean > FLT_MIN) scale = static_cast<float>(255 / (mean + mean));
  }
  if (scale > FLT_MAX) scale = 0;
  forEachPixel(size, [&](int x, int y) {
    const float product = scale * src.get<float>(x, y);
    dst.setValue(x, y, product >= 255 ? 255 : product > 0 ? std::trunc(product) : 0);
  });
  return kaxStatusOk;
}

TEST(ToneMap, MatchesReference) {
  for (const auto function : {kLinear, kMean}) {
    const Operation& row = operationOf(function);
    for (const Content content : {Content::kNoise, Content::kAnyBits}) {
      expectMatches(row,
                    [&](Call& call) {
                      return toneMapReference(call.src[0], call.size, function == kLinear,
                                              call.dst[0]);
                    },
                    {.content = content});
    }
    expectChecks(row);
  }
}

// A NaN must not erase the larger value before it in its lane, whichever lane that is.
TEST(ToneMap, LinearSkipsNaNInEveryLane) {
  for (int lane = 0; lane < 24; ++lane) {
    std::vector<float> source(72, 0.5f);
    std::vector<uint8_t> expected(72, 31), result(72);
    for (const auto& [x, value, byte] : {std::tuple(0, 4.0f, 255), {24, NAN, 0}, {48, 1.0f, 63}}) {
      source[lane + x] = value;
      expected[lane + x] = byte;
    }
    ASSERT_EQ(kLinear(source.data(), 0, result.data(), 0, {72, 1}), kaxStatusOk);
    ASSERT_EQ(result, expected) << lane;
  }
}

// Rows whose mean depends on the order of the additions by far more than one rounding. A row of 16
// loses its 1s into 2^60 where it starts on 32 bytes, and keeps them elsewhere. Rows of 24 and 20
// cancel 2^26 within their group of 8 or block of 16 and keep the 3, which another split of the
// row, or a head added apart, would lose.
TEST(ToneMap, MeanKeepsTheOrderOfTheSumAtEveryAlignment) {
  const struct {
    int width;
    std::vector<std::pair<int, float>> values;  // the rest 1 in rows of 16, else 0
  } rows[] = {
      {16, {{0, 0x1p60f}, {1, -0x1p60f}}},
      {24, {{0, 0x1p26f}, {16, -0x1p26f}, {20, 3}, {5, 0.1f}}},
      {20, {{0, 0x1p26f}, {8, -0x1p26f}, {16, 3}, {7, 0.25f}}},
  };
  for (const auto& [width, values] : rows) {
    const kaxRoiSize size{width, 2};
    for (int gap = 0; gap < 64; gap += 4) {
      Image src(Type::k32f, size.width, 2, {size.width * 4 + 64, false, gap});
      forEachPixel(size, [&](int x, int y) { src.set<float>(x, y, size.width == 16 ? 1 : 0); });
      for (int y = 0; y < 2; ++y) {
        for (const auto& [x, value] : values) src.set<float>(x, y, value);
      }
      Image actual(Type::k8u, size.width, 2), expected(Type::k8u, size.width, 2);
      ASSERT_EQ(kMean(src.row<float>(0), static_cast<int>(src.step()), actual.row(0),
                      static_cast<int>(actual.step()), size),
                toneMapReference(src, size, false, expected));
      ASSERT_EQ(actual.differenceFrom(expected), "") << size.width << " wide at " << gap;
    }
  }
}

// 65536 x 32769 pixels, more than a 32-bit product can count, in one row read again and again.
// Columns j and j + 8 add up to 32768 or 0, so the lanes of the sum stay exact and the mean is 1.
TEST(ToneMap, MeanOfMoreThanTwoToThe31Pixels) {
  constexpr kaxRoiSize kSize{65536, 32769};
  constexpr float kStart[] = {32766, 32767, 0.5f, 1.5f, 0, 0, 0, 0, 2, 1, -0.5f, -1.5f};
  std::vector<float> source(kSize.width);
  std::copy(std::begin(kStart), std::end(kStart), source.begin());
  std::vector<uint8_t> result(kSize.width, 99);
  ASSERT_EQ(kMean(source.data(), 0, result.data(), 0, kSize), kaxStatusOk);
  for (int x = 0; x < kSize.width; ++x) {
    const float product = 127.5f * source[x];
    ASSERT_EQ(result[x], product >= 255 ? 255 : product > 0 ? static_cast<int>(product) : 0) << x;
  }
}

}  // namespace
}  // namespace kax::test::reduce
