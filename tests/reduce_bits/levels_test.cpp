/*
 * Tests the reductions to fewer levels in three ways: against small images worked out in advance,
 * against the reference implementation over many sizes and parameters, and for the status of bad
 * arguments. The single tests find a reduction by the end of its name and run it through a Call,
 * which holds the images and the work buffer. The tests of the Method fixture run once for each of
 * the five dither methods. The buffer size query is tested at the end with a table of its own.
 */
#include <climits>
#include <cmath>

#include "reference.h"
#include "support/expect.h"

namespace kax::test::reduce {
namespace {

constexpr kaxDitherMethod kNone = kaxDitherMethodNone;
constexpr kaxDitherMethod kFloyd = kaxDitherMethodFloydSteinberg;
constexpr kaxDitherMethod kJarvis = kaxDitherMethodJarvisJudiceNinke;
constexpr kaxDitherMethod kStucki = kaxDitherMethodStucki;
constexpr kaxDitherMethod kOrdered = kaxDitherMethodOrdered4x4;

using Numbers = std::vector<double>;

// The reference stays valid, since it points into the table that reductions() keeps. An unknown
// suffix throws instead of letting a test pass on nothing.
const Reduction& reductionOf(const std::string& suffix) {
  for (const Reduction& reduction : reductions()) {
    if (reduction.operation.name == "kaxiReduceBits_" + suffix) return reduction;
  }
  throw std::logic_error("no reduction " + suffix);
}

// The source's samples repeat until they fill the image.
Numbers reduced(const std::string& suffix, Parameters parameters, kaxRoiSize size,
                const Numbers& source) {
  const Operation row = reductionOf(suffix).with(parameters);
  Call call(row, size);
  // Columns count samples, not pixels: a C3 image one pixel wide has three. Source and destination
  // have equally many, so one index serves to fill the first and to read the second, row by row.
  const int64_t columns = call.src[0].columns();
  Numbers result(columns * size.height);
  for (size_t i = 0; i < result.size(); ++i) {
    call.src[0].setValue(i % columns, i / columns, source[i % source.size()]);
  }
  EXPECT_EQ(call.run(), kaxStatusOk);
  for (size_t i = 0; i < result.size(); ++i)
    result[i] = call.dst[0].value(i % columns, i / columns);
  return result;
}

TEST(Levels, KnownImages) {
  // Without dithering a sample goes to the nearest level: of three levels, 64 * 2 / 255 = 0.502
  // picks the middle one, whose 127.5 is stored as 127, while 63 gives 0.494 and stays 0. With
  // Floyd-Steinberg and two levels, the 2 x 2 image of 64 gathers errors in its first three
  // pixels, which reach 64, 92 and 101.25 and stay 0; the last reaches about 141 and becomes 255.
  const struct {
    const char* suffix;
    Parameters parameters;
    kaxRoiSize size;
    Numbers source, expected;
  } cases[] = {
      {"8u_C1R", {kNone, 3}, {4, 1}, {63, 64, 191, 192}, {0, 127, 127, 255}},
      {"8u_C1R", {kNone, 8}, {4, 1}, {36, 73, 219, 255}, {36, 72, 218, 255}},
      {"16u_C1R", {kNone, 65536}, {1, 1}, {257}, {256}},
      {"16u8u_C1R", {kNone, 256}, {4, 1}, {128, 129, 385, 386}, {0, 1, 1, 2}},
      {"32f8u_C1R", {kNone, 3}, {3, 1}, {0.25, 0.25000003, 0.75}, {0, 127, 127}},
      {"32f16s_C1R", {kNone, 3}, {3, 1}, {-0.5, 0.5, 2}, {-32768, -1, 32767}},

      {"8u_C1R", {kFloyd, 2}, {3, 2}, {128}, {255, 0, 255, 0, 255, 0}},
      {"8u_C1R", {kFloyd, 2}, {2, 2}, {64}, {0, 0, 0, 255}},
      {"16u8u_C1R", {kFloyd, 3}, {1, 1}, {32768}, {127}},
      {"16s8u_C1R", {kFloyd, 3}, {1, 1}, {0}, {128}},
      {"32f16s_C1R", {kFloyd, 3}, {1, 1}, {0.5}, {0}},

      {"8u_C1R",
       {kJarvis, 2},
       {6, 3},
       {64},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 255, 0}},
      {"8u_C1R",
       {kStucki, 2},
       {6, 3},
       {64},
       {0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 0, 0}},
      {"8u_C1R", {kJarvis, 2, 50}, {8, 1}, {128}, {255, 0, 0, 255, 255, 0, 0, 255}},
      {"8u_C1R", {kStucki, 2, 50}, {8, 1}, {128}, {255, 0, 0, 255, 255, 0, 0, 255}},
      {"8u_C1R", {kStucki, 8}, {2, 1}, {255, 254}, {255, 254}},

      {"8u_C1R", {kOrdered, 2}, {4, 3}, {64}, {255, 0, 255, 0, 0, 0, 0, 0, 255, 0, 255, 0}},
      {"8u_C1R", {kOrdered, 8}, {2, 1}, {255}, {255, 254}},
      {"16s_C1R", {kOrdered, 12}, {2, 1}, {32767}, {32767, 32766}},
      {"16s8u_C1R", {kOrdered, 256}, {2, 2}, {0}, {128, 127, 127, 128}},
      {"32f8u_C1R", {kOrdered, 4}, {2, 2}, {0.5}, {170, 85, 85, 170}},
      {"32f16u_C1R", {kOrdered, 42}, {2, 1}, {1}, {65535, 65534}},
      {"32f8u_C3R", {kOrdered, 3, 1}, {1, 1}, {0.25}, {128, 128, 128}},
      {"32f8u_C4R", {kOrdered, 3, 1}, {1, 1}, {0.25}, {127, 127, 127, 127}},

      // The same image in two types, whose orders of summation decide the fifth pixel.
      {"16u8u_C1R", {kFloyd, 8}, {3, 2}, {4870, 2252, 6742, 791, 5340, 0}, {36, 0, 36, 0, 36, 0}},
      {"16s8u_C1R",
       {kFloyd, 8},
       {3, 2},
       {-27898, -30516, -26026, -31977, -27428, -32768},
       {36, 0, 36, 0, 0, 0}},

      // No error passes from one channel to the next.
      {"8u_C3R", {kFloyd, 2}, {1, 1}, {128}, {255, 255, 255}},
      {"8u_C4R", {kStucki, 2}, {1, 1}, {128}, {255, 255, 255, 255}},
  };
  for (const auto& known : cases) {
    EXPECT_EQ(reduced(known.suffix, known.parameters, known.size, known.source), known.expected)
        << reductionOf(known.suffix).with(known.parameters).label();
  }
}

TEST(Levels, NoiseDoesNotWrapWhiteToBlack) {
  for (const kaxDitherMethod method : {kFloyd, kJarvis, kStucki}) {
    const Numbers source{65534, 65535, 65535, 65535, 65535, 65535, 65535, 65535};
    for (const double value : reduced("16u_C1R", {method, 258, 100}, {8, 8}, source)) {
      // The 258 levels lie 65535 / 257 = 255 apart, so noise and errors may lower a pixel by two
      // levels, to 65025, but not by three. A value that wrapped round would end near 0.
      ASSERT_GT(value, 65000) << method;
    }
  }
}

TEST(Levels, HugeFloatsSaturateAndNanSpoilsNothing) {
  for (const kaxDitherMethod method : {kNone, kFloyd, kJarvis, kStucki, kOrdered}) {
    // NaN gives the lowest level, and the 1 after it must still come out as the highest, so no
    // error of the NaN may reach its neighbour. The parentheses round the expected list keep the
    // macro from splitting it at its commas.
    EXPECT_EQ(
        reduced("32f16s_C1R", {method, 65536}, {6, 1}, {1e30, -1e30, INFINITY, -INFINITY, NAN, 1}),
        (Numbers{32767, -32768, 32767, -32768, -32768, 32767}))
        << method;
  }
}

// The last bit of a sum of errors shows only in a pixel that lies right at its threshold.
TEST(Levels, ErrorsAreSummedInTheRightOrder) {
  const Reduction& reduction = reductionOf("32f8u_C1R");
  for (const kaxDitherMethod method : {kFloyd, kJarvis, kStucki}) {
    const Parameters p{method, 8};
    const Operation row = reduction.with(p);
    for (int seed = 0; seed < 200; ++seed) {
      Call call(row, {5, 3});
      Random random(seed);
      for (int i = 0; i < 15; ++i) call.src[0].setValue(i % 5, i / 5, random.unit() / 7);
      // Tells whether the pixel in the middle of the last row leaves level 0 when its source is
      // `value`. With two columns on either side and two rows above, it takes in errors from the
      // whole reach of the Jarvis and Stucki kernels. The other pixels keep their samples from one
      // trial to the next.
      const auto isRaised = [&](float value, bool byLibrary) {
        call.src[0].set<float>(2, 2, value);
        if (byLibrary) {
          call.run();
        } else {
          referenceReduce(call.src[0], call.dst[0], reduction.layout, p);
        }
        return call.dst[0].get(2, 2) != 0;
      };
      // Bisects with the reference alone: `low` is taken to stay at level 0 and `high` to be
      // raised, and each step keeps it so. The loop ends when no float lies between them. The
      // library must then decide as the reference does on both, which a sum that is off in its
      // last bit can fail.
      float low = 0, high = 0.2f;
      while (std::nextafter(low, high) < high) {
        const float middle = (low + high) / 2;
        (isRaised(middle, false) ? high : low) = middle;
      }
      ASSERT_TRUE(!isRaised(low, true) && isRaised(high, true)) << row.label() << ", " << seed;
    }
  }
}

// The fixture's parameter is the dither method. The helper can be static because GetParam and
// HasFailure are static in GoogleTest.
class Method : public testing::TestWithParam<kaxDitherMethod> {
 protected:
  // Compares every reduction with the reference, with other levels and noise in every call.
  static void expectAllMatch(Sweep sweep) {
    Random random(GetParam());
    for (const Reduction& reduction : reductions()) {
      // Shared by the two lambdas below: `invoke` draws new parameters into it and the reference
      // reads them, so for each call the reference has to run second.
      Parameters p{};
      sweep.invoke = [&](Call& call) {
        const int most = reduction.maxLevels();
        // Takes few levels, any number of them, or the most that the type allows. A braced list is
        // evaluated from left to right, so the draws come in the same order with every compiler.
        p = {GetParam(), random.oneOf({random.between(2, 9), random.between(2, most), most}),
             random.oneOf({0, 0, random.between(1, 99), 100})};
        return reduction.run(call, p);
      };
      const auto reference = [&](Call& call) {
        referenceReduce(call.src[0], call.dst[0], reduction.layout, p);
        return kaxStatusOk;
      };
      expectMatches(reduction.operation, reference, sweep);
      // Stops at the first reduction that differs, while `p` still holds the last parameters
      // drawn.
      ASSERT_FALSE(HasFailure()) << reduction.with(p).label();
    }
  }
};
INSTANTIATE_TEST_SUITE_P(Levels, Method,
                         testing::Values(kNone, kFloyd, kJarvis, kStucki, kOrdered));

// The extra sizes cross the bands and tiles of the diffusion, and the periods of the noise.
TEST_P(Method, MatchesReference) {
  expectAllMatch({.maxWidth = 34, .extraSizes = {{1, 35}, {5, 17}, {150, 34}, {1061, 2}}});
}

TEST_P(Method, MatchesReferenceOnAnyBits) {
  expectAllMatch({.maxWidth = 0, .extraSizes = {{37, 18}}, .content = Content::kAnyBits});
}

TEST_P(Method, WorksInPlace) {
  const Parameters p{GetParam(), 5, 30};
  // T is deduced from both the source and the destination pointer, so only reductions that keep
  // the sample type can be passed.
  const auto expectInPlace = [&]<class T>(kaxStatus (*function)(const T*, int, T*, int, kaxRoiSize,
                                                                int, int, int, uint8_t*),
                                          kaxChannelLayout layout) {
    Call actual(operationOf(function), {203, 19});
    Call expected(operationOf(function), actual.size);
    // The reference also works in place, on the source of a second call. The comparison at the end
    // covers the whole call, so the destination image, which neither side is given, must be
    // unchanged too.
    referenceReduce(expected.src[0], expected.src[0], layout, p);
    const Image& image = actual.src[0];
    const auto step = static_cast<int>(image.step());
    function(image.row<T>(0), step, image.row<T>(0), step, actual.size, p.noise, p.method, p.levels,
             actual.workBuffer(10000));
    EXPECT_EQ(actual.differenceFrom(expected), "") << layout;
  };
  expectInPlace(kaxiReduceBits_8u_C1R, kaxChannelLayoutC1);
  expectInPlace(kaxiReduceBits_8u_C3R, kaxChannelLayoutC3);
  expectInPlace(kaxiReduceBits_16u_C4R, kaxChannelLayoutC4);
  expectInPlace(kaxiReduceBits_16s_AC4R, kaxChannelLayoutAC4);
}

TEST_P(Method, ReportedBufferIsEnoughAtAnyAlignment) {
  for (const int noise : {0, 40}) {
    const Operation row = reductionOf("8u_C1R").with({GetParam(), 3, noise});
    Call expected(row, {21, 18});
    ASSERT_EQ(expected.run(), kaxStatusOk);
    int size = 0;
    kaxiReduceBitsGetBufferSize(kaxChannelLayoutC1, expected.size, noise, GetParam(), &size);
    // The buffer starts at each of 64 successive offsets and has just the reported size. Whatever
    // the function skips to align its data must therefore be counted in that size, or it would
    // write into the padding.
    for (int gap = 0; gap < 64; ++gap) {
      const Image buffer(Type::k8u, size, 1, {size, true, gap});
      Call call(row, expected.size);
      call.run(kaxiReduceBits_8u_C1R, noise, GetParam(), 3, buffer.row(0));
      EXPECT_EQ(call.differenceFrom(expected), "") << gap;
      EXPECT_TRUE(buffer.paddingIntact()) << gap;
    }
  }
}

TEST(Levels, ChecksInOrder) {
  const auto asItIs = [](Call&) {};
  for (const Reduction& reduction : reductions()) {
    expectChecks(reduction.with({kNone, 2}));
    const auto noHeight = [](Call& call) { call.size.height = 0; };
    // Each call here gets several bad arguments at once, and the status shows which is checked
    // first: size, then noise, levels and method.
    expectRejected(reduction.with({5, 1, 101}), kaxStatusBadSize, noHeight);
    for (const int noise : {-1, 101}) {
      expectRejected(reduction.with({5, 1, noise}), kaxStatusBadNoise, asItIs);
    }
    for (const int levels : {INT_MIN, 1, reduction.maxLevels() + 1}) {
      expectRejected(reduction.with({5, levels}), kaxStatusBadLevels, asItIs);
    }
    for (const int method : {-1, 5}) {
      expectRejected(reduction.with({method, 2}), kaxStatusBadDitherMethod, asItIs);
    }
  }
}

TEST_P(Method, NullBufferFailsLastAndOnlyWhereNeeded) {
  const Operation row = reductionOf("8u_C1R").with({});
  for (const int noise : {0, 1}) {
    Call call(row, {3, 2});
    const auto run = [&](int levels) {
      return call.run(kaxiReduceBits_8u_C1R, noise, GetParam(), levels, nullptr);
    };
    // Diffusion needs the buffer in any case, the ordered method only for noise, and plain
    // rounding not at all.
    const bool needed = GetParam() != kNone && (GetParam() != kOrdered || noise != 0);
    EXPECT_EQ(run(1), kaxStatusBadLevels);
    EXPECT_EQ(run(2), needed ? kaxStatusNullPointer : kaxStatusOk);
    // A refused call must leave the images as a fresh call has them; one that ran must have
    // changed the destination.
    EXPECT_EQ(call.differenceFrom(Call(row, {3, 2})).empty(), needed);
  }
}

TEST(BufferSize, SizesAndStatuses) {
  if (onlyListed(operationOf(kaxiReduceBitsGetBufferSize))) return;
  constexpr int kUntouched = -7;
  // The Floyd-Steinberg sizes without noise fit 8 * (width + 10): 88 bytes for one pixel and
  // 2147483640 for 268435445. One pixel more would take 2147483648, which an int cannot hold,
  // hence kaxStatusBadSize. That check comes after the one of the method, while a width of 0 is
  // refused before all else but a null result pointer. Rows without a size expect the result to
  // stay unwritten.
  const struct {
    int layout, width, noise, method;
    kaxStatus status;
    int size = kUntouched;
  } cases[] = {
      {9, INT_MAX, 100, kNone, kaxStatusOk, 0},
      {1, INT_MAX, 0, kOrdered, kaxStatusOk, 0},
      {3, 1, 1, kOrdered, kaxStatusOk, 6336},
      {4, 1, 0, kFloyd, kaxStatusOk, 88},
      {1, 100, 9, kFloyd, kaxStatusOk, 7152},
      {1, 100, 0, kJarvis, kaxStatusOk, 1312},
      {1, 1, 9, kStucki, kaxStatusOk, 6396},
      {1, 268435445, 0, kFloyd, kaxStatusOk, 2147483640},
      {2, 0, 101, 7, kaxStatusBadSize},
      {2, INT_MAX, 101, 7, kaxStatusBadChannelLayout},
      {1, INT_MAX, 101, 7, kaxStatusBadNoise},
      {1, 1, -1, kNone, kaxStatusBadNoise},
      {1, INT_MAX, 0, 7, kaxStatusBadDitherMethod},
      {1, 268435446, 0, kFloyd, kaxStatusBadSize},
      {1, 1 << 30, 0, kStucki, kaxStatusBadSize},
  };
  for (const auto& c : cases) {
    // Set anew for each case, so that a failed query that writes a result is noticed. The height
    // passed below is 0 in every case, and the query must accept it.
    int size = kUntouched;
    EXPECT_EQ(kaxiReduceBitsGetBufferSize(c.layout, {c.width, 0}, c.noise, c.method, &size),
              c.status)
        << &c - cases;
    EXPECT_EQ(size, c.size) << &c - cases;
  }
  EXPECT_EQ(kaxiReduceBitsGetBufferSize(2, {0, 0}, 101, 7, nullptr), kaxStatusNullPointer);
}

}  // namespace
}  // namespace kax::test::reduce
