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

// What a twist stored, and for each row whether the destination, and whether both images, start it
// at a multiple of 16 bytes.
struct TwistStores {
  StoreRecord stores;
  std::vector<bool> dstAligned, bothAligned;
};

// Runs the twist of `channels` with the images of `c` and checks its results.
TwistStores twistOnce(int channels, const TwistCase& c) {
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
  TwistStores result{stores, {}, {}};
  for (int y = 0; y < c.height; ++y) {
    result.dstAligned.push_back(dst.aligned(y));
    result.bothAligned.push_back(src.aligned(y) && dst.aligned(y));
    for (int64_t i = 0; i < samples; ++i) {
      const int64_t from = i - i % channels + (i + 1) % channels;
      if (std::bit_cast<uint32_t>(dst.row(y)[i]) != std::bit_cast<uint32_t>(src.row(y)[from])) {
        ADD_FAILURE() << describe(c) << ": sample " << i << " of row " << y;
        return result;
      }
    }
  }
  return result;
}

// The three-channel float twist streams above 34992 floats, in blocks of 8 pixels, each row that
// the destination starts at a multiple of 16 bytes, and fences once. Joined rows are one row.
TEST(StoreKinds, FloatTwistStreamsAbove34992FloatsInAlignedRows) {
  struct Case {
    TwistCase twist;
    bool large;
  };
  for (const Case& c : {Case{{11663, 1}, false},
                        {{11664, 1}, false},
                        {{11665, 1}, true},
                        {{108, 108}, false},
                        {{2333, 5}, true},
                        {{2333, 5, 0, 0, 0, 0, true}, true},
                        {{2333, 5, 0, 4, 0, 0, true}, true},
                        {{11665, 1, 0, 4}, true},
                        {{11665, 1, 4}, true},
                        {{2333, 5, 0, 0, 0, 8}, true},
                        {{2333, 5, 0, 4, 0, 4}, true}}) {
    const TwistStores result = twistOnce(3, c.twist);
    const int64_t pixelsInRow = int64_t{c.twist.width} * (c.twist.joined ? c.twist.height : 1);
    const auto& aligned = result.dstAligned;
    const int64_t rows = !c.large         ? 0
                         : c.twist.joined ? int64_t{aligned[0]}
                                          : std::count(aligned.begin(), aligned.end(), true);
    EXPECT_EQ((Stores{rows * (pixelsInRow / 8 * 96), rows > 0 ? 1 : 0}), result.stores)
        << describe(c.twist);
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
    const TwistStores result = twistOnce(4, c);
    const int64_t rows = std::count(result.bothAligned.begin(), result.bothAligned.end(), true);
    EXPECT_EQ((Stores{16 * c.width * rows, rows > 0 ? 1 : 0}), result.stores) << describe(c);
  }
}

// An image whose rows are a multiple of 16 bytes and `extra` bytes apart, the first `offset` bytes
// past a multiple of 16.
struct Placed {
  Image image;
  uint8_t* at;
  int step;

  Placed(Type type, int64_t rowBytes, int rows, int offset, int extra)
      : image(type, ((rowBytes + 47) / 16 * 16 + extra) / sizeOf(type), rows,
              {(rowBytes + 47) / 16 * 16 + extra}),
        at(alignedIn(image, offset)),
        step(static_cast<int>(image.step())) {}

  template <class T>
  T* row(int y) const {
    return reinterpret_cast<T*>(at + int64_t{y} * step);
  }
  bool aligned(int y) const { return reinterpret_cast<uintptr_t>(row<uint8_t>(y)) % 16 == 0; }
};

