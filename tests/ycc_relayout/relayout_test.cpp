/*
 * Tests the re-layouts that take a whole picture at once. `cases` groups them by the smallest size
 * they accept, and that one table drives both the comparison with the reference and the argument
 * checks. Further tests use sizes picked for streaming and for column-dependent rounding.
 * KnownSamples holds literal results, so it does not lean on the reference, which could misread a
 * name. The two strip filters are left to deinterlace_test.cpp, apart from the planar one's null
 * plane check and one known result.
 */
#include "support/expect.h"
#include "ycc_relayout/reference.h"

namespace kax::test::relayout {
namespace {

// Marks functions that accept a height of 0 or less, returning kaxStatusOk without work. It is a
// marker and no real minimum, so the sweep must raise it to 1.
constexpr int kAnyHeight = 0;

struct Case {
  // Functions of different signatures can share a list because each is replaced by the address of
  // its Operation. An unregistered function therefore has no place here.
  template <class... Functions>
  Case(kaxRoiSize size, Functions*... functions)
      : minSize(size), operations{&operationOf(functions)...} {}

  kaxRoiSize minSize;
  std::vector<const Operation*> operations;
};

// The minimum is mostly one block of the coarser side, such as 4 by 2 between 4:1:1 and 4:2:0. The
// exceptions are set by the functions: 411To420 wants 4 rows, the four-tap filters 8 and the
// interlaced ones 4. A function in the wrong group would fail ChecksItsArguments, even if its
// output were right.
std::vector<Case> cases() {
  return {
      {{2, 1},
       kaxiYCbCr422_8u_C2P3R,
       kaxiYCrCb422ToYCbCr422_8u_C2P3R,
       kaxiCbYCr422ToYCbCr422_8u_C2P3R,
       kaxiYCbCr422_8u_P3C2R,
       kaxiYCbCr422ToCbYCr422_8u_P3C2R,
       kaxiYCbCr422ToCbYCr422_8u_C2R,
       kaxiCbYCr422ToYCbCr422_8u_C2R},
      {{2, kAnyHeight}, kaxiYCbCr422ToYCrCb422_8u_P3C2R, kaxiYCbCr422ToYCrCb422_8u_C2R},
      {{2, 2},
       kaxiYCbCr420_8u_P2P3R,
       kaxiYCbCr420_8u_P3P2R,
       kaxiYCrCb420ToYCbCr420_8u_P3P2R,
       kaxiYCbCr422ToYCbCr420_8u_C2P3R,
       kaxiYCbCr422ToYCrCb420_8u_C2P3R,
       kaxiYCrCb422ToYCbCr420_8u_C2P3R,
       kaxiCbYCr422ToYCbCr420_8u_C2P3R,
       kaxiCbYCr422ToYCrCb420_8u_C2P3R,
       kaxiYCbCr422ToYCbCr420_8u_C2P2R,
       kaxiYCbCr422ToYCrCb420_8u_C2P2R,
       kaxiCbYCr422ToYCbCr420_8u_C2P2R,
       kaxiYCbCr422ToYCbCr420_8u_P3P2R,
       kaxiYCbCr422ToYCbCr420_8u_P3R,
       kaxiYCbCr420ToYCbCr422_8u_P2C2R,
       kaxiYCbCr420ToCbYCr422_8u_P2C2R,
       kaxiYCrCb420ToYCbCr422_8u_P3C2R,
       kaxiYCrCb420ToCbYCr422_8u_P3C2R,
       kaxiYCbCr420ToYCbCr422_8u_P2P3R,
       kaxiYCbCr420ToYCbCr422_8u_P3R,
       kaxiYCrCb420ToYCbCr422_8u_P3R,
       kaxiYCbCr420ToYCrCb420_8u_P2P3R},
      {{4, 1}, kaxiYCbCr422ToYCbCr411_8u_C2P3R},
      {{4, kAnyHeight},
       kaxiYCbCr411_8u_P2P3R,
       kaxiYCbCr411_8u_P3P2R,
       kaxiYCrCb422ToYCbCr411_8u_C2P3R,
       kaxiCbYCr422ToYCbCr411_8u_C2P3R,
       kaxiYCbCr422ToYCbCr411_8u_C2P2R,
       kaxiYCbCr422ToYCbCr411_8u_P3P2R,
       kaxiYCbCr422ToYCbCr411_8u_P3R,
       kaxiYCbCr411ToYCbCr422_8u_P2C2R,
       kaxiYCbCr411ToYCbCr422_8u_P3C2R,
       kaxiYCbCr411ToYCrCb422_8u_P3C2R,
       kaxiYCbCr411ToYCbCr422_8u_P2P3R,
       kaxiYCbCr411ToYCbCr422_8u_P3R,
       kaxiYCbCr411ToYCrCb422_8u_P3R},
      {{4, 2},
       kaxiYCbCr411ToYCbCr420_8u_P2P3R,
       kaxiYCbCr411ToYCrCb420_8u_P2P3R,
       kaxiYCbCr411ToYCbCr420_8u_P3P2R,
       kaxiYCbCr411ToYCbCr420_8u_P3R,
       kaxiYCbCr420ToYCbCr411_8u_P2P3R,
       kaxiYCbCr420ToYCbCr411_8u_P3P2R,
       kaxiYCrCb420ToYCbCr411_8u_P3P2R,
       kaxiYCbCr420To411_8u_P3R},
      {{4, 4}, kaxiYCbCr411To420_8u_P3R, kaxiYCbCr420To1620_8u_P3R, kaxiYCbCr1620To420_8u_P3R},
      {{2, 8},
       kaxiYCbCr420ToYCbCr422_Filter_8u_P2P3R,
       kaxiYCbCr420ToYCbCr422_Filter_8u_P3R,
       kaxiYCrCb420ToYCbCr422_Filter_8u_P3R},
      {{2, 4},
       kaxiYCbCr422To420_Interlace_8u_P3R,
       kaxiCbYCr422ToYCbCr420_Interlace_8u_C2P3R,
       kaxiYCbCr420To422_Interlace_8u_P3R,
       kaxiYCbCr420ToCbYCr422_Interlace_8u_P3C2R},
  };
}

void expectMatchesReference(const Operation& operation, const Sweep& sweep) {
  expectMatches(
      operation, [&](Call& call) { return reference(operation, call); }, sweep);
}

TEST(Relayout, MatchesReference) {
  for (const Case& c : cases()) {
    // The small sizes run from this minimum up to four rows more, so they include heights that are
    // not whole blocks. The size 331 by 27 leaves a remainder in both directions for each group.
    const kaxRoiSize minSize{c.minSize.width, std::max(c.minSize.height, 1)};
    for (const Operation* operation : c.operations) {
      expectMatchesReference(
          *operation, {.minSize = minSize,
                       .maxWidth = 72,
                       .maxHeight = minSize.height + 4,
                       .extraSizes = {{128, 8}, {132, 12}, {252, 16}, {260, 20}, {331, 27}}});
    }
  }
}

// Large enough for every one of these to stream; the rows end in a partial block.
TEST(Relayout, StreamedOutputMatchesReference) {
  for (const Operation* operation :
       {&operationOf(kaxiYCbCr422ToYCrCb422_8u_P3C2R), &operationOf(kaxiYCbCr422ToYCrCb422_8u_C2R),
        &operationOf(kaxiYCbCr422ToCbYCr422_8u_C2R), &operationOf(kaxiYCbCr411_8u_P3P2R),
        &operationOf(kaxiYCbCr422ToYCbCr420_8u_P3R), &operationOf(kaxiYCbCr422ToYCbCr411_8u_C2P2R),
        &operationOf(kaxiYCbCr422ToYCbCr411_8u_P3R), &operationOf(kaxiYCrCb420ToCbYCr422_8u_P3C2R),
        &operationOf(kaxiYCbCr411ToYCbCr422_8u_P2C2R),
        &operationOf(kaxiYCbCr411ToYCbCr422_8u_P3C2R),
        &operationOf(kaxiYCbCr411ToYCrCb422_8u_P3C2R),
        &operationOf(kaxiYCbCr411ToYCbCr422_8u_P2P3R),
        &operationOf(kaxiYCbCr411ToYCbCr420_8u_P3P2R)}) {
    // The size is 532120 pixels, above both luma thresholds in store_kinds_test.cpp, 348602 and
    // 524288. At 3.5 bytes a pixel it makes 1862420 bytes, above the 1572864 of the two-plane
    // 4:1:1 destination. A smaller size could drop below one of them and leave the streaming code
    // untested.
    expectMatchesReference(*operation, {.maxWidth = 0, .extraSizes = {{1004, 530}}});
  }
}

// The resamplers take only whole blocks, which the general sweep seldom gives them.
TEST(Relayout, ResamplersRoundByColumn) {
  Sweep sweep{.maxWidth = 0};
  // A width of 4n gives n quarter-width chroma columns, so 1 to 70 crosses the limits at 16, 32
  // and 64 where rounding changes. The heights go through 8, 12 and 4, multiples of 4 because a
  // partial block is refused: n = 1 gives 4 by 8, n = 2 gives 8 by 12.
  for (int n = 1; n <= 70; ++n) sweep.extraSizes.push_back({4 * n, 4 + n % 3 * 4});
  for (const auto function : {kaxiYCbCr411To420_8u_P3R, kaxiYCbCr420To411_8u_P3R,
                              kaxiYCbCr420To1620_8u_P3R, kaxiYCbCr1620To420_8u_P3R}) {
    expectMatchesReference(operationOf(function), sweep);
  }
}

TEST(Relayout, ChecksItsArguments) {
  for (const Case& c : cases()) {
    for (const Operation* operation : c.operations) {
      // expectChecks is only for functions with a real minimum height. The others get their own
      // checks below, since an empty height is no error for them.
      if (c.minSize.height != kAnyHeight) {
        const bool planesLast = operation == &operationOf(kaxiYCbCr420ToYCrCb420_8u_P2P3R);
        expectChecks(
            *operation,
            {planesLast ? StatusOrder::kPlanesLast : StatusOrder::kPointersFirst, c.minSize});
        continue;
      }
      for (const int height : {0, -1, INT32_MIN}) {
        expectRejected(*operation, kaxStatusOk, [=](Call& call) { call.size.height = height; });
      }
      // One column too few together with height 0 must give kaxStatusBadSize, so the width is
      // judged before the empty height is accepted.
      const kaxRoiSize narrow{c.minSize.width - 1, 0};
      expectRejected(*operation, kaxStatusBadSize, [=](Call& call) { call.size = narrow; });
      // 4 by 1 is large enough for both kAnyHeight groups, whose widths start at 2 and 4.
      Call good(*operation, {4, 1});
      good.run();
      for (size_t i = 0; i < good.pointers().size(); ++i) {
        // The size is wrong as well, which shows that a null pointer is reported first.
        expectRejected(*operation, kaxStatusNullPointer, [=](Call& call) {
          call.nullPointer = i;
          call.size = narrow;
        });
      }
    }
  }
}

TEST(Relayout, PlanesLastReportsANullPlaneBeforeTheMinimumSize) {
  for (const Operation* operation : {&operationOf(kaxiYCbCr420ToYCrCb420_8u_P2P3R),
                                     &operationOf(kaxiYCbCr420ToYCrCb420_Filter_8u_P2P3R)}) {
    expectRejected(*operation, kaxStatusNullPointer, [](Call& call) {
      call.nullPointer = 3;  // pDst[1]
      call.size = {1, 1};
    });
  }
}

// The first samples of a plane, row after row.
using Samples = std::vector<int>;

// Each row puts `in` into one source plane and expects `out` at the start of one destination
// plane; samples beyond `out` are not compared. The two 411To420 rows with 20 and 31 show the
// rounding: 16 pixels wide, n is 4 and their mean is 25, while 80 wide, n is 20 and it is 26. The
// row for kaxiYCbCr420ToYCrCb420_8u_P2P3R takes 1, 3 from 1, 2, 3, 4, which pins Cb to the first
// chroma plane.
TEST(Relayout, KnownSamples) {
  const struct {
    const Operation& operation;
    kaxRoiSize size;
    int srcPlane;
    Samples in;
    int dstPlane;
    Samples out;
  } examples[] = {
      {operationOf(kaxiYCbCr422ToYCrCb422_8u_C2R), {2, 1}, 0, {1, 2, 3, 4}, 0, {1, 4, 3, 2}},
      {operationOf(kaxiYCbCr422ToCbYCr422_8u_C2R), {2, 1}, 0, {1, 2, 3, 4}, 0, {2, 1, 4, 3}},
      {operationOf(kaxiYCrCb422ToYCbCr420_8u_C2P3R), {2, 2}, 0, {16, 200, 17, 100}, 1, {100}},
      {operationOf(kaxiYCbCr422ToYCrCb420_8u_C2P2R), {2, 2}, 0, {10, 20, 11, 30}, 1, {30, 20}},
      {operationOf(kaxiYCbCr420ToYCrCb420_8u_P2P3R), {4, 2}, 1, {1, 2, 3, 4}, 1, {1, 3}},
      {operationOf(kaxiYCbCr422ToYCbCr420_8u_P3R), {2, 4}, 1, {10, 20, 30, 40}, 1, {10, 30}},
      {operationOf(kaxiYCbCr422ToYCbCr411_8u_P3R), {8, 1}, 1, {1, 2, 3, 4}, 1, {1, 3}},
      {operationOf(kaxiYCbCr411ToYCrCb422_8u_P3R), {8, 1}, 1, {7, 9}, 2, {7, 7, 9, 9}},
      {operationOf(kaxiYCbCr420ToYCbCr422_8u_P3R), {2, 4}, 1, {5, 6}, 1, {5, 5, 6, 6}},
      {operationOf(kaxiYCbCr411ToYCbCr420_8u_P3R), {8, 2}, 1, {1, 2, 3, 4}, 1, {1, 3, 2, 4}},
      {operationOf(kaxiYCbCr411To420_8u_P3R),
       {16, 4},
       1,
       {10, 20, 31, 40},
       1,
       {10, 15, 20, 25, 31, 35, 40, 40}},
      {operationOf(kaxiYCbCr411To420_8u_P3R), {80, 4}, 1, {20, 31}, 1, {20, 26, 31}},
      {operationOf(kaxiYCbCr420To411_8u_P3R), {8, 2}, 1, {1, 2, 3, 4}, 1, {1, 3, 1, 3}},
      {operationOf(kaxiYCbCr1620To420_8u_P3R),
       {8, 4},
       1,
       {10, 21},
       1,
       {10, 15, 21, 21, 10, 10, 21, 21}},
      {operationOf(kaxiYCrCb420ToYCbCr422_Filter_8u_P3R),
       {2, 8},
       2,
       {0, 255, 255, 0},
       1,
       {0, 128, 255, 255, 255, 128, 0, 0}},
      {operationOf(kaxiYCbCr420To422_Interlace_8u_P3R), {2, 4}, 1, {3, 9}, 1, {3, 9, 3, 9}},
      {operationOf(kaxiYCbCr420To422_Interlace_8u_P3R),
       {2, 8},
       1,
       {8, 0, 0, 0},
       1,
       {8, 0, 5, 0, 1, 0, 0, 0}},
      {operationOf(kaxiYCbCr422To420_Interlace_8u_P3R), {2, 4}, 1, {1, 0, 0, 0}, 1, {1, 0}},
      {operationOf(kaxiYCbCr420ToYCrCb420_Filter_8u_P2P3R),
       {2, 2},
       0,
       {0, 0, 4, 4},
       0,
       {1, 1, 3, 3}},
  };
  for (const auto& example : examples) {
    // These images have no gaps between their rows.
    Call call(example.operation, example.size, Arrangement::kTight);
    // Copies on past the end of row 0 into the rows below, which works only without gaps.
    std::ranges::copy(example.in, call.src[example.srcPlane].row(0));
    // ASSERT_EQ leaves the test, so a failing status here also skips the examples after it.
    ASSERT_EQ(call.run(), kaxStatusOk) << example.operation.name;
    const uint8_t* out = call.dst[example.dstPlane].row(0);
    EXPECT_EQ(Samples(out, out + example.out.size()), example.out) << example.operation.name;
  }
}

}  // namespace
}  // namespace kax::test::relayout
