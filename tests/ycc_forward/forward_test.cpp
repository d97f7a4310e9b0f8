/*
 * Checks the colour conversions against the formulas in reference.cpp, and against fixed values
 * that do not depend on those formulas. cases() ties groups of functions to their argument checks
 * and to a rounding Rule, and several tests loop over it, so one row there feeds the reference
 * runs and the check runs alike. The conversions whose chroma reads neighbouring pixels stay
 * outside that table and bring reference functions of their own. The death test covers a pixel
 * count that does not fit in 32 bits.
 */
#include "support/expect.h"
#include "ycc_forward/reference.h"

namespace kax::test::forward {
namespace {

// The split of a row: pixels before the returned x take the block form, the rest the leftover
// form. The division drops the remainder, so every<8> of 17 is 16, and every<16> of 15 is 0, which
// leaves a narrow row wholly to the leftover form.
template <int N>
int every(int width) {
  return width / N * N;
}
// At most one group of four follows the sixteens, and only when width % 8 is 4 or more. So 20
// gives 20 and 28 gives 20 too, while 24 gives 16 although eight pixels remain. The four also
// counts without a sixteen before it: 12 gives 4.
int every16ThenFour(int width) { return every<16>(width) + (width % 8 >= 4 ? 4 : 0); }
// With the split at 0 no pixel lies before it, so a rule that uses this may leave its block form
// null.
int none(int /*width*/) { return 0; }

constexpr ExpectedChecks kFirst{};
// The pair is the smallest size. The tests hand it to expectMatches as well, because convert has
// no minimum of its own and would give a result for a smaller image.
constexpr ExpectedChecks kFirst2x1{StatusOrder::kPointersFirst, {2, 1}};
constexpr ExpectedChecks kFirst2x2{StatusOrder::kPointersFirst, {2, 2}};
constexpr ExpectedChecks kFirst4x1{StatusOrder::kPointersFirst, {4, 1}};
constexpr ExpectedChecks kLast{StatusOrder::kPlanesLast};

// One rounding rule and the functions that share it. They may differ in channel order or pixel
// layout, since the reference takes those from the Operation and not from the rule.
struct Case {
  // The functions have different signatures, so each pointer type is deduced by itself. Only the
  // address of the Operation is kept, so it must outlive the Case.
  template <class... Functions>
  Case(ExpectedChecks c, Rule r, Functions*... functions)
      : checks(c), rule(r), operations{&operationOf(functions)...} {}

