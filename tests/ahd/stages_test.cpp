// Known values of the single stages and of the split, which the exports show only in combination.
#include <gtest/gtest.h>

#include "ahd/formulas.h"
#include "ahd/region.h"

namespace kax::ahd {
namespace {

using Lanes8u = I16x8;
using Lanes16u = I32x4;
using Triple = std::array<int, 3>;

// The arguments are five samples along the direction of interpolation with the pixel itself in the
// middle. They fill all lanes alike, so reading lane 0 is enough.
template <class V>
int green(auto... line) {
  return greenBetween(splat<V>(line)...)[0];
}

TEST(AhdStages, GreenFloorsEachTermAndStaysBetweenItsNeighbours) {
  // The curvature is 2 * 10 - 10 - 11 = -1, which floors to -1 after the division by 4; with the
  // mean of 8 and 12 that gives 9. Truncation would give 10.
  EXPECT_EQ(green<Lanes8u>(10, 8, 10, 12, 11), 9);
  EXPECT_EQ(green<Lanes8u>(10, 10, 11, 11, 10), 10);
  EXPECT_EQ(green<Lanes8u>(0, 50, 200, 60, 0), 60);
  // Unclamped this would be 100 + 55 = 155, and the next case -100 + 55 = -45; both stop at the
  // nearer neighbour.
  EXPECT_EQ(green<Lanes8u>(200, 50, 0, 60, 200), 50);
  // Here both terms have a fraction: -301 / 4 floors to -76 and 2201 / 2 to 1100, which makes
  // 1024.
  EXPECT_EQ(green<Lanes16u>(1200, 900, 1000, 1301, 1101), 1024);
  EXPECT_EQ(green<Lanes16u>(0, 200, 65535, 100, 0), 200);
}

TEST(AhdStages, RedAndBlueFloorAndSaturate) {
  const auto v = [](int value) { return splat<Lanes8u>(value); };
  const auto between = [&](int left, int right) { return doubledExcess(v(left), v(0), v(right)); };
  EXPECT_EQ(ownColour(v(200), between(255, 255))[0], 255);
  EXPECT_EQ(ownColour(v(200), between(-255, -255))[0], 0);
  // Half of -3 floors to -2, hence 98 and not 99. In the last case a quarter of -3 floors to -1.
  EXPECT_EQ(ownColour(v(100), between(-1, -2))[0], 98);
  EXPECT_EQ(otherColour(v(100), between(1, 1), between(1, 0))[0], 100);
  EXPECT_EQ(otherColour(v(100), between(-1, -1), between(-1, 0))[0], 99);
}

template <class V>
Yuv<V> yuvOf(int r, int g, int b) {
  return toYuv(splat<V>(r), splat<V>(g), splat<V>(b));
}

template <class V>
void expectPrimaries(Triple red, Triple green, Triple blue, Triple white, uint32_t farthest) {
  constexpr int kMax = kMaxSample<V>;
  const auto first = [](Yuv<V> p) { return Triple{p.y[0], p.u[0], p.v[0]}; };
  EXPECT_EQ(first(yuvOf<V>(kMax, 0, 0)), red);
  EXPECT_EQ(first(yuvOf<V>(0, kMax, 0)), green);
  EXPECT_EQ(first(yuvOf<V>(0, 0, kMax)), blue);
  EXPECT_EQ(first(yuvOf<V>(kMax, kMax, kMax)), white);
  // Magenta and green lie far apart in chroma: for 8 bits 148 * 148 + 188 * 188 = 57248. That
  // exceeds the signed 16-bit maximum, so the lanes hold the distance offset by the lowest value
  // of their type, which is taken off again below.
  const int64_t chroma = distance(yuvOf<V>(kMax, 0, kMax), yuvOf<V>(0, kMax, 0)).chroma[0];
  EXPECT_EQ(chroma - std::numeric_limits<Element<V>>::min(), farthest);
}

TEST(AhdStages, LumaAndChromaOfFullScaleColours) {
  expectPrimaries<Lanes8u>({66, -38, 112}, {128, -74, -94}, {25, 112, -18}, {219, 0, 0}, 57248);
  expectPrimaries<Lanes16u>({16896, -9728, 28672}, {33023, -18944, -24064}, {6400, 28672, -4608},
                            {56319, 0, 0}, 3751804928);
}

TEST(AhdStages, NeighboursCountUpToBothTolerances) {
  const auto d = [](int luma, int chroma) {
    return Distance<Lanes8u>{splat<Lanes8u>(luma), splat<Lanes8u>(chroma)};
  };
  // The tolerances are min(5, 7) = 5 for luma and min(8, 10) = 8 for chroma. The first two
  // horizontal distances meet both and of the vertical ones just the first, so the result is 2 -
  // 1.
  const Distances<Lanes8u> horizontal{d(5, 8), d(3, 2), d(9, 0), d(1, 20)};
  const Distances<Lanes8u> vertical{d(4, 1), d(6, 1), d(7, 10), d(2, 9)};
  EXPECT_EQ(homogeneity(horizontal, vertical)[0], 1);
}

TEST(AhdRegion, SplitsIntoInteriorAndBands) {
  using Rectangles = std::vector<std::array<int64_t, 4>>;
  const auto parts = [](kaxRect roi, int side, kaxBayerGrid grid = kaxBayerGridRGGB) {
    Rectangles all;
    for (const kaxRectL& r : split(clipped(roi, {side, side}), {side, side}, grid)) {
      // Empty parts are dropped, so the lists below can be shorter than five and a position in
      // them doesn't tell which band it is.
      if (!isEmpty(r)) all.push_back({r.x, r.y, r.width, r.height});
    }
    return all;
  };
  EXPECT_EQ(parts({-3, -2, 5, 5}, 5), (Rectangles{{0, 0, 5, 5}}));
  // Red lies on even coordinates in this grid, so the interior moves from 5 to 6 both ways; the 9
  // cells left are cut to an even 8.
  EXPECT_EQ(parts({5, 5, 10, 10}, 20),
            (Rectangles{{6, 6, 8, 8}, {5, 5, 10, 1}, {5, 14, 10, 1}, {5, 6, 1, 8}, {14, 6, 1, 8}}));
  // No interior fits this close to the bottom edge, yet the step to a red row still cuts the
  // region in two at row 98.
  EXPECT_EQ(parts({0, 97, 100, 3}, 100), (Rectangles{{0, 97, 100, 1}, {0, 98, 100, 2}}));
  EXPECT_EQ(parts({0, 0, 3, 100}, 100), (Rectangles{{0, 0, 3, 6}, {0, 94, 3, 6}, {0, 6, 3, 88}}));
  EXPECT_EQ(parts({97, 0, 3, 100}, 100),
            (Rectangles{{97, 0, 3, 6}, {97, 94, 3, 6}, {97, 6, 1, 88}, {98, 6, 2, 88}}));
  // Red lies on even columns and odd rows in this grid, so the start moves right to 6 while row 5
  // stays.
  EXPECT_EQ(parts({0, 0, 200, 200}, 100, kaxBayerGridGBRG)[0], (Rectangles{{6, 5, 88, 90}}[0]));
}

}  // namespace
}  // namespace kax::ahd
