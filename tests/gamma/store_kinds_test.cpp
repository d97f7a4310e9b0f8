// The gammas never store past the cache, however large the image and whatever vMin.
#include "kaxcc.h"
#include "support/stores.h"

namespace kax::test {
namespace {

TEST(StoreKinds, FloatGammaNeverStreams) {
  // A row holds 3 * 8193 = 24579 floats, or 98316 bytes, and each call below reads the same rows
  // in its own layout.
  constexpr kaxRoiSize kSize{8193, 3};
  Image src(Type::k32f, 3 * kSize.width, kSize.height);
  Random random(11);
  src.fill(Content::kNoise, random);
  const Image dst(Type::k32f, 3 * kSize.width, kSize.height);
  const int step = static_cast<int>(src.step());
  // A vMin of 0 gets its own round, for some float rules neither subtract nor add it.
  for (const float vMin : {0.0f, 0.25f}) {
    EXPECT_TRUE(streamedAsExpected(
        false, storesOf([&] {
          kaxiGammaFwd_32f_C3R(src.row<float>(0), step, dst.row<float>(0), step, kSize, vMin, 2);
          kaxiGammaInv_32f_C3R(src.row<float>(0), step, dst.row<float>(0), step, kSize, vMin, 2);
          // Four channels to a pixel: 24579 / 4 gives 6144 pixels, so the last three floats of
          // each row stay out.
          kaxiGammaInv_32f_AC4R(src.row<float>(0), step, dst.row<float>(0), step,
                                {3 * kSize.width / 4, kSize.height}, vMin, 2);
          // Each row serves as a plane one row high.
          const float* const from[3] = {src.row<float>(0), src.row<float>(1), src.row<float>(2)};
          float* const to[3] = {dst.row<float>(0), dst.row<float>(1), dst.row<float>(2)};
          kaxiGammaFwd_32f_P3R(from, step, to, step, {3 * kSize.width, 1}, vMin, 2);
        })))
        << "vMin " << vMin;
  }
}

// Nor does any other gamma.
TEST(StoreKinds, NoGammaStreams) { expectOnlyTheseStream("gamma", "", {}, {1024, 520}); }

}  // namespace
}  // namespace kax::test
