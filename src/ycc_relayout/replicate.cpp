// 4:2:0 and 4:1:1 to 4:2:2, by repeating every chroma row or column.
#include "frame/export.h"
#include "ycc_relayout/move.h"

namespace kax::ycc_relayout {

// Each chroma row serves two luma rows: in a 4 x 4 ROI, chroma row 0 goes into output rows 0 and
// 1, and chroma row 1 into rows 2 and 3. The two source chroma rows thus end up in four packed
// rows of 8 bytes.
KAX_EXPORT(kaxiYCbCr420ToYCbCr422_8u_P2C2R)
kaxStatus z5_kaxiYCbCr420ToYCbCr422_8u_P2C2R(const uint8_t* pSrcY, int srcYStep,
                                             const uint8_t* pSrcCbCr, int srcCbCrStep,
                                             uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  // The packed destination has no luma plane of its own, so luma cannot be copied ahead and has to
  // be stored together with the chroma.
  return move(twoPlane<k420>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
              packed422<kYCbYCr>(pDst, dstStep), roiSize, kMin2x2);
}

// Two pixels become the four bytes Cb Y0 Cr Y1, so luma lies at the odd bytes here and at the even
// ones in YCbYCr.
KAX_EXPORT(kaxiYCbCr420ToCbYCr422_8u_P2C2R)
kaxStatus z5_kaxiYCbCr420ToCbYCr422_8u_P2C2R(const uint8_t* pSrcY, int srcYStep,
                                             const uint8_t* pSrcCbCr, int srcCbCrStep,
                                             uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  return move(twoPlane<k420>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
              packed422<kCbYCrY>(pDst, dstStep), roiSize, kMin2x2);
}

// The kCrCb tag makes pSrc[1] the Cr plane and pSrc[2] the Cb plane. Without it the view would
// take the default order, and the two components would change places in the output.
KAX_EXPORT(kaxiYCrCb420ToYCbCr422_8u_P3C2R)
kaxStatus z5_kaxiYCrCb420ToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                             uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  return move(threePlane<k420, kCrCb>(pSrc, srcStep), packed422<kYCbYCr>(pDst, dstStep), roiSize,
              kMin2x2);
}

KAX_EXPORT(kaxiYCrCb420ToCbYCr422_8u_P3C2R)
kaxStatus z5_kaxiYCrCb420ToCbYCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                             uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  // The views and the ROI check follow the YCbYCr export above; beyond the byte order, only the
  // template argument of move differs.
  return move<kStreamPacked>(threePlane<k420, kCrCb>(pSrc, srcStep),
                             packed422<kCbYCrY>(pDst, dstStep), roiSize, kMin2x2);
}

// The CbCr pairs are taken apart on the way: a chroma row b0 r0 b1 r1 gives b0 b1 in pDst[1] and
// r0 r1 in pDst[2], each for two successive rows.
KAX_EXPORT(kaxiYCbCr420ToYCbCr422_8u_P2P3R)
kaxStatus z5_kaxiYCbCr420ToYCbCr422_8u_P2P3R(const uint8_t* pSrcY, int srcYStep,
                                             const uint8_t* pSrcCbCr, int srcCbCrStep,
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize) {
  return move(twoPlane<k420>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
              threePlane<k422>(pDst, dstStep), roiSize, kMin2x2);
}

// Chroma width and component order stay as they are, so only the rows multiply: for a 6 x 4 ROI, 3
// x 2 samples per component become 3 x 4.
KAX_EXPORT(kaxiYCbCr420ToYCbCr422_8u_P3R)
kaxStatus z5_kaxiYCbCr420ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                           uint8_t* const pDst[3], const int dstStep[3],
                                           kaxRoiSize roiSize) {
  return move(threePlane<k420>(pSrc, srcStep), threePlane<k422>(pDst, dstStep), roiSize, kMin2x2);
}

