// Mosaic to BGRA by variable number of gradients.
#include "demosaic/vng_formula.h"
#include "frame/copy.h"
#include "frame/export.h"
#include "pixel/bayer.h"
#include "pixel/checks.h"

namespace kax::demosaic {
namespace {

template <class T>
using Mosaic = Interleaved<const T, kC1>;
template <class T>
using Destination = Interleaved<T, kBgra>;

// The even or the odd samples, in lanes twice as wide.
I16x8 everyOther(U8x16 v, bool odd) { return odd ? oddBytes(v) : evenBytes(v); }
I32x4 everyOther(U16x8 v, bool odd) { return odd ? oddWords(v) : evenWords(v); }

// R, G, B of a block of row y. Its even and its odd pixels are each sites of one kind, so they are
// computed apart, from a window that is one column wider than the neighbourhood of either.
template <class T>
auto interpolateBlock(const Mosaic<T>& src, kaxBayerGrid grid, int64_t y, auto block) {
  // The window holds kRows rows of kColumns vectors, one for each offset from the block's first
  // pixel. Were kReach 2, that would be 5 rows of 6, or 30 vectors, with offsets from -2 to 2 down
  // and from -2 to 3 across.
  constexpr int kRows = 2 * kReach + 1;
  constexpr int kColumns = kRows + 1;
  // Entry i holds the samples at offset (dy, dx) from the block's pixels 0, 2, 4 and so on. In the
  // extra column, the odd samples of the load at kReach are the ones wanted, since they start at
  // kReach + 1.
  const auto window = arrayOf<kRows * kColumns>([&](int i) {
    const int dy = i / kColumns - kReach;
    const int dx = i % kColumns - kReach;
    // Only odd pixels use the extra column, and a load that began there would read too far.
    return everyOther(load(src.row(y + dy), shifted(block, std::min(dx, kReach))), dx > kReach);
  });
  // The entry with dy = 0 and dx = 0, which is the even pixels themselves. The next entry is the
  // odd pixels, whose neighbourhood therefore reaches into the extra column.
  const auto* const firstPixel = &window[kReach * kColumns + kReach];

  const bool greenFirst = isGreenSite(grid, block.x, y);
  // Until the swap, even holds the red or blue sites and odd the green ones, wherever they lie. If
  // the block starts on green, the red or blue sites are the odd pixels, so their window starts
  // one entry further on and the two results change places.
  auto even = interpolateVng<Site::kRedOrBlue>(firstPixel + greenFirst, kColumns);
  auto odd = interpolateVng<Site::kGreen>(firstPixel + !greenFirst, kColumns);
  if (greenFirst) std::swap(even, odd);

  std::array rgb{packEvenOdd(even.row, odd.row), packEvenOdd(even.green, odd.green),
                 packEvenOdd(even.cross, odd.cross)};
  // The vectors are in the order row colour, green, cross colour. On a red row that is R, G, B
  // already; on a blue row it is B, G, R, so the outer two are exchanged.
  if (!isRedRow(grid, y)) std::swap(rgb[0], rgb[2]);
  return rgb;
}

// Multiplies as floats in groups of eight lanes, two groups for 8-bit samples and one for 16-bit
// ones, then rounds and saturates. An 8-bit 200 with a factor of 1.5 gives 300, which ends as 255.
template <class V>
V scaled(V samples, float factor) {
  const auto values = samplesToFloats(samples);
  return saturateToSamples<V>(
      arrayOf<kLanes<V> / 8>([&](int i) { return roundToInt(values[i] * factor); }));
}

// The pixels outside the frame.
template <class T>
void z5_ownCFAToBGRA_VNG(Mosaic<T> src, kaxBayerGrid grid, Extent columns, Extent rows,
                         const float* pScale, Destination<T> dst) {
  constexpr int kBlockWidth = 16 / sizeof(T);
  for (int64_t y = rows.interior.begin; y < rows.interior.end; ++y) {
    coverWithBlocks<kBlockWidth>(columns.interior.begin, columns.interior.end, [&](auto block) {
      auto rgb = interpolateBlock(src, grid, y, block);
      if (pScale != nullptr) {
        // The factors are in the order of the destination, blue first: red in rgb[0] takes
        // pScale[2], and blue in rgb[2] takes pScale[0].
        unroll<3>([&](int c) { rgb[c] = scaled(rgb[c], loadValue<float>(pScale + 2 - c)); });
      }
      // Source and grid are addressed by image coordinates, but dst begins at the first pixel of
      // the `all` spans. With rows.all.begin at 10, image row 12 goes to row 2 of dst.
      dst.store(y - rows.all.begin, shifted(block, -columns.all.begin), rgb);
    });
  }
}

// Copies whole pixels from the nearest that was computed. The rows take the corners along.
template <class T>
void replicateIntoFrame(Destination<T> dst, Extent columns, Extent rows) {
  constexpr int kPixelBytes = kBgra.samples * sizeof(T);
  const int64_t step = dst.planes[0].step;
  const auto at = [&](int64_t x, int64_t y) {
    return reinterpret_cast<uint8_t*>(dst.row(y - rows.all.begin)) +
           (x - columns.all.begin) * kPixelBytes;
  };
  // The span must not be empty, or clamp would get a lower bound above its upper one; cfaToBgra
  // makes sure of that. For an interior from 2 up to but excluding 8, index 0 gives 2 and index 9
  // gives 7.
  const auto nearest = [](int64_t i, Span span) { return std::clamp(i, span.begin, span.end - 1); };

  // These strips are one pixel wide and cover just the interior rows. They must come before the
  // row copies, which take the full width and would otherwise spread side pixels that are not
  // filled yet.
  columns.forEachInFrame([&](int64_t x) {
    const int64_t y = rows.interior.begin;
    z5_kaxiCopy_8u_C1R_L(at(nearest(x, columns.interior), y), step, at(x, y), step,
                         {kPixelBytes, rows.interior.size()});
  });
  rows.forEachInFrame([&](int64_t y) {
    const int64_t x = columns.all.begin;
    z5_kaxiCopy_8u_C1R_L(at(x, nearest(y, rows.interior)), step, at(x, y), step,
                         {columns.all.size() * kPixelBytes, 1});
  });
}

// One body for each sample type, shared by its 32-bit and its 64-bit export. The order of the
// tests settles which status is returned when several arguments are wrong.
template <class T>
[[gnu::noinline, gnu::flatten]] kaxStatus cfaToBgra(const T* pSrc, kaxRectL roi, kaxRoiSizeL size,
                                                    int64_t srcStep, const float* pScale, T* pDst,
                                                    int64_t dstStep, kaxBayerGrid grid) {
  if (pSrc == nullptr || pDst == nullptr) return kaxStatusNullPointer;
  if (std::max({roi.width, roi.height, size.width, size.height}) > INT32_MAX) {
    return kaxStatusSizeOver32Bit;
  }
  // A neighbourhood is 2 * kReach + 1 samples wide and high, so an image below that has no pixel
  // with a full one. Negative sizes end here too, as the test above looks for large values alone.
  if (std::min(size.width, size.height) <= 2 * kReach) return kaxStatusBadSize;
  if (!isBayerGrid(grid)) return kaxStatusBadBayerGrid;
  // An empty region succeeds and writes nothing, even if its origin lies outside the image,
  // because the origin is tested afterwards.
  if (roi.width < 1 || roi.height < 1) return kaxStatusOk;
  if (!originIsInside(roi, size)) return kaxStatusBadSize;
  const Extent columns(roi.x, roi.width, size.width);
  const Extent rows(roi.y, roi.height, size.height);
  // Without an interior, the frame would have nothing to be copied from.
  if (columns.interior.size() == 0 || rows.interior.size() == 0) return kaxStatusBadSize;

  const auto dst = interleaved<kBgra>(pDst, dstStep);
  z5_ownCFAToBGRA_VNG(interleaved<kC1>(pSrc, srcStep), grid, columns, rows, pScale, dst);
  // This reads computed pixels back from dst, so the interior has to be finished first.
  replicateIntoFrame(dst, columns, rows);
  return kaxStatusOk;
}

kaxRectL widened(kaxRect rect) { return {rect.x, rect.y, rect.width, rect.height}; }
kaxRoiSizeL widened(kaxRoiSize size) { return {size.width, size.height}; }

}  // namespace

// pScale is a plain pointer despite its [3], and null leaves the samples unscaled.
KAX_EXPORT(kaxiCFAToBGRA_VNG_8u_C1C4R)
kaxStatus z5_kaxiCFAToBGRA_VNG_8u_C1C4R(const uint8_t* pSrc, kaxRect srcRoi, kaxRoiSize srcSize,
                                        int srcStep, const float pScale[3], uint8_t* pDst,
                                        int dstStep, kaxBayerGrid grid) {
  return cfaToBgra(pSrc, widened(srcRoi), widened(srcSize), srcStep, pScale, pDst, dstStep, grid);
}

KAX_EXPORT(kaxiCFAToBGRA_VNG_16u_C1C4R)
kaxStatus z5_kaxiCFAToBGRA_VNG_16u_C1C4R(const uint16_t* pSrc, kaxRect srcRoi, kaxRoiSize srcSize,
                                         int srcStep, const float pScale[3], uint16_t* pDst,
                                         int dstStep, kaxBayerGrid grid) {
  return cfaToBgra(pSrc, widened(srcRoi), widened(srcSize), srcStep, pScale, pDst, dstStep, grid);
}

KAX_EXPORT(kaxiCFAToBGRA_VNG_8u_C1C4R_L)
kaxStatus z5_kaxiCFAToBGRA_VNG_8u_C1C4R_L(const uint8_t* pSrc, kaxRectL srcRoi, kaxRoiSizeL srcSize,
                                          int64_t srcStep, const float pScale[3], uint8_t* pDst,
                                          int64_t dstStep, kaxBayerGrid grid) {
  return cfaToBgra(pSrc, srcRoi, srcSize, srcStep, pScale, pDst, dstStep, grid);
}

KAX_EXPORT(kaxiCFAToBGRA_VNG_16u_C1C4R_L)
kaxStatus z5_kaxiCFAToBGRA_VNG_16u_C1C4R_L(const uint16_t* pSrc, kaxRectL srcRoi,
                                           kaxRoiSizeL srcSize, int64_t srcStep,
                                           const float pScale[3], uint16_t* pDst, int64_t dstStep,
                                           kaxBayerGrid grid) {
  return cfaToBgra(pSrc, srcRoi, srcSize, srcStep, pScale, pDst, dstStep, grid);
}

}  // namespace kax::demosaic
