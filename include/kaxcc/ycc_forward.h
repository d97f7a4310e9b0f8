/* Forward conversions: 8-bit RGB and BGR to YCbCr, YCrCb, CbYCr and YUV.
 *
 * Coefficient sets. BT.601 holds unless the name says 709CSC, 709HDTV or YUV.
 *
 *   BT.601   Y  =  0.257 R + 0.504 G + 0.098 B + 16      16..235
 *            Cb = -0.148 R - 0.291 G + 0.439 B + 128     16..240
 *            Cr =  0.439 R - 0.368 G - 0.071 B + 128     16..240
 *   709CSC   Y  =  0.183 R + 0.614 G + 0.062 B + 16      16..235
 *            Cb = -0.101 R - 0.338 G + 0.439 B + 128     16..240
 *            Cr =  0.439 R - 0.399 G - 0.040 B + 128     16..240
 *   709HDTV  Y  =  0.213 R + 0.715 G + 0.072 B           all three clamped to 1..254
 *            Cb = -0.117 R - 0.394 G + 0.511 B + 128
 *            Cr =  0.511 R - 0.464 G - 0.047 B + 128
 *   YUV      Y  =  0.299 R + 0.587 G + 0.114 B           0..255
 *            U  =  0.492 (B - Y) + 128                   16..239
 *            V  =  0.877 (R - Y) + 128                   saturated to 0..255
 *
 * Rounding. The sets are evaluated in fixed point, and the last few pixels of a row (fewer than 16)
 * are rounded in another way than the rest. One colour can therefore give values 1 apart at
 * different columns, at different ROI widths, and in different functions.
 *
 * Layouts. Planes come in the order of the name: R, G, B in a source; Y, Cb, Cr, or Y, Cr, Cb, or
 * Y, U, V in a destination, with the steps in the same order. For a ROI of w x h pixels, a chroma
 * plane has w/2 x h samples at 4:2:2, w/2 x h/2 at 4:2:0 and w/4 x h at 4:1:1, rounded down unless
 * a function says otherwise. A chroma sample is that of the mean colour of its pixels. Packed 4:2:2
 * (C2) has four bytes for each pair of pixels:
 *
 *   YCbCr422  Y0 Cb Y1 Cr     YCrCb422  Y0 Cr Y1 Cb     CbYCr422  Cb Y0 Cr Y1     YUV422  Y0 U Y1 V
 *
 * Statuses. kaxStatusNullPointer for a null pointer, array or plane; then kaxStatusBadSize for a
 * ROI below the minimum, which is 1 x 1 unless stated. Functions marked "planes last" look inside
 * their plane arrays only after the size. Steps are not checked. The 4:2:0 and 4:1:1 functions
 * convert the whole blocks of the ROI, and return kaxStatusPartialBlockWarning if rows or columns
 * remain; those are left unwritten. The 4:2:2 functions never warn. */
#ifndef KAXCC_YCC_FORWARD_H
#define KAXCC_YCC_FORWARD_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- YCbCr 4:4:4 */

/* An interleaved destination holds Y, Cb, Cr. The three planes of an image share one step. */
kaxStatus kaxiRGBToYCbCr_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiRGBToYCbCr_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize);
kaxStatus kaxiRGBToYCbCr_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                  int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiRGBToYCbCr_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                   int dstStep, kaxRoiSize roiSize);

/* Planes last. */
kaxStatus kaxiRGBToYCbCr_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                                int dstStep, kaxRoiSize roiSize);

/* ---- YCbCr and YCrCb 4:2:2 */

/* An odd last pixel is left unwritten, and the status is still kaxStatusOk. A ROI 1 pixel wide
 * writes nothing. The P3C2R forms check planes last. */
kaxStatus kaxiRGBToYCbCr422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize);
kaxStatus kaxiRGBToYCrCb422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize);
kaxStatus kaxiRGBToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                     int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiRGBToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                     int dstStep, kaxRoiSize roiSize);

/* At least 2 x 1. An odd last pixel is left unwritten, and the status is still kaxStatusOk. */
kaxStatus kaxiBGRToYCbCr422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize);
kaxStatus kaxiBGRToYCbCr422_8u_AC4C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      kaxRoiSize roiSize);

/* At least 2 x 1. An odd last pixel gets its luma, but no chroma. */
kaxStatus kaxiRGBToYCbCr422_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                     const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiBGRToYCbCr422_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                     const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiBGRToYCbCr422_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                      const int dstStep[3], kaxRoiSize roiSize);

/* ---- CbYCr 4:2:2. An odd last pixel gets two bytes, its own Cb and Y. */

/* Chroma is that of the pair's mean. */
kaxStatus kaxiBGRToCbYCr422_8u_AC4C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      kaxRoiSize roiSize);
kaxStatus kaxiBGRToCbYCr422_709HDTV_8u_AC4C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                              int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiBGRToCbYCr422_709HDTV_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, kaxRoiSize roiSize);

/* The chroma of pair k is that of pixels 2k - 1, 2k and 2k + 1, weighted 1, 2, 1. Grey stands for
 * pixel -1, so the first pair of every row has only three quarters of its saturation. The Gamma
 * form first takes R, G and B through the forward BT.709 curve. */