  ExpectedChecks checks;
  Rule rule;
  std::vector<const Operation*> operations;
};

// Built on each call, not as a namespace constant, so the operations are looked up while a test
// runs, after the static objects of the other source files exist.
std::vector<Case> cases() {
  using enum Trailing;
  // A rule lists the split, the form before it and the form after it. Then may come the treatment
  // of a group cut by the right edge, the form for that lone pixel, and the block and leftover
  // forms for aligned images. With kaxiRGBToYUV422_8u_C3P3R at width 17 and unaligned, pixels 0 to
  // 15 take yuvSplitTruncated and pixel 16 takes yuvOddWithTerms; at width 18, pixels 16 and 17
  // form a whole pair and take yuvCeiling.
  return {
      {kFirst,
       {every<16>, &roundedLowChroma, &exact601},
       kaxiRGBToYCbCr_8u_C3R,
       kaxiRGBToYCbCr_8u_AC4R},
      {kFirst, {every<8>, &high444, &exact601}, kaxiRGBToYCbCr_8u_C3P3R, kaxiRGBToYCbCr_8u_AC4P3R},
      {kLast, {every<8>, &high444, &exact601}, kaxiRGBToYCbCr_8u_P3R},

      {kFirst,
       {every<8>, &rounded, &exact601},
       kaxiRGBToYCbCr422_8u_C3C2R,
       kaxiRGBToYCrCb422_8u_C3C2R},
      {kLast,
       {every<8>, &rounded, &exact601},
       kaxiRGBToYCbCr422_8u_P3C2R,
       kaxiRGBToYCrCb422_8u_P3C2R},
      {kFirst2x1,
       {every<8>, &rounded, &eighth601},
       kaxiBGRToYCbCr422_8u_C3C2R,
       kaxiBGRToYCbCr422_8u_AC4C2R},
      {kFirst2x1,
       {every<8>, &rounded, &eighth601, kLuma},
       kaxiRGBToYCbCr422_8u_C3P3R,
       kaxiBGRToYCbCr422_8u_C3P3R,
       kaxiBGRToYCbCr422_8u_AC4P3R},
      {kFirst,
       {every<8>, &floored601, &lowCr601, kOwnGroup, &exact601},
       kaxiBGRToCbYCr422_8u_AC4C2R},
      {kFirst,
       {every<8>, &flooredHdtv, &lowCrHdtv, kOwnGroup, &lowCrHdtv},
       kaxiBGRToCbYCr422_709HDTV_8u_AC4C2R},
      {kFirst,
       {every<8>, &truncatedHdtv, &lowCrHdtv, kOwnGroup, &lowCrHdtv},
       kaxiBGRToCbYCr422_709HDTV_8u_C3C2R},

      {kLast, {every<8>, &roundedLow, &eighth601}, kaxiRGBToYCbCr420_8u_C3P3R},
      {kFirst,
       {every<8>, &roundedLow, &eighth601},
       kaxiRGBToYCbCr420_8u_C3P2R,
       kaxiRGBToYCbCr420_8u_C4P2R,
       kaxiBGRToYCbCr420_8u_C3P2R,
       kaxiBGRToYCbCr420_8u_AC4P2R},
      {kFirst2x2,
       {every<8>, &roundedLowChroma, &eighth601},
       kaxiBGRToYCbCr420_8u_C3P3R,
       kaxiBGRToYCrCb420_8u_C3P3R},
      {kFirst2x2,
       {every<4>, &truncated601, &eighth601},
       kaxiBGRToYCbCr420_8u_AC4P3R,
       kaxiBGRToYCrCb420_8u_AC4P3R,
       kaxiRGBToYCrCb420_8u_AC4P3R},
      {kFirst2x2,
       {every16ThenFour, &truncatedCsc, &eighthCsc},
       kaxiBGRToYCbCr420_709CSC_8u_C3P3R,
       kaxiBGRToYCbCr420_709CSC_8u_AC4P3R,
       kaxiBGRToYCrCb420_709CSC_8u_C3P3R,
       kaxiBGRToYCrCb420_709CSC_8u_AC4P3R},
      {kFirst2x2,
       {every<8>, &truncatedCsc, &eighthCsc},
       kaxiBGRToYCbCr420_709CSC_8u_C3P2R,
       kaxiBGRToYCbCr420_709CSC_8u_AC4P2R},
      {kFirst2x2,
       {every16ThenFour, &truncatedHdtv, &eighthHdtv},
       kaxiBGRToYCbCr420_709HDTV_8u_AC4P3R},
      {kFirst4x1, {every<16>, &lateOffset, &eighth601}, kaxiBGRToYCbCr411_8u_C3P3R},
      {kFirst4x1, {every<16>, &truncated601, &eighth601, kLuma}, kaxiBGRToYCbCr411_8u_AC4P3R},

      {kFirst, {every<16>, &yuvExpandedVector, &yuvTruncating}, kaxiRGBToYUV_8u_C3R},
      {kFirst, {none, nullptr, &yuvRounded}, kaxiRGBToYUV_8u_AC4R},
      {kLast, {every<8>, &yuvExpandedVector, &yuvTruncating}, kaxiRGBToYUV_8u_C3P3R},
      {kLast, {every<16>, &yuvExpandedVector, &yuvExpandedScalar}, kaxiRGBToYUV_8u_P3R},
      {kLast, {every<8>, &yuvHalfScale, &yuvRounded}, kaxiRGBToYUV_8u_AC4P4R},
      {kFirst,
       {every<16>, &yuvSplitRounded, &yuvRounded, kOwnGroup, &yuvRounded},
       kaxiRGBToYUV422_8u_C3C2R},
      {kLast,
       {every<16>, &yuvSplitTruncated, &yuvCeiling, kOwnGroup, &yuvOddWithTerms,
        &yuvRoundingMultiply, &yuvSplitTruncated},
       kaxiRGBToYUV422_8u_C3P3R,
       kaxiRGBToYUV422_8u_C3P3},
      {kLast,
       {every<16>, &yuvReplicated, &yuvCeiling, kOwnGroup, &yuvOddWithoutTerms},
       kaxiRGBToYUV422_8u_P3R,
       kaxiRGBToYUV422_8u_P3},
      {kLast,
       {every<8>, &yuvRoundingMultiply, &yuvQ14Term2, kUnwritten, nullptr, &yuvRoundingMultiply,
        &yuvQ14Term0},
       kaxiRGBToYUV420_8u_C3P3R,
       kaxiRGBToYUV420_8u_C3P3},
      {kLast, {none, nullptr, &yuvBlock}, kaxiRGBToYUV420_8u_P3R, kaxiRGBToYUV420_8u_P3},
      {kLast, {every<16>, &yuvHalfScaleBlock, &yuvBlock}, kaxiBGRToYUV420_8u_AC4P3R},
  };
}

// The tall, narrow sizes give the leftover forms enough pixels to show a wrong rounding term.
const std::vector<kaxRoiSize> kExtraSizes{{509, 8}, {15, 600}, {18, 14}, {18, 15}, {32, 8}};

// The sizes 18 by 14 and 18 by 15 lie on either side of the 256 pixels from which convert treats
// images with implied steps as one long row: 252 and 270. The size 32 by 8 meets that limit
// exactly.
TEST(Forward, MatchesReference) {
  for (const Case& c : cases()) {
    for (const Operation* operation : c.operations) {
      expectMatches(*operation, [&](Call& call) { return convert(*operation, c.rule, call); },
                    {.minSize = c.checks.minSize, .extraSizes = kExtraSizes});
    }
  }
}

// Images that span 8 MiB and more are walked in blocks that ask for the rows ahead of them, but
// for the last rows; rows that are too close, or run upwards, turn that off.
TEST(Forward, LargeImagesMatchReference) {
  // Each entry must also stand in cases(), which supplies its rule and minimum size; an entry
  // without a row there would simply not be run.
  const std::vector<const Operation*> large{
      &operationOf(kaxiRGBToYCbCr_8u_P3R), &operationOf(kaxiBGRToYCbCr422_8u_AC4C2R),
      &operationOf(kaxiBGRToYCbCr420_8u_AC4P3R), &operationOf(kaxiBGRToYCbCr420_8u_AC4P2R)};
  for (const Case& c : cases()) {
    for (const Operation* operation : c.operations) {
      // Compares addresses, which relies on operationOf returning the same object for the same
      // function each time.
      if (std::find(large.begin(), large.end(), operation) == large.end()) continue;
      // The 1773100 pixels take about 9.7 million bytes at four source bytes and one and a half
      // result bytes each, which is past 8 MiB for source and destination together. Width 1043 is
      // 1040 + 3, so a leftover pair and a lone pixel are covered too.
      expectMatches(*operation, [&](Call& call) { return convert(*operation, c.rule, call); },
                    {.minSize = c.checks.minSize, .maxWidth = 0, .extraSizes = {{1043, 1700}}});
    }
  }
}

// These two blend chroma from three neighbouring pixels, which a Rule cannot express because its
// forms see a single group.
TEST(Forward, FilteredMatchesReference) {
  expectMatches(operationOf(kaxiRGBToCbYCr422_8u_C3C2R), convertFiltered,
                {.extraSizes = kExtraSizes});
  // The gamma reference uses the same sums at every x, so it has no split that the extra sizes
  // would have to probe.
  expectMatches(operationOf(kaxiRGBToCbYCr422Gamma_8u_C3C2R), convertGamma);
}

TEST(Forward, ChecksInOrder) {
  for (const Case& c : cases()) {
    for (const Operation* operation : c.operations) expectChecks(*operation, c.checks);
  }
  expectChecks(operationOf(kaxiRGBToCbYCr422_8u_C3C2R));
  expectChecks(operationOf(kaxiRGBToCbYCr422Gamma_8u_C3C2R));
}

// One colour over two rows. `first` and `last` are the ends of row 0, in each plane in turn.
TEST(Forward, KnownColours) {
  using Bytes = std::vector<int>;
  using enum Arrangement;
  // The colour holds one pixel's samples in memory order, or one sample for each source plane.
  // Both ends are given because they usually fall to different forms, and kAligned selects the
  // aligned forms where a rule has them.
  struct Known {
    const Operation& operation;
    int width;
    Bytes colour, first, last;
    Arrangement arrangement = kTight;
  };
  // In the first row pixel 0 takes roundedLowChroma and pixel 16 takes exact601, so the same red
  // gives 239 and then 240 in the last sample. The colour {2, 165, 75} appears twice: its weighted
  // luma is 1736703, one short of 106 * 16384, so the unaligned leftover with its added 2 gives
  // 106 and the aligned one 105.
  for (const Known& known : std::vector<Known>{
           {operationOf(kaxiRGBToYCbCr_8u_C3R), 17, {255, 0, 0}, {82, 90, 239}, {82, 90, 240}},
           {operationOf(kaxiRGBToYCbCr_8u_C3P3R), 9, {0, 28, 55}, {35, 144, 114}, {36, 144, 114}},
           {operationOf(kaxiRGBToYCbCr420_8u_C3P3R),
            22,
            {10, 20, 30},
            {31, 133, 122},
            {32, 133, 123}},
           {operationOf(kaxiRGBToYUV_8u_C3R),
            17,
            {255, 255, 255},
            {254, 127, 127},
            {255, 128, 128}},
           {operationOf(kaxiRGBToYUV_8u_AC4P4R),
            9,
            {0, 0, 0, 7},
            {0, 127, 127, 7},
            {0, 128, 128, 7}},
           {operationOf(kaxiRGBToYUV422_8u_P3R), 17, {255, 255, 0}, {226, 16, 154}, {225, 16, 153}},
           {operationOf(kaxiRGBToYUV422_8u_C3P3R),
            17,
            {255, 255, 0},
            {225, 17, 153},
            {225, 16, 154}},
           {operationOf(kaxiRGBToYUV422_8u_C3P3R),
            18,
            {128, 128, 128},
            {128, 128, 127},
            {127, 128, 128},
            kAligned},
           {operationOf(kaxiRGBToYUV420_8u_C3P3R),
            10,
            {2, 165, 75},
            {105, 112, 36},
            {106, 112, 36}},
           {operationOf(kaxiRGBToYUV420_8u_C3P3R),
            10,
            {2, 165, 75},
            {105, 112, 36},
            {105, 112, 36},
            kAligned},
           {operationOf(kaxiBGRToYUV420_8u_AC4P3R),
            20,
            {255, 255, 255, 0},
            {254, 128, 128},
            {255, 128, 128}},
           {operationOf(kaxiBGRToYCbCr422_8u_C3C2R),
            14,
            {0, 255, 0},
            {145, 54, 145, 34},
            {145, 53, 145, 34}},
           {operationOf(kaxiRGBToYCbCr422_8u_C3P3R),
            18,
            {0, 1, 153},
            {32, 195, 117},
            {31, 195, 116}},
           {operationOf(kaxiBGRToCbYCr422_8u_AC4C2R),
            10,
            {39, 39, 39, 0},
            {128, 49, 128, 49},
            {128, 50, 128, 50}},
           {operationOf(kaxiRGBToCbYCr422_8u_C3C2R),
            12,
            {107, 0, 0},
            {116, 44, 163, 44},
            {112, 43, 175, 43}},
           {operationOf(kaxiRGBToCbYCr422Gamma_8u_C3C2R),
            3,
            {10, 0, 0},
            {124, 26, 141, 26},
            {141, 26, 122, 26}},
           {operationOf(kaxiBGRToCbYCr422_709HDTV_8u_AC4C2R),
            10,
            {0, 0, 91, 0},
            {117, 19, 174, 19},
            {117, 19, 175, 19}},
           {operationOf(kaxiBGRToYCbCr420_8u_C3P3R),
            22,
            {255, 0, 0},
            {41, 239, 109},
            {41, 240, 110}},
           {operationOf(kaxiBGRToYCbCr420_8u_AC4P3R),
            6,
            {204, 102, 0, 0},
            {87, 188, 76},
            {87, 187, 76}},
           {operationOf(kaxiBGRToYCbCr411_8u_C3P3R),
            20,
            {0, 51, 0},
            {41, 113, 109},
            {42, 113, 109}},
           {operationOf(kaxiBGRToYCbCr420_709CSC_8u_C3P3R),
            12,
            {102, 153, 0},
            {116, 121, 63},
            {116, 121, 62}},
           {operationOf(kaxiBGRToYCbCr420_709HDTV_8u_AC4P3R),
            18,
            {255, 255, 0, 0},
            {201, 158, 1},
            {201, 157, 1}},
       }) {
    // Two rows are the least that gives a 4:2:0 conversion a whole group, and so any output.
    Call call(known.operation, {known.width, 2}, known.arrangement);
    for (size_t plane = 0; plane < call.src.size(); ++plane) {
      const size_t samples = known.colour.size() / call.src.size();
      for (int x = 0; x < call.src[plane].columns(); ++x) {
        // One of the two index parts is zero: planar sources have one sample per pixel, so x %
        // samples is 0, and interleaved ones have only plane 0.
        for (int y : {0, 1}) call.src[plane].set(x, y, known.colour[plane + x % samples]);
      }
    }
    // The widths of the 4:2:0 and 4:1:1 rows are whole groups, so none of them expects the partial
    // block warning. The odd widths belong to layouts that report success anyway.
    EXPECT_EQ(call.run(), kaxStatusOk);

    // Four for packed pairs and one for separate planes.
    const auto samples = static_cast<int64_t>(known.first.size() / call.dst.size());
    Bytes first, last;
    for (const Image& plane : call.dst) {
      for (int i = 0; i < samples; ++i) {
        first.push_back(plane.get(i));
        // Counts back from the end in samples, not in pairs. For the gamma row of width 3 the last
        // four of six bytes begin in the middle of the first pair: its Cr and luma, then the lone
        // pixel's Cb and luma.
        last.push_back(plane.get(plane.columns() - samples + i));
      }
    }
    EXPECT_EQ(first, known.first) << known.operation.name;
    EXPECT_EQ(last, known.last) << known.operation.name;
  }
}

// In 32 bits this size has 65536 pixels. All of it must be converted, so the call has to run off
// the end of images that hold only that many.
TEST(ForwardDeathTest, HugeWholeImageIsNotCutToOneRow) {
  // The images are allocated for one row, and the height is raised only afterwards. Steps are
  // implied here, so no step argument has to agree with the new size.
  Call call(operationOf(kaxiRGBToYUV422_8u_P3), {65536, 1});
  call.size.height = 65537;
  EXPECT_DEATH(call.run(), "");
}

}  // namespace
}  // namespace kax::test::forward
