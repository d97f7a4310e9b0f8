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
//
// A lane that finishes its row goes on with the row one band below, as soon as the row above that
// one is far enough ahead. So the bands overlap, and only the first and the last have lanes that
// wait: on a small image the waiting would otherwise cost as much as the work.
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
      : rule_(rule),
        noise_(noise),
        width_(size.width),
        height_(size.height),
        period_(periodOf(size.width)),
        carried_(errorRows) {
    for (auto& row : thresholds_) std::fill_n(row, kTileSteps, threshold);
  }

  // read(x, y, count, values) and write(x, y, count, levels) move runs of pixels. Both may go on
  // to the end of a block of floats. Every pixel is read once, before it is written.
  void run(auto read, auto write) {
    std::fill_n(carried_, kCarriedRows * width_, 0.0f);
    std::memset(errors_, 0, sizeof errors_);
    const int64_t lastBand = (height_ - 1) / kBandRows;
    const int lastRows = static_cast<int>(height_ - lastBand * kBandRows);
    const int64_t end = lastBand * period_ + lagOf(lastRows - 1) + width_;
    // The steps before the first row starts would only carry zeros.
    for (int64_t first = lagOf(0); first < end; first += kTileSteps) {
      for (int row = 0; row < kBandRows; ++row) {
        int filled = 0;
        forEachSpan(row, first, [&](Span span) {
          std::fill(values_[row] + filled, values_[row] + span.place, kOutside);
          read(span.x, span.y, span.count, values_[row] + span.place);
          if (noise_) drawThresholds(row, span);
          filled = span.place + span.count;
        });
        std::fill(values_[row] + filled, values_[row] + kTileSteps, kOutside);
      }
      diffuseTile(first, static_cast<int>(std::min<int64_t>(kTileSteps, end - first)));
      for (int row = 0; row < kBandRows; ++row) {
        forEachSpan(row, first, [&](Span span) {
          write(span.x, span.y, span.count, values_[row] + span.place);
        });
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

  // A run of pixels of row y of the ROI, from column x, and from `place` in a row of the tile.
  struct Span {
    int64_t x, y;
    int place, count;
  };

  // The steps from one band's start to the next. Between its rows a lane rests for at least as many
  // steps as a rule looks sideways, so that the rows below see nothing of the next band, and the
  // band below starts no sooner than its rows -2 and -1 can be carried. A multiple of 4 keeps the
  // columns of the noise aligned.
  static int64_t periodOf(int64_t width) {
    return std::max<int64_t>((width + 2 + 3) & ~int64_t{3}, kBandRows * kLag);
  }

  // At step band * period_ + lagOf(row) + x, a row of the band is at column x.
  static constexpr int lagOf(int row) { return (row + kCarriedRows) * kLag; }

  // Calls f(span) for each run of pixels that a row of the tile from `firstStep` holds, from left
  // to right.
  void forEachSpan(int row, int64_t firstStep, auto f) const {
    const int64_t start = firstStep - lagOf(row);
    for (int64_t band = std::max<int64_t>(start, 0) / period_;; ++band) {
      const int64_t y = band * kBandRows + row;
      const int64_t bandStart = band * period_ - start;  // in the tile
      if (y >= height_ || bandStart >= kTileSteps) return;
      const int64_t begin = std::max<int64_t>(bandStart, 0);
      const int64_t end = std::min(bandStart + width_, int64_t{kTileSteps});
      if (begin < end) {
        f(Span{begin - bandStart, y, static_cast<int>(begin), static_cast<int>(end - begin)});
      }
    }
  }

  void drawThresholds(int row, Span span) {
    for (int i = 0; i < span.count; i += 8) {
      storeValue(thresholds_[row] + span.place + i, noise_->at(span.x + i, span.y));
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

  // The column that a row of the band is at, counting from any band's start, as it advances by a
  // step; negative until the row's first start.
  class Cursor {
   public:
    Cursor(int64_t step, int row, int64_t period) : period_(period) {
      const int64_t x = step - lagOf(row);
      column_ = x < 0 ? x : x % period;
    }
    uint64_t column() const { return static_cast<uint64_t>(column_); }
    void advance() { column_ = column_ + 1 == period_ ? 0 : column_ + 1; }

   private:
    int64_t column_, period_;
  };

  // Passes errors from the band above, and to the band below: its rows kBandRows - 2 and - 1 are
  // the rows -2 and -1 of the band below. The writing comes first, as the band below may read the
  // same column in the same step.
  void carry(int64_t step, std::array<Cursor, kCarriedRows>& in,
             std::array<Cursor, kCarriedRows>& out) {
    const auto width = static_cast<uint64_t>(width_);
    unroll<kCarriedRows>([&](int i) {
      float* const errors = errorsAt(step) + i - kCarriedRows;
      if (out[i].column() < width) carried_[out[i].column() * kCarriedRows + i] = errors[kBandRows];
      out[i].advance();
    });
    unroll<kCarriedRows>([&](int i) {
      float* const errors = errorsAt(step) + i - kCarriedRows;
      errors[0] = in[i].column() < width ? carried_[in[i].column() * kCarriedRows + i] : 0;
      in[i].advance();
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
    auto in =
        arrayOf<kCarriedRows>([&](int i) { return Cursor(firstStep, i - kCarriedRows, period_); });
    auto out = arrayOf<kCarriedRows>(
        [&](int i) { return Cursor(firstStep, kBandRows - kCarriedRows + i, period_); });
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
        carry(step, in, out);
      });
      unroll<kVectors>([&](int v) { storeColumns(values_, 8 * v, column, values[v]); });
    }
  }

  Rule rule_;
  const Noise* noise_;
  int64_t width_, height_, period_;
  float* carried_;  // the two rows, interleaved
  alignas(32) Tile values_{};
  alignas(32) Tile thresholds_;
  alignas(32) float errors_[kKeptSteps][8 + kBandRows];  // a ring of the latest steps
};

}  // namespace kax::reduce_bits
