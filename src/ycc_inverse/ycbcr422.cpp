// YCbCr, YCrCb and CbYCr 4:2:2 to RGB, BGR and gray.
#include "frame/export.h"
#include "ycc_inverse/walk.h"

namespace kax::ycc_inverse {
namespace {

// Truncates from a hair below the exact sum.
constexpr Form kDirectOffset = exact(kBt601Q16A, {-57, -14, -13});

// A packed row has its odd last pixel converted like the leftover pairs.
constexpr auto packed(Form blocks, Split split, Form leftover) {
  // Without an argument, withTrailing reuses the leftover form. At width 7, pixels 0 to 5 form
  // pairs, and pixel 6, which has no partner, takes that form too.
  return Recipe{blocks, split, leftover}.withTrailing();
}

constexpr Recipe kRounded = packed(kRoundedQ12, kBlocksOf8, kRoundedQ16B);
// These offsets lack the rounding half that the 4:2:0 ones contain: R is -1783 here and -1779
// there, 4 less on a scale of 8. The blocks therefore truncate while the leftover form rounds, so
// a sum of 99.7 gives 99 inside a block and 100 after the last one.
constexpr Recipe kFolded =
    packed(folded(kBt601Q12F, {-1783, 1085, -2214}), kBlocksOf8, kRoundedQ16A);
// No part of this recipe rounds. The offsets of kDirectOffset count in units of 1/65536 and matter
// when a sum is whole: 100 less 57/65536 truncates to 99, where plain truncation would keep 100.
constexpr Recipe kTruncated =
    packed(highProducts(kBt601Q12D, kSubtractedG), kBlocksOf8, kDirectOffset);
constexpr Recipe kToPlanes = packed(kTruncatedQ13, kBlocksOf4, kDirectOffset);
constexpr Recipe kCbYCrToBgra =
    packed(rounded(highProducts(kBt601Q13, kNegativeG)), kBlocksOf8, kRoundedQ16B);
constexpr Recipe kHdtv =
    packed(rounded(highProducts(k709HdtvQ13, kNegativeG)), kBlocksOf8, rounded(exact(k709HdtvQ16)));
// Built without packed, so it carries no trailing form for an odd last pixel. Its blocks round and
// its leftovers truncate, the reverse of kFolded.
constexpr Recipe kFromPlanes{kRoundedQ12, kBlocksOf8, kDirectOffset};

}  // namespace

// ---- YCbCr

KAX_EXPORT(kaxiYCbCr422ToRGB_8u_C2C3R)
kaxStatus z5_kaxiYCbCr422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize) {
  // The view deals with byte order and the recipe with arithmetic, so kRounded also serves the
  // CbYCr operation to RGB unchanged.
  return convert<kRounded, kPointersFirst>(packed422<kYCbYCr>(pSrc, srcStep),
                                           interleaved<kRgb>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYCbCr422ToBGR_8u_C2C3R)
kaxStatus z5_kaxiYCbCr422ToBGR_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize) {
  // The recipe is that of the RGB operation but the check policy is not, so the two need not
  // accept the same sizes or report errors alike.
  return convert<kRounded, kMin2x1>(packed422<kYCbYCr>(pSrc, srcStep),
                                    interleaved<kBgr>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYCbCr422ToRGB_8u_C2C4R)
kaxStatus z5_kaxiYCbCr422ToRGB_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize, uint8_t alpha) {
  return convert<kFolded, kPointersFirst>(packed422<kYCbYCr>(pSrc, srcStep),
                                          interleaved<kRgba>(pDst, dstStep, alpha), roiSize);
}

KAX_EXPORT(kaxiYCbCr422ToBGR_8u_C2C4R)
kaxStatus z5_kaxiYCbCr422ToBGR_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize, uint8_t alpha) {
  // More than the channel order differs from the RGBA operation, which uses kFolded and
  // kPointersFirst. Swapping R and B in the output of one does not reliably give the output of the
  // other.
  return convert<kTruncated, kMin2x1>(packed422<kYCbYCr>(pSrc, srcStep),
                                      interleaved<kBgra>(pDst, dstStep, alpha), roiSize);
}

KAX_EXPORT(kaxiYCbCr422ToRGB_8u_C2P3R)
kaxStatus z5_kaxiYCbCr422ToRGB_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                        int dstStep, kaxRoiSize roiSize) {
  // The three destination planes share one dstStep, while three-plane 4:2:2 sources bring a step
  // for each plane because their chroma rows are shorter.
  return convert<kToPlanes, kPlanesLast>(packed422<kYCbYCr>(pSrc, srcStep), planar(pDst, dstStep),
                                         roiSize);
}

KAX_EXPORT(kaxiYCbCr422ToRGB_8u_P3C3R)
kaxStatus z5_kaxiYCbCr422ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  return convert<kFromPlanes, kMin2x1>(threePlane<k422>(pSrc, srcStep),
                                       interleaved<kRgb>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYCbCr422ToBGR_8u_P3C3R)
