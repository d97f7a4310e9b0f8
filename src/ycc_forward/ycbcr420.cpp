// RGB and BGR to YCbCr and YCrCb with one chroma pair for four pixels: 4:2:0 and 4:1:1.
#include "frame/export.h"
#include "ycc_forward/matrix_forms.h"
#include "ycc_forward/walk.h"

namespace kax::ycc_forward {
namespace {

using Leftover601 = ExactLowChroma<kBt601>;
using Truncated601 = MatrixForm<highProducts(kBt601Q15, Cut::kTowardZero, kEighth)>;

// A recipe names the form for the whole blocks, the split that says how far those blocks reach
// along a row, and the form for the pixels left over. The arithmetic so depends on the column: in
// a row of 30 pixels, blocks of 8 cover the first 24, and the last 6 go through Leftover601. The
// same colour may come out differently in the two parts, so a change of split changes results and
// not just speed.
constexpr Recipe kRoundedLow{MatrixForm<roundedProducts(kThirtySecond, kThirtySecond)>{},
                             kBlocksOf8, Leftover601{}};
// Differs from kRoundedLow in the block form alone. Split and leftover form are the same, so the
// two recipes can disagree in the whole blocks of 8 and nowhere else.
constexpr Recipe kRoundedLowChroma{RoundedProductsLowChroma{}, kBlocksOf8, Leftover601{}};
// Blocks of 4 leave fewer pixels over: of 30 in a row, 28 take the block form, against 24 with
// blocks of 8. convert passes kBlockWidth, 16, to walkAhead for this recipe too, so the split and
// the width of the walk are separate settings.
constexpr Recipe kTruncated{Truncated601{}, kBlocksOf4, Leftover601{}};

// Whole blocks of 16, then one block of 4 if it still fits. In a row of 28 pixels, 16 + 4 = 20
// take the block form and 8 are left over, where kBlocksOf8 would give 24 and 4.
constexpr Split kBlocksOf16ThenOneOf4{.multiple = 16, .oneMore = 4};
// The split is a parameter, as the planar and two-plane outputs share this arithmetic but change
// to the leftover form at different columns. Blocks read k709CscQ15 and leftovers k709Csc, so a
// change of coefficients has to be made in both sets.
template <Split kSplit>
constexpr Recipe kCsc{MatrixForm<highProducts(k709CscQ15, Cut::kTowardZero, kEighth)>{}, kSplit,
                      ExactLowChroma<k709Csc>{}};
constexpr Recipe kCscPlanar = kCsc<kBlocksOf16ThenOneOf4>;
// Gives the same result as kCscPlanar where both splits cover the same pixels, as at a width of
// 32. At 24 this one still has whole blocks throughout, while kCscPlanar covers 16 + 4 = 20 and
// leaves 4 over.
constexpr Recipe kCscTwoPlane = kCsc<kBlocksOf8>;
// Passes kHalf to highProducts where Truncated601 and kCsc pass kEighth, so replacing the
// coefficient sets alone would not turn one of these recipes into another.
constexpr Recipe kHdtv{MatrixForm<highProducts(k709HdtvQ15, Cut::kTowardZero, kHalf)>{},
                       kBlocksOf16ThenOneOf4, ExactLowChroma<k709Hdtv>{}};

// A form used for 4:1:1 must satisfy BlockFormAlongRow, which convertBlock asserts, because the
// four pixels that share a chroma pair lie in one row. Leftover601 serves 4:2:0 as well, so it has
// to keep both ways of making chroma.
constexpr Recipe kRounded411{MatrixForm<roundedProducts(0, 0)>{}, kBlocksOf16, Leftover601{}};
// Trailing pixels that do not fill a group of four get their luma and no chroma: in a row of 10,
// the last 2. kRounded411 asks for no such step, so the two recipes are not interchangeable at
// such widths.
constexpr Recipe kTruncated411 = Recipe{Truncated601{}, kBlocksOf16, Leftover601{}}.withLumaOnly();

}  // namespace

// ---- 4:2:0, BT.601

KAX_EXPORT(kaxiRGBToYCbCr420_8u_C3P3R)
kaxStatus z5_kaxiRGBToYCbCr420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                        const int dstStep[3], kaxRoiSize roiSize) {
  // An error from the checks is returned before the walk starts. The status of partialBlockStatus
  // is returned after it, so that one does not mean that the planes are untouched.
  return convert<kRoundedLow>(interleaved<kRgb>(pSrc, srcStep), threePlane<k420>(pDst, dstStep),
                              roiSize, kPlanesLast);
}