KAX_EXPORT(kaxiYCrCb420ToYCbCr422_8u_P3R)
kaxStatus z5_kaxiYCrCb420ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                           uint8_t* const pDst[3], const int dstStep[3],
                                           kaxRoiSize roiSize) {
  // Only the source carries the kCrCb tag, so the chroma planes cross over: pSrc[1] ends in
  // pDst[2] and pSrc[2] in pDst[1]. Tagging both sides would cancel the exchange.
  return move(threePlane<k420, kCrCb>(pSrc, srcStep), threePlane<k422>(pDst, dstStep), roiSize,
              kMin2x2);
}

// Here columns are repeated instead of rows. One pair b0 r0 covers four pixels and is used for
// both of their 4:2:2 pairs, giving y0 b0 y1 r0 y2 b0 y3 r0.
KAX_EXPORT(kaxiYCbCr411ToYCbCr422_8u_P2C2R)
kaxStatus z5_kaxiYCbCr411ToYCbCr422_8u_P2C2R(const uint8_t* pSrcY, int srcYStep,
                                             const uint8_t* pSrcCbCr, int srcCbCrStep,
                                             uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  // A 4:1:1 group is 4 pixels wide and one row high, so the check sets a least width of 4 and,
  // unlike the 4:2:0 exports, needs no pair of rows.
  return move<kStreamPacked>(twoPlane<k411>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
                             packed422<kYCbYCr>(pDst, dstStep), roiSize, kMinWidth4);
}

KAX_EXPORT(kaxiYCbCr411ToYCbCr422_8u_P3C2R)
kaxStatus z5_kaxiYCbCr411ToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                             uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  return move<kStreamPacked>(threePlane<k411>(pSrc, srcStep), packed422<kYCbYCr>(pDst, dstStep),
                             roiSize, kMinWidth4);
}

// The source keeps its Cb plane first and the exchange happens in the packed order: the first four
// pixels become y0 r0 y1 b0 y2 r0 y3 b0.
KAX_EXPORT(kaxiYCbCr411ToYCrCb422_8u_P3C2R)
kaxStatus z5_kaxiYCbCr411ToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                             uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  return move<kStreamPacked>(threePlane<k411>(pSrc, srcStep), packed422<kYCrYCb>(pDst, dstStep),
                             roiSize, kMinWidth4);
}

KAX_EXPORT(kaxiYCbCr411ToYCbCr422_8u_P2P3R)
kaxStatus z5_kaxiYCbCr411ToYCbCr422_8u_P2P3R(const uint8_t* pSrcY, int srcYStep,
                                             const uint8_t* pSrcCbCr, int srcCbCrStep,
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize) {
  // Source and destination both have a luma plane, so luma passes from plane to plane and the
  // chroma rule has only chroma to store.
  return move<kStreamLuma>(twoPlane<k411>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
                           threePlane<k422>(pDst, dstStep), roiSize, kMinWidth4);
}

// A component's row b0 b1 becomes b0 b0 b1 b1, and the number of chroma rows stays the same.
KAX_EXPORT(kaxiYCbCr411ToYCbCr422_8u_P3R)
kaxStatus z5_kaxiYCbCr411ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                           uint8_t* const pDst[3], const int dstStep[3],
                                           kaxRoiSize roiSize) {
  return move(threePlane<k411>(pSrc, srcStep), threePlane<k422>(pDst, dstStep), roiSize,
              kMinWidth4);
}

KAX_EXPORT(kaxiYCbCr411ToYCrCb422_8u_P3R)
kaxStatus z5_kaxiYCbCr411ToYCrCb422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                           uint8_t* const pDst[3], const int dstStep[3],
                                           kaxRoiSize roiSize) {
  // This time the destination carries the tag, so Cr is written to pDst[1] and Cb to pDst[2].
  return move(threePlane<k411>(pSrc, srcStep), threePlane<k422, kCrCb>(pDst, dstStep), roiSize,
              kMinWidth4);
}

}  // namespace kax::ycc_relayout