// YCoCg into and from 32-bit planes streams its blocks of 8 pixels in each row that the planes and
// the interleaved image all start at a multiple of 16 bytes, and fences once if it streamed a row.
TEST(StoreKinds, YCoCgStreamsAlignedRowsOf32BitPlanes) {
  struct Case {
    int width, height;
    int bgrOffset = 0, planeOffset = 0, bgrExtra = 0, planeExtra = 0;
  };
  for (const Case& c : {Case{7, 1}, Case{8, 1}, Case{37, 5}, Case{37, 5, 0, 4}, Case{37, 5, 6},
                        Case{37, 5, 0, 0, 8}, Case{37, 5, 0, 0, 0, 8}, Case{20, 4, 8, 8, 8, 8}}) {
    const std::string name = std::to_string(c.width) + " x " + std::to_string(c.height) +
                             ", BGR at " + std::to_string(c.bgrOffset) + " + " +
                             std::to_string(c.bgrExtra) + ", planes at " +
                             std::to_string(c.planeOffset) + " + " + std::to_string(c.planeExtra);
    const auto planes = [&](int offset) {
      std::vector<Placed> three;
      for (int i = 0; i < 3; ++i)
        three.emplace_back(Type::k32s, 4 * c.width, c.height, offset, c.planeExtra);
      return three;
    };
    const auto bgrImage = [&](int offset) {
      return Placed(Type::k16s, 6 * c.width, c.height, offset, c.bgrExtra);
    };
    Placed bgr = bgrImage(c.bgrOffset);
    Random random(9);
    bgr.image.fill(Content::kNoise, random, 3);
    const std::vector<Placed> streamed = planes(c.planeOffset), cached = planes(4);
    const auto pointers = [](const std::vector<Placed>& p) {
      return std::array{p[0].row<int32_t>(0), p[1].row<int32_t>(0), p[2].row<int32_t>(0)};
    };
    int64_t rows = 0;
    for (int y = 0; y < c.height; ++y) {
      rows += bgr.aligned(y) && streamed[0].aligned(y) && streamed[1].aligned(y) &&
              streamed[2].aligned(y);
    }
    const kaxRoiSize size{c.width, c.height};
    const int planeStep = streamed[0].step;
    const Stores expected{rows * (c.width / 8 * 8), rows > 0 ? 1 : 0};
    const auto forward = [&](const std::vector<Placed>& to) {
      return storesOf([&] {
        EXPECT_EQ(kaxiSBGRToYCoCg_16s32s_C3P3R(bgr.row<int16_t>(0), bgr.step, pointers(to).data(),
                                               planeStep, size),
                  kaxStatusOk);
      });
    };
    EXPECT_EQ((Stores{expected.streamedBytes * 12, expected.fences}), forward(streamed)) << name;
    EXPECT_EQ(Stores{}, forward(cached)) << name;
    for (int i = 0; i < 3; ++i) {
      for (int y = 0; y < c.height; ++y) {
        ASSERT_EQ(std::memcmp(streamed[i].row<uint8_t>(y), cached[i].row<uint8_t>(y), 4 * c.width),
                  0)
            << name << ": plane " << i << ", row " << y;
      }
    }
    // And back, into an image placed as the source was, and into one never aligned.
    const Placed back = bgrImage(c.bgrOffset), twin = bgrImage(2);
    const auto inverse = [&](const Placed& to) {
      const auto from = pointers(streamed);
      const std::array<const int32_t*, 3> constFrom{from[0], from[1], from[2]};
      return storesOf([&] {
        EXPECT_EQ(kaxiYCoCgToSBGR_32s16s_P3C3R(constFrom.data(), planeStep, to.row<int16_t>(0),
                                               to.step, size),
                  kaxStatusOk);
      });
    };
    EXPECT_EQ((Stores{expected.streamedBytes * 6, expected.fences}), inverse(back))
        << name << " back";
    EXPECT_EQ(Stores{}, inverse(twin)) << name << " back";
    for (int y = 0; y < c.height; ++y) {
      ASSERT_EQ(std::memcmp(back.row<uint8_t>(y), twin.row<uint8_t>(y), 6 * c.width), 0)
          << name << ": row " << y << " back";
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
