/*
 * Checks each 8-bit inverse conversion in three ways: against a per-pixel model, against bytes
 * written out by hand, and for the order in which it tests its arguments. A Case joins a rule to
 * the operations that obey it, and expectAll hands each pair to expectMatches, where convert runs
 * the model, and to expectChecks. The rule chooses the arithmetic for a column, since the
 * operations may finish a row with another formula than they began it. KnownColours does not use
 * the model, so a mistake made in both places still shows there.
 */
#include "support/expect.h"
#include "ycc_inverse/reference.h"

namespace kax::test::inverse {
namespace {

// The lambda keeps a reference, so the form must outlive the rule. The forms used here are
// namespace-scope constants; a temporary would dangle.
Rule all(const Form& form) {
  return [&form](int /*x*/, int /*w*/) { return &form; };
}

// The first form covers the whole blocks and the second what is left. With 8 pixels and a width of
// 18, columns 0 to 15 take `blocks`, and 16 and 17 take `rest`. A row narrower than a block is all
// `rest`.
Rule blocksOf(int pixels, const Form& blocks, const Form& rest) {
  return [pixels, &blocks, &rest](int x, int w) { return x < w - w % pixels ? &blocks : &rest; };
}

// For an even width, w & ~1 is w itself, which no column reaches, so only odd widths are affected:
// at width 7, column 6 takes `form`. A null `form` leaves that pixel unwritten. `pairs` is copied
// and still sees the full odd width.
Rule withOddPixel(const Form* form, const Rule& pairs) {
  return [=](int x, int w) { return x == (w & ~1) ? form : pairs(x, w); };
}

// Counts in pairs of columns and holds back the last pair before rounding down to 8 pairs. Width
// 32 has 16 pairs, 15 rounds down to 8, so columns 0 to 15 are truncated and 16 to 31 are scalar.
// Width 34 gives 16 pairs, or columns 0 to 31.
const Form* filtered(int x, int w) {
  return x / 2 < ((w / 2 - 1) & ~7) ? &truncatedQ12 : &scalarQ12;
}

// Three leftover columns are treated like a whole group, but one or two are not. At width 7 the
// entire row is roundedQ12; at width 6 columns 4 and 5 take rounded411.
const Form* from411(int x, int w) { return x < (w & ~3) || w % 4 == 3 ? &roundedQ12 : &rounded411; }

// A single column has a form of its own, so that test must come before the split at 16. Widths 2
// to 15 are yuvRounded throughout.
const Form* packedYuv(int x, int w) {
  return w == 1 ? &yuvTruncatedA : x < (w & ~15) ? &yuvHalvedLow : &yuvRounded;
}

// The pair, where there is one, is the smallest size. It reaches both expectMatches and
// expectChecks through the case, so the two always agree on it.
constexpr ExpectedChecks kFirst{};
constexpr ExpectedChecks kFirst2x1{StatusOrder::kPointersFirst, {2, 1}};
constexpr ExpectedChecks kFirst4x1{StatusOrder::kPointersFirst, {4, 1}};
constexpr ExpectedChecks kLast{StatusOrder::kPlanesLast};
constexpr ExpectedChecks kLast2x2{StatusOrder::kPlanesLast, {2, 2}};
constexpr ExpectedChecks kSizeFirst{StatusOrder::kSizeFirst};

struct Case {
  // A template, because the functions of one case may have different signatures. The case stores
  // the addresses of the operations, not copies.
  template <class... Functions>
  Case(ExpectedChecks c, Rule r, Functions*... functions)
      : checks(c), rule(std::move(r)), operations{&operationOf(functions)...} {}

