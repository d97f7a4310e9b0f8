// RGB to YCbCr at full resolution.
#include "frame/export.h"
#include "ycc_forward/matrix_forms.h"
#include "ycc_forward/walk.h"

namespace kax::ycc_forward {
namespace {

using ToInterleaved = Recipe<RoundedProductsLowChroma, kBlocksOf16, Exact<kBt601>>;
using ToPlanar =
    Recipe<MatrixForm<highProducts(kBt601, Cut::kFloor, kHalf)>, kBlocksOf8, Exact<kBt601>>;

}  // namespace

KAX_EXPORT(kaxiRGBToYCbCr_8u_C3R)
kaxStatus z5_kaxiRGBToYCbCr_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convert<ToInterleaved>(interleaved<kRgb>(pSrc, srcStep), interleaved<kC3>(pDst, dstStep),
                                roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiRGBToYCbCr_8u_AC4R)
kaxStatus z5_kaxiRGBToYCbCr_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    kaxRoiSize roiSize) {
  return convert<ToInterleaved>(interleaved<kRgba>(pSrc, srcStep), interleaved<kAC4>(pDst, dstStep),
                                roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiRGBToYCbCr_8u_C3P3R)
kaxStatus z5_kaxiRGBToYCbCr_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                     int dstStep, kaxRoiSize roiSize) {
  return convert<ToPlanar>(interleaved<kRgb>(pSrc, srcStep), planar(pDst, dstStep), roiSize,
                           kPointersFirst);
}

KAX_EXPORT(kaxiRGBToYCbCr_8u_AC4P3R)
kaxStatus z5_kaxiRGBToYCbCr_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                      int dstStep, kaxRoiSize roiSize) {
  return convert<ToPlanar>(interleaved<kRgba>(pSrc, srcStep), planar(pDst, dstStep), roiSize,
                           kPointersFirst);
}

KAX_EXPORT(kaxiRGBToYCbCr_8u_P3R)
kaxStatus z5_kaxiRGBToYCbCr_8u_P3R(const uint8_t* const pSrc[3], int srcStep,
                                   uint8_t* const pDst[3], int dstStep, kaxRoiSize roiSize) {
  return convert<ToPlanar>(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize, kPlanesLast);
}

}  // namespace kax::ycc_forward
