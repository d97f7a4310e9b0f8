// The caller's work buffer. From its first multiple of 64 bytes on, it holds the noise tables if
// there is noise, and then the error rows of a diffusion method.
#pragma once

#include "frame/random.h"
#include "pixel/vector.h"

namespace kax::reduce_bits {

// A pseudo-random value for every pixel: the same in every call, and for all channels of a pixel.
class Noise {
 public:
  static constexpr int kPeriod = 1024;  // in columns

  Noise(float low, float high);

  // Of the eight pixels from (x, y) on, where x is a multiple of 4.
  F32x8 at(int64_t x, int64_t y) const {
    const auto four = [&](int64_t first) {
      const uint64_t column = static_cast<uint64_t>(first) % kPeriod;
      return vectorOf<F32x4>([&](int i) {
        return values_[(offsets_[column + i] + 2 * static_cast<uint32_t>(y)) % kPeriod];
      });
    };
    return joinHalves(four(x), four(x + 4));
  }

 private:
  float values_[kPeriod];
  uint16_t offsets_[kPeriod];  // with the column already added
  kaxRandomState16s offsetState_;
  kaxRandomState32f valueState_;
};

class WorkBuffer {
 public:
  // In bytes; 0 if the method needs no buffer.
  static int64_t size(int width, int noise, kaxDitherMethod method);

  explicit WorkBuffer(uint8_t* buffer);

  // Comes before errorRows().
  const Noise* addNoise(float low, float high);

  // Room for at least two rows of the ROI.
  float* errorRows() const { return reinterpret_cast<float*>(free_); }

 private:
  uint8_t* free_;
};

}  // namespace kax::reduce_bits
