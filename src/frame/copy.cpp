/*
 * Copies bytes by vector stores through the cache, by the processor's string move, or by streamed
 * stores that bypass the cache. The choice rests on the length, on how source and destination are
 * aligned, and for large images on the size of the cache. Functions that return a status check
 * their arguments before passing the work on; the void ones take theirs as they come. The masked
 * and the channel copies at the end stand apart from this choice.
 */
#include "frame/copy.h"

#include "frame/byte_writer.h"
#include "pixel/checks.h"

namespace kax {
namespace {

constexpr int kShortestStreamedRow = 1024;
constexpr int64_t kLargestUnstreamedTraffic = 4 << 20;
constexpr int kShortestStringMove = 32768;

// Calls copy(src, dst, length) for each row, or once if there are no gaps between the rows.
void forEachRun(Plane<const uint8_t> src, Plane<uint8_t> dst, int width, int height, auto copy) {
  if (followsOn(src, width) && followsOn(dst, width)) {
    // Joined rows count as one length. Two rows of 3000 bytes without a gap make a run of 6000,
    // long enough for the string move in copyCached, though neither row is by itself.
    return copy(src.data, dst.data, oneRowOf(kaxRoiSize{width, height}).width);
  }
  for (int y = 0; y < height; ++y) copy(src.row(y), dst.row(y), width);
}

// With ordinary stores. Where source and destination lie alike within 64 bytes, the processor's
// string move copies a long run faster than vector moves; elsewhere it is slower.
void copyCached(const uint8_t* src, uint8_t* dst, int64_t length) {
  constexpr int64_t kShortestStringRun = 4096;
  if (length < kShortestStringRun || bytesToAlignment<64>(src) != bytesToAlignment<64>(dst)) {
    return writeCached(dst, 0, length, bytesOf(src));
  }
  moveString(src, dst, length);
}

// Splits a 64-bit length, since z5_kaxsCopy_8u takes an int; pieceLength must therefore fit in
// one. With pieces of 1 GiB, 2.5 GiB are copied as 1, 1 and 0.5.
void copyInPieces(const uint8_t* src, uint8_t* dst, int64_t length, int64_t pieceLength) {
  for (int64_t at = 0; at < length; at += pieceLength) {
    z5_kaxsCopy_8u(src + at, dst + at, static_cast<int>(std::min(pieceLength, length - at)));
  }
}

kaxStatus copyWords(const void* pSrc, void* pDst, int length) {
  if (const kaxStatus error = checkVectors(length, pSrc, pDst)) return error;
  // This is 2147483616. As a multiple of 32, it gives each later piece the same alignment within
  // 32 bytes as the first.
  constexpr int64_t kLongestPiece = roundDown(INT32_MAX, 32);
  copyInPieces(static_cast<const uint8_t*>(pSrc), static_cast<uint8_t*>(pDst), int64_t{length} * 4,
               kLongestPiece);
  return kaxStatusOk;
}

}  // namespace

[[gnu::flatten]] void z5_ownccCopy_8u_C1_J6(const uint8_t* pSrc, uint8_t* pDst, uint32_t length,
                                            uint32_t streaming) {
  writeRow(pDst, length, streaming != 0, bytesOf(pSrc));
}

kaxStatus z5_kaxiCopy_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                             kaxRoiSize roiSize) {
  // The smaller side stands for both: if it is at least 1, so is the other.
  if (const kaxStatus error = checkVectors(std::min(roiSize.width, roiSize.height), pSrc, pDst)) {
    return error;
  }
  const auto engine = roiSize.width < kShortestStreamedRow ? z5_owniCopy8u_Z5 : z5_owniCopy8u_cn;
  engine(pSrc, srcStep, pDst, dstStep, roiSize.width, roiSize.height);
  return kaxStatusOk;
}

kaxStatus z5_kaxiCopy_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep,
                               kaxRoiSizeL roiSize) {
  const auto src = interleaved<kC1>(pSrc, srcStep);
  const auto dst = interleaved<kC1>(pDst, dstStep);
  if (const kaxStatus error = check(kPointersFirst, roiSize, src, dst)) return error;
  for (int64_t y = 0; y < roiSize.height; ++y) {
    copyInPieces(src.row(y), dst.row(y), roiSize.width, int64_t{1} << 30);
  }
  return kaxStatusOk;
}

