// The exports, and the walk from their region down to tiles.
#include "ahd/pipeline.h"
#include "frame/export.h"
#include "pixel/checks.h"

namespace kax::ahd {
namespace {

// Fills the interior or a band, whose first pixel goes to `dst`.
template <class T>
[[gnu::noinline, gnu::flatten]] void z5_localAHD(const Mosaic<T>& src, const kaxRectL& rectangle,
                                                 Plane<T> dst) {
  constexpr int64_t kWidth = Pipeline<T>::kTileWidth;
  constexpr int64_t kHeight = Pipeline<T>::kTileHeight;
  Pipeline<T> pipeline;
  for (int64_t y = 0; y < rectangle.height; y += kHeight) {
    typename Pipeline<T>::Carries carries{};
    for (int64_t x = 0; x < rectangle.width; x += kWidth) {
      const kaxRectL tile{rectangle.x + x, rectangle.y + y, std::min(kWidth, rectangle.width - x),
                          std::min(kHeight, rectangle.height - y)};
      pipeline.run(src, tile, {dst.row(y) + 3 * x, dst.step}, carries);
    }
  }
}

// The temporary buffer is required but stays unused: its rows are too narrow for lanes wider than a
// sample, and a tile's rows on the stack stay in the cache.
template <class T>
kaxStatus z5_ownAHD(const Mosaic<T>& src, kaxRect roi, Plane<T> dst, Plane<void> tmp) {
  const kaxStatus status = check(kPointersFirst.atLeast(5, 5), src.size, imageOf(src.samples),
                                 imageOf(dst), imageOf(tmp));
  if (status != kaxStatusOk) return status;
  if (!isBayerGrid(src.grid)) return kaxStatusBadBayerGrid;

  const kaxRectL region = clipped(roi, src.size);
  if (isEmpty(region)) return kaxStatusOk;
  for (const kaxRectL& part : split(region, src.size, src.grid)) {
    if (isEmpty(part)) continue;
    z5_localAHD(src, part, {dst.row(part.y - region.y) + 3 * (part.x - region.x), dst.step});
  }
  return kaxStatusOk;
}

}  // namespace

KAX_EXPORT(kaxiDemosaicAHD_8u_C1C3R)
kaxStatus z5_kaxiDemosaicAHD_8u_C1C3R(const uint8_t* pSrc, kaxRect srcRoi, kaxRoiSize srcSize,
                                      int srcStep, uint8_t* pDst, int dstStep, kaxBayerGrid grid,
                                      void* pTmp, int tmpStep) {
  return z5_ownAHD<uint8_t>({{pSrc, srcStep}, srcSize, grid}, srcRoi, {pDst, dstStep},
                            {pTmp, tmpStep});
}

KAX_EXPORT(kaxiDemosaicAHD_16u_C1C3R)
kaxStatus z5_kaxiDemosaicAHD_16u_C1C3R(const uint16_t* pSrc, kaxRect srcRoi, kaxRoiSize srcSize,
                                       int srcStep, uint16_t* pDst, int dstStep, kaxBayerGrid grid,
                                       void* pTmp, int tmpStep) {
  return z5_ownAHD<uint16_t>({{pSrc, srcStep}, srcSize, grid}, srcRoi, {pDst, dstStep},
                             {pTmp, tmpStep});
}

}  // namespace kax::ahd
