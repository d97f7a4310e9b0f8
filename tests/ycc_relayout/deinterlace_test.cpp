/*
 * Tests the two strip filters, one writing packed 4:2:2 and the other three 4:2:0 planes, which
 * can take a picture one strip at a time. Calls go through runStrip, except where a test has to
 * set addresses and steps itself. The expected output comes from stripReference, from numbers
 * worked out by hand, or from a second run under another position code.
 */
#include "support/expect.h"
#include "ycc_relayout/reference.h"
#include "ycc_relayout/strip.h"

namespace kax::test::relayout {
namespace {

constexpr auto kToPacked = kaxiYCbCr420ToYCbCr422_Filter_8u_P2C2R;
constexpr auto kToPlanes = kaxiYCbCr420ToYCrCb420_Filter_8u_P2P3R;

// The two functions differ in signature, so `test` has to be a generic lambda, instantiated for
// each.
void forBoth(auto test) {
  test(kToPacked, operationOf(kToPacked));
  test(kToPlanes, operationOf(kToPlanes));
}

// A strip ends with its images, so reading below it faults. Those that reach above their pointers
// begin at row 4.
TEST(Deinterlace, MatchesReferenceAtEveryPosition) {
  forBoth([](auto function, const Operation& operation) {
    for (const int position : {kFirstStrip, kMiddleStrip, kLastStrip, kWholePicture}) {
      SCOPED_TRACE(position);
      const int top = position == kMiddleStrip || position == kLastStrip ? 4 : 0;
      // A first strip needs 4 rows, as it holds back its last two. With top at 4, the smallest
      // later strip, 2 rows, needs a picture of 6.
      const Sweep sweep{
          .minSize = {2, position == kFirstStrip ? 4 : top + 2},
          .maxWidth = 140,
          .maxHeight = top + 8,
          .extraSizes = {{64, top + 16}, {129, top + 33}, {96, top + 16}, {128, top + 8}},
          .invoke = [&](Call& call) {
            return runStrip(call, function, top, call.size.height - top, position);
          }};
      const auto expected = [&](Call& call) {
        stripReference(operation, call, top, call.size.height - top, position);
        return kaxStatusOk;
      };
      expectMatches(operation, expected, sweep);
    }
  });
}

// Luma 2, 1, 0 from the top down gives 2 in row 1 of an aligned first strip, and 1 otherwise.
TEST(Deinterlace, EveryPointerAndStepCountsTowardsAlignment) {
  const auto rowOne = [](int plane, int shift, int padding) {
    alignas(16) uint8_t memory[5][17 * 96]{};
    uint8_t* p[5];
    int step[5];
    // Planes 0 and 1 are the source, 2 to 4 the destination. Only the chosen one is shifted or
    // gets a wider step.
    for (int i = 0; i < 5; ++i) {
      p[i] = memory[i] + (i == plane ? shift : 0);
      step[i] = 64 + (i == plane ? padding : 0);
    }
    p[0][0] = 2;
    p[0][step[0]] = 1;
    kToPlanes(p[0], step[0], p[1], step[1], p + 2, step + 2, {64, 16}, kFirstStrip);
    return p[2][step[2]];
  };
  for (int plane = 0; plane < 5; ++plane) {
    SCOPED_TRACE(plane);
    EXPECT_EQ(rowOne(plane, 16, 32), 2);
    EXPECT_EQ(rowOne(plane, 8, 0), 1);
    EXPECT_EQ(rowOne(plane, 0, 8), 1);
    // A step of 80 is a multiple of 16 but not of 32, which is enough for the source luma alone.
    EXPECT_EQ(rowOne(plane, 0, 16), plane == 0 ? 2 : 1);
  }
}

TEST(Deinterlace, PositionCodes) {
  forBoth([](auto function, Operation operation) {
    // Captured by reference below, so each later assignment changes what invoke passes.
    int position = kWholePicture;
    operation.invoke = [&](Call& call) {
      return runStrip(call, function, 0, call.size.height, position);
    };
    Call whole(operation, {40, 8});
    whole.run();
    for (const int code : {255, -1}) {
      position = code;
      Call call(operation, {40, 8});
      EXPECT_EQ(call.run(), kaxStatusOk);
      EXPECT_EQ(call.differenceFrom(whole), "") << code;
    }
    // Other codes return kaxStatusOk, yet a height of 1 still gives kaxStatusBadSize: the size is
    // judged before the code.
    for (const int code : {0, 2, 3, 5, 17, 20, INT32_MIN}) {
      position = code;
      expectRejected(operation, kaxStatusOk, [](Call&) {});
      expectRejected(operation, kaxStatusBadSize, [](Call& call) { call.size.height = 1; });
    }

    // After two rows, the next call would read above the picture.
    position = kFirstStrip;
    for (const int height : {2, 3}) {
      expectRejected(operation, kaxStatusBadSize, [=](Call& call) { call.size.height = height; });
    }
  });
}

TEST(Deinterlace, ChecksItsArguments) {
  expectChecks(operationOf(kToPacked), {StatusOrder::kPointersFirst, {2, 2}});
  expectChecks(operationOf(kToPlanes), {StatusOrder::kPlanesLast, {2, 2}});
}

}  // namespace
}  // namespace kax::test::relayout
