/* Re-layouts: 8-bit luma/chroma images from one sampling or layout to another. No colour is
 * computed, and luma is copied unchanged except by the two strip filters at the end.
 *
 * Samplings. One Cb and one Cr sample belong to each block of pixels. For a ROI of w x h pixels:
 *
 *   4:2:2  blocks of 2 x 1, chroma w/2 x h        4:1:1  blocks of 4 x 1, chroma w/4 x h
 *   4:2:0  blocks of 2 x 2, chroma w/2 x h/2      1620   blocks of 4 x 4, chroma w/4 x h/4
 *
 * Layouts. A name gives that of the source, then that of the destination if it differs.
 *
 *   P3  Three planes and three steps, in the order of the name: Y, Cb, Cr or Y, Cr, Cb.
 *   P2  A luma plane, and a plane of chroma pairs: Cb, Cr for YCbCr and Cr, Cb for YCrCb.
 *   C2  One plane of 4:2:2, with four bytes for each pair of pixels:
 *       YCbCr422  Y0 Cb Y1 Cr      YCrCb422  Y0 Cr Y1 Cb      CbYCr422  Cb Y0 Cr Y1
 *
 * Sizes. Unless a function says otherwise, the ROI is rounded down to whole blocks of both
 * samplings. The columns and rows that remain are left unwritten, WITHOUT a warning.
 *
 * Statuses. kaxStatusNullPointer for a null pointer, array or plane; then kaxStatusBadSize for a
 * ROI below the minimum. Where only a minimum width is given, a height below 1 writes nothing and
 * gives kaxStatusOk. Steps are not checked. Functions marked "planes last" check their pointer and
 * array arguments, then that the ROI is at least 1 x 1, then the pointers in pDst, and only then
 * their minimum size. */
#ifndef KAXCC_YCC_RELAYOUT_H
#define KAXCC_YCC_RELAYOUT_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Another layout at the same sampling */

/* 4:2:2. Minimum 2 x 1. */
kaxStatus kaxiYCbCr422_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiYCrCb422ToYCbCr422_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiCbYCr422ToYCbCr422_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDst,
                                int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCbCr422ToCbYCr422_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiCbYCr422ToYCbCr422_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize);

/* Minimum 2 x 1. An odd width gives kaxStatusPartialBlockWarning. */
kaxStatus kaxiYCbCr422ToCbYCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                          uint8_t* pDst, int dstStep, kaxRoiSize roiSize);

/* Minimum width 2. */
kaxStatus kaxiYCbCr422ToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                          uint8_t* pDst, int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCbCr422ToYCrCb422_8u_C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst,
                                        int dstStep, kaxRoiSize roiSize);

/* 4:2:0. Minimum 2 x 2. */
kaxStatus kaxiYCbCr420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3],
                                kaxRoiSize roiSize);
kaxStatus kaxiYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY,
                                int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiYCrCb420ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                          uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr,
                                          int dstCbCrStep, kaxRoiSize roiSize);

/* Despite the name, pDst[1] receives Cb and pDst[2] Cr. Minimum 2 x 2; planes last. */
kaxStatus kaxiYCbCr420ToYCrCb420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep,
                                          const uint8_t* pSrcCbCr, int srcCbCrStep,
                                          uint8_t* const pDst[3], const int dstStep[3],
                                          kaxRoiSize roiSize);

/* 4:1:1. Minimum width 4. */
kaxStatus kaxiYCbCr411_8u_P2P3R(const uint8_t* pSrcY, int srcYStep, const uint8_t* pSrcCbCr,
                                int srcCbCrStep, uint8_t* const pDst[3], const int dstStep[3],
                                kaxRoiSize roiSize);
kaxStatus kaxiYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3], uint8_t* pDstY,
                                int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                kaxRoiSize roiSize);

/* ---- 4:2:2 to 4:2:0 and 4:1:1, by dropping chroma */

/* The chroma of the even rows is kept. Minimum 2 x 2. */
kaxStatus kaxiYCbCr422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiYCbCr422ToYCrCb420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiYCrCb422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiCbYCr422ToYCbCr420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiCbYCr422ToYCrCb420_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiYCbCr422ToYCbCr420_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY,
                                          int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                          kaxRoiSize roiSize);
kaxStatus kaxiYCbCr422ToYCrCb420_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY,
                                          int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                          kaxRoiSize roiSize);
