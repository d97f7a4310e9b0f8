// What every re-layout does around its chroma rule: the checks, the ROI, the columns and the luma.
#pragma once

#include "frame/byte_writer.h"
#include "frame/copy.h"
#include "pixel/checks.h"
#include "ycc_relayout/access.h"

namespace kax::ycc_relayout {

// These take a height below 1 for an empty ROI, not for an error.
constexpr Checks kMinWidth2 = kPointersFirst.atLeast(2, INT32_MIN);
constexpr Checks kMinWidth4 = kPointersFirst.atLeast(4, INT32_MIN);

constexpr kaxRoiSize roundedDown(kaxRoiSize size, Sampling group) {
  return {size.width - size.width % group.width, size.height - size.height % group.height};
}

// In pixels: one vector of each component at the coarsest sampling.
constexpr int kBlockWidth = 64;

// Streamed blocks must not overlap: the last would have to fetch cache lines back.
template <BlockKind kKind = BlockKind::kWhole>
void coverColumns(int64_t begin, int64_t end, auto body) {
  if constexpr (kKind == BlockKind::kStreamed) {
    forEachBlock<kBlockWidth, kKind>(begin, end, body);
  } else {
    coverWithBlocks<kBlockWidth>(begin, end, body);
  }
}

// Luma that goes from plane to plane is copied beforehand, by one of these three.
void copyLumaRows(const HasLumaPlane auto& src, const HasLumaPlane auto& dst, kaxRoiSize size) {
  for (int64_t y = 0; y < size.height; ++y) {
    z5_ownccCopy_8u_C1_J6(src.row(y), dst.row(y), size.width, false);
  }
}

// The row copier could stream too, but its fence after every row nearly doubles the time.
void streamLumaRows(const HasLumaPlane auto& src, const HasLumaPlane auto& dst, kaxRoiSize size) {
  for (int64_t y = 0; y < size.height; ++y) {
    writeStreamed<64, 64>(dst.row(y), size.width, bytesOf(src.row(y)));
  }
  storeFence();
}

void copyLumaPlane(const HasLumaPlane auto& src, const HasLumaPlane auto& dst, kaxRoiSize size) {
  z5_kaxiCopy_8u_C1R(src.row(0), static_cast<int>(src.planes[0].step), dst.row(0),
                     static_cast<int>(dst.planes[0].step), size);
}

template <class Src, class Dst>
constexpr bool kLumaIsCopied = (HasLumaPlane<Src> && HasLumaPlane<Dst>);

// Writes row y: the source's luma unless that was copied, and chromaOf(block) if a chroma row
// begins there.
template <BlockKind kKind = BlockKind::kWhole, class Src, class Dst>
void writeRow(const Src& src, const Dst& dst, int64_t y, int64_t width, auto chromaOf) {
  if (y % Dst::kSampling.height == 0) {
    coverColumns<kKind>(0, width, [&](auto block) {
      if constexpr (kLumaIsCopied<Src, Dst>) {
        storeChroma(dst, y, block, chromaOf(block));
      } else {
        storePixels(dst, y, block, loadLuma(src, y, block), chromaOf(block));
      }
    });
  } else if constexpr (!HasLumaPlane<Src> && Dst::kSampling.height > 1) {
    coverColumns<kKind>(0, width,
                        [&](auto block) { storeLuma(dst, y, block, loadLuma(src, y, block)); });
  }
}

}  // namespace kax::ycc_relayout
