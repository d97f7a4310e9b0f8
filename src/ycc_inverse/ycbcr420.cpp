// YCbCr and YCrCb 4:2:0 to RGB and BGR.
#include "frame/export.h"
#include "ycc_inverse/walk.h"

namespace kax::ycc_inverse {
namespace {

// The three parts are the form for the blocks, the split of a row into blocks, and the form for
// the pixels left over. The two forms use different coefficient tables, so samples near the right
// edge can come out slightly different from the same samples inside a block.
constexpr Recipe kToC3{kRoundedQ12, kBlocksOf8, kRoundedQ16A};
// kNegativeG here and kSubtractedG in kHdtv are two ways to take the chroma out of G, and they are
// not interchangeable once products lose their low bits before the sum. Cut downward, a product of
// 2.5 that is then subtracted takes off 2, while a product of -2.5 becomes -3 and takes off 3.
constexpr Recipe kCsc{rounded(highProducts(k709CscQ13, kNegativeG)), kBlocksOf8,
                      rounded(exact(k709CscQ16))};
constexpr Recipe kHdtv{rounded(highProducts(k709HdtvQ13, kSubtractedG)), kBlocksOf8,
                       rounded(exact(k709HdtvQ16))};

// A block needs the chroma of the pair after it, so the last pair is always left over.
constexpr Recipe kFiltered{
    highProducts(kBt601Q12, kSubtractedG), {.multiple = 16, .reserve = 2}, exact(kBt601Q12)};

// The offsets hold the rounding half, except that of G in the YCrCb operations.
constexpr Recipe kFoldedCbCr = throughout(folded(kBt601Q12, {-1779, 1089, -2211}));
// With the usual BT.601 factors the constant part of R is -16 * 1.164 - 128 * 1.596, about -222.9.
// In eighths that is -1783, and the rounding half of 4 makes it -1779. For G the same steps give
// about 1085 and 1089, so 1084 is the value without the half. The offsets belong to these
// coefficients and this scale; changing either means deriving them again.
constexpr Recipe kFoldedCrCb = throughout(folded(kBt601Q12F, {-1779, 1084, -2210}));

}  // namespace

// ---- Three planes

KAX_EXPORT(kaxiYCbCr420ToRGB_8u_P3C3R)
kaxStatus z5_kaxiYCbCr420ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  return convert<kToC3, kPlanesLast>(threePlane<k420>(pSrc, srcStep),
                                     interleaved<kRgb>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYCbCr420ToBGR_8u_P3C3R)
kaxStatus z5_kaxiYCbCr420ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  // Recipe and check are those of the RGB operation above and only the channel order of the view
  // differs, so a change to kToC3 moves both.
  return convert<kToC3, kPlanesLast>(threePlane<k420>(pSrc, srcStep),
                                     interleaved<kBgr>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYCbCr420ToBGR_8u_P3C4R)
kaxStatus z5_kaxiYCbCr420ToBGR_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* pDst, int dstStep, kaxRoiSize roiSize,
                                        uint8_t alpha) {
  // The four-channel operation does not share kToC3. It takes the recipe of the two-plane CbCr
  // operations, so its colors can differ slightly from the three-channel ones.
  return convert<kFoldedCbCr, kPlanesLast>(threePlane<k420>(pSrc, srcStep),
                                           interleaved<kBgra>(pDst, dstStep, alpha), roiSize);
}

KAX_EXPORT(kaxiYCrCb420ToRGB_8u_P3C4R)
kaxStatus z5_kaxiYCrCb420ToRGB_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* pDst, int dstStep, kaxRoiSize roiSize,
                                        uint8_t alpha) {
  // The blocks use kRoundedQ13 where kToC3 has kRoundedQ12, while the leftover form is the same.
  // The view deals with the swapped chroma order through kCrCb, so the recipe needs no swapped
  // coefficients.
  return convert<Recipe{kRoundedQ13, kBlocksOf8, kRoundedQ16A}, kPlanesLast>(
      threePlane<k420, kCrCb>(pSrc, srcStep), interleaved<kRgba>(pDst, dstStep, alpha), roiSize);
}

KAX_EXPORT(kaxiYCrCb420ToBGR_Filter_8u_P3C4R)
kaxStatus z5_kaxiYCrCb420ToBGR_Filter_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3],
                                               uint8_t* pDst, int dstStep, kaxRoiSize roiSize,
                                               uint8_t alpha) {
  // The wrapped view and kFiltered belong together, because the interpolation is why the split
  // holds back two pixels. At width 32 the blocks may not reach the last pair, and as they come in
  // multiples of 16 they cover at most 16 pixels; the rest goes to the leftover form.
  return convert<kFiltered, kPlanesLast>(Interpolated420{threePlane<k420, kCrCb>(pSrc, srcStep)},
                                         interleaved<kBgra>(pDst, dstStep, alpha), roiSize);
}

