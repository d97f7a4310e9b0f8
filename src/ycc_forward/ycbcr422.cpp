// RGB and BGR to YCbCr, YCrCb and CbYCr 4:2:2, with the chroma of each pair's mean.
#include "frame/export.h"
#include "ycc_forward/matrix_forms.h"
#include "ycc_forward/walk.h"

namespace kax::ycc_forward {
namespace {

// Each pixel keeps a luma of its own, and the chroma comes from the sums of neighbouring pairs.
// Blocks of 8 take the rounded products and the rest the exact form: of a row of 30, 24 pixels and
// 6.
constexpr Recipe kRgbToPacked{RoundedProducts{}, kBlocksOf8, Exact<kBt601>{}};
// Shares the block form and split of kRgbToPacked but rounds leftover chroma by ExactLowChroma. At
// a width that is a multiple of 8 the two recipes run the same arithmetic.
constexpr Recipe kBgrToPacked{RoundedProducts{}, kBlocksOf8, ExactLowChroma<kBt601>{}};
// Serves RGB to planes too, although it is built from the BGR recipe. In a row of 7, three pairs
// give chroma and the seventh pixel stores its luma alone. The status does not tell, as convert
// returns kaxStatusOk for 4:2:2 at odd widths as well.
constexpr Recipe kToPlanar = kBgrToPacked.withLumaOnly();

// The leftover pairs round Cr with a hair less than a half.
template <Coefficients kBlockSet, Cut kCut, Coefficients kSet>
constexpr Recipe kToCbYCr = Recipe{MatrixForm<highProducts(kBlockSet, kCut, kHalf)>{}, kBlocksOf8,
                                   MatrixForm<exact(kSet, kHalf, kHalf - 0x1p-16)>{}}
                                .withTrailing(Exact<kSet>{});

}  // namespace

KAX_EXPORT(kaxiRGBToYCbCr422_8u_C3C2R)
kaxStatus z5_kaxiRGBToYCbCr422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize) {
  // convertBlock hands over luma and a chroma pair just as it does for separate planes. The
  // kYCbYCr tag leaves the interleaving to the view, so YCrCb below needs another tag and no other
  // recipe.
  return convert<kRgbToPacked>(interleaved<kRgb>(pSrc, srcStep), packed422<kYCbYCr>(pDst, dstStep),
                               roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiRGBToYCrCb422_8u_C3C2R)
kaxStatus z5_kaxiRGBToYCrCb422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize) {
  return convert<kRgbToPacked>(interleaved<kRgb>(pSrc, srcStep), packed422<kYCrYCb>(pDst, dstStep),
                               roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiRGBToYCbCr422_8u_P3C2R)
kaxStatus z5_kaxiRGBToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize) {
  // One step serves the three source planes, so they must have the same row pitch.
  return convert<kRgbToPacked>(planar(pSrc, srcStep), packed422<kYCbYCr>(pDst, dstStep), roiSize,
                               kPlanesLast);
}

KAX_EXPORT(kaxiRGBToYCrCb422_8u_P3C2R)
kaxStatus z5_kaxiRGBToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize) {
  return convert<kRgbToPacked>(planar(pSrc, srcStep), packed422<kYCrYCb>(pDst, dstStep), roiSize,
                               kPlanesLast);
}

KAX_EXPORT(kaxiBGRToYCbCr422_8u_C3C2R)
kaxStatus z5_kaxiBGRToYCbCr422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize) {
  // Besides the recipe, the checks differ from the RGB functions: kMin2x1 here, kPointersFirst
  // there. Keep them apart, as they decide which sizes and pointers are refused, and with what
  // error.
  return convert<kBgrToPacked>(interleaved<kBgr>(pSrc, srcStep), packed422<kYCbYCr>(pDst, dstStep),
                               roiSize, kMin2x1);
}

KAX_EXPORT(kaxiBGRToYCbCr422_8u_AC4C2R)
kaxStatus z5_kaxiBGRToYCbCr422_8u_AC4C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                         int dstStep, kaxRoiSize roiSize) {
  return convert<kBgrToPacked>(interleaved<kBgra>(pSrc, srcStep), packed422<kYCbYCr>(pDst, dstStep),
                               roiSize, kMin2x1);
}

KAX_EXPORT(kaxiRGBToYCbCr422_8u_C3P3R)
kaxStatus z5_kaxiRGBToYCbCr422_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                        const int dstStep[3], kaxRoiSize roiSize) {
  // Leftover pairs take ExactLowChroma here but Exact in the packed RGB functions, so the same
  // image can give slightly different chroma at the end of a row in the two formats.
  return convert<kToPlanar>(interleaved<kRgb>(pSrc, srcStep), threePlane<k422>(pDst, dstStep),
                            roiSize, kMin2x1);
}

KAX_EXPORT(kaxiBGRToYCbCr422_8u_C3P3R)
kaxStatus z5_kaxiBGRToYCbCr422_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                        const int dstStep[3], kaxRoiSize roiSize) {
  return convert<kToPlanar>(interleaved<kBgr>(pSrc, srcStep), threePlane<k422>(pDst, dstStep),
                            roiSize, kMin2x1);
}

KAX_EXPORT(kaxiBGRToYCbCr422_8u_AC4P3R)
kaxStatus z5_kaxiBGRToYCbCr422_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                         const int dstStep[3], kaxRoiSize roiSize) {
  return convert<kToPlanar>(interleaved<kBgra>(pSrc, srcStep), threePlane<k422>(pDst, dstStep),
                            roiSize, kMin2x1);
}

KAX_EXPORT(kaxiBGRToCbYCr422_8u_AC4C2R)
kaxStatus z5_kaxiBGRToCbYCr422_8u_AC4C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                         int dstStep, kaxRoiSize roiSize) {
  // The first set feeds the blocks, and the last one the leftover pairs and the odd last pixel.
  // Both must describe the same matrix, or colours would shift where the last whole block of 8
  // ends.
  return convert<kToCbYCr<kBt601Q15, Cut::kFloor, kBt601>>(interleaved<kBgra>(pSrc, srcStep),
                                                           packed422<kCbYCrY>(pDst, dstStep),
                                                           roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiBGRToCbYCr422_709HDTV_8u_AC4C2R)
kaxStatus z5_kaxiBGRToCbYCr422_709HDTV_8u_AC4C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                 int dstStep, kaxRoiSize roiSize) {
  // The odd last pixel of a row has no partner, so convertOddPixel takes its chroma from that
  // pixel alone, by the form given to withTrailing.
  return convert<kToCbYCr<k709HdtvQ15, Cut::kFloor, k709Hdtv>>(interleaved<kBgra>(pSrc, srcStep),
                                                               packed422<kCbYCrY>(pDst, dstStep),
                                                               roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiBGRToCbYCr422_709HDTV_8u_C3C2R)
kaxStatus z5_kaxiBGRToCbYCr422_709HDTV_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                int dstStep, kaxRoiSize roiSize) {
  // The cut is what sets three channels apart from four. For a product of -2.3, kFloor gives -3
  // and kTowardZero -2, while 2.3 gives 2 with both, so the negative products of the chroma are
  // where the two functions can differ.
  return convert<kToCbYCr<k709HdtvQ15, Cut::kTowardZero, k709Hdtv>>(
      interleaved<kBgr>(pSrc, srcStep), packed422<kCbYCrY>(pDst, dstStep), roiSize, kPointersFirst);
}

}  // namespace kax::ycc_forward
