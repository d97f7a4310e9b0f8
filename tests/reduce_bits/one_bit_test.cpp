/*
 * Tests the reduction of bytes to packed bits, which can start at a bit offset within the row. A
 * helper turns an offset, a method and a threshold into an operation, and the tests run it on
 * known images, against the reference and with bad arguments.
 */
#include "reference.h"
#include "support/expect.h"

namespace kax::test::reduce {
namespace {

using Bytes = std::vector<int>;

Operation oneBit(int bitOffset, kaxDitherMethod method, uint8_t threshold) {
  Operation row = operationOf(kaxiReduceBits_8u1u_C1R);
  row.invoke = [=](Call& call) { return runOneBit(call, bitOffset, method, threshold); };
  // Widens the destination to exactly the bytes that the offset makes it touch.
  row.prepare = [=](Call& call) {
    // Offset 5 and width 10 touch (5 + 10 + 7) / 8 = 2 bytes. The offset within a byte is at most
    // 7, so it adds no more than one byte to a row, and a step one longer, with its sign kept, is
    // enough.
    const int64_t bytes = (bitOffset % 8 + call.size.width + 7) / 8;
    const int64_t step = call.dst[0].step();
    if (bytes <= call.dst[0].columns()) return;
    call.dst[0] = Image(Type::k8u, bytes, call.size.height, {step < 0 ? step - 1 : step + 1});
  };
  return row;
}

TEST(OneBit, KnownImages) {
  // A bit is set where the sample is above the threshold, not equal to it, and the first pixel
  // takes the highest bit. Two pixels at offset 3 give 0x18, and offset 11 gives the same in the
  // same byte. Ten zeros at offset 5 clear three bits and then seven, so 0xFF, 0xFF becomes 0xF8,
  // 0x01.
  const struct {
    int bitOffset, method;
    uint8_t threshold;
    kaxRoiSize size;
    uint8_t source, before;
    Bytes expected;
  } cases[] = {
      {0, kaxDitherMethodNone, 127, {8, 1}, 128, 0, {0xFF}},
      {0, kaxDitherMethodNone, 255, {8, 1}, 255, 0xFF, {0}},
      {3, kaxDitherMethodNone, 0, {2, 1}, 1, 0, {0x18}},
      {11, kaxDitherMethodNone, 0, {2, 1}, 1, 0, {0x18}},
      {5, kaxDitherMethodNone, 0, {10, 1}, 0, 0xFF, {0xF8, 0x01}},
      {0, kaxDitherMethodStucki, 127, {8, 4}, 128, 0, {0xAA, 0x55, 0xAA, 0x55}},
      {0, kaxDitherMethodStucki, 255, {8, 1}, 255, 0, {0x7E}},
  };
  for (const auto& known : cases) {
    const Operation row = oneBit(known.bitOffset, known.method, known.threshold);
    Call call(row, known.size);
    const int64_t bytes = call.dst[0].columns() * known.size.height;
    // The fills and the comparison treat the image as one run of bytes, so the rows must follow
    // each other without gaps.
    std::memset(call.src[0].row(0), known.source, known.size.width * known.size.height);
    std::memset(call.dst[0].row(0), known.before, bytes);
    EXPECT_EQ(call.run(), kaxStatusOk);
    EXPECT_EQ(Bytes(call.dst[0].row(0), call.dst[0].row(0) + bytes), known.expected)
        << &known - cases;
  }
}

TEST(OneBit, MatchesReference) {
  // One threshold for each offset from 0 to 8; a longer range of offsets needs more entries.
  constexpr uint8_t kThresholds[] = {127, 0, 255, 128, 1, 254, 60, 200, 90};
  for (const kaxDitherMethod method : {kaxDitherMethodNone, kaxDitherMethodStucki}) {
    for (int offset = 0; offset <= 8; ++offset) {
      SCOPED_TRACE(testing::Message() << "method " << method << ", offset " << offset);
      const auto reference = [&](Call& call) {
        referenceOneBit(call.src[0], call.dst[0], offset, method, kThresholds[offset]);
        return kaxStatusOk;
      };
      expectMatches(oneBit(offset, method, kThresholds[offset]), reference,
                    {.maxWidth = 42, .extraSizes = {{1, 35}, {301, 35}}});
    }
  }
}

TEST(OneBit, ChecksInOrder) {
  const auto asItIs = [](Call&) {};
  // The buffer is the third pointer of the call, after source and destination.
  const auto noBuffer = [](Call& call) { call.nullPointer = 2; };
  expectChecks(oneBit(0, kaxDitherMethodNone, 0));
  expectRejected(oneBit(-1, kaxDitherMethodFloydSteinberg, 0), kaxStatusBadSize, asItIs);
  expectRejected(oneBit(-1, kaxDitherMethodStucki, 0), kaxStatusBadSize, noBuffer);
  // Only no dithering and Stucki are accepted, and the method is checked before the buffer.
  for (const kaxDitherMethod method : {-1, 1, 2, 4, 5}) {
    expectRejected(oneBit(0, method, 0), kaxStatusBadDitherMethod, noBuffer);
  }
  expectRejected(oneBit(0, kaxDitherMethodStucki, 0), kaxStatusNullPointer, noBuffer);

  const Operation plain = oneBit(0, kaxDitherMethodNone, 0);
  Call call(plain, {8, 1});
  noBuffer(call);
  EXPECT_EQ(call.run(), kaxStatusOk);
}

}  // namespace
}  // namespace kax::test::reduce
