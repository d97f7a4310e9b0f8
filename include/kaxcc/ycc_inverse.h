/* Inverse conversions: YCbCr, YCrCb, CbYCr, YUV and v210 to RGB, BGR and gray.
 *
 * Coefficient sets. BT.601 holds unless the name says 709CSC, 709HDTV or YUV. With c = Cb - 128
 * and r = Cr - 128 (U and V in their places), and results saturated to 0..255:
 *
 *   BT.601   R = 1.164 (Y - 16) + 1.596 r
 *            G = 1.164 (Y - 16) - 0.813 r - 0.392 c
 *            B = 1.164 (Y - 16)           + 2.017 c
 *   709CSC   R = 1.164 (Y - 16) + 1.793 r
 *            G = 1.164 (Y - 16) - 0.534 r - 0.213 c
 *            B = 1.164 (Y - 16)           + 2.115 c
 *   709HDTV  R = Y + 1.540 r
 *            G = Y - 0.459 r - 0.183 c
 *            B = Y           + 1.816 c
 *   YUV      R = Y + 1.140 r
 *            G = Y - 0.581 r - 0.394 c
 *            B = Y           + 2.032 c
 *
 * Rounding. The sets are evaluated in fixed point. Some functions round and others truncate, so
 * that studio white can come out as 254, and most treat the last few pixels of a row (at most 16)
 * in another way than the rest. One colour can therefore give values 1 or 2 apart at different
 * columns, at different ROI widths, and in different functions. Alignment never matters.
 *
 * Below, for each group of functions that round alike, are the shares of the 2^24 triples Y, Cb, Cr
 * for which R, G and B come out 1 level below ("low") or above ("high") the nearest integer of the
 * formula above, with its 3-decimal weights and saturated to 0..255. Each triple was measured with
 * its chroma serving a whole chroma group, in the blocks of a row and again in its last pixels,
 * whose number each group gives, w being the width converted. Many triples saturate, and are then
 * exact, so a channel truncated once comes out low for some 24 to 41 % of them rather than half. No
 * value is further off, and no share above 0.1 % is left out, unless stated. A formula exactly
 * half-way between two integers counts as right either way.
 *
 *   To nearest, R 2.0 % low and 0.4 % high, G 11.6 % high, B 1.6 % low and 0.3 % high:
 *     kaxiYCbCrToRGB_8u_C3R and _P3C3R, kaxiYCbCrToBGR_8u_P3C3R, kaxiYCbCr422ToRGB_8u_C2C3R,
 *     kaxiYCbCr422ToBGR_8u_C2C3R, kaxiCbYCr422ToRGB_8u_C2C3R, the two YCbCr422 P3C3R, the two
 *     YCbCr420 P3C3R and the two YCbCr411. The last w % 8 pixels: to nearest, G up to 0.2 % low;
 *     but from 4:2:2 planes truncated, R 29.0 %, G 36.6 %, B 24.6 % low. 4:1:1 has one form for
 *     all groups.
 *   To nearest, R 2.1 % low, G 4.0 % high, B 1.8 % low: kaxiYCbCrToRGB_8u_P3C4R,
 *     kaxiYCbCrToBGR_8u_P3C4R and kaxiYCrCb420ToRGB_8u_P3C4R. The last w % 8 pixels to nearest,
 *     G up to 0.2 % low, but kaxiYCbCrToBGR_8u_P3C4R has one form at every column.
 *   kaxiCbYCr422ToBGR_8u_C2C4R: to nearest, R 2.1 %, G 5.0 %, B 1.8 % low. The last w % 8 pixels
 *     to nearest, G 0.2 % low.
 *   kaxiYCbCr420ToBGR_8u_P3C4R and the four YCbCr420 P2: to nearest at every column, R 0.8 % low
 *     and 1.2 % high, G 14.1 % high, B 2.7 % low.
 *   The four YCrCb420 P2: R and B to nearest, R 1.5 % low and 0.4 % high, B 0.5 % low and 1.0 %
 *     high; G truncated, 35.8 % low. At every column.
 *   Truncated: kaxiYCbCr422ToRGB_8u_C2C4R and the four YCrCb422 C2C3R and C2C4R, R 30.1 %,
 *     G 26.7 %, B 24.0 % low, the last w % 8 pixels to nearest. kaxiYCbCr422ToBGR_8u_C2C4R,
 *     R 33.7 %, G 28.9 %, B 28.5 % low, the last w % 8 as from 4:2:2 planes above. The two C2P3R
 *     and kaxiYCbCrToRGB_8u_P3R, R 30.1 %, G 40.4 %, B 25.5 % low, the last w % 4 as from 4:2:2
 *     planes above at 4:2:2, and to nearest at 4:4:4. kaxiYCbCrToRGB_8u_AC4R, R 28.9 %, G 36.6 %,
 *     B 24.5 % low at every column. kaxiYCrCb420ToBGR_Filter_8u_P3C4R, R 30.6 %, G 25.0 %,
 *     B 25.9 % low; its last pair and the (w - 2) % 16 pixels before it R 27.0 %, G 34.1 %,
 *     B 22.9 % low.
 *   709CSC: to nearest, R 1.9 %, G 5.4 %, B 1.7 % low, but G 4.4 % high for P3C4R. 4:4:4 has one
 *     form at every column; the last w % 8 pixels at 4:2:0 to nearest.
 *   709HDTV: to nearest, R and B within 0.1 %; G 2.6 % low from CbYCr, 8.1 % high from 4:2:0. The
 *     last w % 8 pixels to nearest.
 *
 * YUV, with U for Cb and V for Cr:
 *
 *   Truncated, R 34.6 %, G 62.2 %, B 24.3 % low, and G 2 low for 0.002 %: the YUV422 C2C3R,
 *     P3C3R, P3C3, P3R and P3, kaxiYUVToRGB_8u_P3C3R, and kaxiYUV420ToRGB_8u_P3C3R and _P3C3 at
 *     every column; kaxiYUV420ToBGR_8u_P3C3R likewise, with none 2 low. The last w % 16 pixels:
 *     to nearest from C2C3R; from planes truncated, R 34.6 %, G 41.5 %, B 24.3 % low.
 *   kaxiYUVToRGB_8u_P3R, kaxiYUV420ToRGB_8u_P3R and _P3: truncated, R 34.6 %, G 41.5 %, B 24.3 %
 *     low, at every column. The first differs from the other two in a few values.
 *   kaxiYUVToRGB_8u_C3R: truncated, R 34.6 %, G 62.3 % 1 low and 10.1 % 2 low, B 24.3 % low. The
 *     last w % 8 pixels as kaxiYUVToRGB_8u_AC4R.
 *   kaxiYUVToRGB_8u_AC4R: R and B to nearest; G truncated, 41.5 % low. At every column.
 *   kaxiYUVToRGB_8u_C3C4R: R and B to nearest, G 15.5 % high. The last w % 8 pixels to nearest.
 *   kaxiYUV422ToRGB_8u_P3AC4R and kaxiYUV420ToRGB_8u_P3AC4R: R and B to nearest, G 7.7 % high.
 *     The last w % 4 pixels truncated, R 34.6 %, G 41.5 %, B 24.3 % low.
 *
 * Layouts. Planes come in the order of the name: Y, Cb, Cr, or Y, Cr, Cb, or Y, U, V in a source,
 * with the steps in the same order; R, G, B in a destination, where they share one step. A chroma
 * sample serves all pixels of its group unchanged, except in the Filter function. Packed 4:2:2 (C2)
 * has four bytes for each pair of pixels:
 *
 *   YCbCr422  Y0 Cb Y1 Cr     YCrCb422  Y0 Cr Y1 Cb     CbYCr422  Cb Y0 Cr Y1     YUV422  Y0 U Y1 V
 *
 * A packed row of w pixels has 2 w bytes, so an odd last pixel has only the first of its chroma
 * samples. It takes the second from the pair before it; when w is 1, the one byte serves as both.
 * A C4 destination receives `alpha` in the fourth byte of every pixel that is converted.
 *
 * Statuses. kaxStatusNullPointer for a null pointer, array or plane; then kaxStatusBadSize for a
 * ROI below the minimum, which is 1 x 1 unless stated. Functions marked "planes last" look inside
 * their plane arrays only after the size. Steps are checked only for v210. The 4:2:0 functions
 * convert the whole 2 x 2 blocks of the ROI, and return kaxStatusPartialBlockWarning if a row or a
 * column remains; it is left unwritten. No other function warns. */