kaxStatus z5_kaxiYCbCr422ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  return convert<kFromPlanes, kMin2x1>(threePlane<k422>(pSrc, srcStep),
                                       interleaved<kBgr>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYCbCr422ToGray_8u_C2C1R)
kaxStatus z5_kaxiYCbCr422ToGray_8u_C2C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                         int dstStep, kaxRoiSize roiSize) {
  const auto src = packed422<kYCbYCr>(pSrc, srcStep);
  const auto dst = interleaved<kC1>(pDst, dstStep);
  // This operation runs its own loop instead of going through convert, so it has to make the check
  // itself. A nonzero status ends the call before a pixel is touched.
  if (const kaxStatus error = check(kPointersFirst, roiSize, src, dst)) return error;

  for (int64_t y = 0; y < roiSize.height; ++y) {
    // Only luma is loaded, and it is stored with no arithmetic in between: a Y of 16 stays gray 16
    // and is not stretched to 0. Each pixel has its own Y, so an odd width needs no trailing form.
    // The lambda takes its block as auto so that it can work for blocks of different types.
    forEachBlock<kBlockWidth>(
        0, roiSize.width, [&](auto block) { store(dst.row(y), block, src.loadLuma(y, block)); });
  }
  return kaxStatusOk;
}

// ---- YCrCb

KAX_EXPORT(kaxiYCrCb422ToRGB_8u_C2C3R)
kaxStatus z5_kaxiYCrCb422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize) {
  // YCrCb to three channels uses kFolded where YCbCr uses kRounded, so the same picture in the two
  // packings can come out one level apart: a sum of 99.7 gives 99 in a block here and 100 there.
  return convert<kFolded, kPointersFirst>(packed422<kYCrYCb>(pSrc, srcStep),
                                          interleaved<kRgb>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYCrCb422ToBGR_8u_C2C3R)
kaxStatus z5_kaxiYCrCb422ToBGR_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize) {
  return convert<kFolded, kPointersFirst>(packed422<kYCrYCb>(pSrc, srcStep),
                                          interleaved<kBgr>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYCrCb422ToRGB_8u_C2C4R)
kaxStatus z5_kaxiYCrCb422ToRGB_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize, uint8_t alpha) {
  return convert<kFolded, kPointersFirst>(packed422<kYCrYCb>(pSrc, srcStep),
                                          interleaved<kRgba>(pDst, dstStep, alpha), roiSize);
}

KAX_EXPORT(kaxiYCrCb422ToBGR_8u_C2C4R)
kaxStatus z5_kaxiYCrCb422ToBGR_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize, uint8_t alpha) {
  return convert<kFolded, kPointersFirst>(packed422<kYCrYCb>(pSrc, srcStep),
                                          interleaved<kBgra>(pDst, dstStep, alpha), roiSize);
}

KAX_EXPORT(kaxiYCrCb422ToRGB_8u_C2P3R)
kaxStatus z5_kaxiYCrCb422ToRGB_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                        int dstStep, kaxRoiSize roiSize) {
  return convert<kToPlanes, kPlanesLast>(packed422<kYCrYCb>(pSrc, srcStep), planar(pDst, dstStep),
                                         roiSize);
}

// ---- CbYCr

KAX_EXPORT(kaxiCbYCr422ToRGB_8u_C2C3R)
kaxStatus z5_kaxiCbYCr422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize) {
  return convert<kRounded, kPointersFirst>(packed422<kCbYCrY>(pSrc, srcStep),
                                           interleaved<kRgb>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiCbYCr422ToBGR_8u_C2C4R)
kaxStatus z5_kaxiCbYCr422ToBGR_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize, uint8_t alpha) {
  // The blocks have a recipe of their own here, while the leftover form is the one in kRounded.
  // Compared with the RGB operation above, only pixels inside blocks can differ in color.
  return convert<kCbYCrToBgra, kPointersFirst>(packed422<kCbYCrY>(pSrc, srcStep),
                                               interleaved<kBgra>(pDst, dstStep, alpha), roiSize);
}

KAX_EXPORT(kaxiCbYCr422ToBGR_709HDTV_8u_C2C3R)
kaxStatus z5_kaxiCbYCr422ToBGR_709HDTV_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                int dstStep, kaxRoiSize roiSize) {
  return convert<kHdtv, kPointersFirst>(packed422<kCbYCrY>(pSrc, srcStep),
                                        interleaved<kBgr>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiCbYCr422ToBGR_709HDTV_8u_C2C4R)
kaxStatus z5_kaxiCbYCr422ToBGR_709HDTV_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                                int dstStep, kaxRoiSize roiSize, uint8_t alpha) {
  return convert<kHdtv, kPointersFirst>(packed422<kCbYCrY>(pSrc, srcStep),
                                        interleaved<kBgra>(pDst, dstStep, alpha), roiSize);
}

}  // namespace kax::ycc_inverse
