/*
 * Sizes and lays out the caller's scratch memory for dithering, and fills the noise tables in it.
 * A caller first asks for the byte count, then wraps its buffer in a WorkBuffer, which skips to an
 * aligned address and hands out the noise before the error rows. The count and the layout must
 * agree, as nothing checks the buffer's length later.
 */
#include "reduce_bits/work_buffer.h"

#include <new>

#include "frame/export.h"
#include "reduce_bits/settings.h"

namespace kax::reduce_bits {
namespace {

constexpr int kAlignment = 64;
constexpr uint32_t kSeed = 0;

// The sizes are part of the interface, and leave more room than is used.
constexpr int kNoiseBytes = 6272;
// size() reserves kNoiseBytes but addNoise() advances by sizeof(Noise), so a larger Noise would
// push the error rows past the end.
static_assert(sizeof(Noise) <= kNoiseBytes);

// For a width of 100, Floyd-Steinberg takes 2 * 102 floats, or 816 bytes, and the other diffusion
// methods 3 * 104, or 1248.
int64_t errorRowBytes(int64_t width, kaxDitherMethod method) {
  if (method == kaxDitherMethodOrdered4x4) return 0;
  const int64_t floats =
      method == kaxDitherMethodFloydSteinberg ? 2 * (width + 2) : 3 * (width + 4);
  return floats * int64_t{sizeof(float)};
}

}  // namespace

Noise::Noise(float low, float high) {
  z5_kaxsRandUniformInit<int16_t>(&offsetState_, 0, kPeriod, kSeed);
  z5_kaxsRandUniform(reinterpret_cast<int16_t*>(offsets_), kPeriod, &offsetState_);
  // Sums stay far below 2^16, and at() reduces them modulo kPeriod. If column 5 draws 7, it stores
  // 12, and row 3 reads values_[12 + 2 * 3].
  for (int x = 0; x < kPeriod; ++x) offsets_[x] += x;
  z5_kaxsRandUniformInit(&valueState_, low, high, kSeed);
  z5_kaxsRandUniform(values_, kPeriod, &valueState_);
}

int64_t WorkBuffer::size(int width, int noise, kaxDitherMethod method) {
  if (method == kaxDitherMethodNone) return 0;
  const int64_t bytes = errorRowBytes(width, method) + (noise != 0 ? kNoiseBytes : 0);
  // The extra kAlignment bytes cover what the constructor skips, at most 63.
  return bytes == 0 ? 0 : bytes + kAlignment;
}

WorkBuffer::WorkBuffer(uint8_t* buffer) : free_(buffer + bytesToAlignment<kAlignment>(buffer)) {}

const Noise* WorkBuffer::addNoise(float low, float high) {
  // The Noise lives in the caller's memory, so it must not be deleted or outlive the buffer.
  return new (std::exchange(free_, free_ + sizeof(Noise))) Noise(low, high);
}

KAX_EXPORT(kaxiReduceBitsGetBufferSize)
kaxStatus z5_kaxiReduceBitsGetBufferSize(kaxChannelLayout channelLayout, kaxRoiSize roiSize,
                                         int noise, kaxDitherMethod ditherType, int* pSize) {
  if (pSize == nullptr) return kaxStatusNullPointer;
  // The height is not checked, because only the width affects the size.
  if (roiSize.width < 1) return kaxStatusBadSize;
  if (channelLayout != kaxChannelLayoutC1 && channelLayout != kaxChannelLayoutC3 &&
      channelLayout != kaxChannelLayoutC4 && channelLayout != kaxChannelLayoutAC4) {
    return kaxStatusBadChannelLayout;
  }
  if (!isNoiseAmplitude(noise)) return kaxStatusBadNoise;
  if (!isDitherMethod(ditherType)) return kaxStatusBadDitherMethod;
  const int64_t size = WorkBuffer::size(roiSize.width, noise, ditherType);
  // The 64-bit size makes this test meaningful: three rows of floats pass INT32_MAX at about 179
  // million columns.
  if (size > INT32_MAX) return kaxStatusBadSize;
  storeValue(pSize, static_cast<int>(size));
  return kaxStatusOk;
}

}  // namespace kax::reduce_bits
