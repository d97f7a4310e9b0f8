// The five stages as a pipeline of rows, which runs down one tile of a rectangle at a time.
#pragma once

#include "ahd/formulas.h"
#include "ahd/region.h"
#include "pixel/image.h"

namespace kax::ahd {

template <class T>
struct Mosaic {
  Plane<const T> samples;
  kaxRoiSize size;
  kaxBayerGrid grid;
};

// The latest N rows of a stage, by their number in the tile.
template <class Row, unsigned N>
struct Ring {
  Row rows[N];

  Row& operator[](int y) { return rows[(y + kReach * N) % N]; }
};

// Columns and rows count from the tile's first pixel, so those of its margin are negative.
template <class T>
class Pipeline {
  using Lane = std::conditional_t<sizeof(T) == 1, int16_t, int32_t>;
  using V = Vector<Lane, 16 / sizeof(Lane)>;
  static constexpr int kStep = kLanes<V>;

 public:
  // As wide as lets all rows stay in a first-level cache of 32 KiB.
  static constexpr int kTileWidth = 30 * kStep;
  static constexpr int kTileHeight = 128;

  // For each row of a tile, the last window sum to its left that was not 0, or else 0.
  using Carries = std::array<int8_t, kTileHeight>;

  // Leaves `carries` ready for the next tile to the right, if this one has the full width.
  void run(const Mosaic<T>& src, const kaxRectL& tile, Plane<T> dst, Carries& carries) {
    const kaxBayerGrid ahdPhase = phaseAt(src.grid, tile.x, tile.y);
    const int width = static_cast<int>(tile.width);
    for (int y = kReading.first - kReading.lead; y < tile.height; ++y) {
      readRow(src, tile, y + kReading.lead);
      if (y + kInterpolating.lead >= kInterpolating.first) {
        interpolateGreen(ahdPhase, width + kInterpolating.lead, y + kInterpolating.lead);
      }
      if (y + kCompleting.lead >= kCompleting.first) {
        completeCandidates(ahdPhase, width + kCompleting.lead, y + kCompleting.lead);
      }
      if (y + kMeasuring.lead >= kMeasuring.first) {
        measureHomogeneity(width + kMeasuring.lead, y + kMeasuring.lead);
      }
      if (y >= kWriting.first) writeRow(dst.row(y), width, y, carries[y]);
    }
  }

 private:
  // Stages run in whole vectors, from one before the tile to one after it at most, and look aside
  // into one more. Lanes outside a stage's margin are stale, but in range, and reach no pixel.
  struct alignas(V) Row {
    Lane lanes[kTileWidth + 4 * kStep];

    V at(int x) const { return loadValue<V>(lanes + 2 * kStep + x); }
    void set(int x, auto value) { storeValue(lanes + 2 * kStep + x, value); }
  };

  struct YuvRow {
    Row y, u, v;

    Yuv<V> at(int x) const { return {y.at(x), u.at(x), v.at(x)}; }
    void set(int x, const Yuv<V>& p) { y.set(x, p.y), u.set(x, p.u), v.set(x, p.v); }
  };

  struct DistanceRow {
    Row luma, chroma;

    Distance<V> at(int x) const { return {luma.at(x), chroma.at(x)}; }
    void set(int x, const Distance<V>& d) { luma.set(x, d.luma), chroma.set(x, d.chroma); }
  };

  enum Channel { kRed, kGreen, kBlue };

  struct Candidate {
    Ring<Row, 3> excess;
    Ring<Row[3], 3> rgb;
    Ring<YuvRow, 2> yuv;
    DistanceRow down;  // from the row last measured
  };

  // The only stage that sees the mosaic's edges.
  void readRow(const Mosaic<T>& src, const kaxRectL& tile, int y) {
    const T* const source = src.samples.row(fold(tile.y + y, src.size.height));
    Row& row = samples_[y];
    const auto readFolded = [&](int x) {
      row.set(x, Lane{loadValue<T>(source + fold(tile.x + x, src.size.width))});
    };
    const int64_t left = tile.x;
    const int64_t end = tile.width + kReach;
    const int64_t directEnd = std::min(end, src.size.width - left);
    int x = -kReach;
    for (; left + x < 0; ++x) readFolded(x);
    for (; x + kStep <= directEnd; x += kStep) {
      row.set(x, widenLow(load(source, Block<kStep>{left + x})));
    }
    for (; x < end; ++x) readFolded(x);
  }

  void interpolateGreen(kaxBayerGrid phase, int end, int y) {
    constexpr V kOddLanes = vectorOf<V>([](int i) { return -(i % 2); });
    const V redOrBlue = isGreenSite(phase, 0, y) ? kOddLanes : ~kOddLanes;
    const auto rows = arrayOf<5>([&](int i) { return &samples_[y - 2 + i]; });
    Row& horizontal = horizontal_.excess[y];
    Row& vertical = vertical_.excess[y];
    for (int x = -kStep; x < end; x += kStep) {
      const auto excess = [=](auto line) {
        const V centre = line(0);
        return (centre - greenBetween(line(-2), line(-1), centre, line(1), line(2))) & redOrBlue;
      };
      const V alongRow = excess([&](int i) { return rows[2]->at(x + i); });
      const V alongColumn = excess([&](int i) { return rows[2 + i]->at(x); });
      horizontal.set(x, alongRow);
      vertical.set(x, alongColumn);
    }
  }

