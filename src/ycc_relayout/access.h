// Between the luma/chroma views and runs. Rows and blocks are those of the luma plane. Unlike the
// views' own loads and stores, these leave the samples as bytes.
#pragma once

#include "ycc_relayout/run.h"

namespace kax::ycc_relayout {

auto loadRun(const uint8_t* row, auto block) { return loadVectors<U8x16>(row, block); }

// ---- Three planes

template <Sampling kGroup>
auto loadChroma(const ThreePlane<const uint8_t, kGroup>& src, int64_t y, auto block) {
  // Luma columns become chroma groups here: with two pixels to a group, a block of 32 pixels
  // covers 16 groups. Both planes are read with the same groups, so Cr gets the same type as Cb.
  const auto groups = subsampled<kGroup.width>(block);
  auto cb = loadRun(src.chromaRow(y, 1), groups);
  return Chroma<decltype(cb)>{cb, loadRun(src.chromaRow(y, 2), groups)};
}

template <Sampling kGroup>
void storeChroma(const ThreePlane<uint8_t, kGroup>& dst, int64_t y, auto block,
                 const auto& chroma) {
  const auto groups = subsampled<kGroup.width>(block);
  // The chroma may arrive as interleaved pairs, so it is taken apart before each half goes to its
  // plane.
  auto c = separated(chroma);
  storeVectors(dst.chromaRow(y, 1), groups, c.cb);
  storeVectors(dst.chromaRow(y, 2), groups, c.cr);
}

// ---- Two planes

template <Sampling kGroup, ChromaOrder kOrder>
auto loadChroma(const TwoPlane<const uint8_t, kGroup, kOrder>& src, int64_t y, auto block) {
  // Each group holds two bytes: 16 pixels at two to a group are 8 groups and so 16 bytes. The
  // pairs stay interleaved, and their order is recorded in the result type.
  auto run = loadRun(src.chromaRow(y, 1), expanded<2>(subsampled<kGroup.width>(block)));
  return InterleavedChroma<kOrder, run.size()>{run};
}

template <Sampling kGroup, ChromaOrder kOrder>
void storeChroma(const TwoPlane<uint8_t, kGroup, kOrder>& dst, int64_t y, auto block,
                 const auto& chroma) {
  storeVectors(dst.chromaRow(y, 1), expanded<2>(subsampled<kGroup.width>(block)),
               paired<kOrder>(chroma));
}

// ---- Either of them

template <class View>
concept HasLumaPlane = std::tuple_size_v<decltype(View::planes)>
!= 1;

// The constraint keeps out single-plane views, where luma and chroma share a row; the packed
// overload below serves those.
auto loadLuma(const HasLumaPlane auto& src, int64_t y, auto block) {
  return loadRun(src.row(y), block);
}

void storeLuma(const HasLumaPlane auto& dst, int64_t y, auto block, const auto& luma) {
  storeVectors(dst.row(y), block, luma);
}

void storePixels(const HasLumaPlane auto& dst, int64_t y, auto block, const auto& luma,
                 const auto& chroma) {
  storeLuma(dst, y, block, luma);
  storeChroma(dst, y, block, chroma);
}

// ---- Packed

template <Packing kPacking>
auto loadLuma(const Packed422<const uint8_t, kPacking>& src, int64_t y, auto block) {
  // A pixel takes two bytes, so 16 pixels are 32 bytes, which split parts by even and odd
  // position. lumaByte is 0 or 1 and picks the luma half; loadChroma picks the other with 1 -
  // lumaByte.
  return split(loadRun(src.row(y), expanded<2>(block)))[kPacking.lumaByte];
}

template <Packing kPacking>
auto loadChroma(const Packed422<const uint8_t, kPacking>& src, int64_t y, auto block) {
  auto run = split(loadRun(src.row(y), expanded<2>(block)))[1 - kPacking.lumaByte];
  return InterleavedChroma<kPacking.order, run.size()>{run};
}

template <Packing kPacking>
void storePixels(const Packed422<uint8_t, kPacking>& dst, int64_t y, auto block, const auto& luma,
                 const auto& chroma) {
  auto pairs = paired<kPacking.order>(chroma);
  // The merge mirrors the split done on loading: with lumaByte 0 the bytes run Y C Y C, otherwise
  // C Y C Y.
  storeVectors(dst.row(y), expanded<2>(block),
               kPacking.lumaByte == 0 ? merge(luma, pairs) : merge(pairs, luma));
}

}  // namespace kax::ycc_relayout
