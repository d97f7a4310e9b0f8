#include <algorithm>
#include <cmath>

#include "support/expect.h"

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

void forEachPixel(const Call& call, auto body) {
  for (int y = 0; y < call.size.height; ++y) {
    for (int x = 0; x < call.size.width; ++x) body(x, y);
  }
}

TEST(ToneMap, MatchesReference) {
  for (const auto function : {kLinear, kMean}) {
    Operation row = operationOf(function);
    // Whole numbers, whose sum is the same in any order.
    row.prepare = [](Call& call) {
      forEachPixel(call, [&](int x, int y) {
        call.src[0].setValue(x, y, std::floor(call.src[0].value(x, y) * 999) + 1);
      });
    };
    expectMatches(row, [&](Call& call) {
      float largest = 0;
      double sum = 0;
      forEachPixel(call, [&](int x, int y) {
        largest = std::max(largest, call.src[0].get<float>(x, y));
        sum += call.src[0].value(x, y);
      });
      const double mean = sum / (call.size.width * call.size.height);
      const float scale =
          function == kLinear ? 255 / largest : static_cast<float>(255 / (2 * mean));
      forEachPixel(call, [&](int x, int y) {
        call.dst[0].setValue(x, y, std::min(scale * call.src[0].get<float>(x, y), 255.0f));
      });
      return kaxStatusOk;
    });
    expectChecks(row);
  }
}

}  // namespace
}  // namespace kax::test::reduce
