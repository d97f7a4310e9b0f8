// The re-layouts in which every byte written is a copy of one byte read.
#pragma once

#include <tuple>

#include "ycc_relayout/walk.h"

namespace kax::ycc_relayout {

int64_t sumOfSteps(const auto& view) {
  return std::apply([](auto... planes) { return (planes.step + ...); }, view.planes);
}

// When an operation stores past the cache: once a measure of one row, times the height, exceeds
// `threshold`. Between two planar layouts only the luma is streamed; otherwise the whole
// destination is, if its rows are aligned.
struct Streaming {
  enum Measure {
    kNever,
    kWidth,
    kSumOfSteps,
    kBytesMoved,  // 3.5 a pixel: two read, one of luma and a half of chroma written
  } measure;
  int32_t threshold = 0;

  // The sum and the product wrap as 32-bit integers do, so a huge image may come out small, or
  // negative, and be cached.
  bool appliesTo(const auto& src, const auto& dst, kaxRoiSize size) const {
    const auto wrapped = [](int64_t value) { return static_cast<uint32_t>(value); };
    uint32_t perRow = 0;
    if (measure == kWidth) perRow = wrapped(size.width);
    if (measure == kSumOfSteps) perRow = wrapped(sumOfSteps(src)) + wrapped(sumOfSteps(dst));
    if (measure == kBytesMoved) perRow = wrapped(3 * int64_t{size.width} + size.width / 2);
    return measure != kNever && static_cast<int32_t>(perRow * wrapped(size.height)) > threshold;
  }
};
constexpr Streaming kCached{Streaming::kNever};
constexpr Streaming kStreamLuma{Streaming::kWidth, 348602};
constexpr Streaming kStreamPacked{Streaming::kSumOfSteps, 512 << 10};

// Where in a packed pixel pair the bytes Y0, Y1, Cb and Cr lie.
constexpr std::array<int, 4> placesIn(Packing packing) {
  const int cb = 1 - packing.lumaByte + (packing.order == kCbCr ? 0 : 2);
  return {packing.lumaByte, packing.lumaByte + 2, cb, cb ^ 2};
}

// From one packing to another, a single shuffle does.
template <BlockKind kKind, Packing kFrom, Packing kTo>
void moveRow(const Packed422<const uint8_t, kFrom>& src, const Packed422<uint8_t, kTo>& dst,
             int64_t y, int64_t width) {
  const auto reorder = [](U8x16 bytes) {
    return shuffle(bytes, [](int i) {
      int sample = 0;
      while (placesIn(kTo)[sample] != i % 4) ++sample;
      return i - i % 4 + placesIn(kFrom)[sample];
    });
  };
  forEachBlock<kBlockWidth, kKind>(0, 2 * width, [&](auto bytes) {
    storeVectors(dst.row(y), bytes, eachSample(reorder, loadRun(src.row(y), bytes)));
  });
}

// Vertically there is nothing to do: a view finds the chroma row of a luma row by itself, which
// drops or repeats rows as the two samplings require.
template <BlockKind kKind, class Src, class Dst>
void moveRow(const Src& src, const Dst& dst, int64_t y, int64_t width) {
  constexpr Sampling kFrom = Src::kSampling;
  constexpr Sampling kTo = Dst::kSampling;
  const auto here = [&](auto block) { return loadChroma(src, y, block); };
  const auto write = [&](auto chromaOf) { writeRow<kKind>(src, dst, y, width, chromaOf); };

  if constexpr (kFrom.width == kTo.width) {
    write(here);
  } else if constexpr (kFrom == k411 && kTo == k420) {
    write([&](auto block) { return alternating(here(block), loadChroma(src, y + 1, block)); });
  } else if constexpr (kFrom == k411) {
    write([&](auto block) { return alternating(here(block), here(block)); });
  } else if (kFrom == k420 && kTo == k411 && y % 2 == 1) {
    write([&](auto block) { return everyOther<1>(here(block)); });
  } else {
    write([&](auto block) { return everyOther<0>(here(block)); });
  }
}

template <BlockKind kKind = BlockKind::kWhole>
void moveRows(const auto& src, const auto& dst, kaxRoiSize size) {
  for (int64_t y = 0; y < size.height; ++y) moveRow<kKind>(src, dst, y, size.width);
}

// A whole operation, from its checks to its status.
template <Streaming kStreaming = kCached, class Src, class Dst>
kaxStatus move(Src src, Dst dst, kaxRoiSize roiSize, Checks checks) {
  if (const kaxStatus error = check(checks, roiSize, src, dst)) return error;
  const kaxRoiSize size = roundedDown(roundedDown(roiSize, Src::kSampling), Dst::kSampling);
  if (size.height < 1) return kaxStatusOk;

  const bool large = kStreaming.appliesTo(src, dst, size);
  if constexpr (kLumaIsCopied<Src, Dst>) {
    large ? streamLumaRows(src, dst, size) : copyLumaRows(src, dst, size);
  } else if constexpr (kStreaming.measure != Streaming::kNever) {
    if (large && dst.template alignedTo<16>()) {
      moveRows<BlockKind::kStreamed>(src, dst, size);
      storeFence();
      return kaxStatusOk;
    }
  }
  moveRows(src, dst, size);
  return kaxStatusOk;
}

}  // namespace kax::ycc_relayout
