/*
 * Checks that splitting a row of interleaved pixels into one vector per channel and joining them
 * again gives back the same row, for five sample types and one to four samples a pixel.
 */
#include "pixel/interleave.h"

#include <gtest/gtest.h>

#include "support/image.h"

namespace kax {
namespace {

// Blocks of N pixels with K samples, over a row that ends in a partial block at an unreadable page.
template <class T, int N, int K>
void expectChannelsInOrder(test::Type type) {
  // The last of the three blocks holds N - 1 pixels. With N = 16 and K = 4 the samples count up to
  // 47 * 4 - 1 = 187, which still fits a byte.
  constexpr int kWidth = 3 * N - 1;
  test::Image src(type, kWidth * K), copy(type, kWidth * K);
  for (int i = 0; i < kWidth * K; ++i) src.setValue(i, 0, i);

  forEachBlock<N>(0, kWidth, [&](auto block) {
    const auto channels = loadChannels<K>(src.row<const T>(0), block);
    for (int i = 0; i < N * K; ++i) {
      // Lanes past the end of the row must read as 0.
      const T expected = i / K < block.count ? block.x * K + i : 0;
      ASSERT_EQ(T{channels[i % K][i / K]}, expected)
          << sizeof(T) << "-byte samples, " << K << " a pixel";
    }
    storeChannels(copy.row<T>(0), block, channels);
    // Writes the same colours again, so the comparison below fails if this store changes the
    // fourth sample.
    if constexpr (K == 4) {
      storeKeepingAlpha(copy.row<T>(0), block, std::array{channels[0], channels[1], channels[2]});
    }
  });
  EXPECT_EQ(copy.differenceFrom(src), "");
}

template <class T, int N>
void expectEveryChannelCount(test::Type type) {
  unroll<4>([&](auto k) { expectChannelsInOrder<T, N, k + 1>(type); });
}

TEST(Interleave, SeparatesAndJoinsEveryLayout) {
  expectEveryChannelCount<uint8_t, 16>(test::Type::k8u);
  expectEveryChannelCount<int16_t, 8>(test::Type::k16s);
  expectEveryChannelCount<int32_t, 4>(test::Type::k32s);
  expectEveryChannelCount<float, 8>(test::Type::k32f);
  expectEveryChannelCount<double, 4>(test::Type::k64f);
}

}  // namespace
}  // namespace kax
