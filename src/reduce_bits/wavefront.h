// The walk of error diffusion over one channel.
//
// Along a row every pixel waits for the error of the one before it, so a row cannot be vectorised.
// But a pixel needs the rows above only up to two columns ahead. A band of rows therefore advances
// together, one row in each vector lane and each kLag columns behind the one above:
//
//   row 0   # # # # # # # # # *
//   row 1   # # # # # *             # done   * the pixels of one step
//   row 2   # *
//
// Every pixel sees the same errors as in raster order. Values enter and levels leave through a
// tile that is sheared in the same way, so that the pixels of a step form one column of it.
#pragma once

#include <algorithm>

#include "kaxcc/types.h"
#include "reduce_bits/samples.h"
#include "reduce_bits/work_buffer.h"

namespace kax::reduce_bits {

// The value of a pixel outside the ROI: far below anything that errors could lift into range.
constexpr float kOutside = -0x1p24f;

struct Diffused {
  F32x8 level, error;
};

// A Rule is called as rule(value, threshold, e) and returns a Diffused, whose error is 0 for
// kOutside. e(dx, dy) is the error of pixel (x + dx, y + dy), for dx in -2..2 and dy in -2..0.
template <class Rule>
class Wavefront {
 public:
  // `noise`, unless it is null, takes the place of the threshold. `errorRows` has room for two
  // rows.
  Wavefront(Rule rule, float threshold, const Noise* noise, kaxRoiSize size, float* errorRows)
      : rule_(rule), noise_(noise), width_(size.width), height_(size.height), carried_(errorRows) {
    for (auto& row : thresholds_) std::fill_n(row, kTileSteps, threshold);
  }

  // read(x, y, count, values) and write(x, y, count, levels) move runs of pixels. Both may go on
  // to the end of a block of floats. Every pixel is read once, before it is written.
  void run(auto read, auto write) {
    std::fill_n(carried_, kCarriedRows * width_, 0.0f);
    for (int64_t top = 0; top < height_; top += kBandRows) {
      const int rows = static_cast<int>(std::min<int64_t>(kBandRows, height_ - top));
      const int64_t steps = width_ + lagOf(rows - 1);
      std::memset(errors_, 0, sizeof errors_);
      for (int64_t first = 0; first < steps; first += kTileSteps) {
        for (int row = 0; row < kBandRows; ++row) {
          const Span span = row < rows ? spanOf(row, first) : Span{};
          if (span.count > 0) read(span.x, top + row, span.count, values_[row] + span.place);
          if (span.count < kTileSteps) markOutside(row, span);
          if (noise_) drawThresholds(row, span, top + row);
        }
        diffuseTile(first, static_cast<int>(std::min<int64_t>(kTileSteps, steps - first)));
        for (int row = 0; row < rows; ++row) {
          const Span span = spanOf(row, first);
          if (span.count > 0) write(span.x, top + row, span.count, values_[row] + span.place);
        }
      }
    }
  }

 private:
  // Two vectors, so that one can work while the other waits for its errors.
  static constexpr int kVectors = 2;
  static constexpr int kBandRows = 8 * kVectors;
  // The last rows of the band above, which lead this one as its rows -2 and -1.
  static constexpr int kCarriedRows = 2;
  // More than the neighbours require, so that their errors have long been stored when needed.
  static constexpr int kLag = 4;
  static constexpr int kTileSteps = 128;
  static constexpr int kKeptSteps = std::bit_ceil(2u * kLag + 3);

  using Tile = float[kBandRows][kTileSteps + kBlockSize];

  // The pixels that one row of a tile holds: from column x of the ROI, and from `place` in the
  // tile.
  struct Span {
    int64_t x;
    int place, count;
  };

  // At step t, a row of the band is at column t - lagOf(row).
  static constexpr int lagOf(int row) { return (row + kCarriedRows) * kLag; }