kaxStatus kaxiCbYCr422ToYCbCr420_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY,
                                          int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                          kaxRoiSize roiSize);
kaxStatus kaxiYCbCr422ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                          uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr,
                                          int dstCbCrStep, kaxRoiSize roiSize);
kaxStatus kaxiYCbCr422ToYCbCr420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* const pDst[3], const int dstStep[3],
                                        kaxRoiSize roiSize);

/* Of every four pixels, the chroma of the first two is kept. Minimum 4 x 1. */
kaxStatus kaxiYCbCr422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], kaxRoiSize roiSize);

/* The same with minimum width 4. */
kaxStatus kaxiYCrCb422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiCbYCr422ToYCbCr411_8u_C2P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                          const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiYCbCr422ToYCbCr411_8u_C2P2R(const uint8_t* pSrc, int srcStep, uint8_t* pDstY,
                                          int dstYStep, uint8_t* pDstCbCr, int dstCbCrStep,
                                          kaxRoiSize roiSize);
kaxStatus kaxiYCbCr422ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                          uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr,
                                          int dstCbCrStep, kaxRoiSize roiSize);
kaxStatus kaxiYCbCr422ToYCbCr411_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* const pDst[3], const int dstStep[3],
                                        kaxRoiSize roiSize);

/* ---- 4:2:0 and 4:1:1 to 4:2:2, by repeating chroma */

/* Each chroma row is written twice. Minimum 2 x 2. */
kaxStatus kaxiYCbCr420ToYCbCr422_8u_P2C2R(const uint8_t* pSrcY, int srcYStep,
                                          const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* pDst,
                                          int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCbCr420ToCbYCr422_8u_P2C2R(const uint8_t* pSrcY, int srcYStep,
                                          const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* pDst,
                                          int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCrCb420ToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                          uint8_t* pDst, int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCrCb420ToCbYCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                          uint8_t* pDst, int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCbCr420ToYCbCr422_8u_P2P3R(const uint8_t* pSrcY, int srcYStep,
                                          const uint8_t* pSrcCbCr, int srcCbCrStep,
                                          uint8_t* const pDst[3], const int dstStep[3],
                                          kaxRoiSize roiSize);
kaxStatus kaxiYCbCr420ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* const pDst[3], const int dstStep[3],
                                        kaxRoiSize roiSize);
kaxStatus kaxiYCrCb420ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* const pDst[3], const int dstStep[3],
                                        kaxRoiSize roiSize);

/* Each chroma sample is written twice. Minimum width 4. */
kaxStatus kaxiYCbCr411ToYCbCr422_8u_P2C2R(const uint8_t* pSrcY, int srcYStep,
                                          const uint8_t* pSrcCbCr, int srcCbCrStep, uint8_t* pDst,
                                          int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCbCr411ToYCbCr422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                          uint8_t* pDst, int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCbCr411ToYCrCb422_8u_P3C2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                          uint8_t* pDst, int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCbCr411ToYCbCr422_8u_P2P3R(const uint8_t* pSrcY, int srcYStep,
                                          const uint8_t* pSrcCbCr, int srcCbCrStep,
                                          uint8_t* const pDst[3], const int dstStep[3],
                                          kaxRoiSize roiSize);
kaxStatus kaxiYCbCr411ToYCbCr422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* const pDst[3], const int dstStep[3],
                                        kaxRoiSize roiSize);
kaxStatus kaxiYCbCr411ToYCrCb422_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* const pDst[3], const int dstStep[3],
                                        kaxRoiSize roiSize);

/* ---- Between 4:1:1 and 4:2:0, without loss */

/* Row k of a 4:2:0 chroma plane holds rows 2k and 2k + 1 of the 4:1:1 plane, a sample from each in
 * turn. Converting there and back restores every byte. Minimum 4 x 2. */
kaxStatus kaxiYCbCr411ToYCbCr420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep,
                                          const uint8_t* pSrcCbCr, int srcCbCrStep,
                                          uint8_t* const pDst[3], const int dstStep[3],
                                          kaxRoiSize roiSize);
kaxStatus kaxiYCbCr411ToYCrCb420_8u_P2P3R(const uint8_t* pSrcY, int srcYStep,
                                          const uint8_t* pSrcCbCr, int srcCbCrStep,
                                          uint8_t* const pDst[3], const int dstStep[3],
                                          kaxRoiSize roiSize);
