// From one layout to another at the same sampling.
#include "frame/export.h"
#include "ycc_relayout/move.h"

namespace kax::ycc_relayout {

KAX_EXPORT(kaxiYCbCr422_8u_C2P3R)
kaxStatus z5_kaxiYCbCr422_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                   const int dstStep[3], kaxRoiSize roiSize) {
  // Equal sampling means that no chroma is dropped or repeated. An odd last column has no complete
  // pixel pair and is left out: a width of 5 converts 4 pixels.
  return move(packed422<kYCbYCr>(pSrc, srcStep), threePlane<k422>(pDst, dstStep), roiSize, kMin2x1);
}

KAX_EXPORT(kaxiYCrCb422ToYCbCr422_8u_C2P3R)
kaxStatus z5_kaxiYCrCb422ToYCbCr422_8u_C2P3R(const uint8_t* pSrc, int srcStep,
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize) {
  return move(packed422<kYCrYCb>(pSrc, srcStep), threePlane<k422>(pDst, dstStep), roiSize, kMin2x1);
}

KAX_EXPORT(kaxiCbYCr422ToYCbCr422_8u_C2P3R)
kaxStatus z5_kaxiCbYCr422ToYCbCr422_8u_C2P3R(const uint8_t* pSrc, int srcStep,
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize) {
  // Only the packing differs from the functions above; the planes written have the same order.
  return move(packed422<kCbYCrY>(pSrc, srcStep), threePlane<k422>(pDst, dstStep), roiSize, kMin2x1);
}

KAX_EXPORT(kaxiYCbCr422_8u_P3C2R)
kaxStatus z5_kaxiYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                   uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  return move(threePlane<k422>(pSrc, srcStep), packed422<kYCbYCr>(pDst, dstStep), roiSize, kMin2x1);
}

KAX_EXPORT(kaxiYCbCr422ToCbYCr422_8u_P3C2R)
kaxStatus z5_kaxiYCbCr422ToCbYCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                             uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  // move() rounds its own copy of the ROI, so the size tested afterwards is still the one the
  // caller gave.
  const kaxStatus error =
      move(threePlane<k422>(pSrc, srcStep), packed422<kCbYCrY>(pDst, dstStep), roiSize, kMin2x1);
  // An error from move() takes precedence. Otherwise the whole pixel pairs have been written by
  // now, and the status depends on whether the ROI divides into them; the other functions in this
  // file return move()'s status as it is.
  return error ? error : partialBlockStatus(roiSize, k422);
}

KAX_EXPORT(kaxiYCbCr422ToYCrCb422_8u_P3C2R)
kaxStatus z5_kaxiYCbCr422ToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                             uint8_t* pDst, int dstStep, kaxRoiSize roiSize) {
  // The limit counts row steps, padding included, and not the ROI width. Steps of 720, 360, 360
  // and 1440 add up to 2880, so 182 rows are cached and 183 are streamed, provided that the
  // destination is aligned to 16 bytes.
  return move<kStreamPacked>(threePlane<k422>(pSrc, srcStep), packed422<kYCrYCb>(pDst, dstStep),
                             roiSize, kMinWidth2);
}

KAX_EXPORT(kaxiYCbCr422ToYCrCb422_8u_C2R)
kaxStatus z5_kaxiYCbCr422ToYCrCb422_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, kaxRoiSize roiSize) {
  // Two packed views select the shuffling moveRow(). Each group of four bytes is read in the order
  // 0, 3, 2, 1, which swaps Cb with Cr and leaves the luma in place.
  return move<kStreamPacked>(packed422<kYCbYCr>(pSrc, srcStep), packed422<kYCrYCb>(pDst, dstStep),
                             roiSize, kMinWidth2);
}