  Span spanOf(int row, int64_t firstStep) const {
    const int64_t start = firstStep - lagOf(row);
    const int64_t begin = std::max<int64_t>(start, 0);
    const int64_t end = std::min(start + kTileSteps, width_);
    if (begin >= end) return {};
    return {begin, static_cast<int>(begin - start), static_cast<int>(end - begin)};
  }

  void markOutside(int row, Span span) {
    std::fill_n(values_[row], span.place, kOutside);
    std::fill(values_[row] + span.place + span.count, values_[row] + kTileSteps, kOutside);
  }

  void drawThresholds(int row, Span span, int64_t y) {
    for (int i = 0; i < span.count; i += 8) {
      storeValue(thresholds_[row] + span.place + i, noise_->at(span.x + i, y));
    }
  }

  // Four columns of eight rows, as one vector for each column.
  static Channels<F32x8, 4> loadColumns(const Tile& tile, int row, int column) {
    return deinterleave(arrayOf<4>([&](int i) {
      return joinHalves(loadValue<F32x4>(tile[row + i] + column),
                        loadValue<F32x4>(tile[row + i + 4] + column));
    }));
  }

  static void storeColumns(Tile& tile, int row, int column, const Channels<F32x8, 4>& columns) {
    const auto rows = inMemoryOrder(columns);
    unroll<8>([&](int i) { storeValue(tile[row + i] + column, rows[i]); });
  }

  // The errors of one step, indexed by row from -kCarriedRows on.
  float* errorsAt(int64_t step) { return errors_[static_cast<uint64_t>(step) % kKeptSteps] + 8; }

  // Passes errors from the band above, and to the band below. The writing trails the reading, so
  // the same two rows serve both.
  void carry(int64_t step) {
    unroll<kCarriedRows>([&](int i) {
      float* const errors = errorsAt(step) + i - kCarriedRows;
      const auto in = static_cast<uint64_t>(step - lagOf(i - kCarriedRows));
      const auto out = in - kBandRows * kLag;
      const auto width = static_cast<uint64_t>(width_);
      errors[0] = in < width ? carried_[in * kCarriedRows + i] : 0;
      if (out < width) carried_[out * kCarriedRows + i] = errors[kBandRows];
    });
  }

  // Replaces the values of the tile by levels.
  [[gnu::noinline, gnu::flatten]] void diffuseTile(int64_t firstStep, int steps) {
    const Rule rule = rule_;
    // The errors of the two steps before are the ones that a row waits for: they stay in registers.
    auto left = arrayOf<kVectors>([&](int v) {
      return arrayOf<2>(
          [&](int i) { return loadValue<F32x8>(errorsAt(firstStep - 1 - i) + 8 * v); });
    });
    for (int column = 0; column < steps; column += 4) {
      auto values = arrayOf<kVectors>([&](int v) { return loadColumns(values_, 8 * v, column); });
      const auto thresholds =
          arrayOf<kVectors>([&](int v) { return loadColumns(thresholds_, 8 * v, column); });
      unroll<4>([&](int i) {
        const int64_t step = firstStep + column + i;
        unroll<kVectors>([&](int v) {
          const Diffused result = rule(values[v][i], thresholds[v][i], [&](int dx, int dy) {
            return dy == 0 ? left[v][-1 - dx]
                           : loadValue<F32x8>(errorsAt(step + dx + dy * kLag) + 8 * v + dy);
          });
          values[v][i] = result.level;
          left[v] = {result.error, left[v][0]};
          storeValue(errorsAt(step) + 8 * v, result.error);
        });
        carry(step);
      });
      unroll<kVectors>([&](int v) { storeColumns(values_, 8 * v, column, values[v]); });
    }
  }

  Rule rule_;
  const Noise* noise_;
  int64_t width_, height_;
  float* carried_;  // the two rows, interleaved
  alignas(32) Tile values_{};
  alignas(32) Tile thresholds_;
  alignas(32) float errors_[kKeptSteps][8 + kBandRows];  // a ring of the latest steps
};

}  // namespace kax::reduce_bits
