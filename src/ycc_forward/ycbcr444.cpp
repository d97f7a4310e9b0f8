// RGB to YCbCr at full resolution.
#include "frame/export.h"
#include "ycc_forward/matrix_forms.h"
#include "ycc_forward/walk.h"

namespace kax::ycc_forward {
namespace {

// At full resolution convertBlock calls eachPixel, and no pixels are summed. Of a row of 24, this
// split puts 16 through the rounded products and 8 through the exact form.
constexpr Recipe kToInterleaved{RoundedProductsLowChroma{}, kBlocksOf16, Exact<kBt601>{}};
// Blocks of 8 cover all 24 pixels of such a row, and by another form, so planes and interleaved
// output of one image can differ.
constexpr Recipe kToPlanar{MatrixForm<highProducts(kBt601, Cut::kFloor, kHalf)>{}, kBlocksOf8,
                           Exact<kBt601>{}};

}  // namespace

KAX_EXPORT(kaxiRGBToYCbCr_8u_C3R)
kaxStatus z5_kaxiRGBToYCbCr_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convert<kToInterleaved>(interleaved<kRgb>(pSrc, srcStep), interleaved<kC3>(pDst, dstStep),
                                 roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiRGBToYCbCr_8u_AC4R)
kaxStatus z5_kaxiRGBToYCbCr_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    kaxRoiSize roiSize) {
  // The array stored for this view holds luma, Cb and Cr alone, so the fourth channel of the
  // source is never passed on to it.
  return convert<kToInterleaved>(interleaved<kRgba>(pSrc, srcStep),
                                 interleaved<kAC4>(pDst, dstStep), roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiRGBToYCbCr_8u_C3P3R)
kaxStatus z5_kaxiRGBToYCbCr_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                     int dstStep, kaxRoiSize roiSize) {
  // The three planes share one step, unlike those of the subsampled formats, which take a step
  // each.
  return convert<kToPlanar>(interleaved<kRgb>(pSrc, srcStep), planar(pDst, dstStep), roiSize,
                            kPointersFirst);
}

KAX_EXPORT(kaxiRGBToYCbCr_8u_AC4P3R)
kaxStatus z5_kaxiRGBToYCbCr_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                      int dstStep, kaxRoiSize roiSize) {
  return convert<kToPlanar>(interleaved<kRgba>(pSrc, srcStep), planar(pDst, dstStep), roiSize,
                            kPointersFirst);
}

KAX_EXPORT(kaxiRGBToYCbCr_8u_P3R)
kaxStatus z5_kaxiRGBToYCbCr_8u_P3R(const uint8_t* const pSrc[3], int srcStep,
                                   uint8_t* const pDst[3], int dstStep, kaxRoiSize roiSize) {
  // Same recipe as for interleaved sources, but with kPlanesLast for the checks.
  return convert<kToPlanar>(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize, kPlanesLast);
}

}  // namespace kax::ycc_forward