KAX_EXPORT(kaxiRGBToYCbCr420_8u_C3P2R)
kaxStatus z5_kaxiRGBToYCbCr420_8u_C3P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY,
                                        int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                        kaxRoiSize roiSize) {
  // The recipe is the one for three planes, and just the view that stores the chroma pair changes.
  // The checks differ as well, so a call with several bad arguments need not report the same error
  // here.
  return convert<kRoundedLow>(interleaved<kRgb>(pSrc, srcStep),
                              twoPlane<k420>(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize,
                              kPointersFirst);
}

KAX_EXPORT(kaxiRGBToYCbCr420_8u_C4P2R)
kaxStatus z5_kaxiRGBToYCbCr420_8u_C4P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY,
                                        int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                        kaxRoiSize roiSize) {
  // pixelsOf takes the first three channels, so the fourth one of the source has no effect on the
  // result.
  return convert<kRoundedLow>(interleaved<kRgba>(pSrc, srcStep),
                              twoPlane<k420>(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize,
                              kPointersFirst);
}

KAX_EXPORT(kaxiBGRToYCbCr420_8u_C3P2R)
kaxStatus z5_kaxiBGRToYCbCr420_8u_C3P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY,
                                        int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                        kaxRoiSize roiSize) {
  // The kBgr tag is the one difference from the RGB function. pixelsOf picks channels by position,
  // so the view has to hand them over in the same order for both layouts; the recipe then needs no
  // variant for BGR.
  return convert<kRoundedLow>(interleaved<kBgr>(pSrc, srcStep),
                              twoPlane<k420>(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize,
                              kPointersFirst);
}

KAX_EXPORT(kaxiBGRToYCbCr420_8u_AC4P2R)
kaxStatus z5_kaxiBGRToYCbCr420_8u_AC4P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY,
                                         int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                         kaxRoiSize roiSize) {
  return convert<kRoundedLow>(interleaved<kBgra>(pSrc, srcStep),
                              twoPlane<k420>(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize,
                              kPointersFirst);
}

KAX_EXPORT(kaxiBGRToYCbCr420_8u_C3P3R)
kaxStatus z5_kaxiBGRToYCbCr420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                        const int dstStep[3], kaxRoiSize roiSize) {
  // Not the RGB function with another view: the block form and the checks differ too, so the two
  // cannot be merged by passing the layout as a parameter.
  return convert<kRoundedLowChroma>(interleaved<kBgr>(pSrc, srcStep),
                                    threePlane<k420>(pDst, dstStep), roiSize, kMin2x2);
}

KAX_EXPORT(kaxiBGRToYCrCb420_8u_C3P3R)
kaxStatus z5_kaxiBGRToYCrCb420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                        const int dstStep[3], kaxRoiSize roiSize) {
  // The order of the chroma planes is left to the view. The recipe works out the pair as it does
  // for YCbCr.
  return convert<kRoundedLowChroma>(interleaved<kBgr>(pSrc, srcStep),
                                    threePlane<k420, kCrCb>(pDst, dstStep), roiSize, kMin2x2);
}

KAX_EXPORT(kaxiBGRToYCbCr420_8u_AC4P3R)
kaxStatus z5_kaxiBGRToYCbCr420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                         const int dstStep[3], kaxRoiSize roiSize) {
  // Four channels take kTruncated where three take kRoundedLowChroma, so removing the fourth
  // channel from an image before the conversion can change the result.
  return convert<kTruncated>(interleaved<kBgra>(pSrc, srcStep), threePlane<k420>(pDst, dstStep),
                             roiSize, kMin2x2);
}

KAX_EXPORT(kaxiBGRToYCrCb420_8u_AC4P3R)
kaxStatus z5_kaxiBGRToYCrCb420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                         const int dstStep[3], kaxRoiSize roiSize) {
  return convert<kTruncated>(interleaved<kBgra>(pSrc, srcStep),
                             threePlane<k420, kCrCb>(pDst, dstStep), roiSize, kMin2x2);
}

KAX_EXPORT(kaxiRGBToYCrCb420_8u_AC4P3R)
kaxStatus z5_kaxiRGBToYCrCb420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                         const int dstStep[3], kaxRoiSize roiSize) {
  return convert<kTruncated>(interleaved<kRgba>(pSrc, srcStep),
                             threePlane<k420, kCrCb>(pDst, dstStep), roiSize, kMin2x2);
}

// ---- 4:2:0, BT.709