KAX_EXPORT(kaxiYCbCr422ToCbYCr422_8u_C2R)
kaxStatus z5_kaxiYCbCr422ToCbYCr422_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, kaxRoiSize roiSize) {
  // The shuffle reads bytes 1, 0, 3, 2, so every luma byte trades places with its chroma
  // neighbour.
  return move<kStreamPacked>(packed422<kYCbYCr>(pSrc, srcStep), packed422<kCbYCrY>(pDst, dstStep),
                             roiSize, kMin2x1);
}

KAX_EXPORT(kaxiCbYCr422ToYCbCr422_8u_C2R)
kaxStatus z5_kaxiCbYCr422ToYCbCr422_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                           int dstStep, kaxRoiSize roiSize) {
  // The same byte swap undoes itself, so it serves this direction too. This one has no Streaming
  // argument and stays cached at any size.
  return move(packed422<kCbYCrY>(pSrc, srcStep), packed422<kYCbYCr>(pDst, dstStep), roiSize,
              kMin2x1);
}

KAX_EXPORT(kaxiYCbCr420_8u_P2P3R)
kaxStatus z5_kaxiYCbCr420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                   int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3],
                                   kaxRoiSize roiSize) {
  // The luma rows are copied whole, and the chroma pairs are split into planes 1 and 2. Both
  // dimensions are rounded down to even numbers.
  return move(twoPlane<k420>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
              threePlane<k420>(pDst, dstStep), roiSize, kMin2x2);
}

KAX_EXPORT(kaxiYCbCr420ToYCrCb420_8u_P2P3R)
kaxStatus z5_kaxiYCbCr420ToYCrCb420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep,
                                             const uint8_t* pSrcCbCr, int srcCbCrStep,
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize) {
  const auto src = twoPlane<k420>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep);
  const auto dst = threePlane<k420, kCbCr>(pDst, dstStep);  // despite the name
  // move() checks the arguments again with kMin2x2. This check comes first, so its error is the
  // one returned when both would fail; dropping it could change the status a caller gets for bad
  // arguments.
  if (const kaxStatus error = check(kPlanesLast, roiSize, src, dst)) return error;
  return move(src, dst, roiSize, kMin2x2);
}

KAX_EXPORT(kaxiYCbCr420_8u_P3P2R)
kaxStatus z5_kaxiYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                   uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                   kaxRoiSize roiSize) {
  return move(threePlane<k420>(pSrc, srcStep),
              twoPlane<k420>(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize, kMin2x2);
}

KAX_EXPORT(kaxiYCrCb420ToYCbCr420_8u_P3P2R)
kaxStatus z5_kaxiYCrCb420ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                             uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr,
                                             int dstCbCrStep, kaxRoiSize roiSize) {
  // The source planes come as Y, Cr, Cb, and the pairs are written with Cb first. The view's kCrCb
  // alone brings this about.
  return move(threePlane<k420, kCrCb>(pSrc, srcStep),
              twoPlane<k420>(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize, kMin2x2);
}

KAX_EXPORT(kaxiYCbCr411_8u_P2P3R)
kaxStatus z5_kaxiYCbCr411_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                   int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3],
                                   kaxRoiSize roiSize) {
  // The width is cut to a multiple of 4, since one chroma sample covers four pixels: 10 pixels
  // become 8. Each row has its own chroma, so an odd height is kept.
  return move(twoPlane<k411>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
              threePlane<k411>(pDst, dstStep), roiSize, kMinWidth4);
}

KAX_EXPORT(kaxiYCbCr411_8u_P3P2R)
kaxStatus z5_kaxiYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                   uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                   kaxRoiSize roiSize) {
  // Above 348602 pixels the luma plane is streamed; the interleaved chroma is still written
  // through the cache. The opposite direction above never streams.
  return move<kStreamLuma>(threePlane<k411>(pSrc, srcStep),
                           twoPlane<k411>(pDstY, dstYStep, pDstCbCr, dstCbCrStep), roiSize,
                           kMinWidth4);
}

}  // namespace kax::ycc_relayout