  // Stages 2 and 3.
  void completeCandidates(kaxBayerGrid phase, int end, int y) {
    for (Candidate* candidate : {&horizontal_, &vertical_}) {
      isRedRow(phase, y) ? complete<kRed, kBlue>(*candidate, end, y)
                         : complete<kBlue, kRed>(*candidate, end, y);
    }
  }

  template <Channel kOwn, Channel kOther>
  void complete(Candidate& candidate, int end, int y) {
    const Row& samples = samples_[y];
    const Row& above = candidate.excess[y - 1];
    const Row& excess = candidate.excess[y];
    const Row& below = candidate.excess[y + 1];
    auto& rgb = candidate.rgb[y];
    YuvRow& yuv = candidate.yuv[y];
    for (int x = -kStep; x < end; x += kStep) {
      const auto doubled = [x](const Row& row) {
        return doubledExcess(row.at(x - 1), row.at(x), row.at(x + 1));
      };
      Channels<V, 3> pixels;
      pixels[kGreen] = samples.at(x) - excess.at(x);
      pixels[kOwn] = ownColour(pixels[kGreen], doubled(excess));
      pixels[kOther] = otherColour(pixels[kGreen], doubled(above), doubled(below));
      unroll<3>([&](int c) { rgb[c].set(x, pixels[c]); });
      yuv.set(x, toYuv(pixels[kRed], pixels[kGreen], pixels[kBlue]));
    }
  }

  // Gives a candidate's distances along row y, a vector for each call. Each distance is computed
  // once: the one to the right is the next pixel's to the left, the one down the next row's up.
  static auto distancesAlong(Candidate& candidate, int y) {
    return [&row = candidate.yuv[y], &below = candidate.yuv[y + 1], &down = candidate.down,
            previous = Distance<V>{}](int x) mutable {
      const Distance<V> right = distance(row.at(x), row.at(x + 1));
      const Distances<V> all{
          {shiftIn(previous.luma, right.luma), shiftIn(previous.chroma, right.chroma)},
          right,
          down.at(x),
          distance(row.at(x), below.at(x))};
      previous = right;
      down.set(x, all.down);
      return all;
    };
  }

  void measureHomogeneity(int end, int y) {
    auto horizontal = distancesAlong(horizontal_, y);
    auto vertical = distancesAlong(vertical_, y);
    Row& row = homogeneity_[y];
    for (int x = -kStep; x < end; x += kStep) row.set(x, homogeneity(horizontal(x), vertical(x)));
  }

  void writeRow(T* dst, int width, int y, int8_t& carry) {
    const auto rows = arrayOf<3>([&](int i) { return &homogeneity_[y - 1 + i]; });
    const auto columnSum = [=](int x) { return rows[0]->at(x) + rows[1]->at(x) + rows[2]->at(x); };
    const auto windowSum = [=](int x) {
      return columnSum(x - 1) + columnSum(x) + columnSum(x + 1);
    };
    const auto& horizontal = horizontal_.rgb[y];
    const auto& vertical = vertical_.rgb[y];

    using Sums = decltype(packSigned(V{}, V{}));
    Sums carried = splat<Sums>(carry);
    forEachBlock<2 * kStep>(0, width, [&](auto block) {
      const int x = static_cast<int>(block.x);
      const Sums sums = resolveTies(packSigned(windowSum(x), windowSum(x + kStep)), carried);
      carried = shuffle(sums, [](int) { return kLanes<Sums> - 1; });
      const auto packed = [x](const Row& row) {
        return packUnsigned(row.at(x), row.at(x + kStep));
      };
      storeChannels(dst, block, arrayOf<3>([&](int c) {
                      return select(sums < 0, packed(vertical[c]), packed(horizontal[c]));
                    }));
    });
    carry = static_cast<int8_t>(carried[0]);
  }

  // Each stage runs `lead` rows ahead of writeRow(), and as many columns past the tile, from row
  // `first` of the tile. A stage's lead is the next one's plus the rows below its own that the next
  // one reads of it (their reach); its first row is the next one's less the rows above.
  //
  //   stage                 reads of the stage before it     lead  first
  //   writeRow              homogeneity, y - 1 .. y + 1         0      0
  //   measureHomogeneity    colours, y .. y + 1                 1     -2
  //   completeCandidates    excess, y - 1 .. y + 1              2     -2
  //   interpolateGreen      samples, y - 2 .. y + 2             3     -3
  //   readRow               the mosaic                          5     -5
  //
  // measureHomogeneity() starts a row early, for the distances down that it leaves to the next.
  struct Stage {
    int lead, first;

    // The stage before this one, which reads `above` and `below` rows of it around its own.
    constexpr Stage before(int above, int below) const { return {lead + below, first - above}; }
  };
  static constexpr Stage kWriting{0, 0};
  static constexpr Stage kMeasuring = kWriting.before(1 + 1, 1);
  static constexpr Stage kCompleting = kMeasuring.before(0, 1);
  static constexpr Stage kInterpolating = kCompleting.before(1, 1);
  static constexpr Stage kReading = kInterpolating.before(2, 2);
  static_assert(kReading.first == -kReach && kReading.first - kReading.lead == -2 * kReach);

  Ring<Row, 5> samples_{};
  Candidate horizontal_{}, vertical_{};
  Ring<Row, 3> homogeneity_{};
};

}  // namespace kax::ahd
