// Views of 8-bit luma/chroma images with subsampled chroma.
//
// They load and store blocks of 16 pixels, by the row number y of the luma plane. Luma is 16
// bytes; chroma is one 16-bit lane for each group of pixels, and is saturated when stored.
#pragma once

#include <optional>

#include "kaxcc/types.h"
#include "pixel/image.h"

namespace kax {

constexpr kaxStatus partialBlockStatus(kaxRoiSize size, Sampling group) {
  const bool whole = size.width % group.width == 0 && size.height % group.height == 0;
  return whole ? kaxStatusOk : kaxStatusPartialBlockWarning;
}

template <class V>
struct Chroma {
  V cb, cr;
};

enum class ChromaOrder { kCbCr, kCrCb };
constexpr auto kCbCr = ChromaOrder::kCbCr;
constexpr auto kCrCb = ChromaOrder::kCrCb;

// Chroma from and to 16 bytes of alternating samples.
template <ChromaOrder kOrder>
Chroma<I16x8> splitPairs(U8x16 pairs) {
  if constexpr (kOrder == kCrCb) return {oddBytes(pairs), evenBytes(pairs)};
  return {evenBytes(pairs), oddBytes(pairs)};
}

template <ChromaOrder kOrder>
U8x16 joinPairs(Chroma<I16x8> c) {
  return kOrder == kCbCr ? packEvenOdd(c.cb, c.cr) : packEvenOdd(c.cr, c.cb);
}

// What the views whose first plane is luma have in common.
template <class T, int N, Sampling kGroup>
struct LumaPlaneImage : Image<T, N> {
  static constexpr Sampling kSampling = kGroup;

  T* chromaRow(int64_t y, int plane) const { return this->row(y / kGroup.height, plane); }

  U8x16 loadLuma(int64_t y, auto block) const { return kax::load(this->row(y), block); }
  void storeLuma(int64_t y, auto block, U8x16 luma) const { kax::store(this->row(y), block, luma); }
};

// Three planes: Y, Cb, Cr.
template <class T, Sampling kGroup>
struct ThreePlane : LumaPlaneImage<T, 3, kGroup> {
  Chroma<I16x8> loadChroma(int64_t y, auto block) const {
    const auto groups = subsampled<kGroup.width>(block);
    return {widenLow(kax::load(this->chromaRow(y, 1), groups)),
            widenLow(kax::load(this->chromaRow(y, 2), groups))};
  }

  void store(int64_t y, auto block, U8x16 luma, Chroma<I16x8> chroma) const {
    const auto groups = subsampled<kGroup.width>(block);
    const auto both = as<U64x2>(packUnsigned(chroma.cb, chroma.cr));
    this->storeLuma(y, block, luma);
    kax::store(this->chromaRow(y, 1), groups, both);
    kax::store(this->chromaRow(y, 2), groups, zipHigh(both, both));
  }
};

// A luma plane and a plane of chroma pairs.
template <class T, Sampling kGroup, ChromaOrder kOrder>
struct TwoPlane : LumaPlaneImage<T, 2, kGroup> {
  Chroma<I16x8> loadChroma(int64_t y, auto block) const {
    return splitPairs<kOrder>(loadChromaPairs(y, block));
  }

  // The chroma bytes as they lie in the row, Cb and Cr alternating in kPairOrder.
  static constexpr ChromaOrder kPairOrder = kOrder;
  U8x16 loadChromaPairs(int64_t y, auto block) const {
    return kax::load(this->chromaRow(y, 1), pairsOf(block));
  }

  void store(int64_t y, auto block, U8x16 luma, Chroma<I16x8> chroma) const {
    this->storeLuma(y, block, luma);
    kax::store(this->chromaRow(y, 1), pairsOf(block), joinPairs<kOrder>(chroma));
  }

 private:
  static auto pairsOf(auto block) { return expanded<2>(subsampled<kGroup.width>(block)); }
};

// The four bytes of a pixel pair in packed 4:2:2.
struct Packing {
  int lumaByte;  // of the first pixel
  ChromaOrder order;
};
constexpr Packing kYCbYCr{0, kCbCr};
constexpr Packing kYCrYCb{0, kCrCb};
constexpr Packing kCbYCrY{1, kCbCr};

// Two bytes for each pixel, so an odd last pixel has its luma and the first of its chroma samples.
template <class T, Packing kPacking>
struct Packed422 : Image<T, 1> {
  static constexpr Sampling kSampling = k422;

