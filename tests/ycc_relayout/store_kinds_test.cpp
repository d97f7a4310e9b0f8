// When the re-layouts store past the cache: each size threshold at b - 1, b and b + 1.
#include <functional>

#include "kaxcc.h"
#include "support/stores.h"

namespace kax::test {
namespace {

Image noise(int64_t columns, int64_t rows, int64_t step) {
  Image image(Type::k8u, columns, rows, {step});
  Random random(5);
  image.fill(Content::kNoise, random);
  return image;
}

// A packed destination streams when the steps of a row together, times the height, exceed 524288,
// and its pointer and step are multiples of 16. Each case's row is short, so that only its steps
// are large. The destination's rows have room for an aligned row at an offset.
TEST(StoreKinds, PackedDestinationsStreamAbove512KiBOfSteps) {
  struct Case {
    int height, stepSum, dstStep, offset;
    bool streams;
  };
  constexpr int kWidth = 128;
  constexpr int kBytes = 2 * kWidth;
  for (const Case& c : {Case{1, 524287, 288, 0, false},
                        {1, 524288, 288, 0, false},
                        {1, 524289, 288, 0, true},
                        {3, 174762, 304, 0, false},
                        {3, 174763, 304, 0, true},
                        {2, 262145, 296, 0, false},
                        {1, 524289, 288, 8, false}}) {
    const int srcStep = c.stepSum - c.dstStep;
    const Image src = noise(kBytes, c.height, srcStep);
    const Image dst(Type::k8u, c.dstStep, c.height);
    uint8_t* to = alignedIn(dst, c.offset);
    const StoreRecord stores = storesOf([&] {
      EXPECT_EQ(
          kaxiYCbCr422ToYCrCb422_8u_C2R(src.row(0), srcStep, to, c.dstStep, {kWidth, c.height}),
          kaxStatusOk);
    });
    EXPECT_TRUE(streamedAsExpected(c.streams, stores))
        << c.stepSum << " x " << c.height << ", at " << c.offset << ": "
        << testing::PrintToString(stores);
    for (int y = 0; y < c.height; ++y) {
      for (int i = 0; i < kBytes; ++i) {
        ASSERT_EQ(to[int64_t{y} * c.dstStep + i], src.get(i % 2 == 0 ? i : i ^ 2, y))
            << "byte " << i << " of row " << y;
      }
    }
  }
}

// Three planes of 4:2:2 and a destination of three planes, of which the luma is copied and
// streamed when the rounded width times the rounded height exceeds `threshold`.
using Planar = kaxStatus (*)(const uint8_t* const[3], const int[3], uint8_t* const[3], const int[3],
                             kaxRoiSize);

void expectLumaStreams(Planar operation, int threshold, int chromaWidth, int chromaHeight,
                       int widthUnit, int heightUnit) {
  struct Case {
    int width, height;
  };
  const int w = threshold / 2 / widthUnit * widthUnit;
  for (const Case& c : {Case{w, 2},
                        {w + 1, 2},
                        {w + widthUnit, 2},
                        {w + widthUnit, 3},
                        {threshold / 4 / widthUnit * widthUnit, 4}}) {
    const int width = c.width / widthUnit * widthUnit;
    const int height = c.height / heightUnit * heightUnit;
    const bool streams = int64_t{width} * height > threshold;
    const Image y = noise(c.width, c.height, c.width);
    const Image cb = noise(c.width / 2, c.height, c.width / 2);
    const Image cr = noise(c.width / 2, c.height, c.width / 2);
    const Image dy(Type::k8u, c.width, c.height);
    const Image dcb(Type::k8u, c.width / chromaWidth, c.height / chromaHeight);
    const Image dcr(Type::k8u, c.width / chromaWidth, c.height / chromaHeight);
    const uint8_t* const src[3] = {y.row(0), cb.row(0), cr.row(0)};
    const int srcStep[3] = {c.width, c.width / 2, c.width / 2};
    uint8_t* const dst[3] = {dy.row(0), dcb.row(0), dcr.row(0)};
    const int dstStep[3] = {c.width, c.width / chromaWidth, c.width / chromaWidth};
    const StoreRecord stores = storesOf([&] {
      EXPECT_EQ(operation(src, srcStep, dst, dstStep, {c.width, c.height}), kaxStatusOk);
    });
    EXPECT_TRUE(streamedAsExpected(streams, stores))
        << c.width << " x " << c.height << ": " << testing::PrintToString(stores);
    for (int row = 0; row < height; ++row) {
      ASSERT_EQ(std::memcmp(y.row(row), dy.row(row), width), 0) << "luma row " << row;
    }
  }
}

TEST(StoreKinds, PlanarLumaStreamsAboveItsThreshold) {
  expectLumaStreams(kaxiYCbCr422ToYCbCr420_8u_P3R, 348602, 2, 2, 2, 2);
  expectLumaStreams(kaxiYCbCr422ToYCbCr411_8u_P3R, 524288, 4, 1, 4, 1);
}

}  // namespace
}  // namespace kax::test
