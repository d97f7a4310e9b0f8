// When the copies and fills store past the cache: each threshold at b - 1, b and b + 1, with the
// cache size answered by the test or the query failing.
#include <algorithm>
#include <array>
#include <optional>

#include "frame/copy.h"
#include "frame/fill.h"
#include "support/cache_size.h"
#include "support/image.h"
#include "support/stores.h"

namespace kax::test {
namespace {

constexpr std::optional<int32_t> kFails = std::nullopt;

Image noise(int64_t columns, int64_t rows = 1) {
  Image image(Type::k8u, columns, rows);
  Random random(3);
  image.fill(Content::kNoise, random);
  return image;
}

// Rows of `width` bytes, `gap` bytes apart, whose first starts `offset` bytes before its page ends.
Image rows(int64_t width, int64_t height = 1, int64_t gap = 0, int offset = 0) {
  return {Type::k8u, width, height, {width + gap, true, offset}};
}

bool sameRows(const Image& a, const Image& b, int64_t width) {
  for (int64_t y = 0; y < a.rows(); ++y) {
    if (std::memcmp(a.row(y), b.row(y), width) != 0) return false;
  }
  return b.paddingIntact();
}

bool allBytes(const Image& image, int64_t width, uint8_t value) {
  for (int64_t y = 0; y < image.rows(); ++y) {
    if (std::count(image.row(y), image.row(y) + width, value) != width) return false;
  }
  return image.paddingIntact();
}

// Streamed bytes of an image written run by run: one run if it has no gaps, else one a row.
int64_t streamedBytesOfImage(const Image& dst, int64_t width, int alignment, int run) {
  if (dst.step() == width) return streamedBytesOf(dst.row(0), width * dst.rows(), alignment, run);
  int64_t bytes = 0;
  for (int64_t y = 0; y < dst.rows(); ++y) {
    bytes += streamedBytesOf(dst.row(y), width, alignment, run);
  }
  return bytes;
}

// The row copier and the row fill, whose caller decides: whole 64-byte blocks from the first
// 16-byte boundary on, and a fence if there were any.
TEST(StoreKinds, RowsStreamTheirWholeBlocksWhenAsked) {
  const Image src = noise(200);
  std::array<uint8_t, 16> pattern;
  pattern.fill(0xC3);
  for (const int offset : {0, 1, 15}) {
    for (const int length : {63, 64, 65, 78, 79, 80, 142, 143, 144}) {
      for (const uint32_t streaming : {0u, 1u}) {
        const Image copy = rows(length, 1, 0, offset), fill = rows(length, 1, 0, offset);
        const int64_t bytes = streaming ? streamedBytesOf(copy.row(0), length, 16, 64) : 0;
        const Stores expected{bytes, bytes > 0};
        EXPECT_EQ(expected, storesOf([&] {
                    z5_ownccCopy_8u_C1_J6(src.row(0), copy.row(0), length, streaming);
                  }))
            << "copy of " << length << " at " << offset << ", flag " << streaming;
        EXPECT_EQ(expected,
                  storesOf([&] { z5_owniSet<1>(pattern.data(), fill.row(0), length, streaming); }))
            << "fill of " << length << " at " << offset << ", flag " << streaming;
        EXPECT_TRUE(sameRows(src, copy, length));
        EXPECT_TRUE(allBytes(fill, length, 0xC3));
      }
    }
  }
}

struct ImageCase {
  int64_t width, height;
  std::optional<int32_t> cache;
  bool streams;
  int queries;
  int64_t gap = 0;  // between rows of the destination
  int offset = 0;   // of the destination from the end of its page
};

// Rows of at least 1024 bytes, of which source and destination together are more than 4 MiB and
// more than the cache.
TEST(StoreKinds, ImageCopyStreamsTwiceItsSizeAboveBothCacheAnd4MiB) {
  constexpr int kSmall = 1 << 20;
  for (const ImageCase& c : {
           ImageCase{1023, 4100, kSmall, false, 0},
           {1024, 4100, kSmall, true, 1},
           {1025, 4100, kSmall, true, 1, 0, 5},
           {2097151, 1, kSmall, false, 0},
           {2097152, 1, kSmall, false, 0},
           {2097153, 1, kSmall, true, 1, 0, 33},
           {1024, 2048, kSmall, false, 0},
           {1024, 2049, kSmall, true, 1},
           {3000000, 1, 5999999, true, 1},
           {3000000, 1, 6000000, false, 1},
           {3000000, 1, 6000001, false, 1},
           {3000000, 1, 0, true, 1},
           {3000000, 1, -1, true, 1},
           {3000000, 1, kFails, false, 1},
           {1500, 3000, kSmall, true, 1, 37, 11},
           {1500, 3000, kFails, false, 1, 37, 11},
       }) {
    const Image src = noise(c.width, c.height);
    const Image dst = rows(c.width, c.height, c.gap, c.offset);
    const FakeCacheSize cache(c.cache);
    const Stores expected{c.streams ? streamedBytesOfImage(dst, c.width, 64, 16) : 0, c.streams};
    const kaxRoiSize size{static_cast<int>(c.width), static_cast<int>(c.height)};
    EXPECT_EQ(expected, storesOf([&] {
                EXPECT_EQ(z5_kaxiCopy_8u_C1R(src.row(0), static_cast<int>(src.step()), dst.row(0),
                                             static_cast<int>(dst.step()), size),
                          kaxStatusOk);
              }))
        << c.width << " x " << c.height << ", cache " << c.cache.value_or(-2);
    EXPECT_EQ(cache.queries, c.queries) << c.width << " x " << c.height;
    EXPECT_TRUE(sameRows(src, dst, c.width)) << c.width << " x " << c.height;
  }
}

// More than 524288 pixels, and at least as many as the cache has bytes; each row of the fill then
// streams its whole blocks and fences them.
TEST(StoreKinds, ImageFillStreamsFromTheCacheSizeAbove524288Pixels) {
  constexpr int kSmall = 1000;
  for (const ImageCase& c : {
           ImageCase{524287, 1, kSmall, false, 0},
           {1024, 512, kSmall, false, 0},
           {524289, 1, kSmall, true, 1, 0, 7},
           {600, 1000, 599999, true, 1},
           {600, 1000, 600000, true, 1},
           {600, 1000, 600001, false, 1},
           {600, 1000, 0, true, 1},
           {600, 1000, -1, true, 1},
           {600, 1000, kFails, false, 1},
           {600, 1000, kSmall, true, 1, 1, 3},
           {63, 9000, kSmall, true, 1, 1},
       }) {
    const Image dst = rows(c.width, c.height, c.gap, c.offset);
    const FakeCacheSize cache(c.cache);
    const Stores expected = [&] {
      if (!c.streams) return Stores{};
      int fences = 0;
      for (int64_t y = 0; y < (dst.step() == c.width ? 1 : c.height); ++y) {
        const int64_t length = dst.step() == c.width ? c.width * c.height : c.width;
        fences += streamedBytesOf(dst.row(y), length, 16, 64) > 0;
      }
      return Stores{streamedBytesOfImage(dst, c.width, 16, 64), fences};
    }();
    const kaxRoiSize size{static_cast<int>(c.width), static_cast<int>(c.height)};
    EXPECT_EQ(expected, storesOf([&] {
                EXPECT_EQ(z5_kaxiSet_8u_C1R(0x5A, dst.row(0), static_cast<int>(dst.step()), size),
                          kaxStatusOk);
              }))
        << c.width << " x " << c.height << ", cache " << c.cache.value_or(-2);
    EXPECT_EQ(cache.queries, c.queries) << c.width << " x " << c.height;
    EXPECT_TRUE(allBytes(dst, c.width, 0x5A)) << c.width << " x " << c.height;
  }
}

// More than 2 MiB, 4-byte aligned, and more than a cache size above 0. From the first 64-byte
// boundary on, whole 16-byte pieces stream, and one fence follows.
TEST(StoreKinds, VectorFillStreamsAbove2MiBAndTheCacheSize) {
  constexpr int kSmall = 1000;
  struct Case {
    int length;
    std::optional<int32_t> cache;
    bool streams;
    int queries;
    int offset = 0;  // from the end of the page
  };
  for (const Case& c : {
           Case{524287, kSmall, false, 0},
           {524288, kSmall, false, 0},
           {524289, kSmall, true, 1, 4},
           {524289, kSmall, false, 0, 2},
           {600000, 2399999, true, 1, 8},
           {600000, 2400000, false, 1},
           {600000, 2400001, false, 1},
           {600000, 0, false, 1},
           {600000, -1, false, 1},
           {600000, kFails, false, 1},
       }) {
    const Image dst(Type::k8u, int64_t{c.length} * 4, 1, {int64_t{c.length} * 4, true, c.offset});
    auto* floats = reinterpret_cast<float*>(dst.row(0));
    const FakeCacheSize cache(c.cache);
    const int64_t bytes = c.streams ? streamedBytesOf(floats, int64_t{c.length} * 4, 64, 16) : 0;
    EXPECT_EQ((Stores{bytes, c.streams}),
              storesOf([&] { EXPECT_EQ(z5_kaxsSet_32f(-0.0f, floats, c.length), kaxStatusOk); }))
        << c.length << ", cache " << c.cache.value_or(-2) << ", at " << c.offset;
    EXPECT_EQ(cache.queries, c.queries) << c.length;
    // Every element is -0, whatever the alignment.
    for (int64_t k = 0; k < c.length; ++k) ASSERT_EQ(dst.get<uint32_t>(k), 0x80000000u) << k;
    EXPECT_TRUE(dst.paddingIntact());
  }
}

// The vector copies move 32768 bytes and more with the string move, and no copy of a vector or
// of an image with 64-bit sizes streams, however large.
TEST(StoreKinds, VectorCopiesNeverStreamAndMoveStringsFrom32KiB) {
  const FakeCacheSize tiny(1);
  const Image src = noise(3000000);
  for (const int length : {32767, 32768, 32769}) {
    const Image dst = rows(length, 1, 0, 3);
    EXPECT_EQ((Stores{0, 0, length < 32768 ? 0 : length}),
              storesOf([&] { z5_kaxsCopy_8u(src.row(0), dst.row(0), length); }))
        << length << " bytes";
    EXPECT_TRUE(sameRows(src, dst, length));
  }
  for (const int length : {8191, 8192, 8193}) {
    const Image dst = rows(int64_t{length} * 4);
    const auto* from = reinterpret_cast<const float*>(src.row(0));
    EXPECT_EQ((Stores{0, 0, length < 8192 ? 0 : length * 4}), storesOf([&] {
                z5_kaxsCopy_32f(from, reinterpret_cast<float*>(dst.row(0)), length);
              }))
        << length << " floats";
    EXPECT_TRUE(sameRows(src, dst, int64_t{length} * 4));
  }
  for (const kaxRoiSizeL size : {kaxRoiSizeL{32767, 3}, {32768, 3}, {3000000, 1}}) {
    const Image from = noise(size.width, size.height), dst = rows(size.width, size.height, 9);
    EXPECT_EQ((Stores{0, 0, size.width < 32768 ? 0 : size.width * size.height}), storesOf([&] {
                z5_kaxiCopy_8u_C1R_L(from.row(0), from.step(), dst.row(0), dst.step(), size);
              }))
        << size.width << " x " << size.height;
    EXPECT_EQ(tiny.queries, 0);
    EXPECT_TRUE(sameRows(from, dst, size.width));
  }
}

}  // namespace
}  // namespace kax::test