[[gnu::flatten]] void z5_owniCopy8u_Z5(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                       int width, int height) {
  forEachRun({pSrc, srcStep}, {pDst, dstStep}, width, height, copyCached);
}

void z5_owniCopy8u_cn(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, int width,
                      int height) {
  const int64_t traffic = int64_t{2} * width * height;
  // 2048 by 1024 bytes make a traffic of exactly 4 MiB and are not streamed. If the cache size is
  // unknown, INT64_MAX takes its place and nothing is.
  if (traffic <= kLargestUnstreamedTraffic || traffic <= largestCacheSize().value_or(INT64_MAX)) {
    return z5_owniCopy8u_Z5(pSrc, srcStep, pDst, dstStep, width, height);
  }
  forEachRun({pSrc, srcStep}, {pDst, dstStep}, width, height,
             [](const uint8_t* src, uint8_t* dst, int64_t length) {
               writeStreamed<64, 16>(dst, length, bytesOf(src));
             });
  // Streamed stores are weakly ordered, so the fence is needed before later stores may announce
  // the data. One after the last run serves them all.
  storeFence();
}

kaxStatus z5_kaxsCopy_8u(const uint8_t* pSrc, uint8_t* pDst, int length) {
  if (const kaxStatus error = checkVectors(length, pSrc, pDst)) return error;
  const auto engine = length < kShortestStringMove ? z5_ownsCopy_8u_Z5 : z5_ownsCopy_8u_repZ5;
  engine(pSrc, pDst, length);
  return kaxStatusOk;
}

kaxStatus z5_kaxsCopy_32f(const float* pSrc, float* pDst, int length) {
  return copyWords(pSrc, pDst, length);
}

kaxStatus z5_kaxsCopy_32s(const int32_t* pSrc, int32_t* pDst, int length) {
  return copyWords(pSrc, pDst, length);
}

void z5_ownsCopy_8u_Z5(const uint8_t* pSrc, uint8_t* pDst, int length) {
  writeCached(pDst, 0, length, bytesOf(pSrc));
}

void z5_ownsCopy_8u_repZ5(const uint8_t* pSrc, uint8_t* pDst, int length) {
  moveString(pSrc, pDst, length);
}

void z5_owniCopy8u_C1C4_J6(const uint8_t* pSrc, uint8_t* pDst, int count) {
  // The index has 64 bits because 4 * i would overflow an int once count exceeds 2^29. The three
  // bytes between two written ones keep their values.
  for (int64_t i = 0; i < count; ++i) pDst[4 * i] = pSrc[i];
}

void z5_owniCopy8u_C4C1_J6(const uint8_t* pSrc, uint8_t* pDst, int count) {
  for (int64_t i = 0; i < count; ++i) pDst[i] = pSrc[4 * i];
}

void z5_owniCopy_8u_C1M_J6(const uint8_t* pSrc, uint8_t* pDst, int length, const uint8_t* pMask) {
  // A block of 16 with a mixed mask is read, merged and stored whole, so its unselected bytes are
  // written back with the value just read. Another thread must not change them meanwhile.
  writeMasked(pDst, length, pMask, bytesOf(pSrc));
}

template <class T>
void z5_owniCopy_AC4_J6(const T* pSrc, T* pDst, int length) {
  using V = Vector<T, 16 / sizeof(T)>;
  // Length and blocks count elements, not pixels: a block is 4 pixels of uint8_t or 2 of int16_t.
  forEachBlock<kLanes<V>>(0, length, [=](auto block) {
    storeVectorsKeepingAlpha(pDst, block, loadVectors<V>(pSrc, block));
  });
}
template void z5_owniCopy_AC4_J6(const uint8_t*, uint8_t*, int);
template void z5_owniCopy_AC4_J6(const int16_t*, int16_t*, int);

}  // namespace kax