KAX_EXPORT(kaxiYCbCr420ToBGR_709CSC_8u_P3C3R)
kaxStatus z5_kaxiYCbCr420ToBGR_709CSC_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                               uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  return convert<kCsc, kPlanesLast>(threePlane<k420>(pSrc, srcStep),
                                    interleaved<kBgr>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYCbCr420ToBGR_709HDTV_8u_P3C4R)
kaxStatus z5_kaxiYCbCr420ToBGR_709HDTV_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3],
                                                uint8_t* pDst, int dstStep, kaxRoiSize roiSize,
                                                uint8_t alpha) {
  return convert<kHdtv, kPlanesLast>(threePlane<k420>(pSrc, srcStep),
                                     interleaved<kBgra>(pDst, dstStep, alpha), roiSize);
}

// ---- Two planes

KAX_EXPORT(kaxiYCbCr420ToRGB_8u_P2C3R)
kaxStatus z5_kaxiYCbCr420ToRGB_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                        int srcCbCrStep, uint8_t* pDst, int dstStep,
                                        kaxRoiSize roiSize) {
  // The chroma plane has its own step, so the two planes need not share a pitch.
  return convert<kFoldedCbCr, kPointersFirst>(
      twoPlane<k420>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep), interleaved<kRgb>(pDst, dstStep),
      roiSize);
}

KAX_EXPORT(kaxiYCbCr420ToBGR_8u_P2C3R)
kaxStatus z5_kaxiYCbCr420ToBGR_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                        int srcCbCrStep, uint8_t* pDst, int dstStep,
                                        kaxRoiSize roiSize) {
  return convert<kFoldedCbCr, kPointersFirst>(
      twoPlane<k420>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep), interleaved<kBgr>(pDst, dstStep),
      roiSize);
}

KAX_EXPORT(kaxiYCbCr420ToRGB_8u_P2C4R)
kaxStatus z5_kaxiYCbCr420ToRGB_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                        int srcCbCrStep, uint8_t* pDst, int dstStep,
                                        kaxRoiSize roiSize, uint8_t alpha) {
  return convert<kFoldedCbCr, kPointersFirst>(
      twoPlane<k420>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
      interleaved<kRgba>(pDst, dstStep, alpha), roiSize);
}

KAX_EXPORT(kaxiYCbCr420ToBGR_8u_P2C4R)
kaxStatus z5_kaxiYCbCr420ToBGR_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                        int srcCbCrStep, uint8_t* pDst, int dstStep,
                                        kaxRoiSize roiSize, uint8_t alpha) {
  return convert<kFoldedCbCr, kPointersFirst>(
      twoPlane<k420>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
      interleaved<kBgra>(pDst, dstStep, alpha), roiSize);
}

KAX_EXPORT(kaxiYCrCb420ToRGB_8u_P2C3R)
kaxStatus z5_kaxiYCrCb420ToRGB_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                        int srcCbCrStep, uint8_t* pDst, int dstStep,
                                        kaxRoiSize roiSize) {
  // The parameter is called pSrcCbCr here too, but kCrCb makes the view take the pairs in the
  // other order. The recipe changes along with the view, since kFoldedCrCb has its own coefficient
  // table and offsets.
  return convert<kFoldedCrCb, kPointersFirst>(
      twoPlane<k420, kCrCb>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
      interleaved<kRgb>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYCrCb420ToBGR_8u_P2C3R)
kaxStatus z5_kaxiYCrCb420ToBGR_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                        int srcCbCrStep, uint8_t* pDst, int dstStep,
                                        kaxRoiSize roiSize) {
  return convert<kFoldedCrCb, kPointersFirst>(
      twoPlane<k420, kCrCb>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
      interleaved<kBgr>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYCrCb420ToRGB_8u_P2C4R)
kaxStatus z5_kaxiYCrCb420ToRGB_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                        int srcCbCrStep, uint8_t* pDst, int dstStep,
                                        kaxRoiSize roiSize, uint8_t alpha) {
  // The four-channel YCrCb operations check by kSizeFirst, the three-channel ones by
  // kPointersFirst. A call with several bad arguments may get a different status from each, so
  // merging the policies could change what callers see.
  return convert<kFoldedCrCb, kSizeFirst>(
      twoPlane<k420, kCrCb>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
      interleaved<kRgba>(pDst, dstStep, alpha), roiSize);
}

KAX_EXPORT(kaxiYCrCb420ToBGR_8u_P2C4R)
kaxStatus z5_kaxiYCrCb420ToBGR_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                        int srcCbCrStep, uint8_t* pDst, int dstStep,
                                        kaxRoiSize roiSize, uint8_t alpha) {
  return convert<kFoldedCrCb, kSizeFirst>(
      twoPlane<k420, kCrCb>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
      interleaved<kBgra>(pDst, dstStep, alpha), roiSize);
}

}  // namespace kax::ycc_inverse
