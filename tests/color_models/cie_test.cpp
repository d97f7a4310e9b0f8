/*
 * Tests the CIE conversions in two ways: expectCases compares functions with the per-pixel
 * formulas of cie_reference.cpp, and expectExamples with fixed numbers that don't depend on those
 * formulas. Where a function treats the pixels in a block and those left over differently, a case
 * names both references with the block length between them, and an example lists the block's
 * result first and the leftover's second. Further tests cover NaN, vanishing denominators,
 * directed rounding and values beyond the cube root table, where ordinary pixels would not reach.
 */
#include <cmath>

#include "color_models/cie_reference.h"
#include "color_models/pixelwise.h"

namespace kax::test::colors {
namespace {

constexpr Pixel kBlack{0, 0, 0};
constexpr Pixel kWhite8{255, 255, 255};
constexpr Pixel kWhite16{65535, 65535, 65535};
constexpr Pixel kWhite{1, 1, 1};
constexpr Pixel kAllNaN{NAN, NAN, NAN};

// ---- XYZ

TEST(Xyz, MatchesTheReference) {
  // Functions share a row when one formula has to hold for all of them. The 8-bit ones stand apart
  // because their blocks are 8 pixels long with three channels and 4 with four.
  expectCases({
      {{kaxiRGBToXYZ_8u_C3R}, {rgbToXyz8Block, 8, rgbToXyz8Leftover}},
      {{kaxiRGBToXYZ_8u_AC4R}, {rgbToXyz8Block, 4, rgbToXyz8Leftover}},
      {{kaxiRGBToXYZ_16u_C3R, kaxiRGBToXYZ_16u_AC4R, kaxiRGBToXYZ_16s_C3R, kaxiRGBToXYZ_16s_AC4R},
       {rgbToXyz16}},
      {{kaxiRGBToXYZ_32f_C3R, kaxiRGBToXYZ_32f_AC4R}, {rgbToXyz32}},
      {{kaxiXYZToRGB_8u_C3R}, {xyzToRgb8Block, 8, xyzToRgb8Leftover}},
      {{kaxiXYZToRGB_8u_AC4R}, {xyzToRgb8Block, 4, xyzToRgb8Leftover}},
      {{kaxiXYZToRGB_16u_C3R, kaxiXYZToRGB_16u_AC4R, kaxiXYZToRGB_16s_C3R, kaxiXYZToRGB_16s_AC4R},
       {xyzToRgb16}},
      {{kaxiXYZToRGB_32f_C3R, kaxiXYZToRGB_32f_AC4R}, {xyzToRgb32}},
  });
}

TEST(Xyz, KnownPixels) {
  // In the block, white has Y weights that sum to exactly 1; the leftover weights fall short by 2
  // / 65536, hence 254. The same shortfall takes Y from 1 to 0 for {1, 1, 1}.
  expectExamples({kaxiRGBToXYZ_8u_C3R}, {{kWhite8, {242, 255, 255}, {242, 254, 255}},
                                         {{128, 128, 128}, {121, 128, 139}, {121, 127, 139}},
                                         {{1, 1, 1}, {0, 1, 1}, {0, 0, 1}},
                                         {{255, 0, 0}, {105, 54, 4}}});
  // Red would be 826 and green negative, so both saturate; blue is 456 * 255 >> 13 = 14.
  expectExamples({kaxiXYZToRGB_8u_C3R}, {{{255, 0, 0}, {255, 0, 14}}});
  // X of white is 0.950456 * 65535, truncated to 62288. Z would exceed the type and saturates.
  expectExamples({kaxiRGBToXYZ_16u_C3R, kaxiRGBToXYZ_16s_C3R},
                 {{kBlack, kBlack}, {kWhite16, {62288, 65535, 65535}}});
  // Only Z is limited to 0..1: a negative red stays negative in X and Y but gives 0 in Z, and a
  // NaN turns into 0 there too.
  expectExamples({kaxiRGBToXYZ_32f_C3R},
                 {{kWhite, {0.950456, 1, 1}},
                  {{-1, 0, 0}, {-0.412453, -0.212671, 0}},
                  {{0, NAN, 0}, {NAN, NAN, 0}}},
                 1e-7);
  expectExamples({kaxiXYZToRGB_32f_C3R}, {{{0, NAN, 0}, kAllNaN}});
}

TEST(Xyz, RowsMayLieMoreThan32BitsApart) {
  const Operation& operation = operationOf(kaxiRGBToXYZ_8u_C3R);
  // Nine pixels are one more than a block of 8, so a row has both block and leftover pixels.
  Call far(operation, {9, 4}, Arrangement::kFarApart);
  Call near(operation, {9, 4});
  EXPECT_EQ(far.run(), near.run());
  EXPECT_EQ(far.dst[0].differenceFrom(near.dst[0]), "");
}

// ---- Lab

TEST(RgbToLab, MatchesTheReference) {
  expectCases({
      {{kaxiRGBToLab_8u_C3R, kaxiBGRToLab_8u_C3R}, {rgbToLab8}},
      {{kaxiBGRToLab_8u16u_C3R}, {rgbToLab16}},
      {{kaxiRGBToLab_32f_C3R, kaxiBGRToLab_32f_C3R}, {rgbToLab32}},
      {{kaxiRGBToLab_32f_P3R, kaxiRGBToLab_32f_P3R_L}, {rgbToLab32Planar}},
      {{kaxiRGBToLab_64f_P3R, kaxiRGBToLab_64f_P3R_L}, {rgbToLab64}},
  });
}

TEST(LabToRgb, MatchesTheReference) {
  expectCases({
      {{kaxiLabToRGB_8u_C3R, kaxiLabToBGR_8u_C3R}, {lab8ToRgb}},
      {{kaxiLabToBGR_16u8u_C3R}, {lab16ToRgb}},
      {{kaxiLabToRGB_32f_C3R, kaxiLabToBGR_32f_C3R, kaxiLabToRGB_32f_P3R, kaxiLabToRGB_32f_P3R_L},
       {lab32ToRgb}},
      {{kaxiLabToRGB_64f_P3R, kaxiLabToRGB_64f_P3R_L}, {lab64ToRgb}},
  });
}

TEST(RgbToLab, KnownPixels) {
  // Neutral colours have a and b at code 128, which stands for 0. Gray 128 has a lightness of
  // 76.2, and 76.2 * 2.55 rounds to 194.
  expectExamples({kaxiRGBToLab_8u_C3R}, {{kBlack, {0, 128, 128}},
                                         {kWhite8, {255, 128, 128}},
                                         {{255, 0, 0}, {136, 208, 195}},
                                         {{0, 255, 0}, {224, 42, 211}},
                                         {{0, 0, 255}, {82, 207, 20}},
                                         {{128, 128, 128}, {194, 128, 128}},
                                         {{1, 1, 1}, {9, 128, 128}}});
  // Neutral is 128 * 255 = 32640 here. The pixel {255, 0, 0} is red although the function takes
  // BGR.
  expectExamples({kaxiBGRToLab_8u16u_C3R}, {{kBlack, {0, 32640, 32640}},
                                            {kWhite8, {65535, 32640, 32640}},
                                            {{255, 0, 0}, {34891, 53064, 49776}},
                                            {{128, 128, 128}, {49931, 32640, 32640}}});
  expectExamples({kaxiRGBToLab_32f_C3R, kaxiRGBToLab_32f_P3R}, {{kWhite, {100, 0, 0}}});
  // XYZ is limited to 1 before the root, so twice white is still white.
  expectExamples({kaxiRGBToLab_32f_P3R}, {{{2, 2, 2}, {100, 0, 0}}});
  // Blue has a share in X, Y and Z, so one NaN reaches all three results.
  expectExamples({kaxiRGBToLab_32f_P3R, kaxiRGBToLab_64f_P3R},
                 {{kBlack, kBlack}, {{0.5, 0.5, NAN}, kAllNaN}});
}

TEST(LabToRgb, KnownPixels) {
  // Black comes back as {1, 1, 1}, since lightness 0 still gives 0.67 of 255. In the last example
  // codes 0 for a and b mean -128 each, a strong blue and not black.
  expectExamples({kaxiLabToRGB_8u_C3R}, {{{255, 128, 128}, kWhite8},
                                         {{0, 128, 128}, {1, 1, 1}},
                                         {{136, 208, 195}, {255, 0, 0}},
                                         {{0, 0, 0}, {0, 7, 138}}});
  expectExamples({kaxiLabToBGR_16u8u_C3R}, {{{0, 32640, 32640}, {1, 1, 1}}});
  // The float result isn't clamped, so white may end slightly above 1.
  expectExamples({kaxiLabToRGB_32f_C3R}, {{{100, 0, 0}, {1.0000007f, 1, 0.9999995f}}});
}

// ---- LUV

TEST(RgbToLuv, MatchesTheReference) {
  expectCases({
      {{kaxiRGBToLUV_8u_C3R, kaxiRGBToLUV_8u_AC4R, kaxiBGRToLUV_8u_C3R}, {rgbToLuv8}},
      {{kaxiRGBToLUV_16u_C3R, kaxiRGBToLUV_16s_C3R, kaxiRGBToLUV_16s_AC4R},
       {rgbToLuv16Block, 4, rgbToLuv16Rounded}},
      {{kaxiRGBToLUV_16u_AC4R}, {rgbToLuv16Block, 4, rgbToLuv16Truncated}},
      {{kaxiRGBToLUV_32f_C3R, kaxiBGRToLUV_32f_C3R}, {rgbToLuv32C3}},
      {{kaxiRGBToLUV_32f_AC4R}, {rgbToLuv32AC4}},
  });
}

TEST(LuvToRgb, MatchesTheReference) {
  expectCases({
      {{kaxiLUVToRGB_8u_C3R, kaxiLUVToBGR_8u_C3R}, {luv8ToRgbC3Block, 4, luv8ToRgbC3Leftover}},
      {{kaxiLUVToRGB_8u_AC4R}, {luv8ToRgbAC4Block, 4, luv8ToRgbAC4Leftover}},
      {{kaxiLUVToRGB_16u_C3R, kaxiLUVToRGB_16u_AC4R, kaxiLUVToRGB_16s_C3R, kaxiLUVToRGB_16s_AC4R},
       {luv16ToRgbBlock, 4, luv16ToRgbLeftover}},
      {{kaxiLUVToRGB_32f_C3R, kaxiLUVToBGR_32f_C3R}, {luv32ToRgbC3}},
      {{kaxiLUVToRGB_32f_AC4R}, {luv32ToRgbAC4}},
  });
}

TEST(RgbToLuv, KnownPixels) {
  // Neutral colours have u and v at 0, which is 134 * 0.72 = 96.5, rounded to 97, and 140 * 0.973
  // = 136.3, rounded to 136.
  expectExamples({kaxiRGBToLUV_8u_C3R}, {{kBlack, {0, 97, 136}},
                                         {kWhite8, {255, 97, 136}},
                                         {{255, 0, 0}, {136, 223, 173}},
                                         {{0, 255, 0}, {224, 37, 241}},
                                         {{0, 0, 255}, {82, 90, 9}},
                                         {{128, 128, 128}, {194, 97, 136}},
                                         {{1, 1, 1}, {9, 97, 136}}});
  // White has lightness 65534 in the block, where it is truncated, and 65535 when rounded in the
  // leftover.
  expectExamples(
      {kaxiRGBToLUV_16u_C3R, kaxiRGBToLUV_16s_C3R, kaxiRGBToLUV_16s_AC4R},
      {{kBlack, {0, 24807, 35019}}, {kWhite16, {65534, 24807, 35019}, {65535, 24807, 35019}}});
  expectExamples({kaxiRGBToLUV_16u_AC4R},
                 {{kBlack, {0, 24807, 35019}}, {kWhite16, {65534, 24807, 35019}}});
  for (const Operation* operation : Operations{kaxiRGBToLUV_32f_C3R, kaxiRGBToLUV_32f_AC4R}) {
    // Compared exactly: a root even slightly off 1 at white would show here.
    EXPECT_EQ(convert(*operation, kWhite).inBlock[0], 100);
    EXPECT_FLOAT_EQ(convert(*operation, {0.5, 0.5, 0.5}).inBlock[0], 76.06926f);
    // The sign of zero is part of the result: lightness 0 times a negative difference gives -0.
    EXPECT_TRUE(std::signbit(convert(*operation, kBlack).inBlock[1]));
  }
}

TEST(LuvToRgb, KnownPixels) {
  expectExamples({kaxiLUVToRGB_8u_C3R},
                 {{{136, 223, 173}, {255, 0, 0}}, {{255, 97, 136}, {255, 254, 255}}});
  // Code 0 for lightness must give black whatever the chroma, although the four-channel block
  // computes it and doesn't return early.
  expectExamples({kaxiLUVToRGB_8u_C3R, kaxiLUVToRGB_8u_AC4R}, {{{0, 255, 136}, kBlack}});
  // In the third example the block works with a tiny lightness in place of 0, and the large u
  // leaves red at 14, while the leftover form returns black at once.
  expectExamples(
      {kaxiLUVToRGB_16u_C3R},
      {{{0, 24807, 35019}, kBlack}, {{0, 0, 0}, kBlack}, {{0, 65278, 35019}, {14, 0, 0}, kBlack}});
  // Only the leftover pixel is checked, where truncation leaves blue one below full scale.
  EXPECT_EQ(convert(operationOf(kaxiLUVToRGB_16u_C3R), {65535, 24807, 35019}).leftover,
            (Pixel{65535, 65535, 65534}));
  // Lightness below 9e-5 and NaN lightness both give black, but a NaN in u spreads to all
  // channels, since X and Z depend on it.
  expectExamples({kaxiLUVToRGB_32f_C3R, kaxiLUVToRGB_32f_AC4R}, {{{100, 0, 0}, {0.99999434f, 1, 1}},
                                                                 {{0.00005, 50, 50}, kBlack},
                                                                 {{NAN, 0, 0}, kBlack},
                                                                 {{50, NAN, 0}, kAllNaN}});
}

// Random pixels hardly ever have a v' this close to zero. Left as it is, it would give NaN in 32f,
// and green in place of blue in 16u.
TEST(LuvToRgb, VanishingChromaticityIsMoved) {
  // With lightness 1, v / 13 cancels the v' of white, so the sum is zero or nearly so.
  const Pixel luv32{1, 0, -0.468342f * 13};
  expectExamples({kaxiLUVToRGB_32f_C3R}, {{luv32, luv32ToRgbC3(luv32)}});
  // The lightness is about 0.262 and v about -1.598, so v / (13 * l) nearly cancels 0.468342. The
  // tolerance of 50 allows for how strongly such a small v' magnifies rounding.
  expectExamples({kaxiLUVToRGB_16u_C3R}, {{{172, 24807, 34619}, {4590, 0, 65535}}}, 50);
}

TEST(RgbToLuv, OnlyAVanishingDenominatorCountsAsBlack) {
  const Operation& operation = operationOf(kaxiRGBToLUV_32f_C3R);
  // The sum X + 15 Y + 3 Z is below the smallest normal float, so u' counts as 0 and the ratio of
  // u to lightness is 13 * -0.197839.
  const Ends subnormal = convert(operation, {1e-40, 0, 0});
  EXPECT_EQ(subnormal.inBlock, subnormal.leftover);
  EXPECT_NEAR(subnormal.inBlock[1] / subnormal.inBlock[0], 13 * -0.197839, 1e-4);

  // Red and green cancel in Z, but not in the denominator.
  const Ends withoutZ = convert(operation, {-0.119193f, 0.019334f, 0});
  EXPECT_EQ(withoutZ.inBlock, withoutZ.leftover);
  // Here u' is about 0.79, which makes the ratio about 7.6, far from the -2.57 that black would
  // give.
  EXPECT_GT(std::abs(withoutZ.inBlock[1] / withoutZ.inBlock[0] - 13 * -0.197839), 1);
}

// ---- Rounding

// The float forms keep the order and the signs of their formulas, which matter when the caller
// rounds otherwise than to nearest: a - x * w is then not a + x * -w, and a sum of the same
// products in another order is another sum.
TEST(Cie, FollowsTheCallersRoundingMode) {
  // The two directed modes err in opposite directions, so a changed sign or order that happens to
  // agree in one of them may still show in the other. The reference's own root table is made to
  // nearest in either case.
  for (const int mode : {FE_DOWNWARD, FE_UPWARD}) {
    const pixelwise::RoundingMode rounding(mode);
    expectCases({
        {{kaxiRGBToXYZ_16s_C3R}, {rgbToXyz16}},
        {{kaxiRGBToXYZ_32f_C3R}, {rgbToXyz32}},
        {{kaxiXYZToRGB_16u_C3R}, {xyzToRgb16}},
        {{kaxiXYZToRGB_32f_AC4R}, {xyzToRgb32}},
        {{kaxiRGBToLab_8u_C3R}, {rgbToLab8}},
        {{kaxiBGRToLab_8u16u_C3R}, {rgbToLab16}},
        {{kaxiBGRToLab_32f_C3R}, {rgbToLab32}},
        {{kaxiRGBToLab_32f_P3R}, {rgbToLab32Planar}},
        {{kaxiLabToRGB_8u_C3R}, {lab8ToRgb}},
        {{kaxiLabToBGR_16u8u_C3R}, {lab16ToRgb}},
        {{kaxiLabToRGB_32f_C3R, kaxiLabToRGB_32f_P3R_L}, {lab32ToRgb}},
        {{kaxiLabToRGB_64f_P3R}, {lab64ToRgb}},
        {{kaxiRGBToLUV_8u_C3R}, {rgbToLuv8}},
        {{kaxiRGBToLUV_16u_C3R}, {rgbToLuv16Block, 4, rgbToLuv16Rounded}},
        {{kaxiRGBToLUV_32f_C3R}, {rgbToLuv32C3}},
        {{kaxiRGBToLUV_32f_AC4R}, {rgbToLuv32AC4}},
        {{kaxiLUVToRGB_8u_C3R}, {luv8ToRgbC3Block, 4, luv8ToRgbC3Leftover}},
        {{kaxiLUVToRGB_8u_AC4R}, {luv8ToRgbAC4Block, 4, luv8ToRgbAC4Leftover}},
        {{kaxiLUVToRGB_16s_AC4R}, {luv16ToRgbBlock, 4, luv16ToRgbLeftover}},
        {{kaxiLUVToBGR_32f_C3R}, {luv32ToRgbC3}},
        {{kaxiLUVToRGB_32f_AC4R}, {luv32ToRgbAC4}},
    });
  }
}

// ---- Beyond the table of cube roots

TEST(Lightness, GraysOutsideTheUnitRangeFollowTheCurve) {
  // The planar 32-bit function is absent because it limits its values to 1 and would stay at
  // lightness 100.
  for (const Operation* operation : Operations{kaxiRGBToLab_32f_C3R, kaxiRGBToLab_64f_P3R,
                                               kaxiRGBToLUV_32f_C3R, kaxiRGBToLUV_32f_AC4R}) {
    // 1.0078 still falls in the last cell of the table, as 1.0078 * 127.998 = 128.996; 1.0079
    // gives 129.009 and is the first here to need the plain cube root.
    for (const double gray : {-1e30, -3.0, 1.0001, 1.0078, 1.0079, 3.0, 1e30}) {
      const double expected = gray < 0 ? 903.3 * gray : 116 * std::cbrt(gray) - 16;
      // The quotient is compared with 1, which makes the tolerance relative; the expected values
      // reach from about -9e32 to 1e12.
      EXPECT_NEAR(convert(*operation, {gray, gray, gray}).inBlock[0] / expected, 1, 1e-6)
          << operation->name << " of " << gray;
    }
  }
}

}  // namespace
}  // namespace kax::test::colors
