/*
 * Runs the copy and fill routines and compares what they leave in the destination with a simple
 * rule. Vector and row routines go through expectWrites, which pairs a Write with the Result for
 * one byte and varies length and placement. Image routines are wrapped as Operation objects and
 * compared with copyOrSet, a plain pixel loop. FakeCacheSize answers the cache size query and
 * counts it, so it has to exist before the routine runs.
 */
#include "frame/copy.h"
#include "frame/fill.h"
#include "support/cache_size.h"
#include "support/expect.h"

namespace kax::test {
namespace {

using Write = std::function<void(const uint8_t* src, uint8_t* dst, int length)>;
// What byte i of the destination becomes, given the source and its old value.
using Result = std::function<uint8_t(const uint8_t* src, int i, uint8_t old)>;

// Every length up to a few blocks, in whole units, at many alignments.
void expectWrites(const char* name, const Write& write, const Result& result, int unit = 1) {
  Random random(1);
  for (int units = 1; units * unit < 400; ++units) {
    // Unit counts divisible by 97 are stretched 400 times to reach long runs: with a unit of 1, 97
    // becomes 38800 bytes. Units above 4 end before 97, so they get short lengths only.
    const int length = units % 97 == 0 ? units * unit * 400 : units * unit;
    for (const int gap : {0, random.between(1, 63), random.between(1, 63)}) {
      Image src(Type::k8u, length), dst(Type::k8u, length, 1, {length, true, gap});
      src.fill(Content::kNoise, random);
      // One byte stands for the old value of the whole destination, so the check relies on a new
      // image holding the same value throughout.
      const uint8_t old = dst.get(0);
      write(src.row(0), dst.row(0), length);
      ASSERT_TRUE(dst.paddingIntact()) << name << ", length " << length;
      for (int i = 0; i < length; ++i) {
        ASSERT_EQ(dst.get(i), result(src.row(0), i, old)) << name << ", " << i << " of " << length;
      }
    }
  }
}

TEST(Copy, VectorsAndRows) {
  const Result same = [](const uint8_t* src, int i, uint8_t) { return src[i]; };
  expectWrites("bytes", z5_kaxsCopy_8u, same);
  expectWrites("string move", z5_ownsCopy_8u_repZ5, same);
  for (const bool streaming : {false, true}) {
    expectWrites(
        "row", [=](auto* s, auto* d, int n) { z5_ownccCopy_8u_C1_J6(s, d, n, streaming); }, same);
    // An empty row touches nothing.
    z5_ownccCopy_8u_C1_J6(nullptr, nullptr, 0, streaming);
  }
  // The unit of 4 keeps n / 4 exact. With a length of 6 the result would expect bytes 4 and 5 to
  // change although only one word is copied.
  expectWrites(
      "words",
      [](auto* s, auto* d, int n) {
        z5_kaxsCopy_32s(reinterpret_cast<const int32_t*>(s), reinterpret_cast<int32_t*>(d), n / 4);
      },
      same, 4);
}

// Calls the string move with the direction flag set, as a caller may leave it, and tells whether
// the flag is still set afterwards. The call is made from assembly, since compiled code assumes
// the flag clear, on a stack below the red zone and aligned as a call needs.
bool keepsDirectionFlag(const uint8_t* src, uint8_t* dst, int length) {
  uint64_t flags = 0;
  // The callee preserves rbx by the calling convention, so it can hold the old stack pointer,
  // which cannot be recomputed after rounding to 16. pushfq must come before cld, or the flag read
  // back would be the cleared one. The argument registers are input and output because the callee
  // may change them.
  asm volatile(
      "movq %%rsp, %%rbx\n leaq -128(%%rsp), %%rsp\n andq $-16, %%rsp\n std\n"
      "call *%[copy]\n pushfq\n popq %[flags]\n cld\n movq %%rbx, %%rsp"
      : [flags] "=r"(flags), "+D"(src), "+S"(dst), "+d"(length)
      : [copy] "r"(z5_ownsCopy_8u_repZ5)
      : "rax", "rbx", "rcx", "r8", "r9", "r10", "r11", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4",
        "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "xmm13", "xmm14",
        "xmm15", "memory", "cc");
  constexpr uint64_t kDirectionFlag = 1 << 10;
  return (flags & kDirectionFlag) != 0;
}

TEST(Copy, StringMoveRunsUpwardsAndKeepsTheDirectionFlag) {
  Image src(Type::k8u, 40000), dst(Type::k8u, 40000, 1, {40000, true, 3});
  Random random(1);
  src.fill(Content::kNoise, random);
  EXPECT_TRUE(keepsDirectionFlag(src.row(0), dst.row(0), 40000));
  // With the flag set, string instructions step downwards, so a move that relied on a clear flag
  // would write below the start of the destination and fail here.
  EXPECT_EQ(std::memcmp(src.row(0), dst.row(0), 40000), 0);
  EXPECT_TRUE(dst.paddingIntact());
}

TEST(Copy, PartsOfPixels) {
  // The source is its own mask: bytes 5, 0, 9 leave 5, the old value, 9.
  expectWrites(
      "masked", [](auto* s, auto* d, int n) { z5_owniCopy_8u_C1M_J6(s, d, n, s); },
      [](auto* s, int i, uint8_t old) { return s[i] != 0 ? s[i] : old; });
  expectWrites(
      "8u AC4", z5_owniCopy_AC4_J6<uint8_t>,
      [](auto* s, int i, uint8_t old) { return i % 4 < 3 ? s[i] : old; }, 4);
  // The routine counts 16-bit elements, the result counts bytes: of each 8-byte pixel, bytes 0 to
  // 5 are copied and 6 and 7 keep the fourth channel.
  expectWrites(
      "16s AC4",
      [](auto* s, auto* d, int n) {
        z5_owniCopy_AC4_J6(reinterpret_cast<const int16_t*>(s), reinterpret_cast<int16_t*>(d),
                           n / 2);
      },
      [](auto* s, int i, uint8_t old) { return i % 8 < 6 ? s[i] : old; }, 8);
  expectWrites(
      "C1C4", [](auto* s, auto* d, int n) { z5_owniCopy8u_C1C4_J6(s, d, n / 4); },
      [](auto* s, int i, uint8_t old) { return i % 4 == 0 ? s[i / 4] : old; }, 4);
  std::string gathered = "....";
  z5_owniCopy8u_C4C1_J6(reinterpret_cast<const uint8_t*>("a---b---c"),
                        reinterpret_cast<uint8_t*>(gathered.data()), 3);
  EXPECT_EQ(gathered, "abc.");
}

// The fold runs expectWrites once for each pixel size, with that size as the unit so that runs end
// on whole pixels. For 3-byte pixels, byte 7 must equal source byte 1.
template <int... kPixelBytes>
void expectPixelFills() {
  for (const bool streaming : {false, true}) {
    (expectWrites(
         "pixels", [=](auto* s, auto* d, int n) { z5_owniSet<kPixelBytes>(s, d, n, streaming); },
         [](auto* s, int i, uint8_t) { return s[i % kPixelBytes]; }, kPixelBytes),
     ...);
  }
}

TEST(Fill, VectorsAndRows) {
  expectPixelFills<1, 2, 3, 4, 6, 8, 12, 16>();
  const Result zero = [](auto*, int, uint8_t) { return 0; };
  expectWrites(
      "zero", [](auto*, auto* d, int n) { z5_ownsZero_8u_Z5(d, n); }, zero);
  expectWrites(
      "string store", [](auto*, auto* d, int n) { z5_ownsZero_8u_repZ5(d, n); }, zero);
  expectWrites(
      "masked", [](auto* s, auto* d, int n) { z5_owniSet_8u_C1M_J6(s, d, n, s); },
      [](auto* s, int i, uint8_t old) { return s[i] != 0 ? s[0] : old; });
  // -0.0f is 0x80000000, so in little-endian order byte 3 of each float is 0x80. A fill that took
  // the value for 0 and cleared the memory would lose the sign.
  expectWrites(
      "-0",
      [](auto*, auto* d, int n) { z5_kaxsSet_32f(-0.0f, reinterpret_cast<float*>(d), n / 4); },
      [](auto*, int i, uint8_t) { return i % 4 == 3 ? 0x80 : 0; }, 4);
  expectWrites(
      "bytes", [](auto*, auto* d, int n) { z5_ownsSet_Z5<uint8_t>(0xA5, d, n); },
      [](auto*, int, uint8_t) { return 0xA5; });
  // Element by element where the destination is odd.
  expectWrites(
      "16u",
      [](auto*, auto* d, int n) {
        EXPECT_EQ(z5_ownsSet_Z5<uint16_t>(0x0201, reinterpret_cast<uint16_t*>(d), n / 2),
                  reinterpret_cast<uint16_t*>(d));
      },
      [](auto*, int i, uint8_t) { return i % 2 + 1; }, 2);
  // Declared this late so that the fills above run without the faked size. The word is stored as
  // bytes 0, 1, 2, 3, hence i % 4.
  const FakeCacheSize tiny(1);
  expectWrites(
      "streamed words",
      [](auto*, auto* d, int n) {
        z5_ownsSet_32s(0x03020100, reinterpret_cast<int32_t*>(d), n / 4);
      },
      [](auto*, int i, uint8_t) { return i % 4; }, 4);
}

const Layout kBytes = interleaved(Type::k8u, 1);
const Operation kCopy{nullptr, "copy", kBytes, kBytes,
                      [](Call& c) { return c.run(z5_kaxiCopy_8u_C1R); }};
const Operation kCopyL{.function = nullptr,
                       .name = "copy L",
                       .src = kBytes,
                       .dst = kBytes,
                       .invoke = [](Call& c) { return c.run(z5_kaxiCopy_8u_C1R_L); },
                       .wideSteps = true};
// There is no source image, and the value must stay equal to the 7 in copyOrSet. The unary plus
// turns the lambda into a plain function pointer.
const Operation kSet{nullptr, "set", kInPlace, kBytes, [](Call& c) {
                       return c.run(+[](uint8_t* p, int step, kaxRoiSize size) {
                         return z5_kaxiSet_8u_C1R(7, p, step, size);
                       });
                     }};

kaxStatus copyOrSet(Call& call) {
  for (int y = 0; y < call.size.height; ++y) {
    for (int x = 0; x < call.size.width; ++x)
      call.dst[0].set(x, y, call.src.empty() ? 7 : call.src[0].get(x, y));
  }
  return kaxStatusOk;
}

TEST(CopyAndFill, Images) {
  for (const Operation* operation : {&kCopy, &kCopyL, &kSet}) {
    expectMatches(*operation, copyOrSet);
    expectChecks(*operation);
  }
}

TEST(CopyAndFill, OnlyLargeImagesAskForTheCacheSize) {
  struct Case {
    const Operation& operation;
    kaxRoiSize size;
    std::optional<int> cache;
    int queries;
  };
  // A copy asks if its rows have at least 1024 bytes and twice its size exceeds 4 MiB: 1024 x 2048
  // doubled is exactly 4194304, 1023 fails on width, 1031 x 2049 doubled is 4225038. A fill asks
  // above 524288 pixels: 1024 x 512 is just that, 1031 x 509 is 524779. With nullopt the query
  // fails, and the image must still be right.
  for (const Case& c : {Case{kCopy, {1024, 2048}, 1, 0},
                        {kCopy, {1023, 2100}, 1, 0},
                        {kCopy, {1031, 2049}, 1, 1},
                        {kCopy, {1031, 2049}, std::nullopt, 1},
                        {kSet, {1024, 512}, 1, 0},
                        {kSet, {1031, 509}, 1, 1},
                        {kSet, {1031, 509}, std::nullopt, 1}}) {
    for (const Arrangement arrangement : {Arrangement::kTight, Arrangement::kBottomUp}) {
      const FakeCacheSize cache(c.cache);
      Call actual(c.operation, c.size, arrangement, 1, Content::kPicture);
      Call expected(c.operation, c.size, arrangement, 1, Content::kPicture);
      EXPECT_EQ(actual.run(), copyOrSet(expected));
      EXPECT_EQ(actual.differenceFrom(expected), "");
      EXPECT_EQ(cache.queries, c.queries);
    }
  }
}

TEST(Fill, OnlyLargeVectorsAskForTheCacheSize) {
  for (const int length : {524288, 524289}) {
    const FakeCacheSize cache(1 << 20);
    const Image dst(Type::k32f, length);
    EXPECT_EQ(z5_kaxsSet_32f(1.5f, dst.row<float>(0), length), kaxStatusOk);
    EXPECT_EQ(std::count(dst.row<float>(0), dst.row<float>(0) + length, 1.5f), length);
    // 524288 floats are exactly 2 MiB and expect no query; one float more expects one.
    EXPECT_EQ(cache.queries, length - 524288);
  }
}

}  // namespace
}  // namespace kax::test
