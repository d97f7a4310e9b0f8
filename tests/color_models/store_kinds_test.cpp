// When the colour twist and YCoCg store past the cache.
#include "kaxcc.h"
#include "support/stores.h"

namespace kax::test {
namespace {

// Each output channel is an input channel, so the results are exact.
constexpr float kRotate3[3][4] = {{0, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}};
constexpr float kRotate4[4][4] = {{0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {1, 0, 0, 0}};

Image floats(int64_t columns, int64_t rows) {
  Image image(Type::k32f, columns, rows);
  Random random(7);
  image.fill(Content::kNoise, random);
  return image;
}

// The three-channel float twist streams above 34992 floats, one fence at the end; the four-channel
// one whatever the size. Both only into a destination aligned for it.
TEST(StoreKinds, FloatTwistsStreamLargeImages) {
  struct Case {
    int channels, width, height, offset;
    bool streams;
  };
  for (const Case& c : {Case{3, 11663, 1, 0, false},
                        {3, 11664, 1, 0, false},
                        {3, 11665, 1, 0, true},
                        {3, 108, 108, 0, false},
                        {3, 2333, 5, 0, true},
                        {3, 11665, 1, 4, false},
                        {4, 2, 1, 0, true},
                        {4, 40, 3, 0, true},
                        {4, 40, 3, 4, false}}) {
    const int64_t samples = int64_t{c.channels} * c.width;
    const Image src = floats(samples, c.height);
    const int64_t rowBytes = (samples * 4 + 32 + 15) / 16 * 16;
    const Image dst(Type::k32f, rowBytes / 4, c.height, {rowBytes});
    float* to = alignedIn<float>(dst, c.offset);
    const int srcStep = static_cast<int>(src.step()), dstStep = static_cast<int>(dst.step());
    const StoreRecord stores = storesOf([&] {
      const kaxRoiSize size{c.width, c.height};
      EXPECT_EQ(
          c.channels == 3
              ? kaxiColorTwist_32f_C3R(src.row<float>(0), srcStep, to, dstStep, size, kRotate3)
              : kaxiColorTwist_32f_C4R(src.row<float>(0), srcStep, to, dstStep, size, kRotate4),
          kaxStatusOk);
    });
    EXPECT_TRUE(streamedAsExpected(c.streams, stores))
        << c.channels << " channels, " << c.width << " x " << c.height << " at " << c.offset << ": "
        << testing::PrintToString(stores);
    for (int y = 0; y < c.height; ++y) {
      const float* row = to + int64_t{y} * dstStep / 4;
      for (int64_t i = 0; i < samples; ++i) {
        const int64_t from = i - i % c.channels + (i + 1) % c.channels;
        ASSERT_EQ(std::bit_cast<uint32_t>(row[i]), std::bit_cast<uint32_t>(src.get<float>(from, y)))
            << "sample " << i << " of row " << y;
      }
    }
  }
}

// YCoCg streams into 32-bit planes, aligned for it, whatever the size; no other YCoCg streams.
TEST(StoreKinds, YCoCgStreamsInto32BitPlanes) {
  struct Case {
    int width, height, offset;
    bool streams;
  };
  for (const Case& c :
       {Case{7, 1, 0, false}, {8, 1, 0, true}, {37, 5, 0, true}, {37, 5, 4, false}}) {
    Image bgr(Type::k16s, 3 * c.width, c.height);
    Random random(9);
    bgr.fill(Content::kNoise, random, 3);
    // Planes with room for an offset, 16-byte aligned rows and one step for all three.
    const int step = (c.width * 4 + 16 + 15) / 16 * 16;
    const auto plane = [&] { return Image(Type::k32s, step / 4, c.height, {step}); };
    const Image p0 = plane(), p1 = plane(), p2 = plane(), q0 = plane(), q1 = plane(), q2 = plane();
    int32_t* const streamed[3] = {alignedIn<int32_t>(p0, c.offset),
                                  alignedIn<int32_t>(p1, c.offset),
                                  alignedIn<int32_t>(p2, c.offset)};
    int32_t* const cached[3] = {alignedIn<int32_t>(q0, 4), alignedIn<int32_t>(q1, 4),
                                alignedIn<int32_t>(q2, 4)};
    const int srcStep = static_cast<int>(bgr.step());
    const kaxRoiSize size{c.width, c.height};
    const StoreRecord forward = storesOf([&] {
      EXPECT_EQ(kaxiSBGRToYCoCg_16s32s_C3P3R(bgr.row<int16_t>(0), srcStep, streamed, step, size),
                kaxStatusOk);
    });
    EXPECT_TRUE(streamedAsExpected(c.streams, forward))
        << c.width << " x " << c.height << " at " << c.offset << ": "
        << testing::PrintToString(forward);
    EXPECT_TRUE(streamedAsExpected(false, storesOf([&] {
                                     kaxiSBGRToYCoCg_16s32s_C3P3R(bgr.row<int16_t>(0), srcStep,
                                                                  cached, step, size);
                                   })));
    for (int i = 0; i < 3; ++i) {
      for (int y = 0; y < c.height; ++y) {
        ASSERT_EQ(std::memcmp(streamed[i] + int64_t{y} * step / 4,
                              cached[i] + int64_t{y} * step / 4, int64_t{c.width} * 4),
                  0)
            << "plane " << i << ", row " << y;
      }
    }
    // And back, into 16-bit samples aligned as the planes were, and into unaligned ones.
    const int backStep = (c.width * 6 + 16 + 15) / 16 * 16;
    const Image back(Type::k16s, backStep / 2, c.height, {backStep});
    const Image twin(Type::k16s, backStep / 2, c.height, {backStep});
    const int32_t* const from[3] = {streamed[0], streamed[1], streamed[2]};
    int16_t* to = alignedIn<int16_t>(back, c.offset);
    EXPECT_TRUE(streamedAsExpected(
        c.streams, storesOf([&] {
          EXPECT_EQ(kaxiYCoCgToSBGR_32s16s_P3C3R(from, step, to, backStep, size), kaxStatusOk);
        })))
        << c.width << " x " << c.height << " back";
    kaxiYCoCgToSBGR_32s16s_P3C3R(from, step, alignedIn<int16_t>(twin, 2), backStep, size);
    for (int y = 0; y < c.height; ++y) {
      ASSERT_EQ(std::memcmp(to + int64_t{y} * backStep / 2,
                            alignedIn<int16_t>(twin, 2) + int64_t{y} * backStep / 2,
                            int64_t{c.width} * 6),
                0)
          << "row " << y << " back";
    }
  }
}

}  // namespace
}  // namespace kax::test