  U8x16 loadLuma(int64_t y, auto block) const {
    return loadChannels<2>(this->row(y), block)[kPacking.lumaByte];
  }

  Chroma<I16x8> loadChroma(int64_t y, auto block) const {
    return splitPairs<kPacking.order>(loadChromaPairs(y, block));
  }

  static constexpr ChromaOrder kPairOrder = kPacking.order;
  U8x16 loadChromaPairs(int64_t y, auto block) const {
    return loadChannels<2>(this->row(y), block)[1 - kPacking.lumaByte];
  }

  void store(int64_t y, auto block, U8x16 luma, Chroma<I16x8> chroma) const {
    Channels<U8x16, 2> bytes;
    bytes[kPacking.lumaByte] = luma;
    bytes[1 - kPacking.lumaByte] = joinPairs<kPacking.order>(chroma);
    storeChannels(this->row(y), block, bytes);
  }
};

// What the walks ask of a view of luma and chroma: its sampling, loadLuma(y, block) and
// loadChroma(y, block) in a source, store(y, block, luma, chroma) in a destination.
template <class View>
concept LumaChromaView = requires(const View& view, int64_t y, Block<16> block, U8x16 luma,
                                  Chroma<I16x8> chroma) {
  { View::kSampling } -> std::convertible_to<Sampling>;
  { view.loadLuma(y, block) } -> std::same_as<U8x16>;
  { view.loadChroma(y, block) } -> std::same_as<Chroma<I16x8>>;
  view.store(y, block, luma, chroma);
};

// A view of luma and chroma whose chroma lies in alternate bytes, Cb and Cr in kPairOrder, which
// loadChromaPairs(y, block) gives as they lie.
template <class View>
concept PairedChromaView = LumaChromaView<View> &&
    requires(const View& view, int64_t y, Block<16> block) {
  { View::kPairOrder } -> std::convertible_to<ChromaOrder>;
  { view.loadChromaPairs(y, block) } -> std::same_as<U8x16>;
};

// `kOrder` is that of the caller's arrays; the view's planes are always Y, Cb, Cr.
template <Sampling kGroup, ChromaOrder kOrder = kCbCr, class T, std::integral Step>
ThreePlane<T, kGroup> threePlane(T* const* data, const Step* steps) {
  auto image = imageOf<3>(data, steps);
  if constexpr (kOrder == kCrCb) std::swap(image.planes[1], image.planes[2]);
  return {{image}};
}

// A whole image without gaps between its rows. The chroma planes of 4:2:2 have a sample for an odd
// last column; those of 4:2:0 have none.
template <Sampling kGroup, class T>
ThreePlane<T, kGroup> contiguousThreePlane(T* const* data, int64_t width) {
  const int64_t chromaWidth = (width + (kGroup == k422)) / 2;
  return threePlane<kGroup>(data, std::array{width, chromaWidth, chromaWidth}.data());
}

// A contiguous 4:2:2 image of some size is converted as one row, if no pair spans two rows. Its
// rows follow on by construction, so unlike followsOn() this asks of the size alone; and because
// one long row moves the split between the forms, which rows are joined shows in the result.
constexpr std::optional<kaxRoiSize> asOneRow(kaxRoiSize size) {
  constexpr int kFewestPixels = 256;
  const int64_t pixels = oneRowOf(size).width;
  if (size.width < 0 || size.width % 2 != 0 || pixels < kFewestPixels || pixels > INT32_MAX) {
    return std::nullopt;
  }
  return kaxRoiSize{static_cast<int>(pixels), 1};
}

template <Sampling kGroup, ChromaOrder kOrder = kCbCr, class T>
TwoPlane<T, kGroup, kOrder> twoPlane(T* luma, int64_t lumaStep, T* chroma, int64_t chromaStep) {
  return {{imageOf(Plane<T>{luma, lumaStep}, Plane<T>{chroma, chromaStep})}};
}

template <Packing kPacking, class T>
Packed422<T, kPacking> packed422(T* data, int64_t step) {
  return {imageOf(Plane<T>{data, step})};
}

}  // namespace kax
