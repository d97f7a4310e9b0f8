// 4:2:2 to 4:2:0 and 4:1:1, by dropping every second chroma row or column.
#include "frame/export.h"
#include "ycc_relayout/move.h"

namespace kax::ycc_relayout {
namespace {

// Compared with width times height after rounding down: 1024 x 512 is exactly the limit and stays
// cached, 1024 x 513 is streamed. Between planar layouts this affects the luma alone.
constexpr Streaming kStreamLuma411{Streaming::kWidth, 512 << 10};
// A width of 1024 counts 3 * 1024 + 512 = 3584 bytes a row, so 438 rows stay below the limit and
// 439 exceed it. The destination must also be aligned to 16 bytes, or the cached path is taken
// whatever the size.
constexpr Streaming kStreamTwoPlane411{Streaming::kBytesMoved, 1536 << 10};

}  // namespace

// Chroma samples are two pixels wide on both sides, so move() copies those of a kept row unchanged
// and averages nothing. A 7 x 5 ROI is cut to 6 x 4; the odd column and row are not converted, and
// the status is still kaxStatusOk.
KAX_EXPORT(kaxiYCbCr422ToYCbCr420_8u_C2P3R)
kaxStatus z5_kaxiYCbCr422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int srcStep,
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize) {
  return move(packed422<kYCbYCr>(pSrc, srcStep), threePlane<k420>(pDst, dstStep), roiSize, kMin2x2);
}

// Here kCrCb describes the destination: pDst[1] receives Cr and pDst[2] receives Cb, with dstStep
// in the same order.
KAX_EXPORT(kaxiYCbCr422ToYCrCb420_8u_C2P3R)
kaxStatus z5_kaxiYCbCr422ToYCrCb420_8u_C2P3R(const uint8_t* pSrc, int srcStep,
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize) {
  return move(packed422<kYCbYCr>(pSrc, srcStep), threePlane<k420, kCrCb>(pDst, dstStep), roiSize,
              kMin2x2);
}

// The swap lies in the source packing, where four bytes hold Y0 Cr Y1 Cb. The view sorts them out,
// so the destination keeps the default order with Cb in pDst[1].
KAX_EXPORT(kaxiYCrCb422ToYCbCr420_8u_C2P3R)
kaxStatus z5_kaxiYCrCb422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int srcStep,
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize) {
  return move(packed422<kYCrYCb>(pSrc, srcStep), threePlane<k420>(pDst, dstStep), roiSize, kMin2x2);
}

// Luma sits in the odd bytes of this packing, Cb Y0 Cr Y1. Only the view's template argument tells
// move() so; a wrong one would still compile and would mix luma with chroma.
KAX_EXPORT(kaxiCbYCr422ToYCbCr420_8u_C2P3R)
kaxStatus z5_kaxiCbYCr422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int srcStep,
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize) {
  return move(packed422<kCbYCrY>(pSrc, srcStep), threePlane<k420>(pDst, dstStep), roiSize, kMin2x2);
}

KAX_EXPORT(kaxiCbYCr422ToYCrCb420_8u_C2P3R)
kaxStatus z5_kaxiCbYCr422ToYCrCb420_8u_C2P3R(const uint8_t* pSrc, int srcStep,
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize) {
  return move(packed422<kCbYCrY>(pSrc, srcStep), threePlane<k420, kCrCb>(pDst, dstStep), roiSize,
              kMin2x2);
}

