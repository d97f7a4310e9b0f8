// Reduction of 8-bit pixels to one bit each.
#include "frame/export.h"
#include "pixel/checks.h"
#include "reduce_bits/wavefront.h"

namespace kax::reduce_bits {
namespace {

// Sets `count` bits of a row from bit `first` on, counting from the top bit of its first byte.
// isWhite(block) gives a byte for each pixel of a block, whose top bit is the pixel.
void storeBits(uint8_t* row, int64_t first, int64_t count, auto isWhite) {
  const auto storeBlock = [&](auto block) {
    const uint32_t bytes = laneBits(shuffle(isWhite(block), [](int i) { return i ^ 7; }));
    const auto place = static_cast<uint64_t>(first + block.x);
    uint8_t* const to = row + place / 8;
    if constexpr (block.kPartial) {
      const int skipped = place % 8;
      for (int i = 0; 8 * i < block.count; ++i) {
        const uint8_t mask = (0xFF00 >> std::min(block.count - 8 * i, 8) & 0xFF) >> skipped;
        const uint8_t bits = (bytes >> 8 * i & 0xFF) >> skipped;
        to[i] = (to[i] & ~mask) | (bits & mask);
      }
    } else {
      storeValue(to, static_cast<uint16_t>(bytes));
    }
  };
  const int64_t toByteBoundary = std::min(count, -first & 7);
  forLeftover<kBlockSize>(0, toByteBoundary, storeBlock);
  forEachBlock<kBlockSize>(toByteBoundary, count, storeBlock);
}

// Stucki diffusion in fixed point: errors count in 1/8 of a grey level, and the sum in 1/8192.
// Errors stay within +-2047, so every number here is an integer below 2^24, and exact as a float.
struct FixedPointStucki {
  static constexpr float kGreyLevel = 8192;
  static constexpr float kErrorUnit = 1024;
  static constexpr float kWeightUnit = 23;  // passes on 42 * 23 / 1024 of an error
  static constexpr float kWhite = 2047;

  Diffused operator()(F32x8 value, F32x8 threshold, auto e) const {
    const F32x8 above = (e(-2, -2) + e(2, -2)) + 8 * e(0, -1) +
                        2 * ((e(-1, -2) + e(1, -2)) + (e(-2, -1) + e(2, -1))) +
                        4 * ((e(0, -2) + e(-1, -1)) + (e(1, -1) + e(-2, 0)));
    const F32x8 sum = (value * kGreyLevel + above * kWeightUnit) + e(-1, 0) * (8 * kWeightUnit);
    const F32x8 level = zeroUnless(sum > threshold, splat<F32x8>(kWhite));
    return {level, zeroUnless(value >= 0, roundDownward(sum * (1 / kErrorUnit)) - level)};
  }
};

void applyThreshold(Plane<const uint8_t> src, Plane<uint8_t> dst, int firstBit, kaxRoiSize size,
                    uint8_t threshold) {
  const auto limit = splat<U8x16>(threshold);
  for (int y = 0; y < size.height; ++y) {
    const uint8_t* const row = src.row(y);
    storeBits(dst.row(y), firstBit, size.width,
              [&](auto block) { return as<U8x16>(load(row, block) > limit); });
  }
}

[[gnu::noinline, gnu::flatten]] void applyStucki(Plane<const uint8_t> src, Plane<uint8_t> dst,
                                                 int firstBit, kaxRoiSize size, uint8_t threshold,
                                                 WorkBuffer buffer) {
  Wavefront<FixedPointStucki> wavefront({}, threshold * FixedPointStucki::kGreyLevel, nullptr, size,
                                        buffer.errorRows());
  wavefront.run([&](int64_t x, int64_t y, int count,
                    float* values) { readValues<uint8_t>(src.row(y) + x, count, values); },
                [&](int64_t x, int64_t y, int count, const float* levels) {
                  storeBits(dst.row(y), firstBit + x, count,
                            [&](auto block) { return samplesAt<uint8_t>(levels, block)[0]; });
                });
}

}  // namespace

KAX_EXPORT(kaxiReduceBits_8u1u_C1R)
kaxStatus z5_kaxiReduceBits_8u1u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     int dstBitOffset, kaxRoiSize roiSize, int /*unused1*/,
                                     int /*unused2*/, kaxDitherMethod ditherType, uint8_t threshold,
                                     uint8_t* pBuffer) {
  const Plane<const uint8_t> src{pSrc, srcStep};
  const Plane<uint8_t> dst{pDst, dstStep};
  if (const kaxStatus error = check(kPointersFirst, roiSize, imageOf(src), imageOf(dst))) {
    return error;
  }
  if (dstBitOffset < 0) return kaxStatusBadSize;

  if (ditherType == kaxDitherMethodNone) {
    applyThreshold(src, dst, dstBitOffset % 8, roiSize, threshold);
  } else if (ditherType == kaxDitherMethodStucki) {
    if (pBuffer == nullptr) return kaxStatusNullPointer;
    applyStucki(src, dst, dstBitOffset % 8, roiSize, threshold, WorkBuffer(pBuffer));
  } else {
    return kaxStatusBadDitherMethod;
  }
  return kaxStatusOk;
}

}  // namespace kax::reduce_bits
