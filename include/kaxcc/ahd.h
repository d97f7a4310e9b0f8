/* Adaptive homogeneity-directed (AHD) demosaicing: a Bayer mosaic to interleaved R, G, B.
 *
 * Method. Every pixel is reconstructed twice, as a horizontal and as a vertical candidate, and all
 * three of its channels come from one of the two. The arithmetic is exact, and >> rounds down.
 *
 *   1. Green at a red or blue site c, from the five samples  p a c b q  of its row (horizontal) or
 *      column (vertical), is ((a + b) >> 1) + ((2c - p - q) >> 2), limited to lie between a and b.
 *   2. A missing red or blue is the pixel's green plus the mean, rounded down, of sample - green
 *      at the two or four adjacent sites of that colour, saturated. A site keeps its own sample.
 *   3. Y = ( 66 R + 129 G +  25 B + 128) >> 8
 *      U = (-38 R -  74 G + 112 B + 128) >> 8
 *      V = (112 R -  94 G -  18 B + 128) >> 8
 *   4. A pixel has two distances, |dY| and dU^2 + dV^2, to each of its four neighbours. For each
 *      of the two, the tolerance is the smaller of max(left, right) in the horizontal candidate
 *      and max(above, below) in the vertical one. A candidate scores 1 for each neighbour that
 *      exceeds neither tolerance.
 *   5. The candidate with the higher score over the 3 x 3 pixels around wins. A tie repeats the
 *      choice of the pixel to the left.
 *
 * Edges. The mosaic is read up to 5 pixels around the region. Beyond its edges it is mirrored, as
 * often as needed and without repeating the edge pixel: column -1 is column 1.
 *
 * Ties. The region is converted as up to five rectangles: an interior, bands of full width above
 * and below it, and bands left and right of it. The interior is the largest rectangle of whole
 * RGGB cells in the region that stays 5 pixels from the mosaic's edges; if it has no width, the
 * left and right bands meet where it would begin. Ties at the start of a rectangle's row go to the
 * horizontal candidate. A pixel can therefore depend on the region: converting an image in pieces
 * need not give the same bytes as converting it whole.
 *
 * Arguments. pSrc points at pixel (0, 0) of the whole mosaic, whose size is srcSize and whose
 * colours `grid` names. pDst receives the first pixel of the clipped region. srcRoi is clipped so:
 * a negative x or y becomes 0 WITHOUT shortening the region, and then the region is cut at the
 * mosaic's right and bottom edges. If nothing remains, nothing is written and the status is
 * kaxStatusOk. All steps are in bytes, and none is checked.
 *
 * Temporary buffer. For a clipped region w pixels wide, in bytes:
 *
 *         tmpStep at least      pTmp holds at least
 *   8u    w + 6                 29 tmpStep + w + 2
 *   16u   2 w + 12              29 D + 2 w + 4, D being tmpStep rounded down to even
 *
 * A 16-bit call ignores the lowest bit of tmpStep. With w = srcRoi.width the sizes always suffice:
 * a tmpStep of srcRoi.width + 6 samples and 30 such rows, 57780 bytes at 8 bits and 115560 at 16
 * for a width of 1920. Its contents do not matter before a call and are unspecified after it.
 * Calls that run at the same time need a buffer each. Only that pTmp is not null is checked;
 * neither tmpStep nor the size of the buffer is.
 *
 * Mosaics of 10 to 14 bits. The 16-bit function knows no white level. Green stays within the
 * samples, but red and blue can reach twice the largest sample, and saturate only at 65535. On
 * 12-bit mosaics (largest sample 4095) of 512 x 384 pixels, the result reaches 4935 for a picture
 * of saturated discs on a gradient, 7985 once it has lines one pixel wide, and 8190 for random
 * samples that are each 0 or 4095. Clamp the results to the white level in your own code: the
 * library has no function for that.
 *
 * Statuses. kaxStatusNullPointer for a null pSrc, pDst or pTmp; then kaxStatusBadSize for a
 * srcSize below 5 x 5; then kaxStatusBadBayerGrid. */
#ifndef KAXCC_AHD_H
#define KAXCC_AHD_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

kaxStatus kaxiDemosaicAHD_8u_C1C3R(const uint8_t* pSrc, kaxRect srcRoi, kaxRoiSize srcSize,
                                   int srcStep, uint8_t* pDst, int dstStep, kaxBayerGrid grid,
                                   void* pTmp, int tmpStep);
kaxStatus kaxiDemosaicAHD_16u_C1C3R(const uint16_t* pSrc, kaxRect srcRoi, kaxRoiSize srcSize,
                                    int srcStep, uint16_t* pDst, int dstStep, kaxBayerGrid grid,
                                    void* pTmp, int tmpStep);

#ifdef __cplusplus
}
#endif

#endif