#ifndef KAXCC_YCC_INVERSE_H
#define KAXCC_YCC_INVERSE_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- YCbCr 4:4:4 */

/* An interleaved source holds Y, Cb, Cr. The three planes of a source share one step. */
kaxStatus kaxiYCbCrToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiYCbCrToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize);
kaxStatus kaxiYCbCrToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                  int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCbCrToBGR_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                  int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCbCrToBGR_8u_P3C4R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                  int dstStep, kaxRoiSize roiSize, uint8_t alpha);
kaxStatus kaxiYCbCrToBGR_709CSC_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                         int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCbCrToBGR_709CSC_8u_P3C4R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                         int dstStep, kaxRoiSize roiSize, uint8_t alpha);

/* Planes last. */
kaxStatus kaxiYCbCrToRGB_8u_P3C4R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                  int dstStep, kaxRoiSize roiSize, uint8_t alpha);
kaxStatus kaxiYCbCrToRGB_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                                int dstStep, kaxRoiSize roiSize);

/* ---- YCbCr, YCrCb and CbYCr 4:2:2 */

/* Every pixel is converted, at any width. */
kaxStatus kaxiYCbCr422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize);
kaxStatus kaxiYCbCr422ToRGB_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize, uint8_t alpha);
kaxStatus kaxiYCrCb422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize);
kaxStatus kaxiYCrCb422ToBGR_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize);
kaxStatus kaxiYCrCb422ToRGB_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize, uint8_t alpha);
kaxStatus kaxiYCrCb422ToBGR_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize, uint8_t alpha);
kaxStatus kaxiCbYCr422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize);
kaxStatus kaxiCbYCr422ToBGR_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize, uint8_t alpha);
kaxStatus kaxiCbYCr422ToBGR_709HDTV_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiCbYCr422ToBGR_709HDTV_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                             int dstStep, kaxRoiSize roiSize, uint8_t alpha);

