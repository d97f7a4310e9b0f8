// Between 4:2:2 and 4:2:0 in an interlaced picture. Chroma rows alternate between the two fields,
// and each is made from two rows of its own field.
#include "frame/export.h"
#include "ycc_relayout/walk.h"

namespace kax::ycc_relayout {
namespace {

// Two luma rows of each field.
constexpr Sampling kFieldGroup{2, 4};

// Two rows of a source chroma plane, and the weight of the first in eighths.
struct Blend {
  int64_t first, second;
  int weight;
};

// For row `row` of a 4:2:0 plane.
Blend downsampling(int64_t row) {
  const int64_t first = row / 2 * 4 + row % 2;
  return {first, first + 2, row % 2 == 0 ? 6 : 2};
}

// For row `row` of a 4:2:2 plane. The first and the last row of each field are copies.
Blend upsampling(int64_t row, int64_t height) {
  const int64_t field = row % 2;
  if (row < 2) return {field, field, 8};
  const int64_t first = (row - 2) / 4 * 2 + field;
  if (row >= height - 2) return {first, first, 8};
  constexpr int kWeights[] = {5, 7, 1, 3};
  return {first, first + 2, kWeights[(row - 2) % 4]};
}

// (a * weight + b * (8 - weight) + 4) >> 3
auto weightedAverage(int weight) {
  const auto weights = as<I8x16>(splat<I16x8>(weight | (8 - weight) << 8));
  return [weights](U8x16 a, U8x16 b) {
    const auto weigh = [&](U8x16 pairs) {
      return mulHighRounded(mulAddPairs(pairs, weights), splat<I16x8>(32768 >> 3));
    };
    return packUnsigned(weigh(zipLow(a, b)), weigh(zipHigh(a, b)));
  };
}

template <class Src, class Dst>
kaxStatus resampleFields(Src src, Dst dst, kaxRoiSize roiSize) {
  if (const kaxStatus error = check(kPointersFirst.atLeast(2, 4), roiSize, src, dst)) return error;
  const kaxRoiSize size = roundedDown(roiSize, kFieldGroup);
  if constexpr (kLumaIsCopied<Src, Dst>) copyLumaPlane(src, dst, size);
  for (int64_t y = 0; y < size.height; ++y) {
    const Blend blend = Dst::kSampling == k420 ? downsampling(y / 2) : upsampling(y, size.height);
    const auto formula = weightedAverage(blend.weight);
    writeRow(src, dst, y, size.width, [&](auto block) {
      return eachSample(formula, loadChroma(src, blend.first * Src::kSampling.height, block),
                        loadChroma(src, blend.second * Src::kSampling.height, block));
    });
  }
  return partialBlockStatus(roiSize, kFieldGroup);
}

}  // namespace

KAX_EXPORT(kaxiYCbCr422To420_Interlace_8u_P3R)
kaxStatus z5_kaxiYCbCr422To420_Interlace_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                                uint8_t* const pDst[3], const int dstStep[3],
                                                kaxRoiSize roiSize) {
  return resampleFields(threePlane<k422>(pSrc, srcStep), threePlane<k420>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiCbYCr422ToYCbCr420_Interlace_8u_C2P3R)
kaxStatus z5_kaxiCbYCr422ToYCbCr420_Interlace_8u_C2P3R(const uint8_t* pSrc, int srcStep,
                                                       uint8_t* const pDst[3], const int dstStep[3],
                                                       kaxRoiSize roiSize) {
  return resampleFields(packed422<kCbYCrY>(pSrc, srcStep), threePlane<k420>(pDst, dstStep),
                        roiSize);
}

KAX_EXPORT(kaxiYCbCr420To422_Interlace_8u_P3R)
kaxStatus z5_kaxiYCbCr420To422_Interlace_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                                uint8_t* const pDst[3], const int dstStep[3],
                                                kaxRoiSize roiSize) {
  return resampleFields(threePlane<k420>(pSrc, srcStep), threePlane<k422>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYCbCr420ToCbYCr422_Interlace_8u_P3C2R)
kaxStatus z5_kaxiYCbCr420ToCbYCr422_Interlace_8u_P3C2R(const uint8_t* const pSrc[3],
                                                       const int srcStep[3], uint8_t* pDst,
                                                       int dstStep, kaxRoiSize roiSize) {
  return resampleFields(threePlane<k420>(pSrc, srcStep), packed422<kCbYCrY>(pDst, dstStep),
                        roiSize);
}

}  // namespace kax::ycc_relayout
