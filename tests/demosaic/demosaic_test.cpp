/*
 * Checks the bilinear and VNG demosaicing functions against the scalar models `bilinearAt` and
 * `vngAt`. `Method` hides their different signatures behind one `Arguments` record, and
 * `applyReference` writes what a call with the same record should produce. The sweeps draw
 * rectangle, grid and scale at random, once for the library and once for the model, from
 * generators with equal seeds. Further tests use mosaics worked out by hand, odd steps, and
 * arguments for which nothing may be written.
 */
#include <climits>
#include <cmath>

#include "demosaic/reference.h"
#include "support/expect.h"

namespace kax::test::demosaic {
namespace {

// The arguments of any of the six functions.
struct Arguments {
  const void* src;
  // Rectangle, size and steps are held in 64 bits, so one record serves both the `int` functions
  // and the `_L` ones.
  kaxRectL roi;
  kaxRoiSizeL size;
  int64_t srcStep;
  // Reaches the VNG functions alone; in the model, null means a factor of 1 for each channel.
  const float* scale;
  void* dst;
  int64_t dstStep;
  kaxBayerGrid grid;
};

// Wraps a function pointer of any of these signatures. `Rest` is what follows the source step:
// scale, destination, step and grid make four for VNG, while bilinear has no scale and so three.
// The constructor is implicit, which lets a bare function stand wherever a `Method` is expected.
struct Method {
  template <class T, class Rect, class Size, class Step, class... Rest>
  Method(kaxStatus (*function)(const T*, Rect, Size, Step, Rest...))
      : operation(operationOf(function)), isVng(sizeof...(Rest) == 4) {
    run = [function](const Arguments& a) {
      const auto* src = static_cast<const T*>(a.src);
      auto* dst = static_cast<T*>(a.dst);
      // Narrows to the function's own integer type, so values beyond 32 bits make sense for the
      // `_L` functions alone.
      const Rect roi{Step(a.roi.x), Step(a.roi.y), Step(a.roi.width), Step(a.roi.height)};
      const Size size{Step(a.size.width), Step(a.size.height)};
      // Has to be resolved at compile time, as each call fits just one of the signatures.
      if constexpr (sizeof...(Rest) == 4) {
        return function(src, roi, size, Step(a.srcStep), a.scale, dst, Step(a.dstStep), a.grid);
      } else {
        return function(src, roi, size, Step(a.srcStep), dst, Step(a.dstStep), a.grid);
      }
    };
  }

  int channels() const { return isVng ? 4 : 3; }
  // VNG reads two samples to each side of a pixel, so it needs 5 by 5. Bilinear mirrors one sample
  // at the edge, for which two rows and two columns suffice.
  kaxRoiSize minSize() const { return isVng ? kaxRoiSize{5, 5} : kaxRoiSize{2, 2}; }