// The chroma plane holds one Cb, Cr byte pair for two pixels, so its rows are as many bytes long
// as the luma rows: 6 pixels need 3 pairs. It has half as many rows.
KAX_EXPORT(kaxiYCbCr422ToYCbCr420_8u_C2P2R)
kaxStatus z5_kaxiYCbCr422ToYCbCr420_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY,
                                             int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                             kaxRoiSize roiSize) {
  return move(packed422<kYCbYCr>(pSrc, srcStep),
              twoPlane<k420>(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize, kMin2x2);
}

// Despite the parameter name pDstCbCr, Cr is the first byte of each pair written.
KAX_EXPORT(kaxiYCbCr422ToYCrCb420_8u_C2P2R)
kaxStatus z5_kaxiYCbCr422ToYCrCb420_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY,
                                             int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                             kaxRoiSize roiSize) {
  return move(packed422<kYCbYCr>(pSrc, srcStep),
              twoPlane<k420, kCrCb>(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize, kMin2x2);
}

KAX_EXPORT(kaxiCbYCr422ToYCbCr420_8u_C2P2R)
kaxStatus z5_kaxiCbYCr422ToYCbCr420_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY,
                                             int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                             kaxRoiSize roiSize) {
  return move(packed422<kCbYCrY>(pSrc, srcStep),
              twoPlane<k420>(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize, kMin2x2);
}

KAX_EXPORT(kaxiYCbCr422ToYCbCr420_8u_P3P2R)
kaxStatus z5_kaxiYCbCr422ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                             uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr,
                                             int dstCbCrStep, kaxRoiSize roiSize) {
  // Both sides are planar, so move() copies the luma as whole rows before it interleaves the
  // chroma. Without a Streaming argument it uses the cache at any size.
  return move(threePlane<k422>(pSrc, srcStep),
              twoPlane<k420>(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize, kMin2x2);
}

KAX_EXPORT(kaxiYCbCr422ToYCbCr420_8u_P3R)
kaxStatus z5_kaxiYCbCr422ToYCbCr420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                           uint8_t* const pDst[3], const int dstStep[3],
                                           kaxRoiSize roiSize) {
  // The luma is streamed once the image exceeds 348602 pixels: 640 x 480 is cached, 720 x 576 is
  // streamed. The chroma planes go through the cache in both cases, and the bytes written are the
  // same.
  return move<kStreamLuma>(threePlane<k422>(pSrc, srcStep), threePlane<k420>(pDst, dstStep),
                           roiSize, kMin2x2);
}

KAX_EXPORT(kaxiYCbCr422ToYCbCr411_8u_C2P3R)
kaxStatus z5_kaxiYCbCr422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int srcStep,
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize) {
  // From 4:2:2 to 4:1:1 the first of every two chroma samples is kept: of Cb 0 to 3 in eight
  // pixels, 0 and 2 remain. The width is cut to a multiple of 4, while an odd height is kept. This
  // call passes kMin4x1 and the other 4:1:1 ones here kMinWidth4; the choice belongs to the
  // behaviour callers see.
  return move(packed422<kYCbYCr>(pSrc, srcStep), threePlane<k411>(pDst, dstStep), roiSize, kMin4x1);
}

KAX_EXPORT(kaxiYCrCb422ToYCbCr411_8u_C2P3R)
kaxStatus z5_kaxiYCrCb422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int srcStep,
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize) {
  return move(packed422<kYCrYCb>(pSrc, srcStep), threePlane<k411>(pDst, dstStep), roiSize,
              kMinWidth4);
}

KAX_EXPORT(kaxiCbYCr422ToYCbCr411_8u_C2P3R)
kaxStatus z5_kaxiCbYCr422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int srcStep,
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize) {
  return move(packed422<kCbYCrY>(pSrc, srcStep), threePlane<k411>(pDst, dstStep), roiSize,
              kMinWidth4);
}

KAX_EXPORT(kaxiYCbCr422ToYCbCr411_8u_C2P2R)
kaxStatus z5_kaxiYCbCr422ToYCbCr411_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY,
                                             int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                             kaxRoiSize roiSize) {
  // A packed source has no luma plane to copy, so a large image streams both destination planes,
  // followed by a store fence before the return.
  return move<kStreamTwoPlane411>(packed422<kYCbYCr>(pSrc, srcStep),
                                  twoPlane<k411>(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize,
                                  kMinWidth4);
}

KAX_EXPORT(kaxiYCbCr422ToYCbCr411_8u_P3P2R)
kaxStatus z5_kaxiYCbCr422ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                             uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr,
                                             int dstCbCrStep, kaxRoiSize roiSize) {
  // Unlike the packed source above, this pair of layouts is cached at any size.
  return move(threePlane<k422>(pSrc, srcStep),
              twoPlane<k411>(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize, kMinWidth4);
}

KAX_EXPORT(kaxiYCbCr422ToYCbCr411_8u_P3R)
kaxStatus z5_kaxiYCbCr422ToYCbCr411_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                           uint8_t* const pDst[3], const int dstStep[3],
                                           kaxRoiSize roiSize) {
  // The limit is higher than that of kStreamLuma, so a 720 x 576 image is still cached here.
  return move<kStreamLuma411>(threePlane<k422>(pSrc, srcStep), threePlane<k411>(pDst, dstStep),
                              roiSize, kMinWidth4);
}

}  // namespace kax::ycc_relayout