/* The same, but at least 2 x 1. */
kaxStatus kaxiYCbCr422ToBGR_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize);
kaxStatus kaxiYCbCr422ToBGR_8u_C2C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize, uint8_t alpha);

/* Every pixel is converted, at any width. Planes last. */
kaxStatus kaxiYCbCr422ToRGB_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                     int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCrCb422ToRGB_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                     int dstStep, kaxRoiSize roiSize);

/* At least 2 x 1. The chroma planes have w/2 x h samples, rounded down. An odd last column is left
 * unwritten, and the status is still kaxStatusOk. */
kaxStatus kaxiYCbCr422ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                     uint8_t* pDst, int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCbCr422ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                     uint8_t* pDst, int dstStep, kaxRoiSize roiSize);

/* Copies the luma as it is, without stretching 16..235 to 0..255. */
kaxStatus kaxiYCbCr422ToGray_8u_C2C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      kaxRoiSize roiSize);

/* ---- YCbCr and YCrCb 4:2:0, with w/2 x h/2 samples of each chroma component, rounded down */

/* Planes last. */
kaxStatus kaxiYCbCr420ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                     uint8_t* pDst, int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCbCr420ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                     uint8_t* pDst, int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCbCr420ToBGR_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3],
                                     uint8_t* pDst, int dstStep, kaxRoiSize roiSize, uint8_t alpha);
kaxStatus kaxiYCrCb420ToRGB_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3],
                                     uint8_t* pDst, int dstStep, kaxRoiSize roiSize, uint8_t alpha);
kaxStatus kaxiYCbCr420ToBGR_709CSC_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                            uint8_t* pDst, int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCbCr420ToBGR_709HDTV_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3],
                                             uint8_t* pDst, int dstStep, kaxRoiSize roiSize,
                                             uint8_t alpha);

/* Interpolates chroma along the row: from the samples S, pixel 2i takes S[i] and pixel 2i + 1 takes
 * (S[i] + S[i + 1] + 1) / 2. Both pixels of the last pair take the last sample. Planes last. */
kaxStatus kaxiYCrCb420ToBGR_Filter_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3],
                                            uint8_t* pDst, int dstStep, kaxRoiSize roiSize,
                                            uint8_t alpha);

/* The second plane holds pairs: Cb, Cr for YCbCr (NV12), and Cr, Cb for YCrCb (NV21). */
kaxStatus kaxiYCbCr420ToRGB_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                     int srcCbCrStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize);
kaxStatus kaxiYCbCr420ToBGR_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                     int srcCbCrStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize);
kaxStatus kaxiYCbCr420ToRGB_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                     int srcCbCrStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize, uint8_t alpha);
kaxStatus kaxiYCbCr420ToBGR_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                     int srcCbCrStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize, uint8_t alpha);
kaxStatus kaxiYCrCb420ToRGB_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                     int srcCbCrStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize);
kaxStatus kaxiYCrCb420ToBGR_8u_P2C3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                     int srcCbCrStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize);

/* The same, but the size is checked before the pointers. */
kaxStatus kaxiYCrCb420ToRGB_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                     int srcCbCrStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize, uint8_t alpha);
kaxStatus kaxiYCrCb420ToBGR_8u_P2C4R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                     int srcCbCrStep, uint8_t* pDst, int dstStep,
                                     kaxRoiSize roiSize, uint8_t alpha);

/* ---- YCbCr 4:1:1 */

