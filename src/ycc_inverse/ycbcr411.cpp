// YCbCr 4:1:1 to BGR.
#include "frame/export.h"
#include "ycc_inverse/walk.h"

namespace kax::ycc_inverse {
namespace {

// Three trailing pixels are converted like the rest of the row; one or two have their own form.
kaxStatus convert411(ThreePlane<const uint8_t, k411> src, auto dst, kaxRoiSize size) {
  constexpr Recipe kGroups = throughout(kRoundedQ12);
  constexpr Form kOneOrTwo = rounded(exact(kBt601Q16For411));
  // The recipe is a template argument, so a choice made by width has to pick between two
  // instantiations. Width 7 leaves three pixels and takes the first; widths 5 and 6 take the
  // second, and so does width 8, which leaves none. Both sides name kMin4x1, so the choice does
  // not alter the argument check.
  return size.width % 4 == 3 ? convert<kGroups.withTrailing(), kMin4x1>(src, dst, size)
                             : convert<kGroups.withTrailing(kOneOrTwo), kMin4x1>(src, dst, size);
}

}  // namespace

KAX_EXPORT(kaxiYCbCr411ToBGR_8u_P3C3R)
kaxStatus z5_kaxiYCbCr411ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  return convert411(threePlane<k411>(pSrc, srcStep), interleaved<kBgr>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYCbCr411ToBGR_8u_P3C4R)
kaxStatus z5_kaxiYCbCr411ToBGR_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* pDst, int dstStep, kaxRoiSize roiSize,
                                        uint8_t alpha) {
  // The alpha travels inside the destination view, so convert411 needs no parameter for it.
  return convert411(threePlane<k411>(pSrc, srcStep), interleaved<kBgra>(pDst, dstStep, alpha),
                    roiSize);
}

}  // namespace kax::ycc_inverse
