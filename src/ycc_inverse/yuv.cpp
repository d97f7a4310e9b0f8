// Analog YUV to RGB and BGR.
#include "frame/export.h"
#include "ycc_inverse/walk.h"

namespace kax::ycc_inverse {
namespace {

// The products keep one binary place, or none.
constexpr Form halved(Coefficients row) { return {row, kNegativeG, 1}; }
// The last member is the number of binary places kept. Two products of 2.5 add up to 5 with one
// place kept but to 4 with none, as each is cut to 2 before the sum.
constexpr Form direct(Coefficients row) { return {row, kNegativeG, 0}; }

constexpr Form kHalved = halved(kYuvQ13Low);
constexpr Form kMixed = rounded(highProducts(kYuvQ13Mixed, kSubtractedG));
constexpr Form kTruncated = exact(kYuvQ16A);
// Derived from kTruncated so that both share one table and differ only in rounding: 99.7 gives 99
// there and 100 here.
constexpr Form kRounded = rounded(kTruncated);
// 32768 is half of 65536, the unit of a Q16 sum, so R and B round while G truncates: 99.7 in all
// three gives 100, 99 and 100.
constexpr Form kRoundedButG = exact(kYuvQ16A, {32768, 0, 32768});

constexpr Recipe kPacked422 = Recipe{kHalved, kBlocksOf16, kRounded}.withTrailing();
constexpr Recipe kPacked422OnePixel = throughout(kTruncated).withTrailing();
constexpr Recipe k422ToC3 = Recipe{kHalved, kBlocksOf16, kTruncated}.withTrailing();
// Starts from k422ToC3 and replaces just the trailing form. In a row of 35 pixels, pixel 34 goes
// through the Q13 table, while the pairs before it are converted as for interleaved output.
constexpr Recipe k422ToPlanes = k422ToC3.withTrailing(exact(kYuvQ13Low));
constexpr Recipe k422ToAC4 = Recipe{kMixed, kBlocksOf4, kTruncated}.withTrailing();
constexpr Recipe k420ToC3 = throughout(kHalved);
constexpr Recipe k420ToPlanes = throughout(kTruncated);

// One copy serves an operation with steps and its whole-image twin.
template <Recipe kRecipe>
[[gnu::noinline, gnu::flatten]] kaxStatus convertShared(auto src, auto dst, kaxRoiSize size) {
  // noinline keeps this body out of its callers, and flatten pulls the calls it makes into it. Two
  // operations share a body only while they pass the same recipe and the same view types, so a
  // change of type in one twin ends the sharing. The fixed kPlanesLast gives both the same check.
  return convert<kRecipe, kPlanesLast>(src, dst, size);
}

}  // namespace

// ---- 4:4:4

KAX_EXPORT(kaxiYUVToRGB_8u_C3R)
kaxStatus z5_kaxiYUVToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return convert<Recipe{direct(kYuvQ13High), kBlocksOf8, kRoundedButG}, kPointersFirst>(
      interleaved<kC3>(pSrc, srcStep), interleaved<kRgb>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYUVToRGB_8u_AC4R)
kaxStatus z5_kaxiYUVToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convert<throughout(kRoundedButG), kPointersFirst>(
      interleaved<kAC4>(pSrc, srcStep), interleaved<kRgba>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYUVToRGB_8u_C3C4R)
kaxStatus z5_kaxiYUVToRGB_8u_C3C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize, uint8_t alpha) {
  return convert<Recipe{rounded(highProducts(kYuvQ12, kSubtractedG)), kBlocksOf8, kRounded},
                 kPointersFirst>(interleaved<kC3>(pSrc, srcStep),
                                 interleaved<kRgba>(pDst, dstStep, alpha), roiSize);
}

KAX_EXPORT(kaxiYUVToRGB_8u_P3C3R)
kaxStatus z5_kaxiYUVToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                   int dstStep, kaxRoiSize roiSize) {
  // The leftovers take kYuvQ16B, the table that the plane-to-plane operation below uses for the
  // whole row. The other Q16 forms for YUV are built on kYuvQ16A.
  return convert<Recipe{kHalved, kBlocksOf16, exact(kYuvQ16B)}, kPlanesLast>(
      planar(pSrc, srcStep), interleaved<kRgb>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYUVToRGB_8u_P3R)
kaxStatus z5_kaxiYUVToRGB_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                                 int dstStep, kaxRoiSize roiSize) {
  return convert<throughout(exact(kYuvQ16B)), kPlanesLast>(planar(pSrc, srcStep),
                                                           planar(pDst, dstStep), roiSize);
}

// ---- 4:2:2

KAX_EXPORT(kaxiYUV422ToRGB_8u_C2C3R)
kaxStatus z5_kaxiYUV422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      kaxRoiSize roiSize) {
  const auto src = packed422<kYCbYCr>(pSrc, srcStep);
  const auto dst = interleaved<kRgb>(pDst, dstStep);
  // A lone pixel is all trailing, and kPacked422 would round it. The one-pixel recipe truncates,
  // so 99.7 gives 99 at width 1 but 100 as the odd last pixel of a wider row.
  return roiSize.width == 1 ? convert<kPacked422OnePixel, kPointersFirst>(src, dst, roiSize)
                            : convert<kPacked422, kPointersFirst>(src, dst, roiSize);
}

