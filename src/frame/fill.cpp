/*
 * Fills memory by giving the byte writers, which the copies use too, a source that repeats one
 * pixel. The functions that return a status check their arguments and then weigh the size of the
 * fill, since streaming is meant for fills that outgrow the cache. The functions they call can
 * also be used directly, and take their arguments unchecked.
 */
#include "frame/fill.h"

#include "frame/byte_writer.h"
#include "pixel/checks.h"

namespace kax {
namespace {

constexpr int64_t kLargestUnstreamedImage = 524288;
constexpr int64_t kLargestUnstreamedVector = 2 << 20;

// One pixel over and over.
template <int kPixelBytes>
auto repeated(const void* pixel) {
  // A load takes up to 32 bytes and starts at most kPixelBytes - 1 bytes in, so it stays inside
  // the pattern. For 3-byte pixels, offset 100 starts at 100 % 3 = 1 and reads bytes 1 to 32 of
  // 35.
  std::array<uint8_t, 32 + kPixelBytes> pattern;
  for (size_t i = 0; i < pattern.size(); ++i) {
    pattern[i] = static_cast<const uint8_t*>(pixel)[i % kPixelBytes];
  }
  // The pattern is captured by value, because the local array is gone once this function returns.
  return [pattern](int64_t at, auto piece) {
    return loadValue<decltype(piece)>(&pattern[static_cast<uint64_t>(at) % kPixelBytes]);
  };
}

}  // namespace

kaxStatus z5_kaxiSet_8u_C1R(uint8_t value, uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  const auto dst = interleaved<kC1>(pDst, dstStep);
  if (const kaxStatus error = check(kPointersFirst, roiSize, dst)) return error;

  const int64_t pixels = int64_t{roiSize.width} * roiSize.height;
  const bool streaming =
      pixels > kLargestUnstreamedImage && pixels >= largestCacheSize().value_or(INT64_MAX);
  // The length passed on has 32 bits, so a gapless image of 65536 by 65536 still goes row by row.
  // As a single row, a streamed image needs one fence instead of one per row.
  const bool oneRow = dstStep == roiSize.width && pixels <= UINT32_MAX;
  const auto length = static_cast<uint32_t>(oneRow ? pixels : roiSize.width);
  for (int y = 0; y < (oneRow ? 1 : roiSize.height); ++y) {
    z5_owniSet<1>(&value, dst.row(y), length, streaming);
  }
  return kaxStatusOk;
}

kaxStatus z5_kaxsSet_32f(float value, float* pDst, int length) {
  if (const kaxStatus error = checkVectors(length, pDst)) return error;
  const bool large = int64_t{length} * 4 > kLargestUnstreamedVector;
  // Size alone does not settle it: z5_ownsSet_32s still falls back to ordinary stores if the
  // vector is misaligned or fits the cache.
  const auto engine = large ? z5_ownsSet_32s : z5_ownsSet_Z5<int32_t>;
  engine(std::bit_cast<int32_t>(value), reinterpret_cast<int32_t*>(pDst), length);
  return kaxStatusOk;
}

template <int kPixelBytes>
[[gnu::flatten]] void z5_owniSet(const uint8_t* pPattern, uint8_t* pDst, uint32_t length,
                                 uint32_t streaming) {
  writeRow(pDst, length, streaming != 0, repeated<kPixelBytes>(pPattern));
}
// The template is defined in this source file, so other files can link to just the pixel sizes
// instantiated here.
template void z5_owniSet<1>(const uint8_t*, uint8_t*, uint32_t, uint32_t);
template void z5_owniSet<2>(const uint8_t*, uint8_t*, uint32_t, uint32_t);
template void z5_owniSet<3>(const uint8_t*, uint8_t*, uint32_t, uint32_t);
template void z5_owniSet<4>(const uint8_t*, uint8_t*, uint32_t, uint32_t);
template void z5_owniSet<6>(const uint8_t*, uint8_t*, uint32_t, uint32_t);
template void z5_owniSet<8>(const uint8_t*, uint8_t*, uint32_t, uint32_t);
template void z5_owniSet<12>(const uint8_t*, uint8_t*, uint32_t, uint32_t);
template void z5_owniSet<16>(const uint8_t*, uint8_t*, uint32_t, uint32_t);

void z5_owniSet_8u_C1M_J6(const uint8_t* pPattern, uint8_t* pDst, int length,
                          const uint8_t* pMask) {
  writeMasked(pDst, length, pMask, repeated<1>(pPattern));
}

template <class T>
[[gnu::flatten]] T* z5_ownsSet_Z5(T value, T* pDst, int length) {
  writeCached(reinterpret_cast<uint8_t*>(pDst), 0, length * int64_t{sizeof(T)},
              repeated<sizeof(T)>(&value));
  return pDst;
}
template uint8_t* z5_ownsSet_Z5(uint8_t, uint8_t*, int);
template uint16_t* z5_ownsSet_Z5(uint16_t, uint16_t*, int);
template int32_t* z5_ownsSet_Z5(int32_t, int32_t*, int);

int32_t* z5_ownsSet_32s(int32_t value, int32_t* pDst, int length) {
  const int64_t bytes = int64_t{length} * 4;
  // Zero stands for a misaligned vector as well as for an unknown cache size, and both lead to
  // ordinary stores.
  const int64_t cache = allMultiplesOf<4>(pDst) ? largestCacheSize().value_or(0) : 0;
  if (cache <= 0 || bytes <= cache) return z5_ownsSet_Z5(value, pDst, length);
  writeStreamed<64, 16>(reinterpret_cast<uint8_t*>(pDst), bytes, repeated<4>(&value));
  storeFence();
  return pDst;
}

void z5_ownsZero_8u_Z5(uint8_t* pDst, int length) {
  // A compiler that sees the value turns the loop into memset, which may stream.
  uint8_t zero = 0;
  // The empty statement claims to modify zero, so the compiler can no longer assume its value.
  asm("" : "+r"(zero));
  z5_ownsSet_Z5(zero, pDst, length);
}

void z5_ownsZero_8u_repZ5(uint8_t* pDst, int length) { zeroString(pDst, length); }

}  // namespace kax
