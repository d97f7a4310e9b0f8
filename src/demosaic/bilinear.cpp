// Mosaic to RGB: bilinear interpolation, with green along the smoother direction.
#include "demosaic/region.h"
#include "frame/export.h"
#include "pixel/bayer.h"
#include "pixel/checks.h"

namespace kax::demosaic {
namespace {

template <class V>
constexpr V kAllLanes = splat<V>(-1);
template <class V>
constexpr V kEvenLanes = vectorOf<V>([](int i) { return i % 2 - 1; });

// R, G, B of neighbouring pixels of a row. p(dy, dx) gives the samples at that offset from them.
// In the lanes of `undirected`, green is the mean of all four neighbours whatever the gradients.
template <class V>
Channels<V, 3> interpolate(auto p, V greenSites, V undirected, bool redRow) {
  const V alongRow = average(p(0, -1), p(0, 1));
  const V alongColumn = average(p(-1, 0), p(1, 0));
  const V adjacent = average(p(0, -1), p(0, 1), p(-1, 0), p(1, 0));
  const V diagonal = average(p(-1, -1), p(-1, 1), p(1, -1), p(1, 1));

  const V dh = absDifference(p(0, -2), p(0, 2));
  const V dv = absDifference(p(-2, 0), p(2, 0));
  const V smoother = select(min(dh, dv) == dh, alongRow, alongColumn);
  const V betweenGreens = select(as<V>(dh == dv) | undirected, adjacent, smoother);

  const V green = select(greenSites, p(0, 0), betweenGreens);
  const V rowColour = select(greenSites, alongRow, p(0, 0));
  const V crossColour = select(greenSites, alongColumn, diagonal);
  return redRow ? std::array{rowColour, green, crossColour}
                : std::array{crossColour, green, rowColour};
}

// One row of the mosaic and its destination.
template <class T>
struct Row {
  using V = Vector<T, 16 / sizeof(T)>;

  std::array<const T*, 2 * kReach + 1> around;
  kaxBayerGrid phase;  // at column 0
  T* dst;
  int64_t dstOrigin;  // the column of the mosaic that belongs to dst[0]

  V greenSitesFrom(int64_t x) const {
    return isGreenSite(phase, x, 0) ? kEvenLanes<V> : ~kEvenLanes<V>;
  }

  void convert(auto block, auto p, V greenSites, V undirected) const {
    storeChannels(dst, shifted(block, -dstOrigin),
                  interpolate(p, greenSites, undirected, isRedRow(phase, 0)));
  }
};

// The columns between those of the frame, which need no mirroring.
template <class T, class V = typename Row<T>::V>
void z5_owncnBayerRect(const Row<T>& row, Span columns, bool isFrameRow) {
  const V undirected = isFrameRow ? kAllLanes<V> : V{};
  const std::array greenSites{row.greenSitesFrom(0), row.greenSitesFrom(1)};
  coverWithBlocks<kLanes<V>>(columns.begin, columns.end, [&](auto block) {
    const auto p = [&](int dy, int dx) {
      return inRegister(load(row.around[kReach + dy], shifted(block, dx)));
    };
    row.convert(block, p, greenSites[block.x & 1], undirected);
  });
}

// One pixel of a column of the frame.
template <class T, class V = typename Row<T>::V>
void z5_ownBayerBorder(const Row<T>& row, int64_t x, int64_t width) {
  const auto columns = arrayOf<2 * kReach + 1>([=](int i) { return fold(x + i - kReach, width); });
  const auto p = [&](int dy, int dx) {
    return V{loadValue<T>(row.around[kReach + dy] + columns[kReach + dx])};
  };
  row.convert(PartialBlock<kLanes<V>>{x, 1}, p, row.greenSitesFrom(x), kAllLanes<V>);
}

template <class T>
kaxStatus cfaToRgb(const T* pSrc, kaxRect roi, kaxRoiSize size, int srcStep, T* pDst, int dstStep,
                   kaxBayerGrid grid) {
  const auto src = interleaved<kC1>(pSrc, flooredStep<T>(srcStep));
  const auto dst = interleaved<kRgb>(pDst, flooredStep<T>(dstStep));
  if (const kaxStatus error = check(kMin2x2, size, src, dst)) return error;
  if (!isBayerGrid(grid)) return kaxStatusBadBayerGrid;
  if (roi.width < 1 || roi.height < 1 || !originIsInside(roi, size)) return kaxStatusBadSize;

  const Extent columns(roi.x, roi.width, size.width);
  const Extent rows(roi.y, roi.height, size.height);
  for (int64_t y = rows.all.begin; y < rows.all.end; ++y) {
    const auto around =
        arrayOf<2 * kReach + 1>([&](int i) { return src.row(fold(y + i - kReach, size.height)); });
    const Row<T> row{around, phaseAt(grid, 0, y), dst.row(y - roi.y), roi.x};
    z5_owncnBayerRect(row, columns.interior, !rows.interior.contains(y));
    columns.forEachInFrame([&](int64_t x) { z5_ownBayerBorder(row, x, size.width); });
  }
  return kaxStatusOk;
}

}  // namespace

KAX_EXPORT(kaxiCFAToRGB_8u_C1C3R)
kaxStatus z5_kaxiCFAToRGB_8u_C1C3R(const uint8_t* pSrc, kaxRect srcRoi, kaxRoiSize srcSize,
                                   int srcStep, uint8_t* pDst, int dstStep, kaxBayerGrid grid) {
  return cfaToRgb(pSrc, srcRoi, srcSize, srcStep, pDst, dstStep, grid);
}

KAX_EXPORT(kaxiCFAToRGB_16u_C1C3R)
kaxStatus z5_kaxiCFAToRGB_16u_C1C3R(const uint16_t* pSrc, kaxRect srcRoi, kaxRoiSize srcSize,
                                    int srcStep, uint16_t* pDst, int dstStep, kaxBayerGrid grid) {
  return cfaToRgb(pSrc, srcRoi, srcSize, srcStep, pDst, dstStep, grid);
}

}  // namespace kax::demosaic