kaxStatus kaxiYCbCr411ToYCbCr420_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                          uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr,
                                          int dstCbCrStep, kaxRoiSize roiSize);
kaxStatus kaxiYCbCr411ToYCbCr420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                        uint8_t* const pDst[3], const int dstStep[3],
                                        kaxRoiSize roiSize);
kaxStatus kaxiYCbCr420ToYCbCr411_8u_P2P3R(const uint8_t* pSrcY, int srcYStep,
                                          const uint8_t* pSrcCbCr, int srcCbCrStep,
                                          uint8_t* const pDst[3], const int dstStep[3],
                                          kaxRoiSize roiSize);
kaxStatus kaxiYCbCr420ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                          uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr,
                                          int dstCbCrStep, kaxRoiSize roiSize);
kaxStatus kaxiYCrCb420ToYCbCr411_8u_P3P2R(const uint8_t* const pSrc[3], const int srcStep[3],
                                          uint8_t* pDstY, int dstYStep, uint8_t* pDstCbCr,
                                          int dstCbCrStep, kaxRoiSize roiSize);

/* ---- Resampling among 4:1:1, 4:2:0 and 1620
 *
 * The ROI is not rounded: its width and height must be positive multiples of 4, or the status is
 * kaxStatusBadSize. An average is (a + b + 1) >> 1 in the first columns of a row, and (a + b) >> 1
 * in the rest. */

/* Each even chroma row, of n = w/4 samples, is widened by putting an average between neighbours and
 * repeating the last sample. The first 16 floor((n - 1) / 16) averages round up. */
kaxStatus kaxiYCbCr411To420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                   uint8_t* const pDst[3], const int dstStep[3],
                                   kaxRoiSize roiSize);

/* The even chroma columns are kept. An average is put between neighbouring rows, and the last row
 * is repeated. The first 32 floor(w / 128) columns round up. The height need only be even. */
kaxStatus kaxiYCbCr420To411_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                   uint8_t* const pDst[3], const int dstStep[3],
                                   kaxRoiSize roiSize);

/* The even columns of the even chroma rows are kept. */
kaxStatus kaxiYCbCr420To1620_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                    uint8_t* const pDst[3], const int dstStep[3],
                                    kaxRoiSize roiSize);

/* Chroma rows are widened as by kaxiYCbCr411To420_8u_P3R, and an average is put between
 * neighbouring widened rows, with the same rounding in the same columns. The last row written is
 * the last source row with each sample repeated. */
kaxStatus kaxiYCbCr1620To420_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                    uint8_t* const pDst[3], const int dstStep[3],
                                    kaxRoiSize roiSize);

/* ---- 4:2:0 to 4:2:2 with a four-tap filter */

/* From the source chroma rows s, whose first and last are repeated beyond the ROI:
 *
 *   d[2k] = s[k]      d[2k + 1] = (9 (s[k] + s[k + 1]) - s[k - 1] - s[k + 2] + 8) >> 4, saturated
 *
 * Minimum 2 x 8. The height is rounded down to a multiple of 8. */
kaxStatus kaxiYCbCr420ToYCbCr422_Filter_8u_P2P3R(const uint8_t* pSrcY, int srcYStep,
                                                 const uint8_t* pSrcCbCr, int srcCbCrStep,
                                                 uint8_t* const pDst[3], const int dstStep[3],
                                                 kaxRoiSize roiSize);
kaxStatus kaxiYCbCr420ToYCbCr422_Filter_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                               uint8_t* const pDst[3], const int dstStep[3],
                                               kaxRoiSize roiSize);
kaxStatus kaxiYCrCb420ToYCbCr422_Filter_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                               uint8_t* const pDst[3], const int dstStep[3],
                                               kaxRoiSize roiSize);

/* ---- Between 4:2:2 and 4:2:0 in an interlaced picture
 *
 * Even chroma rows belong to the first field and odd ones to the second; the two are never mixed.
 * Minimum 2 x 4. The ROI is rounded down to blocks of 2 x 4, and kaxStatusPartialBlockWarning is
 * returned if rows or columns remain. */