  ExpectedChecks checks;
  Rule rule;
  std::vector<const Operation*> operations;
};

// Width 509 leaves 5 columns after blocks of 8 and 13 after blocks of 16, while 7 is narrower than
// either block. 18 x 14 is 252 pixels and 18 x 15 is 270, one on each side of 256, and 8 x 32 is
// exactly 256.
void expectAll(const std::vector<Case>& cases) {
  // The tall, narrow sizes give the leftover forms enough pixels to show a wrong last digit. The
  // others lie around the 256 pixels from which a whole image is one row.
  const std::vector<kaxRoiSize> sizes{{509, 8}, {14, 400}, {7, 400}, {18, 14}, {18, 15}, {8, 32}};
  for (const Case& c : cases) {
    for (const Operation* operation : c.operations) {
      expectMatches(*operation, [&](Call& call) { return convert(*operation, c.rule, call); },
                    {.minSize = c.checks.minSize, .extraSizes = sizes});
      expectChecks(*operation, c.checks);
    }
  }
}

// Images that span 8 MiB and more are walked in blocks that ask for the rows ahead of them, but
// for the last rows; rows that are too close, or run upwards, turn that off.
TEST(Inverse, LargeImages) {
  // Each case must name exactly one operation here, as the loop below reads only the first.
  const std::vector<Case> cases{
      {kFirst2x1, blocksOf(8, truncatedQ12D, directOffset), kaxiYCbCr422ToBGR_8u_C2C4R},
      {kFirst2x1, withOddPixel(nullptr, blocksOf(8, roundedQ12, directOffset)),
       kaxiYCbCr422ToRGB_8u_P3C3R},
      {kLast, blocksOf(8, roundedQ12, roundedA), kaxiYCbCr420ToRGB_8u_P3C3R},
      {kFirst, all(foldedCbCr), kaxiYCbCr420ToRGB_8u_P2C4R},
  };
  for (const Case& c : cases) {
    const Operation& operation = *c.operations[0];
    // 1043 is 130 blocks of 8 and 3 columns more, so the leftover forms are compared too. It is
    // also odd, which brings in the unwritten last column of the planar 4:2:2 case and the column
    // that 4:2:0 drops.
    expectMatches(operation, [&](Call& call) { return convert(operation, c.rule, call); },
                  {.minSize = c.checks.minSize, .maxWidth = 0, .extraSizes = {{1043, 1700}}});
  }
}

TEST(Inverse, YCbCr444) {
  expectAll({
      {kFirst, blocksOf(8, roundedQ12, roundedB), kaxiYCbCrToRGB_8u_C3R, kaxiYCbCrToRGB_8u_P3C3R,
       kaxiYCbCrToBGR_8u_P3C3R},
      {kFirst, all(truncatedA), kaxiYCbCrToRGB_8u_AC4R},
      {kLast, blocksOf(8, roundedQ13, roundedB), kaxiYCbCrToRGB_8u_P3C4R},
      {kFirst, all(roundedQ13), kaxiYCbCrToBGR_8u_P3C4R},
      {kFirst, all(cscSubtracted), kaxiYCbCrToBGR_709CSC_8u_P3C4R},
      {kFirst, all(cscNegative), kaxiYCbCrToBGR_709CSC_8u_P3C3R},
      {kLast, blocksOf(4, truncatedQ13T, roundedA), kaxiYCbCrToRGB_8u_P3R},
  });
}

// The planar sources converted to three interleaved channels skip the last column of an odd width.
// At width 9, columns 0 to 7 are a block and column 8 gets the null form, so directOffset is
// reached only from width 10 on, or below 8.
TEST(Inverse, YCbCr422) {
  expectAll({
      {kFirst, blocksOf(8, roundedQ12, roundedB), kaxiYCbCr422ToRGB_8u_C2C3R,
       kaxiCbYCr422ToRGB_8u_C2C3R},
      {kFirst2x1, blocksOf(8, roundedQ12, roundedB), kaxiYCbCr422ToBGR_8u_C2C3R},
      {kFirst, blocksOf(8, foldedTruncating, roundedA), kaxiYCbCr422ToRGB_8u_C2C4R,
       kaxiYCrCb422ToRGB_8u_C2C3R, kaxiYCrCb422ToBGR_8u_C2C3R, kaxiYCrCb422ToRGB_8u_C2C4R,
       kaxiYCrCb422ToBGR_8u_C2C4R},
      {kFirst2x1, blocksOf(8, truncatedQ12D, directOffset), kaxiYCbCr422ToBGR_8u_C2C4R},
      {kLast, blocksOf(4, truncatedQ13T, directOffset), kaxiYCbCr422ToRGB_8u_C2P3R,
       kaxiYCrCb422ToRGB_8u_C2P3R},
      {kFirst2x1, withOddPixel(nullptr, blocksOf(8, roundedQ12, directOffset)),
       kaxiYCbCr422ToRGB_8u_P3C3R, kaxiYCbCr422ToBGR_8u_P3C3R},
      {kFirst, blocksOf(8, negativeQ13, roundedB), kaxiCbYCr422ToBGR_8u_C2C4R},
      {kFirst, blocksOf(8, hdtvNegative, hdtvQ16), kaxiCbYCr422ToBGR_709HDTV_8u_C2C3R,
       kaxiCbYCr422ToBGR_709HDTV_8u_C2C4R},
  });
}

// The rules are given the full width even where convert drops an odd last column, so a block
// boundary is worked out from the width the caller passed.
TEST(Inverse, YCbCr420And411) {
  expectAll({
      {kLast, blocksOf(8, roundedQ12, roundedA), kaxiYCbCr420ToRGB_8u_P3C3R,
       kaxiYCbCr420ToBGR_8u_P3C3R},
      {kLast, all(foldedCbCr), kaxiYCbCr420ToBGR_8u_P3C4R},
      {kLast, blocksOf(8, roundedQ13, roundedA), kaxiYCrCb420ToRGB_8u_P3C4R},
      {kLast, blocksOf(8, cscNegative, cscQ16), kaxiYCbCr420ToBGR_709CSC_8u_P3C3R},
      {kLast, blocksOf(8, hdtvSubtracted, hdtvQ16), kaxiYCbCr420ToBGR_709HDTV_8u_P3C4R},
      {kLast, filtered, kaxiYCrCb420ToBGR_Filter_8u_P3C4R},
      {kFirst, all(foldedCbCr), kaxiYCbCr420ToRGB_8u_P2C3R, kaxiYCbCr420ToBGR_8u_P2C3R,
       kaxiYCbCr420ToRGB_8u_P2C4R, kaxiYCbCr420ToBGR_8u_P2C4R},
      {kFirst, all(foldedCrCb), kaxiYCrCb420ToRGB_8u_P2C3R, kaxiYCrCb420ToBGR_8u_P2C3R},
      {kSizeFirst, all(foldedCrCb), kaxiYCrCb420ToRGB_8u_P2C4R, kaxiYCrCb420ToBGR_8u_P2C4R},
      {kFirst4x1, from411, kaxiYCbCr411ToBGR_8u_P3C3R, kaxiYCbCr411ToBGR_8u_P3C4R},
  });
}

// The operations without a final R in their names have implied steps. From 256 pixels on, with an
// even width, the 4:2:2 ones are modelled as a single row, so the same rule gives other forms than
// it does for the stepped ones.
TEST(Inverse, Yuv) {
  expectAll({
      {kFirst, blocksOf(8, yuvDirect, yuvRoundedButG), kaxiYUVToRGB_8u_C3R},
      {kFirst, all(yuvRoundedButG), kaxiYUVToRGB_8u_AC4R},
      {kFirst, blocksOf(8, yuvQ12, yuvRounded), kaxiYUVToRGB_8u_C3C4R},
      {kLast, blocksOf(16, yuvHalvedLow, yuvTruncatedB), kaxiYUVToRGB_8u_P3C3R},
      {kLast, all(yuvTruncatedB), kaxiYUVToRGB_8u_P3R},

      {kFirst, packedYuv, kaxiYUV422ToRGB_8u_C2C3R},
      {kLast, blocksOf(16, yuvHalvedLow, yuvTruncatedA), kaxiYUV422ToRGB_8u_P3C3R,
       kaxiYUV422ToRGB_8u_P3C3},
      {kLast, withOddPixel(&yuvScalarQ13, blocksOf(16, yuvHalvedLow, yuvTruncatedA)),
       kaxiYUV422ToRGB_8u_P3R, kaxiYUV422ToRGB_8u_P3},
      {kLast, blocksOf(4, yuvMixed, yuvTruncatedA), kaxiYUV422ToRGB_8u_P3AC4R},

      {kLast, all(yuvTruncatedA), kaxiYUV420ToRGB_8u_P3R, kaxiYUV420ToRGB_8u_P3},
      {kLast, all(yuvHalvedLow), kaxiYUV420ToRGB_8u_P3C3R, kaxiYUV420ToRGB_8u_P3C3},
      {kLast, blocksOf(4, yuvMixed, yuvRounded), kaxiYUV420ToRGB_8u_P3AC4R},
      {kLast2x2, all(yuvHalvedHigh), kaxiYUV420ToBGR_8u_P3C3R},
  });
}

// No arithmetic is involved: the luma lies in the even bytes of the source and is copied
// unchanged, so the model is written in place.
TEST(Inverse, GrayIsTheLuma) {
  const Operation& operation = operationOf(kaxiYCbCr422ToGray_8u_C2C1R);
  expectMatches(operation, [](Call& call) {
    for (int y = 0; y < call.size.height; ++y) {
      for (int x = 0; x < call.size.width; ++x) call.dst[0].set(x, y, call.src[0].get(2 * x, y));
    }
    return kaxStatusOk;
  });
  expectChecks(operation);
}

// Each source plane repeats a few bytes. `first` and `last` are byte `channel` of the first and
// the last pixel of row 0, or the samples of that plane.
TEST(Inverse, KnownColours) {
  // `planes` holds one list of bytes for each source plane, and a list shorter than the row is
  // repeated. Its length should therefore fit the packing, such as 3 for three-channel pixels.
  struct Known {
    const Operation& operation;
    int width;
    std::vector<std::vector<int>> planes;
    int channel, first, last;
    // Two rows are the least that 4:2:0 converts. The entries with 16 rows make 18 x 16 = 288
    // pixels: with steps, columns 16 and 17 are leftovers and give 131, but as one row the image
    // is 18 whole blocks of 16 and gives 130.
    int height = 2;
  };
  // Most pairs differ by one because the last pixel falls to the leftover form. In the first entry
  // Y is 80 and the chroma neutral. The block form gives (8192 * 4769 >> 16) + 4 = 600, and 600 >>
  // 3 is 75. Column 16 gives (64 * 76282 + 32768) >> 16 = 74.
  for (const Known& known : std::vector<Known>{
           {operationOf(kaxiYCbCrToRGB_8u_C3R), 17, {{80, 128, 128}}, 0, 75, 74},
           {operationOf(kaxiYCbCrToRGB_8u_C3R), 9, {{0, 255, 0}}, 2, 237, 238},
           {operationOf(kaxiYCbCrToRGB_8u_AC4R), 9, {{235, 128, 128, 7}}, 0, 254, 254},
           {operationOf(kaxiYCbCrToRGB_8u_P3C4R), 9, {{16}, {128}, {29}}, 1, 81, 80},
           {operationOf(kaxiYCbCrToRGB_8u_P3R), 5, {{20}, {128}, {128}}, 2, 4, 5},
           {operationOf(kaxiYCbCrToBGR_709CSC_8u_P3C3R), 17, {{16}, {16}, {20}}, 1, 81, 81},
           {operationOf(kaxiYCbCrToBGR_709CSC_8u_P3C4R), 17, {{16}, {16}, {20}}, 1, 82, 82},

           {operationOf(kaxiYCbCr420ToRGB_8u_P3C3R), 34, {{80}, {128}, {128}}, 0, 75, 74},
           {operationOf(kaxiYCbCr420ToBGR_8u_P3C4R), 10, {{19}, {128}, {128}}, 1, 4, 4},
           {operationOf(kaxiYCrCb420ToRGB_8u_P3C4R), 10, {{16}, {29}, {128}}, 1, 81, 80},
           {operationOf(kaxiYCbCr420ToBGR_709CSC_8u_P3C3R), 10, {{17}, {128}, {73}}, 1, 30, 31},
           {operationOf(kaxiYCbCr420ToBGR_709HDTV_8u_P3C4R), 10, {{16}, {128}, {18}}, 1, 67, 66},
           {operationOf(kaxiYCrCb420ToBGR_Filter_8u_P3C4R), 32, {{16}, {16}, {16}}, 1, 135, 134},
           {operationOf(kaxiYCbCr420ToRGB_8u_P2C3R), 30, {{81}, {90, 240}}, 0, 254, 254},
           {operationOf(kaxiYCrCb420ToBGR_8u_P2C4R), 30, {{81}, {90, 240}}, 2, 15, 15},
           {operationOf(kaxiYCrCb420ToRGB_8u_P2C3R), 30, {{235}, {128}}, 1, 254, 254},
           {operationOf(kaxiYCbCr411ToBGR_8u_P3C3R), 6, {{86}, {128}, {128}}, 0, 82, 81},
           {operationOf(kaxiYCbCr411ToBGR_8u_P3C3R), 7, {{86}, {128}, {128}}, 0, 82, 82},

           {operationOf(kaxiYCbCr422ToRGB_8u_C2C3R), 10, {{80, 128}}, 0, 75, 74},
           {operationOf(kaxiYCbCr422ToRGB_8u_C2C3R), 3, {{16, 128, 16, 60, 100, 200}}, 2, 0, 243},
           {operationOf(kaxiYCbCr422ToRGB_8u_C2C4R), 10, {{20, 128}}, 0, 4, 5},
           {operationOf(kaxiYCbCr422ToRGB_8u_C2C4R), 1, {{100, 200}}, 0, 213, 213},
           {operationOf(kaxiYCbCr422ToBGR_8u_C2C4R), 10, {{77, 128}}, 0, 70, 71},
           {operationOf(kaxiYCbCr422ToRGB_8u_C2P3R), 10, {{144, 128}}, 0, 149, 148},
           {operationOf(kaxiYCrCb422ToRGB_8u_C2P3R), 1, {{100, 200}}, 2, 242, 242},
           {operationOf(kaxiYCbCr422ToRGB_8u_P3C3R), 10, {{20}, {128}, {128}}, 0, 5, 4},
           {operationOf(kaxiCbYCr422ToRGB_8u_C2C3R), 9, {{128, 80}}, 0, 75, 74},
           {operationOf(kaxiCbYCr422ToBGR_8u_C2C4R), 9, {{160, 16, 16, 16}}, 1, 78, 79},
           {operationOf(kaxiCbYCr422ToBGR_709HDTV_8u_C2C3R), 9, {{128, 16, 153, 16}}, 2, 55, 54},
           {operationOf(kaxiCbYCr422ToBGR_709HDTV_8u_C2C4R), 9, {{234, 16, 128, 16}}, 0, 209, 208},

           {operationOf(kaxiYUVToRGB_8u_C3R), 9, {{0, 128, 255}}, 0, 144, 145},
           {operationOf(kaxiYUVToRGB_8u_AC4R), 9, {{0}}, 1, 124, 124},
           {operationOf(kaxiYUVToRGB_8u_C3C4R), 9, {{0}}, 1, 125, 125},
           {operationOf(kaxiYUVToRGB_8u_P3C3R), 17, {{255}, {255}, {255}}, 1, 130, 131},
           {operationOf(kaxiYUVToRGB_8u_P3R), 17, {{0}, {128}, {255}}, 0, 144, 144},
           {operationOf(kaxiYUV422ToRGB_8u_C2C3R), 18, {{0, 128, 0, 255}}, 0, 144, 145},
           {operationOf(kaxiYUV422ToRGB_8u_C2C3R), 1, {{100, 200}}, 1, 29, 29},
           {operationOf(kaxiYUV422ToRGB_8u_P3AC4R), 7, {{0}, {128}, {255}}, 0, 145, 144},
           {operationOf(kaxiYUV422ToRGB_8u_P3C3R), 18, {{255}, {255}, {255}}, 1, 130, 131, 16},
           {operationOf(kaxiYUV422ToRGB_8u_P3C3), 18, {{255}, {255}, {255}}, 1, 130, 130, 16},
           {operationOf(kaxiYUV420ToRGB_8u_P3R), 18, {{255}, {255}, {255}}, 1, 131, 131},
           {operationOf(kaxiYUV420ToRGB_8u_P3C3R), 18, {{0}, {95}, {0}}, 1, 86, 86},
           {operationOf(kaxiYUV420ToBGR_8u_P3C3R), 18, {{0}, {95}, {0}}, 1, 87, 87},
           {operationOf(kaxiYUV420ToRGB_8u_P3AC4R), 6, {{0}, {128}, {255}}, 0, 145, 145},
       }) {
    SCOPED_TRACE(known.operation.name + ", width " + std::to_string(known.width));
    Call call(known.operation, {known.width, known.height});
    // Only row 0 is filled, and only row 0 is read back below.
    for (size_t i = 0; i < call.src.size(); ++i) {
      const std::vector<int>& bytes = known.planes[i];
      for (int x = 0; x < call.src[i].columns(); ++x)
        call.src[i].set(x, 0, bytes[x % bytes.size()]);
    }
    EXPECT_EQ(call.run(), kaxStatusOk);

    // For a planar result `channel` selects the image, and for an interleaved one the byte within
    // the pixel.
    const bool planar = call.dst.size() == 3;
    const Image& plane = call.dst[planar ? known.channel : 0];
    const int byte = planar ? 0 : known.channel;
    EXPECT_EQ(plane.get(byte), known.first);
    // columns() counts samples, so dividing by the width gives the samples per pixel. At width 17
    // with three channels that is 51 / 17 = 3, and the last pixel starts at 3 * 16 = 48.
    EXPECT_EQ(plane.get(plane.columns() / known.width * (known.width - 1) + byte), known.last);
  }
}

// In 32 bits this size has 65536 pixels. All of it must be converted, so the call has to run off
// the end of images that hold only that many.
TEST(InverseDeathTest, HugeWholeImageIsNotCutToOneRow) {
  for (const Operation* operation :
       {&operationOf(kaxiYUV422ToRGB_8u_P3), &operationOf(kaxiYUV422ToRGB_8u_P3C3)}) {
    Call call(*operation, {65536, 1});
    // Changed only after the images were made for 65536 x 1. A pixel count cut to 32 bits would
    // fit them exactly, the call would return normally, and EXPECT_DEATH would fail.
    call.size.height = 65537;
    EXPECT_DEATH(call.run(), "") << operation->name;
  }
}

}  // namespace
}  // namespace kax::test::inverse
