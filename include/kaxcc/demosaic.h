/* Demosaicing: a Bayer mosaic to RGB by gradient-directed bilinear interpolation, or to BGRA by
 * variable number of gradients (VNG).
 *
 * Arguments. Unlike other source pointers, pSrc points at pixel (0, 0) of the WHOLE mosaic, whose
 * size is srcSize (W x H) and whose colours at that pixel `grid` gives. srcRoi is the rectangle to
 * convert, and pDst points at the result for its origin. Samples up to two pixels around the
 * rectangle are read, but none outside the mosaic, so a rectangle gets the colours that the whole
 * image gets there. A rectangle that reaches past the right or bottom edge is clipped without a
 * warning, and the destination need hold only what remains. Steps are not checked.
 *
 * The "frame" is the first two and the last two rows and columns of the mosaic.
 *
 * Mosaics of 10 to 14 bits. The 16-bit functions know no white level: bilinear results are means
 * of samples, and never exceed the largest, but VNG's can reach twice the largest sample before
 * pScale, and saturate only at 65535. On 12-bit mosaics (largest sample 4095) of 512 x 384 pixels,
 * VNG gives up to 4863 for a picture of saturated discs on a gradient, 6398 once it has lines one
 * pixel wide, and 8190 for random samples that are each 0 or 4095. Clamp the results to the white
 * level in your own code: the library has no function for that. */
#ifndef KAXCC_DEMOSAIC_H
#define KAXCC_DEMOSAIC_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Gradient-directed bilinear */

/* The destination holds R, G, B. A pixel keeps its own sample, and each missing colour is the mean,
 * rounded half up, of the two or four nearest samples of that colour, with one exception. Outside
 * the frame, green at a red or blue site is the mean of the two greens of its row, or of its
 * column, if the two samples at distance 2 differ less in that direction than in the other. At the
 * edges the mosaic is mirrored: column -1 is column 1, and column W is column W - 2.
 *
 * The 16-bit function rounds odd steps down to even ones.
 *
 * Statuses, in order: kaxStatusNullPointer; kaxStatusBadSize for a mosaic below 2 x 2;
 * kaxStatusBadBayerGrid; kaxStatusBadSize for a rectangle that is empty or whose origin lies
 * outside the mosaic. */
kaxStatus kaxiCFAToRGB_8u_C1C3R(const uint8_t* pSrc, kaxRect srcRoi, kaxRoiSize srcSize,
                                int srcStep, uint8_t* pDst, int dstStep, kaxBayerGrid grid);
kaxStatus kaxiCFAToRGB_16u_C1C3R(const uint16_t* pSrc, kaxRect srcRoi, kaxRoiSize srcSize,
                                 int srcStep, uint16_t* pDst, int dstStep, kaxBayerGrid grid);

/* ---- Variable number of gradients */

/* The destination holds B, G, R, A. Of the gradients in eight directions over a pixel's 5 x 5
 * neighbourhood, those below least + max(greatest / 2, 1) are selected. A missing colour is the
 * pixel's own sample plus the mean, over those directions, of the difference between that colour
 * and the pixel's own, rounded and saturated. B, G and R are then multiplied by pScale[0], [1] and
 * [2], and rounded and saturated again; a product that is NaN or reaches 2^31 gives 0. pScale may
 * be null, for no scaling. Rounding is in the caller's rounding mode: normally to nearest, ties to
 * even.
 *
 * Outside the frame, alpha keeps its value. The frame is not computed: each of its pixels becomes a
 * copy of the nearest destination pixel outside it, ALPHA INCLUDED.
 *
 * Statuses, in order: kaxStatusNullPointer for pSrc or pDst; kaxStatusSizeOver32Bit for a width or
 * height above 2147483647; kaxStatusBadSize for a mosaic below 5 x 5; kaxStatusBadBayerGrid;
 * kaxStatusOk, with nothing written, for an empty rectangle; kaxStatusBadSize for a rectangle that
 * has a negative origin or holds no pixel of the mosaic outside the frame. */
kaxStatus kaxiCFAToBGRA_VNG_8u_C1C4R(const uint8_t* pSrc, kaxRect srcRoi, kaxRoiSize srcSize,
                                     int srcStep, const float pScale[3], uint8_t* pDst, int dstStep,
                                     kaxBayerGrid grid);
kaxStatus kaxiCFAToBGRA_VNG_16u_C1C4R(const uint16_t* pSrc, kaxRect srcRoi, kaxRoiSize srcSize,
                                      int srcStep, const float pScale[3], uint16_t* pDst,
                                      int dstStep, kaxBayerGrid grid);
kaxStatus kaxiCFAToBGRA_VNG_8u_C1C4R_L(const uint8_t* pSrc, kaxRectL srcRoi, kaxRoiSizeL srcSize,
                                       int64_t srcStep, const float pScale[3], uint8_t* pDst,
                                       int64_t dstStep, kaxBayerGrid grid);
kaxStatus kaxiCFAToBGRA_VNG_16u_C1C4R_L(const uint16_t* pSrc, kaxRectL srcRoi, kaxRoiSizeL srcSize,
                                        int64_t srcStep, const float pScale[3], uint16_t* pDst,
                                        int64_t dstStep, kaxBayerGrid grid);

#ifdef __cplusplus
}
#endif

#endif
