// Which luma and chroma samples each pixel of a block is converted from.
#pragma once

#include "pixel/ycc_image.h"

namespace kax::ycc_inverse {

struct NoPairs {};

// The chroma bytes of a view that holds Cb and Cr in alternate bytes, as they were loaded.
template <ChromaOrder kOrder>
struct BytePairs {
  static constexpr ChromaOrder kPairOrder = kOrder;
  U8x16 bytes;
};

// Sixteen pixels of each row that shares its chroma. Lane i of the chroma is that of the pixels 2i
// (even) and 2i + 1 (odd); where `pairs` holds bytes, both take the pair at bytes 2i and 2i + 1.
template <size_t kRows, class Pairs = NoPairs>
struct Samples {
  std::array<U8x16, kRows> luma;
  Chroma<I16x8> even, odd;
  [[no_unique_address]] Pairs pairs{};
};

// The samples of a 4:4:4 block: Y, Cb and Cr. Three planes are loaded in the order that the block
// takes them, luma last. In blocks that ask ahead the compiler keeps each load where it lies
// between the requests, and with Clang 14.0.6 luma loaded first held a vector register through all
// the chroma products, which cost one more vector saved to memory and read back in each block.
auto loadYCbCr(const auto& src, int64_t y, auto block) { return src.load(y, block); }

template <class T>
std::array<U8x16, 3> loadYCbCr(const Planar<T, 3>& src, int64_t y, auto block) {
  const U8x16 cb = load(src.row(y, 1), block);
  const U8x16 cr = load(src.row(y, 2), block);
  return {load(src.row(y, 0), block), cb, cr};
}

// Subsampled chroma is repeated over its group.
template <class Src>
auto read(const Src& src, int64_t y, auto block) {
  constexpr Sampling kGroup = Src::kSampling;
  if constexpr (kGroup == k444) {
    const auto c = loadYCbCr(src, y, block);
    return Samples<1>{{c[0]}, {evenBytes(c[1]), evenBytes(c[2])}, {oddBytes(c[1]), oddBytes(c[2])}};
  } else if constexpr (PairedChromaView<Src>) {
    constexpr ChromaOrder kOrder = Src::kPairOrder;
    const U8x16 pairs = src.loadChromaPairs(y, block);
    const Chroma<I16x8> c = splitPairs<kOrder>(pairs);
    return Samples<kGroup.height, BytePairs<kOrder>>{
        arrayOf<kGroup.height>([&](int i) { return src.loadLuma(y + i, block); }), c, c, {pairs}};
  } else {
    Chroma<I16x8> c = src.loadChroma(y, block);
    if constexpr (kGroup == k411) c = {zipLow(c.cb, c.cb), zipLow(c.cr, c.cr)};
    return Samples<kGroup.height>{
        arrayOf<kGroup.height>([&](int i) { return src.loadLuma(y + i, block); }), c, c};
  }
}

// ---- The last pixels of a row, when they do not fill a chroma group

// Planar 4:2:2 has chroma for an odd last pixel.
Samples<1> readTrailing(const ThreePlane<const uint8_t, k422>& src, int64_t y, auto block) {
  return read(src, y, block);
}

// 4:1:1 has none: the last whole group lends its own.
Samples<1> readTrailing(const ThreePlane<const uint8_t, k411>& src, int64_t y, auto block) {
  auto samples = read(src, y, PartialBlock<16>{block.x - k411.width, k411.width});
  samples.luma = {src.loadLuma(y, block)};
  return samples;
}

// Packed 4:2:2 has the first of its two samples. The second is that of the pair before, or, in a
// row of one pixel, the first again.
template <Packing kPacking>
Samples<1> readTrailing(const Packed422<const uint8_t, kPacking>& src, int64_t y, auto block) {
  const uint8_t* const pixel = src.row(y) + 2 * block.x;
  const uint8_t* const first = pixel + 1 - kPacking.lumaByte;
  const auto c = splitPairs<kPacking.order>(U8x16{*first, block.x > 0 ? first[-2] : *first});
  return {{U8x16{pixel[kPacking.lumaByte]}}, c, c};
}

// ---- Interpolated chroma

// 4:2:0 whose odd pixels take the mean of their own chroma and that of the next pair. The last
// pair of a row has no next one, and must be read in a partial block.
struct Interpolated420 : ThreePlane<const uint8_t, k420> {};

template <class B>
Samples<2> read(const Interpolated420& src, int64_t y, B block) {
  const auto mean = [](I16x8 a, I16x8 b) { return as<I16x8>(average(as<U16x8>(a), as<U16x8>(b))); };
  const Chroma<I16x8> own = src.loadChroma(y, block);
  Chroma<I16x8> next = src.loadChroma(y, B{block.x + 2, block.count - (B::kPartial ? 2 : 0)});
  if constexpr (B::kPartial) {
    const auto isLast =
        vectorOf<I16x8>([](int i) { return 2 * i + 2; }) == splat<I16x8>(block.count);
    next = {select(isLast, own.cb, next.cb), select(isLast, own.cr, next.cr)};
  }
  return {{src.loadLuma(y, block), src.loadLuma(y + 1, block)},
          own,
          {mean(own.cb, next.cb), mean(own.cr, next.cr)}};
}

}  // namespace kax::ycc_inverse
