// When the colour twist and YCoCg store past the cache.
#include <algorithm>
#include <string>
#include <vector>

#include "kaxcc.h"
#include "support/stores.h"

namespace kax::test {
namespace {

// Each output channel is an input channel, so the results are exact.
constexpr float kRotate3[3][4] = {{0, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}};
constexpr float kRotate4[4][4] = {{0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {1, 0, 0, 0}};

// A float image whose rows are `step` bytes apart and start `offset` bytes past a multiple of 16.
struct Floats {
  Image image;
  float* at;
  int step;

  Floats(int64_t samples, int rows, int extra, int offset)
      : image(Type::k32f, samples + 8, rows, {(samples * 4 + 32 + 15) / 16 * 16 + extra}),
        at(alignedIn<float>(image, offset)),
        step(static_cast<int>(image.step())) {
    Random random(7);
    image.fill(Content::kNoise, random);
  }
  // Rows without gaps, which the twists join into one.
  Floats(int64_t samples, int rows, int offset)
      : image(Type::k32f, samples * rows + 8, 1),
        at(alignedIn<float>(image, offset)),
        step(static_cast<int>(samples * 4)) {
    Random random(7);
    image.fill(Content::kNoise, random);
  }

  float* row(int y) const { return at + int64_t{y} * step / 4; }
  bool aligned(int y) const { return reinterpret_cast<uintptr_t>(row(y)) % 16 == 0; }
};

struct TwistCase {
  int width, height;
  int srcOffset = 0, dstOffset = 0, srcExtra = 0, dstExtra = 0;  // extra bytes of a step
  bool joined = false;  // both images without gaps between their rows, and no extras
};

std::string describe(const TwistCase& c) {
  return std::to_string(c.width) + " x " + std::to_string(c.height) + (c.joined ? " joined" : "") +
         ", source at " + std::to_string(c.srcOffset) + " + " + std::to_string(c.srcExtra) +
         ", destination at " + std::to_string(c.dstOffset) + " + " + std::to_string(c.dstExtra);
}

// Runs the twist of `channels` with the images of `c`, checks its results, and returns its stores
// and whether each row of both images starts at a multiple of 16 bytes.
std::pair<StoreRecord, std::vector<bool>> twistOnce(int channels, const TwistCase& c) {
  const int64_t samples = int64_t{channels} * c.width;
  const auto place = [&](int extra, int offset) {
    return c.joined ? Floats(samples, c.height, offset) : Floats(samples, c.height, extra, offset);
  };
  const Floats src = place(c.srcExtra, c.srcOffset);
  const Floats dst = place(c.dstExtra, c.dstOffset);
  const StoreRecord stores = storesOf([&] {
    const kaxRoiSize size{c.width, c.height};
    EXPECT_EQ(channels == 3
                  ? kaxiColorTwist_32f_C3R(src.at, src.step, dst.at, dst.step, size, kRotate3)
                  : kaxiColorTwist_32f_C4R(src.at, src.step, dst.at, dst.step, size, kRotate4),
              kaxStatusOk);
  });
  std::vector<bool> aligned;
  for (int y = 0; y < c.height; ++y) {
    aligned.push_back(src.aligned(y) && dst.aligned(y));
    for (int64_t i = 0; i < samples; ++i) {
      const int64_t from = i - i % channels + (i + 1) % channels;
      if (std::bit_cast<uint32_t>(dst.row(y)[i]) != std::bit_cast<uint32_t>(src.row(y)[from])) {
        ADD_FAILURE() << describe(c) << ": sample " << i << " of row " << y;
        return {stores, aligned};
      }
    }
  }
  return {stores, aligned};
}

// The three-channel float twist streams above 34992 floats, one fence at the end, into a
// destination aligned for it.
TEST(StoreKinds, FloatTwistStreamsAbove34992Floats) {
  struct Case {
    TwistCase twist;
    bool streams;
  };
  for (const Case& c : {Case{{11663, 1}, false},
                        {{11664, 1}, false},
                        {{11665, 1}, true},
                        {{108, 108}, false},
                        {{2333, 5}, true},
                        {{2333, 5, 0, 0, 0, 0, true}, true},
                        {{11665, 1, 0, 4}, false},
                        {{11665, 1, 4}, true}}) {
    const auto [stores, aligned] = twistOnce(3, c.twist);
    EXPECT_TRUE(streamedAsExpected(c.streams, stores))
        << describe(c.twist) << ": " << testing::PrintToString(stores);
  }
}

// The four-channel one streams every row that both images start at a multiple of 16 bytes, its odd
// last pixel too, whatever the size, and fences once.
TEST(StoreKinds, FourChannelTwistStreamsEveryAlignedRow) {
  for (const TwistCase& c : {TwistCase{1, 1},
                             {2, 1},
                             {3, 2, 0, 0, 0, 0, true},
                             {3, 2, 0, 4, 0, 0, true},
                             {40, 3},
                             {40, 3, 0, 4},
                             {5, 2, 4},
                             {5, 3, 0, 0, 8},
                             {5, 3, 0, 0, 0, 8},
                             {7, 4, 8, 0, 8, 8}}) {
    const auto [stores, aligned] = twistOnce(4, c);
    const int64_t rows = std::count(aligned.begin(), aligned.end(), true);
    EXPECT_EQ((Stores{16 * c.width * rows, rows > 0 ? 1 : 0}), stores) << describe(c);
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

namespace kax::test {
namespace {

// No other twist or YCoCg export streams: the twists at a size above the threshold, YCoCg at any.
TEST(StoreKinds, NoOtherTwistOrYCoCgStreams) {
  expectOnlyTheseStream("color_models", "Twist",
                        {"kaxiColorTwist_32f_C3R", "kaxiColorTwist_32f_C4R"}, {1024, 520});
  expectOnlyTheseStream("color_models", "YCoCg",
                        {"kaxiSBGRToYCoCg_16s32s_C3P3R", "kaxiSBGRToYCoCg_16s32s_C4P3R",
                         "kaxiSBGRToYCoCg_Rev_16s32s_C3P3R", "kaxiSBGRToYCoCg_Rev_16s32s_C4P3R",
                         "kaxiYCoCgToSBGR_32s16s_P3C3R", "kaxiYCoCgToSBGR_32s16s_P3C4R",
                         "kaxiYCoCgToSBGR_Rev_32s16s_P3C3R", "kaxiYCoCgToSBGR_Rev_32s16s_P3C4R"},
                        {64, 4});
}

}  // namespace
}  // namespace kax::test
