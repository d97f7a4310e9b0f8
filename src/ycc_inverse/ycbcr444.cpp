// YCbCr at full resolution to RGB and BGR.
#include "frame/export.h"
#include "ycc_inverse/walk.h"

namespace kax::ycc_inverse {
namespace {

// The 4:2:0 operations have a recipe of the same name but with another leftover form, kRoundedQ16A
// instead of kRoundedQ16B. Each pixel has its own chroma here, so an odd last pixel needs no
// trailing form.
constexpr Recipe kToC3{kRoundedQ12, kBlocksOf8, kRoundedQ16B};

}  // namespace

KAX_EXPORT(kaxiYCbCrToRGB_8u_C3R)
kaxStatus z5_kaxiYCbCrToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return convert<kToC3, kPointersFirst>(interleaved<kC3>(pSrc, srcStep),
                                        interleaved<kRgb>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYCbCrToRGB_8u_AC4R)
kaxStatus z5_kaxiYCbCrToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    kaxRoiSize roiSize) {
  // One exact form without rounding covers the whole row. The destination view gets no alpha
  // value, unlike in the C4R operations, which hand on the caller's.
  return convert<throughout(exact(kBt601Q16A)), kPointersFirst>(
      interleaved<kAC4>(pSrc, srcStep), interleaved<kRgba>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYCbCrToRGB_8u_P3C3R)
kaxStatus z5_kaxiYCbCrToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                     int dstStep, kaxRoiSize roiSize) {
  // The chroma planes are as wide as the luma plane, so a single srcStep serves all three.
  return convert<kToC3, kPointersFirst>(planar(pSrc, srcStep), interleaved<kRgb>(pDst, dstStep),
                                        roiSize);
}

KAX_EXPORT(kaxiYCbCrToBGR_8u_P3C3R)
kaxStatus z5_kaxiYCbCrToBGR_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                     int dstStep, kaxRoiSize roiSize) {
  return convert<kToC3, kPointersFirst>(planar(pSrc, srcStep), interleaved<kBgr>(pDst, dstStep),
                                        roiSize);
}

KAX_EXPORT(kaxiYCbCrToRGB_8u_P3C4R)
kaxStatus z5_kaxiYCbCrToRGB_8u_P3C4R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                     int dstStep, kaxRoiSize roiSize, uint8_t alpha) {
  return convert<Recipe{kRoundedQ13, kBlocksOf8, kRoundedQ16B}, kPlanesLast>(
      planar(pSrc, srcStep), interleaved<kRgba>(pDst, dstStep, alpha), roiSize);
}

KAX_EXPORT(kaxiYCbCrToBGR_8u_P3C4R)
kaxStatus z5_kaxiYCbCrToBGR_8u_P3C4R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                     int dstStep, kaxRoiSize roiSize, uint8_t alpha) {
  // The blocks match the RGB operation, which also uses kRoundedQ13, but that one finishes the row
  // with kRoundedQ16B. The two can therefore differ in the last columns, and they check by
  // different policies.
  return convert<throughout(kRoundedQ13), kPointersFirst>(
      planar(pSrc, srcStep), interleaved<kBgra>(pDst, dstStep, alpha), roiSize);
}

KAX_EXPORT(kaxiYCbCrToRGB_8u_P3R)
kaxStatus z5_kaxiYCbCrToRGB_8u_P3R(const uint8_t* const pSrc[3], int srcStep,
                                   uint8_t* const pDst[3], int dstStep, kaxRoiSize roiSize) {
  // Blocks truncate and leftovers round, so a sum of 99.7 becomes 99 in a block and 100 behind the
  // last one.
  return convert<Recipe{kTruncatedQ13, kBlocksOf4, kRoundedQ16A}, kPlanesLast>(
      planar(pSrc, srcStep), planar(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYCbCrToBGR_709CSC_8u_P3C3R)
kaxStatus z5_kaxiYCbCrToBGR_709CSC_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep,
                                            uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  return convert<throughout(rounded(highProducts(k709CscQ13, kNegativeG))), kPointersFirst>(
      planar(pSrc, srcStep), interleaved<kBgr>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYCbCrToBGR_709CSC_8u_P3C4R)
kaxStatus z5_kaxiYCbCrToBGR_709CSC_8u_P3C4R(const uint8_t* const pSrc[3], int srcStep,
                                            uint8_t* pDst, int dstStep, kaxRoiSize roiSize,
                                            uint8_t alpha) {
  // Only the handling of G sets this recipe apart from the three-channel one. It subtracts
  // products instead of adding negative ones, which can shift G by a level where fractions are cut
  // off.
  return convert<throughout(rounded(highProducts(k709CscQ13, kSubtractedG))), kPointersFirst>(
      planar(pSrc, srcStep), interleaved<kBgra>(pDst, dstStep, alpha), roiSize);
}

}  // namespace kax::ycc_inverse
