/*
 * Tests the three conversions from packed 10-bit 4:2:2 against a floating-point reference of their
 * own. elementAt unpacks the samples of one pixel, weights them with plusProduct, rounds with
 * tenBits and packs the result, and convert applies it to an image. The sums depend on the current
 * rounding mode while tenBits does not, and the last test relies on both.
 */
#include <algorithm>
#include <cfenv>
#include <cmath>

#include "support/expect.h"

namespace kax::test {
namespace {

struct Field {
  int word, shift;
};
// Indexed by the pixel within its group of six, and the chroma tables by the pair. Pixel 8 is the
// third of the second group, which starts at word 4: its luma is in word 5 from bit 20, its Cb in
// word 5 and its Cr in word 6.
constexpr Field kLuma[]{{0, 10}, {1, 0}, {1, 20}, {2, 10}, {3, 0}, {3, 20}};
constexpr Field kCb[]{{0, 0}, {1, 10}, {2, 20}};
constexpr Field kCr[]{{0, 20}, {2, 0}, {3, 10}};

// Volatile, so that each operation is done as written, in the current rounding mode.
float plusProduct(float sum, float weight, float sample) {
  const volatile float factor = weight;
  const volatile float product = factor * sample;
  return sum + product;
}

// Rounds to nearest with ties to even by hand, because library functions such as std::nearbyint
// follow the current mode. 62.5 gives 62 and 63.5 gives 64.
int tenBits(float value) {
  const double below = std::floor(value);
  const bool up = value - below > 0.5 || (value - below == 0.5 && std::fmod(below, 2) != 0);
  return std::clamp(static_cast<int>(below) + up, 0, 1023);
}

enum class Output { kRgb, kBgr, kGray };

int elementAt(Output output, const Image& src, int x, int y) {
  const auto sample = [&](Field field) {
    return static_cast<int>(src.get<uint32_t>(x / 6 * 4 + field.word, y) >> field.shift & 1023);
  };
  if (output == Output::kGray) return sample(kLuma[x % 6]);

  const auto luma = static_cast<float>(sample(kLuma[x % 6]));
  const auto cb = static_cast<float>(sample(kCb[x % 6 / 2]) - 512);
  const auto cr = static_cast<float>(sample(kCr[x % 6 / 2]) - 512);
  const int r = tenBits(plusProduct(luma, 1.540f, cr)) >> 5;
  // Cr must be added before Cb: each float addition rounds, so another order can change the last
  // bit.
  const int g = tenBits(plusProduct(plusProduct(luma, -0.459f, cr), -0.183f, cb)) >> 4;
  const int b = tenBits(plusProduct(luma, 1.816f, cb)) >> 5;
  // Five, six and five bits, with the first-named channel lowest. For Y 200, Cb 0, Cr 1023, red is
  // 987 >> 5 = 30 and green 59 >> 4 = 3, so kRgb gives 30 + 96 = 0x007E.
  return output == Output::kRgb ? r | g << 5 | b << 11 : b | g << 5 | r << 11;
}

kaxStatus convert(Output output, Call& call) {
  for (int y = 0; y < call.size.height; ++y) {
    for (int x = 0; x < call.size.width; ++x) {
      call.dst[0].set<uint16_t>(x, y, elementAt(output, call.src[0], x, y));
    }
  }
  return kaxStatusOk;
}

const Operation& operationFor(Output output) {
  return operationOf(output == Output::kRgb   ? kaxiYUV422v210ToRGB_709HDTV_32u16u_C3
                     : output == Output::kBgr ? kaxiYUV422v210ToBGR_709HDTV_32u16u_C3
                                              : kaxiYUV422v210ToGray_709HDTV_32u16u_C3C1);
}

constexpr Output kOutputs[]{Output::kRgb, Output::kBgr, Output::kGray};

TEST(V210, MatchesReference) {
  for (const Output output : kOutputs) {
    expectMatches(operationFor(output), [=](Call& call) { return convert(output, call); },
                  {.negativeSteps = false});
  }
}

TEST(V210, ChecksInOrder) {
  for (const Output output : kOutputs) {
    expectChecks(operationFor(output));
    // These steps are expected to fail even with a height of 1, where no second row has to be
    // reached.
    for (const auto& step : {std::pair{0, 0}, {1, 0}, {0, -16}, {1, -24}}) {
      expectRejected(operationFor(output), kaxStatusBadSize, [=](Call& call) {
        call.badStep = step;
        call.size.height = 1;
      });
    }
  }
}

TEST(V210, KnownPixels) {
  struct Known {
    uint32_t y, cb, cr;
    int rgb, bgr;
  };
  for (const Known& known : std::vector<Known>{
           {1023, 512, 512, 0xFFFF, 0xFFFF},
           {64, 512, 512, 0x1082, 0x1082},
           {200, 0, 1023, 0x007E, 0xF060},  // R 987, G 59, B clamped to 0
           {25, 512, 537, 0x0002, 0x1000},  // R 63.5 rounds to 64
       }) {
    for (const Output output : kOutputs) {
      Call call(operationFor(output), {1, 1});
      // The two unused top bits are set, so a conversion that fails to mask them gives a wrong Cr.
      call.src[0].set<uint32_t>(0, 0, known.cb | known.y << 10 | known.cr << 20 | 3U << 30);
      EXPECT_EQ(call.run(), kaxStatusOk);
      EXPECT_EQ(call.dst[0].get<uint16_t>(0), output == Output::kRgb   ? known.rgb
                                              : output == Output::kBgr ? known.bgr
                                                                       : static_cast<int>(known.y));
    }
  }
}

// The sums and products follow the caller's rounding mode; the rounding to integers does not. The
// image is large because only values within a hair of a tie show the former.
TEST(V210, RoundsToNearestInEveryRoundingMode) {
  for (const int mode : {FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
    Call actual(operationFor(Output::kBgr), {1200, 600});
    Call expected(operationFor(Output::kBgr), actual.size);
    // Both the conversion and the reference must run in this mode. It is put back before the
    // comparison, so nothing else runs in it.
    std::fesetround(mode);
    actual.run();
    convert(Output::kBgr, expected);
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(actual.differenceFrom(expected), "") << "mode " << mode;
  }
}

}  // namespace
}  // namespace kax::test