/* d[2k] = (3 s[4k] + s[4k + 2] + 2) >> 2      d[2k + 1] = (s[4k + 1] + 3 s[4k + 3] + 2) >> 2 */
kaxStatus kaxiYCbCr422To420_Interlace_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize);
kaxStatus kaxiCbYCr422ToYCbCr420_Interlace_8u_C2P3R(const uint8_t* pSrc, int srcStep,
                                                    uint8_t* const pDst[3], const int dstStep[3],
                                                    kaxRoiSize roiSize);

/* The first two and the last two chroma rows are copied. Between them:
 *
 *   d[4k + 2] = (5 s[2k]     + 3 s[2k + 2] + 4) >> 3
 *   d[4k + 3] = (7 s[2k + 1] +   s[2k + 3] + 4) >> 3
 *   d[4k + 4] = (  s[2k]     + 7 s[2k + 2] + 4) >> 3
 *   d[4k + 5] = (3 s[2k + 1] + 5 s[2k + 3] + 4) >> 3 */
kaxStatus kaxiYCbCr420To422_Interlace_8u_P3R(const uint8_t* const pSrc[3], const int srcStep[3],
                                             uint8_t* const pDst[3], const int dstStep[3],
                                             kaxRoiSize roiSize);
kaxStatus kaxiYCbCr420ToCbYCr422_Interlace_8u_P3C2R(const uint8_t* const pSrc[3],
                                                    const int srcStep[3], uint8_t* pDst,
                                                    int dstStep, kaxRoiSize roiSize);

/* ---- Merging the fields of 4:2:0, for a whole picture or strip by strip
 *
 * A luma row becomes (above + 2 row + below) / 4, with the picture's edge rows repeated. A chroma
 * row is averaged with the next one; the picture's last with the previous one, if there is any.
 *
 *   slicePosition                          luma rows written   source luma rows read
 *   1    first strip                        0 .. h - 3          0 .. h - 2
 *   4    middle strip                      -2 .. h - 3         -3 .. h - 2
 *   16   last strip                        -2 .. h - 1         -3 .. h - 1
 *   21   whole picture (other bits free)    0 .. h - 1          0 .. h - 1
 *
 * Any other slicePosition writes nothing and gives kaxStatusOk. Strips have even heights and are
 * given from top to bottom, each with pointers to its own first row. A middle or last strip
 * therefore reaches ABOVE its pointers: it reads three luma rows and one chroma row there, and
 * writes two rows (of three planes: two luma rows and one row of each chroma plane).
 *
 * Minimum 2 x 2, but 2 x 4 for a first strip.
 *
 * Rounding. The first pixels of a row, as many as fill whole runs of a length given below, are made
 * of averages avg(x, y) = (x + y + 1) >> 1, with luma avg(avg(row, above), avg(row, below)). The
 * others are truncated: (above + 2 row + below) >> 2, and (x + y) >> 1 for chroma. Strips and one
 * call for the whole picture can therefore give slightly different values. */

/* Both rows of a pair receive the same filtered chroma row. Runs are 32 pixels; in the picture's
 * first two and last two rows they are 8 for a strip, and there are none for a whole picture. */
kaxStatus kaxiYCbCr420ToYCbCr422_Filter_8u_P2C2R(const uint8_t* pSrcY, int srcYStep,
                                                 const uint8_t* pSrcCbCr, int srcCbCrStep,
                                                 uint8_t* pDst, int dstStep, kaxRoiSize roiSize,
                                                 int slicePosition);

/* Despite the name, pDst[1] receives Cb and pDst[2] Cr. Planes last.
 *
 * Runs are 16 samples of each plane. A whole picture has none in its first and last luma rows and
 * its last chroma row. The result of a strip DEPENDS ON ALIGNMENT. Unless it is aligned, a last
 * strip has no runs, and a first strip takes avg(avg(above, below), row) in its runs from row 1 on.
 * Aligned means: the rounded width is a multiple of 64; the rounded height, srcYStep and all five
 * pointers are multiples of 16; and the other four steps are multiples of 32. */
kaxStatus kaxiYCbCr420ToYCrCb420_Filter_8u_P2P3R(const uint8_t* pSrcY, int srcYStep,
                                                 const uint8_t* pSrcCbCr, int srcCbCrStep,
                                                 uint8_t* const pDst[3], const int dstStep[3],
                                                 kaxRoiSize roiSize, int slicePosition);

#ifdef __cplusplus
}
#endif

#endif