  // A reference, so the operation that `operationOf` returns must outlive this object.
  const Operation& operation;
  bool isVng;
  std::function<kaxStatus(const Arguments&)> run;
};

std::vector<Method> bilinearMethods() { return {kaxiCFAToRGB_8u_C1C3R, kaxiCFAToRGB_16u_C1C3R}; }
std::vector<Method> vngMethods() {
  return {kaxiCFAToBGRA_VNG_8u_C1C4R, kaxiCFAToBGRA_VNG_16u_C1C4R, kaxiCFAToBGRA_VNG_8u_C1C4R_L,
          kaxiCFAToBGRA_VNG_16u_C1C4R_L};
}

// Converts a rectangle into the same place of a destination as large as the mosaic.
Arguments argumentsOf(const Method& method, Call& call, kaxRectL roi, kaxBayerGrid grid,
                      const float* scale = nullptr) {
  const Image& src = call.src[0];
  const Image& dst = call.dst[0];
  // The source pointer stays at the mosaic's origin, since the rectangle is relative to it, but
  // the destination pointer moves to the rectangle. At x = 3 a 16-bit VNG call starts 3 * 4 * 2 =
  // 24 bytes into the row.
  return {src.row(0), roi,   {src.columns(), src.rows()},
          src.step(), scale, dst.row(roi.y) + roi.x * method.channels() * sizeOf(dst.type()),
          dst.step(), grid};
}

void applyReference(const Method& method, Call& call, const Arguments& a) {
  const auto [width, height] = call.size;
  Image& dst = call.dst[0];
  // The end is summed in 64 bits and then clipped, so a length of INT_MAX from a later origin
  // doesn't overflow.
  for (int y = int(a.roi.y); y < std::min<int64_t>(a.roi.y + a.roi.height, height); ++y) {
    for (int x = int(a.roi.x); x < std::min<int64_t>(a.roi.x + a.roi.width, width); ++x) {
      Pixel pixel;
      if (method.isVng) {
        // Pixels in the frame of two repeat the nearest one that has all its neighbours: with a
        // width of 9, columns 0 and 1 take column 2, and columns 7 and 8 take column 6.
        const int nearestX = std::clamp(x, 2, width - 3);
        const int nearestY = std::clamp(y, 2, height - 3);
        pixel = vngAt(call.src[0], a.grid, nearestX, nearestY, a.scale);
        // The fourth channel isn't computed. A frame pixel takes over what the destination already
        // holds at the nearest inner pixel, and an inner pixel keeps its own.
        dst.setValue(4 * x + 3, y, dst.value(4 * nearestX + 3, nearestY));
      } else {
        pixel = bilinearAt(call.src[0], a.grid, x, y);
      }
      for (int c = 0; c < 3; ++c) dst.setValue(method.channels() * x + c, y, pixel[c]);
    }
  }
}

// Leaves so few values that gradients tie and meet the threshold or, where `faint`, a level image
// with a step of 1 here and there, whose gradients are the smallest that are not 0.
void coarsen(Image& mosaic, bool faint) {
  for (int64_t y = 0; y < mosaic.rows(); ++y) {
    for (int64_t x = 0; x < mosaic.columns(); ++x) {
      const double value = mosaic.value(x, y);
      // Faint turns 46 into 1 and 47 into 0; otherwise 47 becomes 3.
      mosaic.setValue(x, y, faint ? (std::fmod(value, 23) == 0 ? 1.0 : 0.0) : std::fmod(value, 4));
    }
  }
}

// Over the sizes of a sweep, with any grid and scale, and with whole images or any rectangle.
void expectMatchesReference(const Method& method, bool wholeImages) {
  // The second set holds the awkward factors: -1 clamps to 0, NaN gives 0, and 3e7 gives the top
  // value for a sample of 1 but 0 for 255, whose product exceeds 2^31.
  static constexpr float kScales[][3]{{0.5f, 1.3f, 2}, {-1, NAN, 3e7f}};
  // Both sides must call this exactly once per image and draw in the same order, or the twin
  // generators drift apart. It may also change the source, which therefore happens on both sides.
  const auto choose = [&](Call& call, Random& random) {
    const auto [width, height] = call.size;
    const auto span = [&](int size) {
      // A VNG rectangle has to touch the part inside the frame. With a size of 9 the origin is at
      // most 6, and from origin 0 the length is at least 3.
      const int frame = method.isVng ? 2 : 0;
      const int origin = random.between(0, random.oneIn(2) ? size - 1 - frame : 1);
      const int shortest = std::max(1, frame + 1 - origin);
      const int length = random.oneIn(2)
                             ? random.between(shortest, size - origin)
                             : std::max(shortest, size - origin + random.between(-3, 2));
      // The length may pass the edge by up to 2, or be INT_MAX, to exercise the clipping.
      return std::pair{origin, random.oneIn(8) ? INT_MAX : length};
    };
    const auto [x, w] = wholeImages ? std::pair{0, width} : span(width);
    const auto [y, h] = wholeImages ? std::pair{0, height} : span(height);
    if (random.oneIn(2)) coarsen(call.src[0], random.oneIn(2));
    const auto* scale = random.oneOf<const float*>({nullptr, nullptr, kScales[0], kScales[1]});
    return argumentsOf(method, call, {x, y, w, h}, random.between(0, 3), scale);
  };

  // Twins, so that both sides make the same choices.
  Random forLibrary(7);
  Random forReference(7);
  expectMatches(method.operation,
                [&](Call& call) {
                  applyReference(method, call, choose(call, forReference));
                  return kaxStatusOk;
                },
                {.minSize = method.minSize(), .maxHeight = 10, .invoke = [&](Call& call) {
                   return method.run(choose(call, forLibrary));
                 }});
}

TEST(Bilinear, WholeImagesMatchTheReference) {
  for (const Method& method : bilinearMethods()) expectMatchesReference(method, true);
}

TEST(Bilinear, RectanglesMatchTheReference) {
  for (const Method& method : bilinearMethods()) expectMatchesReference(method, false);
}

TEST(Vng, WholeImagesMatchTheReference) {
  for (const Method& method : vngMethods()) expectMatchesReference(method, true);
}

TEST(Vng, RectanglesMatchTheReference) {
  for (const Method& method : vngMethods()) expectMatchesReference(method, false);
}

// The first three channels of every pixel, row by row.
std::vector<Pixel> convert(const Method& method, int width, const std::vector<int>& samples,
                           kaxBayerGrid grid, const float* scale = nullptr) {
  const int count = static_cast<int>(samples.size());
  // The number of samples must be a multiple of `width`.
  Call call(method.operation, {width, count / width});
  for (int i = 0; i < count; ++i) call.src[0].setValue(i % width, i / width, samples[i]);
  EXPECT_EQ(method.run(argumentsOf(method, call, {0, 0, width, count / width}, grid, scale)),
            kaxStatusOk);
  std::vector<Pixel> pixels(count);
  for (int i = 0; i < count; ++i) {
    for (int c = 0; c < 3; ++c) {
      pixels[i][c] = int(call.dst[0].value(i % width * method.channels() + c, i / width));
    }
  }
  return pixels;
}

TEST(Bilinear, KnownPixels) {
  for (const Method& method : bilinearMethods()) {
    // The mosaic holds blue 10, greens 20 and 31, and red 40. At the blue corner the mirrored
    // neighbours give green (20 + 20 + 31 + 31 + 2) / 4 = 26; the green pixels keep their own
    // value.
    EXPECT_EQ(convert(method, 2, {10, 20, 31, 40}, kaxBayerGridBGGR),
              (std::vector<Pixel>{{40, 26, 10}, {40, 20, 10}, {40, 31, 10}, {40, 26, 10}}));

    // The row is smoother than the column, as smooth, and less smooth.
    for (const auto& [left, right, green] : {std::tuple{50, 52, 8}, {40, 60, 59}, {45, 70, 110}}) {
      const std::vector<int> mosaic{0,    0,  10,  0,  0,      //
                                    0,    40, 100, 44, 0,      //
                                    left, 7,  90,  8,  right,  //
                                    0,    46, 120, 49, 0,      //
                                    0,    0,  30,  0,  0};
      EXPECT_EQ(convert(method, 5, mosaic, kaxBayerGridBGGR)[12], (Pixel{45, green, 90}));
    }
  }
}

TEST(Vng, KnownPixels) {
  std::vector<int> mosaic{90,  60, 80,  70, 100,  //
                          120, 30, 110, 40, 140,  //
                          70,  50, 60,  90, 80,   //
                          130, 20, 150, 50, 160,  //
                          60,  40, 90,  70, 70};
  const Pixel byGrid[]{{60, 89, 26}, {26, 89, 60}, {72, 60, 141}, {141, 60, 72}};
  for (const kaxBayerGrid grid : {0, 1, 2, 3}) {
    // A 5 by 5 image has one pixel inside the frame, so all 25 results are equal.
    EXPECT_EQ(convert(kaxiCFAToBGRA_VNG_8u_C1C4R, 5, mosaic, grid), std::vector(25, byGrid[grid]));
  }
  for (int& sample : mosaic) sample *= 256;
  // Not exactly 256 times the 8-bit result, as rounding is finer at this scale: green is 22857,
  // while 89 * 256 = 22784.
  EXPECT_EQ(convert(kaxiCFAToBGRA_VNG_16u_C1C4R, 5, mosaic, kaxBayerGridBGGR),
            std::vector(25, Pixel{15360, 22857, 6583}));

  // The gradients at the centre run from 60 (NW) to 140 (SW), so the threshold is 60 + 70 = 130.
  // West has exactly 130 and must be left out, which leaves six directions.
  const std::vector<int> westAtThreshold{10, 40, 40, 10, 20,  //
                                         40, 30, 40, 0,  40,  //
                                         0,  30, 20, 40, 10,  //
                                         10, 30, 40, 40, 30,  //
                                         30, 10, 10, 10, 40};
  EXPECT_EQ(convert(kaxiCFAToBGRA_VNG_8u_C1C4R, 5, westAtThreshold, kaxBayerGridBGGR)[12],
            (Pixel{20, 36, 22}));
}

TEST(Vng, KnownPixelsThatSaturate) {
  const auto uniform = [](Pixel bgr) {
    std::vector<int> mosaic(7 * 5);
    // The two parities add up to 0 at blue, 1 at green and 2 at red, which is the BGGR pattern.
    for (int i = 0; i < 7 * 5; ++i) mosaic[i] = bgr[i % 7 % 2 + i / 7 % 2];
    return mosaic;
  };
  const float scale[]{0.5f, 1, 2};
  EXPECT_EQ(convert(kaxiCFAToBGRA_VNG_8u_C1C4R, 7, uniform({50, 100, 200}), 0, scale),
            std::vector(35, Pixel{25, 100, 255}));
  EXPECT_EQ(convert(kaxiCFAToBGRA_VNG_16u_C1C4R, 7, uniform({20000, 30000, 40000}), 0, scale),
            std::vector(35, Pixel{10000, 30000, 65535}));

  std::vector<int> darkSpot = uniform({60000, 10000, 20000});
  // Index 18 is column 4 of row 2, a blue sample. There the green estimate is 10000 - 30000 =
  // -20000 below it, which clamps to 0, and red clamps likewise. Its left neighbour gets the mean
  // of 60000 and 0 as blue.
  darkSpot[18] = 0;
  const auto pixels = convert(kaxiCFAToBGRA_VNG_16u_C1C4R, 7, darkSpot, kaxBayerGridBGGR);
  EXPECT_EQ(std::vector(&pixels[16], &pixels[19]),
            (std::vector<Pixel>{{60000, 10000, 20000}, {30000, 10000, 20000}, {0, 0, 0}}));
}

TEST(Bilinear, RoundsOddStepsDownForWords) {
  const Method method(kaxiCFAToRGB_16u_C1C3R);
  for (const Arrangement arrangement : {Arrangement::kRagged, Arrangement::kBottomUp}) {
    Call actual(method.operation, {20, 7}, arrangement);
    Call expected(method.operation, {20, 7}, arrangement);
    Arguments a = argumentsOf(method, actual, {0, 0, 20, 7}, kaxBayerGridGRBG);
    // An odd byte count must act like the whole step below it. For a negative step this means the
    // floor: -39 goes back to -40, where division towards zero would give -38.
    ++a.srcStep;
    ++a.dstStep;
    EXPECT_EQ(method.run(a), kaxStatusOk);
    applyReference(method, expected, a);
    EXPECT_EQ(actual.differenceFrom(expected), "");
  }
}

// One call that must leave the images alone. Despite the name, the status can be success, as for
// an empty VNG rectangle.
struct Refusal {
  kaxStatus status;
  kaxRectL roi;
  kaxBayerGrid grid = kaxBayerGridBGGR;
  kaxRoiSizeL size{9, 8};
  bool nullDst = false;
};

void expectNothingWritten(const Method& method, const std::vector<Refusal>& refusals) {
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(method.operation.name + ", case " + std::to_string(&r - refusals.data()));
    Call call(method.operation, {9, 8});
    // The addresses are built for an empty rectangle at the origin. The real one is put in
    // afterwards, so a negative origin never shifts the destination pointer.
    Arguments a = argumentsOf(method, call, {}, r.grid);
    a.roi = r.roi;
    a.size = r.size;
    if (r.nullDst) a.dst = nullptr;
    EXPECT_EQ(method.run(a), r.status);
    // Relies on two calls of the same operation and size starting out with equal contents.
    EXPECT_EQ(call.differenceFrom(Call(method.operation, {9, 8})), "");
  }
}

TEST(Bilinear, ChecksItsArgumentsInOrder) {
  for (const Method& method : bilinearMethods()) {
    expectChecks(method.operation, {.minSize = method.minSize()});
    // The doubly wrong cases fix the order: size before grid in the first, grid before rectangle
    // in the third.
    expectNothingWritten(method, {{kaxStatusBadSize, {0, 0, 9, 8}, 7, {9, 1}},
                                  {kaxStatusBadBayerGrid, {0, 0, 9, 8}, -1},
                                  {kaxStatusBadBayerGrid, {-1, 0, 0, 8}, 4},
                                  {kaxStatusBadSize, {-1, 0, 9, 8}},
                                  {kaxStatusBadSize, {0, -1, 9, 8}},
                                  {kaxStatusBadSize, {9, 0, 1, 1}},
                                  {kaxStatusBadSize, {0, 8, 1, 1}},
                                  {kaxStatusBadSize, {0, 0, 0, 8}},
                                  {kaxStatusBadSize, {0, 0, 9, INT_MIN}}});
  }
}

TEST(Vng, ChecksItsArgumentsInOrder) {
  for (const Method& method : vngMethods()) {
    expectChecks(method.operation, {.minSize = method.minSize()});
    // An empty rectangle succeeds even with a bad origin, though not with a bad grid. The rest
    // miss the inner part, columns 2 to 6 and rows 2 to 5: {7, 0, 2, 8} starts behind it and {0,
    // 0, 2, 8} ends before it.
    expectNothingWritten(method, {{kaxStatusBadSize, {0, 0, 9, 8}, 9, {4, 8}},
                                  {kaxStatusBadBayerGrid, {0, 0, 9, 8}, -1},
                                  {kaxStatusBadBayerGrid, {0, 0, 0, 8}, 4},
                                  {kaxStatusOk, {-1, 0, 0, 8}},
                                  {kaxStatusOk, {0, 20, 9, -1}},
                                  {kaxStatusBadSize, {-1, 0, 9, 8}},
                                  {kaxStatusBadSize, {0, -1, 9, 8}},
                                  {kaxStatusBadSize, {7, 0, 2, 8}},
                                  {kaxStatusBadSize, {0, 6, 9, 2}},
                                  {kaxStatusBadSize, {0, 0, 2, 8}},
                                  {kaxStatusBadSize, {0, 1, 9, 1}},
                                  {kaxStatusBadSize, {INT_MAX, 0, INT_MAX, 8}}});
  }
}

TEST(Vng, Checks64BitArguments) {
  constexpr int64_t kOver = int64_t{INT32_MAX} + 1;
  for (const Method& method :
       {Method(kaxiCFAToBGRA_VNG_8u_C1C4R_L), Method(kaxiCFAToBGRA_VNG_16u_C1C4R_L)}) {
    // A null pointer wins over an oversized width, which wins over a size that is too small. An
    // origin beyond 32 bits is merely a bad size; 2 * kOver is 2^32, which would pass as 0 if it
    // were cut to 32 bits.
    expectNothingWritten(method, {{kaxStatusNullPointer, {0, 0, kOver, 8}, 0, {9, 8}, true},
                                  {kaxStatusSizeOver32Bit, {0, 0, kOver, 8}, 0, {4, 8}},
                                  {kaxStatusSizeOver32Bit, {0, 0, 9, kOver}},
                                  {kaxStatusSizeOver32Bit, {0, 0, 9, 8}, 0, {kOver, 8}},
                                  {kaxStatusSizeOver32Bit, {0, 0, 9, 8}, 0, {9, kOver}},
                                  {kaxStatusOk, {0, 0, INT64_MIN, 8}},
                                  {kaxStatusBadSize, {INT64_MAX, 0, 9, 8}},
                                  {kaxStatusBadSize, {0, 2 * kOver, 9, 8}}});
  }
}

}  // namespace
}  // namespace kax::test::demosaic
