/*
 * Recomputes the conversions between RGB and YCC one pixel at a time and holds the library's
 * functions to the results. Where a function treats whole blocks of pixels differently from the
 * leftover ones, there is a rule for each, and the number between them in a case is the block
 * size. The rules copy the order of operations and the rounding exactly, so rewriting one into an
 * algebraically equal form can change the expected values.
 */
#include <cmath>

#include "color_models/colors.h"
#include "color_models/pixelwise.h"

namespace kax::test::colors {
namespace {

using std::nearbyint;
using std::trunc;

float luma(float r, float g, float b) { return (0.299f * r + 0.587f * g) + 0.114f * b; }

// Each product is divided on its own, so y counts in 64ths and loses up to three fractions. White
// gives 4878 + 9579 + 1859 = 16316, then 727 after the first shift and 181 after the second. The
// offsets 624 and 548 are 4 * 156 and 4 * 137, because two fractional bits remain until the last
// shift.
Pixel toYcc8Block(Pixel p) {
  const auto [r, g, b] = as<int>(p);
  const int y = 4898 * r / 256 + 9617 * g / 256 + 1867 * b / 256;
  return whole((y * 2921 >> 16) >> 2, (((64 * b - y) * 1789 >> 16) + 624) >> 2,
               (((64 * r - y) * 2178 >> 16) + 548) >> 2);
}

Pixel toYcc8Leftover(Pixel p) {
  const auto [r, g, b] = as<int>(p);
  const int y = 4898 * r + 9617 * g + 1867 * b;
  return whole((y >> 10) * 2921 >> 16, (((16384 * b - y) >> 10) * 1789 >> 16) + 156,
               (((16384 * r - y) >> 10) * 2178 >> 16) + 137);
}

// The result follows the current rounding mode, and by default halves go to the even neighbour.
// For {65535, 0, 0} the last sum comes to 59645.5 in float and gives 59646, while toYcc16uLeftover
// cuts about 59645.93 to 59645.
Pixel toYcc16Block(Pixel p) {
  const auto [r, g, b] = as<float>(p);
  const float y = luma(r, g, b);
  return {nearbyint(0.7132668f * y), nearbyint(40092 + 0.4368627f * (b - y)),
          nearbyint(35209 + 0.5319216f * (r - y))};
}

// The signs are part of the rule. When rounding downward, adding -0.130621f * r takes a product
// rounded to the larger magnitude, but subtracting 0.256437f * g takes one rounded to the smaller.
Pixel toYcc16uLeftover(Pixel p) {
  const auto [r, g, b] = as<float>(p);
  return {trunc(((0.49999f + 0.213267f * r) + 0.418688f * g) + 0.0813124f * b),
          trunc(((40092.5f + -0.130621f * r) - 0.256437f * g) + 0.387058f * b),
          trunc(((35209.5f + 0.372876f * r) - 0.312237f * g) - 0.0606389f * b)};
}

Pixel toYcc16sLeftover(Pixel p) {
  const auto [r, g, b] = as<float>(p);
  const float y = luma(r, g, b);
  return {trunc(0.49999f + 0.7132668f * y), trunc(40092.5f + 0.4368627f * (b - y)),
          trunc(35209.5f + 0.5319216f * (r - y))};
}

Pixel toYcc32(Pixel p) {
  const auto [r, g, b] = as<float>(p);
  const float y = luma(r, g, b);
  return {y * 0.7132668f, 0.6117647f + 0.4368627f * (b - y), 0.5372549f + 0.53192f * (r - y)};
}

// The terms of red and blue are in 16ths, and those of green in eighths to match its shift by 3.
// Right shifts of negative values round down, not towards zero. Nothing is clamped here, so a
// channel can leave the range of 8 bits.
Pixel toRgb8Block(Pixel p) {
  const auto [code, code1, code2] = as<int>(p);
  const int y = 5563 * code >> 8;
  const int c1 = (code1 - 156) * 18168 >> 9;
  const int c2 = (code2 - 137) * 14921 >> 9;
  return whole((y + c2) >> 4, ((y >> 1) + (c1 * -6357 >> 16) + (c2 * -16679 >> 16)) >> 3,
               (y + c1) >> 4);
}

// Green is summed at full scale and shifted once, so it can differ from the block by one. For {0,
// 0, 27} it is 11076888 >> 16 = 169, where the block has (536 + 815) >> 3 = 168.
Pixel toRgb8Leftover(Pixel p) {
  const auto [y, c1, c2] = as<int>(p);
  const int e1 = 9084 * (c1 - 156);
  const int e2 = 7460 * (c2 - 137);
  return whole((5564 * y + e2) >> 12, (89024 * y - 794 * (e1 >> 8) - 2084 * (e2 >> 8)) >> 16,
               (5564 * y + e1) >> 12);
}

// The offsets are the same two fractions at each depth: 40092 is 156 * 257, and 0.6117647 is 156 /
// 255.
Pixel toRgb(Pixel p, float offset1, float offset2, float finish(float)) {
  const auto [code, code1, code2] = as<float>(p);
  const float y = 1.3584f * code;
  const float c1 = 2.2179f * (code1 - offset1);
  const float c2 = 1.8215f * (code2 - offset2);
  return {finish(y + c2), finish((y - 0.194f * c1) - 0.509f * c2), finish(y + c1)};
}

Pixel toRgb16uBlock(Pixel p) { return toRgb(p, 40092, 35209, nearbyintf); }
Pixel toRgb16s(Pixel p) { return toRgb(p, 40092, 35209, truncf); }
Pixel toRgb32(Pixel p) {
  return toRgb(p, 0.6117647f, 0.5372549f, [](float v) { return v < 0 ? 0 : v > 1 ? 1 : v; });
}

// The factors of d1 and d2 in green are the products 0.194 * 2.2179 and 0.509 * 1.8215 from toRgb,
// multiplied out beforehand.
Pixel toRgb16uLeftover(Pixel p) {
  const auto [code, code1, code2] = as<float>(p);
  const float y = 0.49999f + 1.3584f * code;
  const float d1 = code1 - 40092;
  const float d2 = code2 - 35209;
  return {trunc(y + 1.8215f * d2), trunc((y - 0.4302726f * d1) - 0.92714345f * d2),
          trunc(y + 2.2179f * d1)};
}

TEST(RgbToPhotoYcc, MatchesTheReference) {
  expectCases({
      {{kaxiRGBToYCC_8u_C3R}, {toYcc8Block, 8, toYcc8Leftover}},
      {{kaxiRGBToYCC_8u_AC4R}, {toYcc8Block, 4, toYcc8Leftover}},
      {{kaxiRGBToYCC_16u_C3R, kaxiRGBToYCC_16u_AC4R}, {toYcc16Block, 4, toYcc16uLeftover}},
      {{kaxiRGBToYCC_16s_C3R, kaxiRGBToYCC_16s_AC4R}, {toYcc16Block, 4, toYcc16sLeftover}},
      {{kaxiRGBToYCC_32f_C3R, kaxiRGBToYCC_32f_AC4R}, {toYcc32}},
  });
}

TEST(PhotoYccToRgb, MatchesTheReference) {
  expectCases({
      {{kaxiYCCToRGB_8u_C3R}, {toRgb8Block, 8, toRgb8Leftover}},
      {{kaxiYCCToRGB_8u_AC4R}, {toRgb8Block, 4, toRgb8Leftover}},
      {{kaxiYCCToRGB_16u_C3R, kaxiYCCToRGB_16u_AC4R}, {toRgb16uBlock, 4, toRgb16uLeftover}},
      {{kaxiYCCToRGB_16s_C3R, kaxiYCCToRGB_16s_AC4R}, {toRgb16s}},
      {{kaxiYCCToRGB_32f_C3R, kaxiYCCToRGB_32f_AC4R}, {toRgb32}},
  });
}

// Here a - k * b is not a + -k * b.
TEST(PhotoYcc, FollowsTheCallersRoundingMode) {
  // This has to be a named variable: a temporary would put the mode back to nearest before the
  // cases run.
  const pixelwise::RoundingMode mode(FE_DOWNWARD);
  expectCases({
      {{kaxiRGBToYCC_16u_C3R}, {toYcc16Block, 4, toYcc16uLeftover}},
      {{kaxiYCCToRGB_16u_C3R}, {toRgb16uBlock, 4, toRgb16uLeftover}},
      {{kaxiYCCToRGB_32f_C3R}, {toRgb32}},
  });
}

TEST(RgbToPhotoYcc, KnownPixels) {
  expectExamples({kaxiRGBToYCC_8u_C3R}, {{{0, 0, 0}, {0, 156, 137}},
                                         {{255, 255, 255}, {181, 156, 137}},
                                         {{255, 0, 0}, {54, 122, 232}},
                                         {{0, 0, 255}, {20, 254, 121}}});
  expectExamples({kaxiRGBToYCC_16u_C3R, kaxiRGBToYCC_16s_C3R},
                 {{{0, 0, 0}, {0, 40092, 35209}}, {{65535, 65535, 65535}, {46744, 40092, 35209}}});
  expectExamples({kaxiRGBToYCC_16u_C3R},
                 {{{65535, 0, 0}, {13976, 31532, 59646}, {13976, 31532, 59645}}});
  expectExamples({kaxiRGBToYCC_32f_C3R}, {{{1, 1, 1}, {0.7132668f, 0.6117647f, 0.5372549f}}});
}

TEST(PhotoYccToRgb, KnownPixels) {
  expectExamples({kaxiYCCToRGB_8u_C3R}, {{{0, 156, 137}, {0, 0, 0}},
                                         {{181, 156, 137}, {245, 245, 245}},
                                         {{255, 255, 255}, {255, 194, 255}},
                                         {{0, 0, 0}, {0, 194, 0}},
                                         {{0, 0, 27}, {0, 168, 0}, {0, 169, 0}}});
  expectExamples({kaxiYCCToRGB_16u_C3R},
                 {{{46744, 40092, 35209}, {63497, 63497, 63497}},
                  {{65535, 65535, 65535}, {65535, 49959, 65535}},
                  {{0, 0, 0}, {0, 49894, 0}},
                  {{35128, 43546, 33461}, {44534, 47852, 55378}, {44534, 47852, 55379}}});
  expectExamples({kaxiYCCToRGB_16s_C3R}, {{{0, 40092, 35209}, {0, 0, 0}}});
  expectExamples({kaxiYCCToRGB_32f_C3R},
                 {{{0.7132668, 0.6117647, 0.5372549}, {0.9689016, 0.9689016, 0.9689016}}}, 1e-7);
}

}  // namespace
}  // namespace kax::test::colors