KAX_EXPORT(kaxiBGRToYCbCr420_709CSC_8u_C3P3R)
kaxStatus z5_kaxiBGRToYCbCr420_709CSC_8u_C3P3R(const uint8_t* pSrc, int srcStep,
                                               uint8_t* const pDst[3], const int dstStep[3],
                                               kaxRoiSize roiSize) {
  return convert<kCscPlanar>(interleaved<kBgr>(pSrc, srcStep), threePlane<k420>(pDst, dstStep),
                             roiSize, kMin2x2);
}

KAX_EXPORT(kaxiBGRToYCbCr420_709CSC_8u_AC4P3R)
kaxStatus z5_kaxiBGRToYCbCr420_709CSC_8u_AC4P3R(const uint8_t* pSrc, int srcStep,
                                                uint8_t* const pDst[3], const int dstStep[3],
                                                kaxRoiSize roiSize) {
  return convert<kCscPlanar>(interleaved<kBgra>(pSrc, srcStep), threePlane<k420>(pDst, dstStep),
                             roiSize, kMin2x2);
}

KAX_EXPORT(kaxiBGRToYCrCb420_709CSC_8u_C3P3R)
kaxStatus z5_kaxiBGRToYCrCb420_709CSC_8u_C3P3R(const uint8_t* pSrc, int srcStep,
                                               uint8_t* const pDst[3], const int dstStep[3],
                                               kaxRoiSize roiSize) {
  return convert<kCscPlanar>(interleaved<kBgr>(pSrc, srcStep),
                             threePlane<k420, kCrCb>(pDst, dstStep), roiSize, kMin2x2);
}

KAX_EXPORT(kaxiBGRToYCrCb420_709CSC_8u_AC4P3R)
kaxStatus z5_kaxiBGRToYCrCb420_709CSC_8u_AC4P3R(const uint8_t* pSrc, int srcStep,
                                                uint8_t* const pDst[3], const int dstStep[3],
                                                kaxRoiSize roiSize) {
  return convert<kCscPlanar>(interleaved<kBgra>(pSrc, srcStep),
                             threePlane<k420, kCrCb>(pDst, dstStep), roiSize, kMin2x2);
}

KAX_EXPORT(kaxiBGRToYCbCr420_709CSC_8u_C3P2R)
kaxStatus z5_kaxiBGRToYCbCr420_709CSC_8u_C3P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY,
                                               int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                               kaxRoiSize roiSize) {
  // Takes kCscTwoPlane, not kCscPlanar, so its chroma and luma can differ from the planar
  // function's near the end of a row.
  return convert<kCscTwoPlane>(interleaved<kBgr>(pSrc, srcStep),
                               twoPlane<k420>(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize,
                               kMin2x2);
}

KAX_EXPORT(kaxiBGRToYCbCr420_709CSC_8u_AC4P2R)
kaxStatus z5_kaxiBGRToYCbCr420_709CSC_8u_AC4P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY,
                                                int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                                kaxRoiSize roiSize) {
  return convert<kCscTwoPlane>(interleaved<kBgra>(pSrc, srcStep),
                               twoPlane<k420>(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize,
                               kMin2x2);
}

KAX_EXPORT(kaxiBGRToYCbCr420_709HDTV_8u_AC4P3R)
kaxStatus z5_kaxiBGRToYCbCr420_709HDTV_8u_AC4P3R(const uint8_t* pSrc, int srcStep,
                                                 uint8_t* const pDst[3], const int dstStep[3],
                                                 kaxRoiSize roiSize) {
  return convert<kHdtv>(interleaved<kBgra>(pSrc, srcStep), threePlane<k420>(pDst, dstStep), roiSize,
                        kMin2x2);
}

// ---- 4:1:1

KAX_EXPORT(kaxiBGRToYCbCr411_8u_C3P3R)
kaxStatus z5_kaxiBGRToYCbCr411_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                        const int dstStep[3], kaxRoiSize roiSize) {
  // Each row stands alone here: convertBlock sums fours along row y and does not load the row
  // below, unlike for 4:2:0.
  return convert<kRounded411>(interleaved<kBgr>(pSrc, srcStep), threePlane<k411>(pDst, dstStep),
                              roiSize, kMin4x1);
}

KAX_EXPORT(kaxiBGRToYCbCr411_8u_AC4P3R)
kaxStatus z5_kaxiBGRToYCbCr411_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                         const int dstStep[3], kaxRoiSize roiSize) {
  return convert<kTruncated411>(interleaved<kBgra>(pSrc, srcStep), threePlane<k411>(pDst, dstStep),
                                roiSize, kMin4x1);
}

}  // namespace kax::ycc_forward
