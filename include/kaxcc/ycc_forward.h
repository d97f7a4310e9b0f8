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
 * Below, for each group of functions that round alike, are the shares of the 2^24 RGB colours for
 * which Y, Cb and Cr come out 1 level below ("low") or above ("high") the nearest integer of the
 * formula above, with its 3-decimal weights and clamped to its range. Each colour was measured
 * filling a whole chroma group, in the blocks of a row and again in its last pixels, whose number
 * each group gives, w being the width converted. No value is further off, and no share above 0.1 %
 * is left out, unless stated. A formula exactly half-way between two integers counts as right
 * either way.
 *
 *   kaxiRGBToYCbCr420_8u_C3P3R and the BT.601 C3P2R, C4P2R and AC4P2R: all three round up only
 *     from 31/32, never high: Y 45.1 %, Cb 46.1 %, Cr 45.3 % low. The last w % 8 pixels:
 *     luma to nearest, chroma up only from 7/8, Cb and Cr 37.4 % low.
 *   kaxiBGRToYCbCr420_8u_C3P3R, kaxiBGRToYCrCb420_8u_C3P3R, kaxiRGBToYCbCr_8u_C3R and _AC4R: luma
 *     to nearest, Y 1.6 % high; chroma as the group above, Cb 46.1 %, Cr 45.3 % low. The last
 *     w % 8 pixels at 4:2:0 as the group above; the last w % 16 at 4:4:4 all to nearest.
 *   The BT.601 4:2:0 AC4P3R, and kaxiBGRToYCbCr411_8u_AC4P3R: luma to nearest, Y 0.3 % low;
 *     chroma truncated, up only from 7/8, Cb and Cr 36.7 % low. The last w % 4 pixels (w % 16 at
 *     4:1:1) as in the first group.
 *   kaxiBGRToYCbCr411_8u_C3P3R: all three truncated, Y 48.3 %, Cb 49.3 %, Cr 48.4 % low. The last
 *     w % 16 pixels as in the first group.
 *   The 709CSC 4:2:0: luma to nearest, Y 0.3 % low; Cb and Cr 36.7 % low. The last w % 8 pixels
 *     of C3P2R and AC4P2R, and of the others the last w % 16 less 4 where w % 8 >= 4: luma to
 *     nearest, Cb and Cr 37.4 % low.
 *   kaxiBGRToYCbCr420_709HDTV_8u_AC4P3R and kaxiBGRToCbYCr422_709HDTV_8u_C3C2R: to nearest,
 *     Y 0.7 % low, Cb 1.1 % high, Cr 1.5 % high. The last pixels at 4:2:0 (counted as for 709CSC):
 *     luma to nearest, Cb and Cr 37.4 % low; the last w % 8 of CbYCr all to nearest.
 *   kaxiBGRToCbYCr422_709HDTV_8u_AC4C2R: to nearest, Y 0.7 %, Cb 1.9 %, Cr 1.5 % low. The last
 *     w % 8 pixels all to nearest.
 *   The BT.601 4:2:2 YCbCr and YCrCb (C2 and planar): to nearest, Y 1.6 %, Cb 0.7 %, Cr 1.5 %
 *     high. The last w % 8 pixels: all to nearest from RGB (C3C2R, P3C2R); from BGR and into
 *     planes, luma to nearest, Cb and Cr 37.4 % low.
 *   kaxiBGRToCbYCr422_8u_AC4C2R: to nearest, Y 0.3 %, Cb 0.7 %, Cr 0.7 % low. The last w % 8
 *     pixels all to nearest.
 *   kaxiRGBToCbYCr422_8u_C3C2R, on a flat colour: to nearest, Y 1.6 % high, Cb 0.1 % low and
 *     0.5 % high, Cr 0.4 % low and 0.4 % high. The last w % 8 pixels all to nearest.
 *   kaxiRGBToCbYCr422Gamma_8u_C3C2R, against the formula of the samples that kaxiGammaFwd_8u_C3R
 *     gives: to nearest, Y 0.6 % high, Cb 3.0 %, Cr 1.5 % low, at every column.
 *   kaxiRGBToYCbCr_8u_C3P3R, _AC4P3R and _P3R: to nearest, Y 0.2 %, Cb 0.7 %, Cr 0.7 % low. The
 *     last w % 8 pixels all to nearest.
 *
 * YUV, with U for Cb and V for Cr:
 *
 *   kaxiRGBToYUV_8u_C3R, _C3P3R and _P3R: truncated, Y 50.5 %, U 51.1 %, V 50.3 % low. The last
 *     w % 16 pixels (w % 8 for C3P3R) truncated too, Y 49.9 to 50.1 %, U 49.6 to 49.8 %, V 48.8
 *     to 48.9 % low.
 *   kaxiRGBToYUV_8u_AC4R: luma to nearest; U and V truncated, 49.8 % and 48.9 % low. One form at
 *     every column.
 *   kaxiRGBToYUV_8u_AC4P4R: Y 49.4 %, U 37.9 %, V 28.9 % low, V 1.0 % high. The last w % 8
 *     pixels as AC4R.
 *   kaxiRGBToYUV422_8u_C3C2R: Y 24.5 %, U 50.1 %, V 49.4 % low. The last w % 16 pixels: luma to
 *     nearest, U 49.9 % and V 49.0 % low.
 *   kaxiRGBToYUV422_8u_C3P3R and _C3P3, unaligned or as one long row: Y 74.5 %, U 25.5 %, V 10.8 %
 *     low, V 4.5 % high. The last w % 16 pixels: Y 49.9 %, U 37.6 %, V 27.5 % low.
 *   The same when aligned, and kaxiRGBToYUV420_8u_C3P3R and _C3P3 at any alignment: truncated,
 *     Y 49.2 %, U 49.2 %, V 48.4 % low. The last w % 16 pixels of 4:2:2 as unaligned blocks; the
 *     last w % 8 of 4:2:0 Y 49.9 %, U 56.1 %, V 59.9 % low.
 *   kaxiRGBToYUV422_8u_P3R and _P3: Y 60.6 % 1 low and 1.1 % 2 low; U 15.9 % low, 2.9 % high;
 *     V 5.8 % low, 21.5 % 1 high and 0.01 % 2 high. The last w % 16 pixels as those of an
 *     unaligned C3P3R.
 *   kaxiRGBToYUV420_8u_P3R and _P3: Y 49.9 %, U 31.5 %, V 16.8 % low, at every column.
 *   kaxiBGRToYUV420_8u_AC4P3R: Y 83.3 % 1 low and 8.0 % 2 low; U 14.2 % low, 0.9 % high; V 3.1 %
 *     low, 18.3 % high. The last w % 16 pixels as kaxiRGBToYUV420_8u_P3R.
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
