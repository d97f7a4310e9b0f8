// The BT.709 curve over a range of floats, vMin..vMax.
//
// For a sample s, t = s - vMin is its offset and x = t / range its normalised value. Results depend
// on the order of the operations, and on each constant being a float even beside doubles.
#pragma once

#include <algorithm>

#include "frame/arithmetic.h"
#include "gamma/power/kernels.h"
#include "pixel/bt709.h"
#include "pixel/memory.h"

namespace kax::gamma {

constexpr float kOffset = bt709::kOffset;

struct Forward {
  static constexpr float kToeEnd = bt709::kToeEnd;
  static constexpr float kToeSlope = bt709::kToeSlope;
  static constexpr float kExponent = bt709::kExponent;
  static constexpr float kGain = bt709::kGain;

  static auto beforePower(auto x) { return x; }
  static F32x8 afterPower(F32x8 power) { return kGain * power - kOffset; }
};

struct Inverse {
  static constexpr float kToeEnd = bt709::kEncodedToeEnd;
  static constexpr float kToeSlope = 1 / bt709::kToeSlope;
  static constexpr float kExponent = 1 / bt709::kExponent;
  static constexpr float kGain = 1 / bt709::kGain;

  static auto beforePower(auto x) { return kGain * (kOffset + x); }
  static F32x8 afterPower(F32x8 power) { return power; }
};

// Real, float or double, is the precision of x.
template <class Direction, class Real>
struct RangeCurve {
  float vMin, vMax;

  float range() const { return vMax - vMin; }
  kaxStatus check() const { return range() <= 0 ? kaxStatusEmptyRange : kaxStatusOk; }

  [[gnu::noinline, gnu::flatten]] void mapSamples(const float* src, float* dst,
                                                  int64_t count) const {
    alignas(32) float offsets[kBatch];
    for (int64_t x = 0; x < count; x += kBatch) {
      const int length = static_cast<int>(std::min<int64_t>(kBatch, count - x));
      // SubC and AddC copy when vMin is 0, so then the samples are their own offsets.
      if (vMin == 0) {
        mapOffsets(src + x, dst + x, length);
        continue;
      }
      z5_kaxsSubC_32f(src + x, offsets, length, vMin);
      mapOffsets(offsets, offsets, length);
      z5_kaxsAddC_32f(offsets, dst + x, length, vMin);
    }
  }

  // Unlike mapSamples(), this subtracts and adds vMin even if it is 0.
  [[gnu::noinline, gnu::flatten]] void mapColours(const float* src, float* dst,
                                                  int64_t pixels) const {
    constexpr size_t kColourBytes = 3 * sizeof(float);
    alignas(32) float offsets[kBatch];
    const auto update = [&](int length, auto formula) {
      forEachBlock<8>(0, length,
                      [&](auto block) { store(offsets, block, formula(load(offsets, block))); });
    };
    for (int64_t x = 0; x < pixels; x += kBatch / 3) {
      const int count = static_cast<int>(std::min<int64_t>(kBatch / 3, pixels - x));
      for (int i = 0; i < count; ++i) std::memcpy(offsets + 3 * i, src + 4 * (x + i), kColourBytes);
      update(3 * count, [low = vMin](F32x8 s) { return s - low; });
      mapOffsets(offsets, offsets, 3 * count);
      update(3 * count, [low = vMin](F32x8 t) { return low + t; });
      for (int i = 0; i < count; ++i) std::memcpy(dst + 4 * (x + i), offsets + 3 * i, kColourBytes);
    }
  }

 private:
  // Values in one call of the power function: whole vectors, and whole pixels.
  static constexpr int kBatch = 384;

  struct Segment {
    I32x8 inToe;
    F32x8 base;  // of the power
  };

  static Segment segmentOf(F32x8 t, float inverseRange) {
    const F32x8 x = t * inverseRange;
    return {x < Direction::kToeEnd, Direction::beforePower(x)};
  }

  static Segment segmentOf(F32x8 t, double inverseRange) {
    const F64x4 low = toDouble(lowHalf(t)) * inverseRange;
    const F64x4 high = toDouble(highHalf(t)) * inverseRange;
    return {narrowMasks(low < Direction::kToeEnd, high < Direction::kToeEnd),
            toFloat(Direction::beforePower(low), Direction::beforePower(high))};
  }

  // Each block of `in` is read before that of `out` is written, so they may be the same.
  [[gnu::noinline, gnu::flatten]] void mapOffsets(const float* in, float* out, int length) const {
    const float scale = range();
    const Real inverseRange = Real{1} / scale;
    alignas(32) float powers[kBatch];
    I32x8 inToe[kBatch / 8];

    forEachBlock<8>(0, length, [&](auto block) {
      const Segment segment = segmentOf(load(in, block), inverseRange);
      inToe[block.x / 8] = segment.inToe;
      // The toe needs no power, and that of 0 or less would be a slow special case.
      store(powers, block, select(segment.inToe, splat<F32x8>(1), segment.base));
    });
    z5_kaxsPowx_32f_A21(powers, powers, length, Direction::kExponent);
    forEachBlock<8>(0, length, [&](auto block) {
      store(out, block,
            select(inToe[block.x / 8], load(in, block) * Direction::kToeSlope,
                   scale * Direction::afterPower(load(powers, block))));
    });
  }
};

}  // namespace kax::gamma