kaxStatus kaxiRGBToCbYCr422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize);
kaxStatus kaxiRGBToCbYCr422Gamma_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                          int dstStep, kaxRoiSize roiSize);

/* ---- YCbCr and YCrCb 4:2:0 */

/* Planes last. */
kaxStatus kaxiRGBToYCbCr420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                     const int dstStep[3], kaxRoiSize roiSize);

/* At least 2 x 2. */
kaxStatus kaxiBGRToYCbCr420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                     const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiBGRToYCbCr420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                      const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiBGRToYCrCb420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                     const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiBGRToYCrCb420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                      const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiRGBToYCrCb420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                      const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiBGRToYCbCr420_709CSC_8u_C3P3R(const uint8_t* pSrc, int srcStep,
                                            uint8_t* const pDst[3], const int dstStep[3],
                                            kaxRoiSize roiSize);
kaxStatus kaxiBGRToYCbCr420_709CSC_8u_AC4P3R(const uint8_t* pSrc, int srcStep,
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize);
kaxStatus kaxiBGRToYCrCb420_709CSC_8u_C3P3R(const uint8_t* pSrc, int srcStep,
                                            uint8_t* const pDst[3], const int dstStep[3],
                                            kaxRoiSize roiSize);
kaxStatus kaxiBGRToYCrCb420_709CSC_8u_AC4P3R(const uint8_t* pSrc, int srcStep,
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize);
kaxStatus kaxiBGRToYCbCr420_709HDTV_8u_AC4P3R(const uint8_t* pSrc, int srcStep,
                                              uint8_t* const pDst[3], const int dstStep[3],
                                              kaxRoiSize roiSize);

/* Two planes: luma, and h/2 rows of w/2 pairs Cb, Cr. The fourth byte of a C4 source is ignored.
 * The 709CSC forms need at least 2 x 2. */
kaxStatus kaxiRGBToYCbCr420_8u_C3P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep,
                                     uint8_t* pDstCbCr, int dstCbCrStep, kaxRoiSize roiSize);
kaxStatus kaxiRGBToYCbCr420_8u_C4P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep,
                                     uint8_t* pDstCbCr, int dstCbCrStep, kaxRoiSize roiSize);
kaxStatus kaxiBGRToYCbCr420_8u_C3P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY, int dstYStep,
                                     uint8_t* pDstCbCr, int dstCbCrStep, kaxRoiSize roiSize);
kaxStatus kaxiBGRToYCbCr420_8u_AC4P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY,
                                      int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                      kaxRoiSize roiSize);
kaxStatus kaxiBGRToYCbCr420_709CSC_8u_C3P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY,
                                            int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                            kaxRoiSize roiSize);
kaxStatus kaxiBGRToYCbCr420_709CSC_8u_AC4P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY,
                                             int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                             kaxRoiSize roiSize);

/* ---- YCbCr 4:1:1 */

/* At least 4 x 1. The AC4 form also writes the luma of the last w % 4 pixels; it warns all the
 * same. */
kaxStatus kaxiBGRToYCbCr411_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                     const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiBGRToYCbCr411_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                      const int dstStep[3], kaxRoiSize roiSize);

/* ---- YUV. Every function with a plane array checks planes last. White can give Y = 254, and
 * grey U or V = 127. */

/* 4:4:4. The planes of an image share one step. AC4P4R copies alpha to the fourth plane. */
kaxStatus kaxiRGBToYUV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);
kaxStatus kaxiRGBToYUV_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiRGBToYUV_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiRGBToYUV_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                              int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiRGBToYUV_8u_AC4P4R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[4],
                                 int dstStep, kaxRoiSize roiSize);

/* 4:2:2, packed. An odd last pixel gets two bytes, its own Y and U. */
kaxStatus kaxiRGBToYUV422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize);

/* 4:2:2, planar. An odd last pixel gets chroma of its own, so U and V have (w + 1) / 2 columns.
 *
 * The results of C3P3R and C3P3 depend on alignment: when every pointer and step is a multiple of
 * 16 they are rounded in another way, and many differ by 1.
 *
 * The forms without R take whole images with no gaps between rows. They convert one of even width
 * and 256 to 2147483647 pixels as a single long row, rounded as an unaligned one is. */
kaxStatus kaxiRGBToYUV422_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                   const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiRGBToYUV422_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                                 const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiRGBToYUV422_8u_C3P3(const uint8_t* pSrc, uint8_t* const pDst[3], kaxRoiSize roiSize);
kaxStatus kaxiRGBToYUV422_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3],
                                kaxRoiSize roiSize);

/* 4:2:0. The forms without R take whole images with no gaps between rows.
 *
 * The results of C3P3R and C3P3 depend on alignment: when every pointer and step is a multiple of
 * 16, the luma of the last w % 8 columns can be 1 lower. */
kaxStatus kaxiRGBToYUV420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                   const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiRGBToYUV420_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                                 const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiBGRToYUV420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                    const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiRGBToYUV420_8u_C3P3(const uint8_t* pSrc, uint8_t* const pDst[3], kaxRoiSize roiSize);
kaxStatus kaxiRGBToYUV420_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3],
                                kaxRoiSize roiSize);

#ifdef __cplusplus
}
#endif

#endif