KAX_EXPORT(kaxiYUV422ToRGB_8u_P3C3R)
kaxStatus z5_kaxiYUV422ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                      uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  return convertShared<k422ToC3>(threePlane<k422>(pSrc, srcStep), interleaved<kRgb>(pDst, dstStep),
                                 roiSize);
}

KAX_EXPORT(kaxiYUV422ToRGB_8u_P3C3)
kaxStatus z5_kaxiYUV422ToRGB_8u_P3C3(const uint8_t* const pSrc[3], uint8_t* pDst,
                                     kaxRoiSize roiSize) {
  // The steps come from the original width, whatever asOneRow does to the size. The product is
  // 64-bit because three times a large width overflows int: 800000000 * 3 is above 2147483647. If
  // the image is walked as one row, leftovers occur only at its very end, so a pixel near the end
  // of a row can take another form than in the operation with steps. If asOneRow returns nothing,
  // the original size is used.
  return convertShared<k422ToC3>(contiguousThreePlane<k422>(pSrc, roiSize.width),
                                 interleaved<kRgb>(pDst, int64_t{3} * roiSize.width),
                                 asOneRow(roiSize).value_or(roiSize));
}

KAX_EXPORT(kaxiYUV422ToRGB_8u_P3R)
kaxStatus z5_kaxiYUV422ToRGB_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                    uint8_t* const pDst[3], int dstStep, kaxRoiSize roiSize) {
  return convertShared<k422ToPlanes>(threePlane<k422>(pSrc, srcStep), planar(pDst, dstStep),
                                     roiSize);
}

KAX_EXPORT(kaxiYUV422ToRGB_8u_P3)
kaxStatus z5_kaxiYUV422ToRGB_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3],
                                   kaxRoiSize roiSize) {
  // A destination plane holds one byte per pixel, so its step is the plain width.
  return convertShared<k422ToPlanes>(contiguousThreePlane<k422>(pSrc, roiSize.width),
                                     planar(pDst, roiSize.width),
                                     asOneRow(roiSize).value_or(roiSize));
}

KAX_EXPORT(kaxiYUV422ToRGB_8u_P3AC4R)
kaxStatus z5_kaxiYUV422ToRGB_8u_P3AC4R(const uint8_t* const pSrc[3], const int srcStep[3],
                                       uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  // The signature has no alpha, so the view gets a fixed 0 where the C4R operations pass the
  // caller's value.
  return convert<k422ToAC4, kPlanesLast>(threePlane<k422>(pSrc, srcStep),
                                         interleaved<kRgba>(pDst, dstStep, 0), roiSize);
}

// ---- 4:2:0

KAX_EXPORT(kaxiYUV420ToRGB_8u_P3C3R)
kaxStatus z5_kaxiYUV420ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                      uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  return convertShared<k420ToC3>(threePlane<k420>(pSrc, srcStep), interleaved<kRgb>(pDst, dstStep),
                                 roiSize);
}

KAX_EXPORT(kaxiYUV420ToRGB_8u_P3C3)
kaxStatus z5_kaxiYUV420ToRGB_8u_P3C3(const uint8_t* const pSrc[3], uint8_t* pDst,
                                     kaxRoiSize roiSize) {
  // The size is passed on as it is, unlike in the 4:2:2 twin. Two luma rows share one chroma row
  // in 4:2:0, so the planes cannot be read as one long row.
  return convertShared<k420ToC3>(contiguousThreePlane<k420>(pSrc, roiSize.width),
                                 interleaved<kRgb>(pDst, int64_t{3} * roiSize.width), roiSize);
}

KAX_EXPORT(kaxiYUV420ToRGB_8u_P3R)
kaxStatus z5_kaxiYUV420ToRGB_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                    uint8_t* const pDst[3], int dstStep, kaxRoiSize roiSize) {
  return convertShared<k420ToPlanes>(threePlane<k420>(pSrc, srcStep), planar(pDst, dstStep),
                                     roiSize);
}

KAX_EXPORT(kaxiYUV420ToRGB_8u_P3)
kaxStatus z5_kaxiYUV420ToRGB_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3],
                                   kaxRoiSize roiSize) {
  return convertShared<k420ToPlanes>(contiguousThreePlane<k420>(pSrc, roiSize.width),
                                     planar(pDst, roiSize.width), roiSize);
}

KAX_EXPORT(kaxiYUV420ToRGB_8u_P3AC4R)
kaxStatus z5_kaxiYUV420ToRGB_8u_P3AC4R(const uint8_t* const pSrc[3], const int srcStep[3],
                                       uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  // The blocks are those of k422ToAC4, but the leftovers round instead of truncating, and no
  // trailing form is set.
  return convert<Recipe{kMixed, kBlocksOf4, kRounded}, kPlanesLast>(
      threePlane<k420>(pSrc, srcStep), interleaved<kRgba>(pDst, dstStep, 0), roiSize);
}

KAX_EXPORT(kaxiYUV420ToBGR_8u_P3C3R)
kaxStatus z5_kaxiYUV420ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                      uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  // This is not the mirror of the RGB operation: the table is kYuvQ13High instead of kYuvQ13Low,
  // and the policy also asks for at least 2 by 2 pixels.
  return convert<throughout(halved(kYuvQ13High)), kPlanesLast.atLeast(2, 2)>(
      threePlane<k420>(pSrc, srcStep), interleaved<kBgr>(pDst, dstStep), roiSize);
}

}  // namespace kax::ycc_inverse
