// Spatial resampling of chroma among 4:1:1, 4:2:0 and 1620, for ROIs of whole blocks only.
#include "frame/export.h"
#include "ycc_relayout/average.h"
#include "ycc_relayout/move.h"

namespace kax::ycc_relayout {
namespace {

using Source411 = ThreePlane<const uint8_t, k411>;
using Source420 = ThreePlane<const uint8_t, k420>;
using Source1620 = ThreePlane<const uint8_t, k1620>;
using Destination420 = ThreePlane<uint8_t, k420>;

// Doubles the n samples of a row by interpolating between neighbours; the last is repeated. Given
// two rows, it does so for both and takes their average.
void interpolateRow(uint8_t* dst, int64_t n, const auto*... rows) {
  // The average of one row is that row.
  const auto across = []([[maybe_unused]] auto avg, auto first, auto... second) {
    ((first = avg(first, second)), ...);
    return first;
  };
  // The vector loop also loads the block one sample further on, so it must stop while sample i +
  // 16 still exists. For n = 33 it ends at 32 and reads up to sample 32; for n = 16 it does not
  // run at all.
  const int64_t upEnd = roundDown(n - 1, 16);
  for (int64_t i = 0; i < upEnd; i += 16) {
    const Block<16> block{i};
    const AvgUp avg;
    const U8x16 even = across(avg, load(rows, block)...);
    // Neighbours are averaged within each row first, and the results then across the rows. Each
    // step rounds, so the order matters: rounding up, 0 and 1 above 0 and 0 give 1 and 0, and then
    // 1.
    const U8x16 odd = across(avg, avg(load(rows, block), load(rows + 1, block))...);
    storeChannels(dst, block, Run<2>{even, odd});
  }
  // The tail uses AvgDown where the vector loop uses AvgUp, so moving upEnd can change output
  // samples and not only speed.
  for (int64_t i = upEnd; i < n; ++i) {
    // At the last sample, next is i itself, so both outputs repeat it and nothing is read past the
    // row.
    const int64_t next = std::min(i + 1, n - 1);
    const AvgDown avg;
    dst[2 * i] = across(avg, rows[i]...);
    dst[2 * i + 1] = across(avg, avg(rows[i], rows[next])...);
  }
}

// Only the chroma of even rows is read; that of odd rows is dropped. With a width of 16, the
// samples 10 20 30 40 become 10 15 20 25 30 35 40 40.
void resampleChroma(const Source411& src, const Destination420& dst, kaxRoiSize size) {
  for (const int plane : {1, 2}) {
    for (int64_t y = 0; y < size.height; y += 2) {
      interpolateRow(dst.chromaRow(y, plane), size.width / 4, src.chromaRow(y, plane));
    }
  }
}

void resampleChroma(const Source420& src, const ThreePlane<uint8_t, k411>& dst, kaxRoiSize size) {
  for (int64_t y = 0; y < size.height; y += 2) {
    // For the last pair of rows there is no chroma row below, so it is averaged with itself. With
    // a height of 4 and chroma rows c0 and c1, the output rows are c0, their average, c1 and c1.
    const int64_t below = y + 2 < size.height ? y + 2 : y;
    coverRounding(roundDown(size.width, 128), size.width, [&](auto avg, auto block) {
      // Every second column is dropped without filtering, as 4:1:1 has half the chroma width of
      // 4:2:0.
      auto first = everyOther<0>(loadChroma(src, y, block));
      auto second = everyOther<0>(loadChroma(src, below, block));
      storeChroma(dst, y, block, first);
      storeChroma(dst, y + 1, block, eachSample(avg, first, second));
    });
  }
}

// 1620 has one chroma sample per 4 x 4 pixels, so a quarter of the 4:2:0 samples remain.
void resampleChroma(const Source420& src, const ThreePlane<uint8_t, k1620>& dst, kaxRoiSize size) {
  moveRows(src, dst, size);
}

void resampleChroma(const Source1620& src, const Destination420& dst, kaxRoiSize size) {
  const int64_t n = size.width / 4;
  for (const int plane : {1, 2}) {
    for (int64_t y = 0; y < size.height; y += 4) {
      const uint8_t* row = src.chromaRow(y, plane);
      interpolateRow(dst.chromaRow(y, plane), n, row);
      // The row between two source rows needs both of them. With a height of 8, this fills row 2
      // from rows 0 and 4 but leaves row 6 to the code after the loop.
      if (y + 4 < size.height) {
        interpolateRow(dst.chromaRow(y + 2, plane), n, row, src.chromaRow(y + 4, plane));
      }
    }
  }
  // The last row is not interpolated in either direction.
  const int64_t y = size.height - 2;
  // Luma is already copied, so writeRow stores chroma alone. Pairing the chroma with itself turns
  // 10 20 into 10 10 20 20.
  writeRow(src, dst, y, size.width, [&](auto block) {
    auto chroma = loadChroma(src, y, block);
    return alternating(chroma, chroma);
  });
}

// The ROI must be a whole number of blocks of 4 x `rows` pixels.
kaxStatus resample(auto src, auto dst, kaxRoiSize size, int rows) {
  if (const kaxStatus error = check(kPointersFirst, size, src, dst)) return error;
  // The chroma loops rely on this: they advance by whole groups of rows and take width / 4 as
  // exact. An error from check takes precedence, and nothing is written before both tests pass.
  if (size.width % 4 != 0 || size.height % rows != 0) return kaxStatusBadSize;
  copyLumaPlane(src, dst, size);
  resampleChroma(src, dst, size);
  return kaxStatusOk;
}

}  // namespace

KAX_EXPORT(kaxiYCbCr411To420_8u_P3R)
kaxStatus z5_kaxiYCbCr411To420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                      uint8_t* const pDst[3], const int dstStep[3],
                                      kaxRoiSize roiSize) {
  // A height of 6 is refused here, although the opposite conversion, which asks for a multiple of
  // 2, accepts it.
  return resample(threePlane<k411>(pSrc, srcStep), threePlane<k420>(pDst, dstStep), roiSize, 4);
}

KAX_EXPORT(kaxiYCbCr420To411_8u_P3R)
kaxStatus z5_kaxiYCbCr420To411_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                      uint8_t* const pDst[3], const int dstStep[3],
                                      kaxRoiSize roiSize) {
  return resample(threePlane<k420>(pSrc, srcStep), threePlane<k411>(pDst, dstStep), roiSize, 2);
}

KAX_EXPORT(kaxiYCbCr420To1620_8u_P3R)
kaxStatus z5_kaxiYCbCr420To1620_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                       uint8_t* const pDst[3], const int dstStep[3],
                                       kaxRoiSize roiSize) {
  return resample(threePlane<k420>(pSrc, srcStep), threePlane<k1620>(pDst, dstStep), roiSize, 4);
}

KAX_EXPORT(kaxiYCbCr1620To420_8u_P3R)
kaxStatus z5_kaxiYCbCr1620To420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                       uint8_t* const pDst[3], const int dstStep[3],
                                       kaxRoiSize roiSize) {
  return resample(threePlane<k1620>(pSrc, srcStep), threePlane<k420>(pDst, dstStep), roiSize, 4);
}

}  // namespace kax::ycc_relayout
