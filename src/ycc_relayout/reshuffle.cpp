// Between 4:1:1 and 4:2:0 without loss: a 4:2:0 chroma row is two 4:1:1 rows, interleaved.
#include "frame/export.h"
#include "ycc_relayout/move.h"

namespace kax::ycc_relayout {

// Both samplings hold the same number of chroma samples, so none is lost or invented: for an 8 x 2
// ROI, each component has two rows of 2 in 4:1:1 and one row of 4 in 4:2:0.
KAX_EXPORT(kaxiYCbCr411ToYCbCr420_8u_P2P3R)
kaxStatus z5_kaxiYCbCr411ToYCbCr420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep,
                                             const uint8_t* pSrcCbCr, int srcCbCrStep,
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize) {
  // The least ROI of 4 x 2 holds one whole group of either sampling: 4 pixels across for 4:1:1 and
  // 2 rows for 4:2:0.
  return move(twoPlane<k411>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
              threePlane<k420>(pDst, dstStep), roiSize, kMin4x2);
}

KAX_EXPORT(kaxiYCbCr411ToYCrCb420_8u_P2P3R)
kaxStatus z5_kaxiYCbCr411ToYCrCb420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep,
                                             const uint8_t* pSrcCbCr, int srcCbCrStep,
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize) {
  // The tag on the destination puts Cr in pDst[1] and Cb in pDst[2]; the source pairs are still
  // read as Cb, Cr.
  return move(twoPlane<k411>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
              threePlane<k420, kCrCb>(pDst, dstStep), roiSize, kMin4x2);
}

KAX_EXPORT(kaxiYCbCr411ToYCbCr420_8u_P3P2R)
kaxStatus z5_kaxiYCbCr411ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                             uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr,
                                             int dstCbCrStep, kaxRoiSize roiSize) {
  // A 4:2:0 row of CbCr pairs takes as many bytes as the ROI has pixels across, twice as many as a
  // 4:1:1 one.
  return move<kStreamLuma>(threePlane<k411>(pSrc, srcStep),
                           twoPlane<k420>(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize,
                           kMin4x2);
}

// Not interchangeable with kaxiYCbCr411To420_8u_P3R, which drops the chroma of odd rows and
// interpolates. Here samples only change places.
KAX_EXPORT(kaxiYCbCr411ToYCbCr420_8u_P3R)
kaxStatus z5_kaxiYCbCr411ToYCbCr420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                           uint8_t* const pDst[3], const int dstStep[3],
                                           kaxRoiSize roiSize) {
  return move(threePlane<k411>(pSrc, srcStep), threePlane<k420>(pDst, dstStep), roiSize, kMin4x2);
}

// The reverse step deals the samples of one chroma row out to two rows, so a row of 4 becomes two
// rows of 2. kaxiYCbCr420To411_8u_P3R instead drops columns and averages rows.
KAX_EXPORT(kaxiYCbCr420ToYCbCr411_8u_P2P3R)
kaxStatus z5_kaxiYCbCr420ToYCbCr411_8u_P2P3R(const uint8_t* pSrcY, int srcYStep,
                                             const uint8_t* pSrcCbCr, int srcCbCrStep,
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize) {
  return move(twoPlane<k420>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
              threePlane<k411>(pDst, dstStep), roiSize, kMin4x2);
}

KAX_EXPORT(kaxiYCbCr420ToYCbCr411_8u_P3P2R)
kaxStatus z5_kaxiYCbCr420ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                             uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr,
                                             int dstCbCrStep, kaxRoiSize roiSize) {
  return move(threePlane<k420>(pSrc, srcStep),
              twoPlane<k411>(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize, kMin4x2);
}

KAX_EXPORT(kaxiYCrCb420ToYCbCr411_8u_P3P2R)
kaxStatus z5_kaxiYCrCb420ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                             uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr,
                                             int dstCbCrStep, kaxRoiSize roiSize) {
  // Cr comes from pSrc[1], yet the output pairs are still Cb, Cr, because only the source view is
  // tagged.
  return move(threePlane<k420, kCrCb>(pSrc, srcStep),
              twoPlane<k411>(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize, kMin4x2);
}

}  // namespace kax::ycc_relayout