/* At least 4 x 1. The chroma planes have w/4 x h samples, rounded down. Every pixel is converted:
 * the last w % 4 of a row take the chroma of the group before them. */
kaxStatus kaxiYCbCr411ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                     uint8_t* pDst, int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCbCr411ToBGR_8u_P3C4R(const uint8_t* const pSrc[3], const int srcStep[3],
                                     uint8_t* pDst, int dstStep, kaxRoiSize roiSize, uint8_t alpha);

/* ---- YUV. Every function with a planar source checks planes last. */

/* An interleaved source holds Y, U, V. The three planes of a source share one step. */
kaxStatus kaxiYUVToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);
kaxStatus kaxiYUVToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiYUVToRGB_8u_C3C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                kaxRoiSize roiSize, uint8_t alpha);
kaxStatus kaxiYUVToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYUVToRGB_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                              int dstStep, kaxRoiSize roiSize);

/* Every pixel is converted, at any width. The chroma planes have (w + 1)/2 x h samples: an odd last
 * pixel has its own. P3AC4R does not keep the fourth byte of a pixel, but sets it to 0. */
kaxStatus kaxiYUV422ToRGB_8u_C2C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize);
kaxStatus kaxiYUV422ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                   uint8_t* pDst, int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYUV422ToRGB_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                 uint8_t* const pDst[3], int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYUV422ToRGB_8u_P3AC4R(const uint8_t* const pSrc[3], const int srcStep[3],
                                    uint8_t* pDst, int dstStep, kaxRoiSize roiSize);

/* Whole images, without gaps between their rows; a chroma row has (w + 1)/2 samples. An image of
 * even width and 256 to 2147483647 pixels is rounded as if it were one long row. */
kaxStatus kaxiYUV422ToRGB_8u_P3C3(const uint8_t* const pSrc[3], uint8_t* pDst, kaxRoiSize roiSize);
kaxStatus kaxiYUV422ToRGB_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3],
                                kaxRoiSize roiSize);

/* The chroma planes have w/2 x h/2 samples, rounded down. P3AC4R does not keep the fourth byte of a
 * converted pixel, but sets it to 0. */
kaxStatus kaxiYUV420ToRGB_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                   uint8_t* pDst, int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYUV420ToRGB_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                 uint8_t* const pDst[3], int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYUV420ToRGB_8u_P3AC4R(const uint8_t* const pSrc[3], const int srcStep[3],
                                    uint8_t* pDst, int dstStep, kaxRoiSize roiSize);

/* The same, but at least 2 x 2. */
kaxStatus kaxiYUV420ToBGR_8u_P3C3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                   uint8_t* pDst, int dstStep, kaxRoiSize roiSize);

/* Whole images, without gaps between their rows; a chroma row has w/2 samples, rounded down. */
kaxStatus kaxiYUV420ToRGB_8u_P3C3(const uint8_t* const pSrc[3], uint8_t* pDst, kaxRoiSize roiSize);
kaxStatus kaxiYUV420ToRGB_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3],
                                kaxRoiSize roiSize);

/* ---- v210: 10-bit 4:2:2, with six pixels in four words
 *
 *   bits    0-9  10-19  20-29
 *   word 0  Cb0  Y0     Cr0
 *   word 1  Y1   Cb1    Y2
 *   word 2  Cr1  Y3     Cb2
 *   word 3  Y4   Cr2    Y5
 *
 * Bits 30 and 31 are ignored. A row may end inside a group, and is read only up to the last word
 * that holds a sample in use. The destination has one element for each pixel.
 *
 * The steps count elements, not bytes: 32-bit words in the source, 16-bit elements in the
 * destination. A step below 1 gives kaxStatusBadSize. */

/* The 709HDTV set in single precision, with chroma centred on 512. Each channel is rounded to the
 * nearest integer, ties to even, and clamped to 0..1023; its top 5 bits (6 for G) are packed as
 * R | G << 5 | B << 11 for RGB, and B | G << 5 | R << 11 for BGR. */
kaxStatus kaxiYUV422v210ToRGB_709HDTV_32u16u_C3(const uint32_t* pSrc, int srcStep, uint16_t* pDst,
                                                int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYUV422v210ToBGR_709HDTV_32u16u_C3(const uint32_t* pSrc, int srcStep, uint16_t* pDst,
                                                int dstStep, kaxRoiSize roiSize);

/* Copies the luma as it is, 0..1023. */
kaxStatus kaxiYUV422v210ToGray_709HDTV_32u16u_C3C1(const uint32_t* pSrc, int srcStep,
                                                   uint16_t* pDst, int dstStep, kaxRoiSize roiSize);

#ifdef __cplusplus
}
#endif

#endif
