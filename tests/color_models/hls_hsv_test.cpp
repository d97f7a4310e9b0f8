/*
 * Checks the HLS and HSV conversions in three ways: whole images against hlsHsvRule, single pixels
 * against literal values, and argument and step handling through the support library. Operations
 * are selected by part of a name together with how many there are, so 15 for ToHLS stands for 8
 * from RGB and 7 from BGR. The known pixels do not go through the reference, so they hold whatever
 * its formulas say.
 */
#include <cmath>

#include "color_models/hls_hsv_reference.h"

namespace kax::test::pixelwise {
namespace {

// The forms differ in few pixels. The tall, narrow size gives the leftover form enough of them.
void expectAllMatch(const char* part, size_t count) {
  for (const Operation& operation : operationsNamed(part, count)) {
    const Reference reference = byRule(hlsHsvRule(operation));
    // At width 7 a block size of 4 leaves 3 columns and a block size of 8 leaves all 7.
    expectMatches(operation, reference,
                  {.maxWidth = 40,
                   .extraSizes = {{509, 8}, {7, 1000}},
                   .negativeSteps = !named(operation, "BGR")});
    if (named(operation, "32f")) {
      expectMatches(operation, reference,
                    {.maxWidth = 0, .extraSizes = {{7, 1000}}, .content = Content::kAnyBits});
    }
  }
}

TEST(Hls, FromRgbMatchesReference) { expectAllMatch("RGBToHLS", 8); }
TEST(Hls, ToRgbMatchesReference) { expectAllMatch("HLSToRGB", 8); }
TEST(Hls, FromBgrMatchesReference) { expectAllMatch("BGRToHLS", 7); }
TEST(Hls, ToBgrMatchesReference) { expectAllMatch("HLSToBGR", 6); }
TEST(Hsv, MatchesReference) { expectAllMatch("HSV", 8); }

TEST(HlsHsv, FollowTheCallersRoundingMode) {
  // The reference is evaluated while this mode is set, so its nearbyint calls and float arithmetic
  // shift along with the operation.
  const RoundingMode mode(FE_TOWARDZERO);
  for (const auto& operations : {operationsNamed("ToHLS", 15), operationsNamed("HSV", 8)}) {
    for (const Operation& operation : operations) {
      // Width 15 holds both forms: 12 + 3 columns for blocks of 4, 8 + 7 for blocks of 8.
      expectMatches(operation, byRule(hlsHsvRule(operation)),
                    {.maxWidth = 0, .extraSizes = {{15, 50}}, .negativeSteps = false});
    }
  }
}

// Integer results that hang on the reciprocal estimate are left out.
TEST(Hls, KnownForwardPixels) {
  // After the source colour come the result inside a block and, where it differs, the leftover
  // result. Red 3 has lightness 1.5, rounded to 2 in a block and truncated to 1 after it. Full red
  // in 16s has 32767.5, which becomes 32768 or 32767 and, less the offset, 0 or -1.
  expectKnown({
      {kaxiRGBToHLS_8u_C3R, {77, 77, 77}, {0, 77, 0}},
      {kaxiRGBToHLS_8u_C3R, {3, 0, 0}, {0, 2}, {0, 1}},
      {kaxiRGBToHLS_8u_AC4R, {3, 0, 0}, {0, 2}},
      {kaxiBGRToHLS_8u_AC4R, {0, 0, 3}, {0, 1}},
      {kaxiRGBToHLS_8u_C3R, {255, 0, 0}, {0, 128}, {0, 127}},
      {kaxiRGBToHLS_8u_C3R, {9, 200, 9}, {85}},
      {kaxiRGBToHLS_16u_C3R, {3, 0, 0}, {0, 2}, {0, 1}},
      {kaxiRGBToHLS_16u_AC4R, {9, 9, 200}, {43690}},
      {kaxiRGBToHLS_16s_C3R, {-32768, -32768, -32768}, {-32768, -32768, -32768}},
      {kaxiRGBToHLS_16s_C3R, {32767, -32768, -32768}, {-32768, 0}, {-32768, -1}},
      {kaxiRGBToHLS_32f_C3R, {0, 0, 1}, {240.f / 360, 0.5, 1}},
      {kaxiRGBToHLS_32f_C3R, {1, 0, 0.5}, {330.f / 360, 0.5, 1}},
      {kaxiRGBToHLS_32f_C3R, {1, 0, 1e-8}, {1, 0.5, 1}},
      {kaxiRGBToHLS_32f_C3R, {0, 0, 1e-7}, {0, 5e-8f, 0}},
      {kaxiRGBToHLS_32f_C3R, {0, 0, 2e-7}, {240.f / 360, 1e-7f, 1}},
      {kaxiRGBToHLS_32f_C3R, {2, 0, 0}, {0, 1, INFINITY}},
      {kaxiBGRToHLS_8u_P3R, {0, 0, 255}, {0, 127}},
      {kaxiBGRToHLS_8u_C3P3R, {0, 255, 0}, {85}},
      {kaxiBGRToHLS_8u_P3C3R, {255, 0, 0}, {170}},
      {kaxiBGRToHLS_8u_AP4R, {1, 0, 255}, {254}},
      {kaxiBGRToHLS_8u_AC4P4R, {0, 1, 255}, {0}},
      {kaxiBGRToHLS_8u_AP4C4R, {0, 255, 255}, {42}},
  });
}

TEST(Hls, KnownInversePixels) {
  // Lightness 5 with saturation 5 shows the two forms: the lower channels come to about 4.9,
  // rounded to 5 in a block and truncated to 4 after it. The fourth sample of the last row is
  // alpha, copied as it is.
  expectKnown({
      {kaxiHLSToRGB_32f_C3R, {1, 0.5, 1}, {1, 0, 0}},
      {kaxiHLSToRGB_32f_C3R, {1 / 3.0, 0.5, 1}, {0, 1, 0}},
      {kaxiHLSToRGB_32f_AC4R, {0.5, 0.25, 0.5}, {0.125, 0.375, 0.375}},
      {kaxiHLSToRGB_32f_C3R, {-0.5, 0.5, 1}, {-1, -3.0000002f, 1}, {-1, -3, 1}},
      {kaxiHLSToRGB_32f_C3R, {0, 0.1, 0.1}, {0.10999999940395355}, {0.11000000685453415}},
      {kaxiHLSToRGB_8u_C3R, {0, 128, 255}, {255, 1, 1}, {254, 1, 1}},
      {kaxiHLSToRGB_8u_AC4R, {0, 5, 5}, {5, 5, 5}, {5, 4, 4}},
      {kaxiHLSToRGB_8u_C3R, {0, 127, 255}, {254, 0, 0}},
      {kaxiHLSToRGB_8u_C3R, {85, 128, 255}, {1, 255, 1}, {1, 254, 1}},
      {kaxiHLSToRGB_16u_C3R, {0, 32768, 65535}, {65535, 1, 1}},
      {kaxiHLSToRGB_16u_C3R, {0, 32767, 65535}, {65534, 0, 0}},
      {kaxiHLSToRGB_16u_AC4R, {4097, 30010, 57019}, {56120, 23487}, {56120, 23488}},
      {kaxiHLSToRGB_16s_C3R, {-32768, 0, 32767}, {32767, -32767, -32767}},
      {kaxiHLSToBGR_8u_P3R, {0, 128, 255}, {1, 1, 254}},
      {kaxiHLSToBGR_8u_P3R, {255, 128, 255}, {1, 1, 254}},
      {kaxiHLSToBGR_8u_C3P3R, {0, 127, 255}, {0, 0, 254}},
      {kaxiHLSToBGR_8u_P3C3R, {85, 128, 255}, {1, 254, 1}},
      {kaxiHLSToBGR_8u_AP4R, {170, 128, 255}, {254, 1, 1}},
      {kaxiHLSToBGR_8u_AC4P4R, {0, 255, 96, 33}, {255, 255, 254, 33}},
  });
}

TEST(Hls, NoSaturationGivesTheLightness) {
  // Times 257 stretches 0 to 255 over the 16-bit range, 255 * 257 being 65535. Scaling down and
  // back up must return the whole number itself, since a value just below it would lose 1 where a
  // form truncates.
  for (double l = 0; l < 256; ++l) {
    expectKnown({{kaxiHLSToRGB_8u_C3R, {99, l, 0}, Pixel(3, l)},
                 {kaxiHLSToBGR_8u_P3R, {99, l, 0}, Pixel(3, l)},
                 {kaxiHLSToRGB_16u_C3R, {99, l * 257, 0}, Pixel(3, l * 257)}});
  }
}

TEST(Hsv, KnownPixels) {
  // Magenta lies at sextant position 5, so its 16u hue is 65535 * 5 / 6 = 54612.5, which the added
  // half turns into 54613. In the last row, hue 10923 lies about 0.00005 of a sextant past yellow,
  // enough to take 3 off red.
  expectKnown({
      {kaxiRGBToHSV_16u_C3R, {0, 0, 0}, {0, 0, 0}},
      {kaxiRGBToHSV_16u_C3R, {0, 65535, 0}, {21845, 65535, 65535}},
      {kaxiRGBToHSV_16u_C3R, {0, 0, 65535}, {43690, 65535, 65535}},
      {kaxiRGBToHSV_16u_C3R, {65535, 65535, 0}, {10923, 65535, 65535}},
      {kaxiRGBToHSV_16u_C3R, {65535, 0, 65535}, {54613, 65535, 65535}},
      {kaxiRGBToHSV_16u_AC4R, {65535, 0, 1}, {65535}},
      {kaxiRGBToHSV_8u_C3R, {255, 0, 0}, {0, 255, 255}},
      {kaxiRGBToHSV_8u_C3R, {0, 255, 0}, {85, 255, 255}},
      {kaxiRGBToHSV_8u_AC4R, {0, 0, 255}, {170, 255, 255}},
      {kaxiHSVToRGB_8u_C3R, {255, 255, 255}, {255, 0, 0}},
      {kaxiHSVToRGB_8u_C3R, {85, 255, 255}, {0, 255, 0}},
      {kaxiHSVToRGB_8u_AC4R, {170, 255, 255}, {0, 0, 255}},
      {kaxiHSVToRGB_16u_C3R, {10923, 65535, 65535}, {65532, 65535, 0}},
  });
}

TEST(HlsHsv, ChecksAndSteps) {
  for (const auto& operations : {operationsNamed("HLS", 29), operationsNamed("HSV", 8)}) {
    for (const Operation& operation : operations) {
      expectChecks(operation);
      if (!named(operation, "BGR")) {
        expectFlooredSteps(operation);
      } else {
        // Of the BGR operations only kaxiBGRToHLS_8u_AC4R has _AC4R in its name; it is the one
        // expected to answer with kaxStatusBadSize.
        expectStepChecks(operation,
                         named(operation, "_AC4R") ? kaxStatusBadSize : kaxStatusBadStep);
      }
    }
  }
}

}  // namespace
}  // namespace kax::test::pixelwise
