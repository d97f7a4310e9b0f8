#include <climits>
#include <string_view>

#include "ahd/invoke.h"
#include "ahd/reference.h"
#include "support/expect.h"

namespace kax::test::ahd {
namespace {

// The parameter is the number of bits in a sample.
class Ahd : public testing::TestWithParam<int> {
 protected:
  static bool is8u() { return GetParam() == 8; }
  static int white() { return is8u() ? 255 : 65535; }

  // The export's row of the table, for another region and grid.
  static Operation converting(kaxRect roi, kaxBayerGrid grid) {
    Operation operation =
        is8u() ? operationOf(kaxiDemosaicAHD_8u_C1C3R) : operationOf(kaxiDemosaicAHD_16u_C1C3R);
    operation.invoke = [=](Call& call) {
      return is8u() ? invoke(kaxiDemosaicAHD_8u_C1C3R, call, roi, grid)
                    : invoke(kaxiDemosaicAHD_16u_C1C3R, call, roi, grid);
    };
    return operation;
  }

  // Makes sample(x, y) the mosaic of the operation's calls.
  static void paint(Operation& operation, auto sample) {
    operation.prepare = [=](Call& call) {
      auto fresh = sample;
      for (int y = 0; y < call.size.height; ++y) {
        for (int x = 0; x < call.size.width; ++x) call.src[0].setValue(x, y, fresh(x, y));
      }
    };
  }

  static void expectReference(kaxRoiSize size, kaxRect roi, kaxBayerGrid grid,
                              Arrangement arrangement, auto sample) {
    Operation operation = converting(roi, grid);
    paint(operation, sample);
    Call actual(operation, size, arrangement, roi.x ^ size.width);
    Call expected(operation, size, arrangement, roi.x ^ size.width);
    demosaic(expected.src[0], roi, grid, expected.dst[0]);
    EXPECT_EQ(actual.run(), kaxStatusOk);
    EXPECT_EQ(actual.differenceFrom(expected), "")
        << size.width << " x " << size.height << ", grid " << grid << ", region " << roi.x << ", "
        << roi.y << ", " << roi.width << " x " << roi.height;
  }

  // Few levels give many ties, and two levels the largest chroma distances.
  static auto noise(int levels, uint64_t seed = 1) {
    return [=, random = Random(seed)](int, int) mutable {
      return random.between(0, levels - 1) * (white() / (levels - 1));
    };
  }
};

constexpr kaxRect kWhole{0, 0, INT_MAX, INT_MAX};

// Includes mosaics 5 wide or high, which are mirrored twice, and odd and negative steps.
TEST_P(Ahd, WholeImagesMatchTheReference) {
  for (const kaxBayerGrid grid : {0, 1, 2, 3}) {
    const auto reference = [=](Call& call) {
      demosaic(call.src[0], kWhole, grid, call.dst[0]);
      return kaxStatusOk;
    };
    expectMatches(
        converting(kWhole, grid), reference,
        {.minSize{5, 5}, .maxWidth = 45, .maxHeight = 15, .extraSizes{{5, 30}, {261, 5}}});
  }
}

TEST_P(Ahd, RegionsMatchTheReference) {
  Random random(2);
  for (int i = 0; i < 1000 && !HasFailure(); ++i) {
    const kaxRoiSize size{random.between(5, 40), random.between(5, 24)};
    const kaxRect roi{random.between(-3, size.width), random.between(-3, size.height),
                      random.between(0, size.width + 3), random.between(0, size.height + 3)};
    expectReference(size, roi, random.between(0, 3), Arrangement::kRagged,
                    noise(random.oneOf({2, 3, 256}), random.bits()));
  }
}

TEST_P(Ahd, TilesJoinWithoutSeams) {
  expectReference({503, 141}, kWhole, kaxBayerGridGBRG, Arrangement::kTight, noise(3));
  expectReference({255, 271}, {6, 3, 243, 266}, kaxBayerGridBGGR, Arrangement::kBottomUp, noise(2));
}

// Where only the two greens differ, each candidate is striped in its own direction and every pixel
// ties. Upright stripes at the left of the upper rows decide those rows for the vertical one.
TEST_P(Ahd, ATieRunsToTheEndOfItsRectanglesRow) {
  Operation operation = converting(kWhole, kaxBayerGridRGGB);
  constexpr int kRedRowGreen = 90, kBlueRowGreen = 130;
  paint(operation, [](int x, int y) {
    if (x < 20 && y < 20) return x % 3 * 100;
    return (x + y) % 2 == 0 ? 110 : y % 2 == 0 ? kRedRowGreen : kBlueRowGreen;
  });
  Call call(operation, {800, 150});
  ASSERT_EQ(call.run(), kaxStatusOk);
  const auto greenAtRedSite = [&](int x, int y) { return call.dst[0].value(3 * x + 1, y); };
  EXPECT_EQ(greenAtRedSite(792, 10), kBlueRowGreen) << "the interior's last red site";
  EXPECT_EQ(greenAtRedSite(794, 10), kRedRowGreen) << "the right band starts afresh";
  for (int y = 30; y < 150; y += 2) EXPECT_EQ(greenAtRedSite(792, y), kRedRowGreen) << "row " << y;
}

// In this black and white cell, chroma distances near the largest decide pixels. At 16 bits they
// pass 2^31.
TEST_P(Ahd, ChromaDistancesCompareUnsigned) {
  static constexpr std::array<std::string_view, 6> kCell{"010100", "000011", "101001",
                                                         "101010", "010110", "010100"};
  expectReference({12, 12}, kWhole, kaxBayerGridRGGB, Arrangement::kTight,
                  [](int x, int y) { return kCell[y % 6][x % 6] == '1' ? white() : 0; });
}

TEST_P(Ahd, RowsMayLieBeyond4GiB) {
  expectReference({30, 14}, kWhole, kaxBayerGridGRBG, Arrangement::kFarApart, noise(256));
}

TEST_P(Ahd, ClippingDoesNotOverflow) {
  for (const kaxRect roi : {kaxRect{INT_MIN, INT_MIN, 9, 7},
                            {7, 9, INT_MAX, INT_MAX},
                            {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
                            {INT_MIN, 0, INT_MIN, 9},
                            {0, 8, 9, -1}}) {
    expectReference({20, 20}, roi, kaxBayerGridRGGB, Arrangement::kTight, noise(256));
  }
}

TEST_P(Ahd, ChecksItsArgumentsInOrder) {
  expectChecks(converting(kWhole, kaxBayerGridRGGB), {.minSize{5, 5}});
  for (const kaxBayerGrid grid : {-1, 4}) {
    const Operation operation = converting({}, grid);
    expectRejected(operation, kaxStatusBadBayerGrid, [](Call&) {});
    expectRejected(operation, kaxStatusBadSize, [](Call& call) { call.size.width = 4; });
  }
}

INSTANTIATE_TEST_SUITE_P(Depth, Ahd, testing::Values(8, 16));

}  // namespace
}  // namespace kax::test::ahd
