/* The colour twist: the caller's matrix, applied to every pixel.
 *
 * Row i of the 3 x 4 matrix t gives channel i of the result. Its last column is an offset, in the
 * units of the samples. In single precision, and in this grouping:
 *
 *   y[i] = (t[i][3] + t[i][0] x[0]) + (t[i][2] x[2] + t[i][1] x[1])
 *
 * Channels count in the order of memory, or of the planes. The three planes of an image share one
 * step. Source and destination may be the same image, also where the name does not say "in place".
 *
 * Statuses. kaxStatusNullPointer for a null image, array, plane or matrix; then kaxStatusBadSize
 * for a width or height below 1; then kaxStatusBadStep for a step below 1. The matrix is not
 * checked. */
#ifndef KAXCC_TWIST_H
#define KAXCC_TWIST_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Integer images
 *
 * Results are clamped to the range of the type (0..255, 0..65535 or -32768..32767), and NaN becomes
 * its maximum. They are rounded to nearest, ties to even, whatever the caller's rounding mode,
 * which is left as it was. 16s samples count as the signed values that they are. */

kaxStatus kaxiColorTwist32f_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize, const float twist[3][4]);
kaxStatus kaxiColorTwist32f_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize,
                                    const float twist[3][4]);
kaxStatus kaxiColorTwist32f_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, const float twist[3][4]);
kaxStatus kaxiColorTwist32f_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize,
                                     const float twist[3][4]);
kaxStatus kaxiColorTwist32f_8u_P3R(const uint8_t* const pSrc[3], int srcStep,
                                   uint8_t* const pDst[3], int dstStep, kaxRoiSize roiSize,
                                   const float twist[3][4]);
kaxStatus kaxiColorTwist32f_8u_IP3R(uint8_t* const pSrcDst[3], int srcDstStep, kaxRoiSize roiSize,
                                    const float twist[3][4]);

kaxStatus kaxiColorTwist32f_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, const float twist[3][4]);
kaxStatus kaxiColorTwist32f_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize,
                                     const float twist[3][4]);
kaxStatus kaxiColorTwist32f_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     kaxRoiSize roiSize, const float twist[3][4]);
kaxStatus kaxiColorTwist32f_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize,
                                      const float twist[3][4]);
kaxStatus kaxiColorTwist32f_16u_P3R(const uint16_t* const pSrc[3], int srcStep,
                                    uint16_t* const pDst[3], int dstStep, kaxRoiSize roiSize,
                                    const float twist[3][4]);
kaxStatus kaxiColorTwist32f_16u_IP3R(uint16_t* const pSrcDst[3], int srcDstStep, kaxRoiSize roiSize,
                                     const float twist[3][4]);

kaxStatus kaxiColorTwist32f_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, const float twist[3][4]);
kaxStatus kaxiColorTwist32f_16s_C3IR(int16_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize,
                                     const float twist[3][4]);
kaxStatus kaxiColorTwist32f_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     kaxRoiSize roiSize, const float twist[3][4]);
kaxStatus kaxiColorTwist32f_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize,
                                      const float twist[3][4]);
kaxStatus kaxiColorTwist32f_16s_P3R(const int16_t* const pSrc[3], int srcStep,
                                    int16_t* const pDst[3], int dstStep, kaxRoiSize roiSize,
                                    const float twist[3][4]);
kaxStatus kaxiColorTwist32f_16s_IP3R(int16_t* const pSrcDst[3], int srcDstStep, kaxRoiSize roiSize,
                                     const float twist[3][4]);

/* ---- Float images
 *
 * Nothing is clamped.
 *
 * Speed. For a ROI of more than 11664 pixels, kaxiColorTwist_32f_C3R writes past the cache each row
 * that the destination starts at a multiple of 16 bytes (row y at pDst + y dstStep), in groups of
 * 8 pixels; the pixels left over at its end are written as usual. Where both steps are 12 x width
 * bytes, the rows are taken as one, which pDst alone places. Where the source starts does not
 * matter. One fence follows the last such row. The size counts 3 x width x height floats as a
 * signed 32-bit integer, which wraps: a ROI of 715827883 to 1431667429 pixels, for one, counts as
 * small. No other 3 x 4 twist writes past the cache. */

kaxStatus kaxiColorTwist_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                 kaxRoiSize roiSize, const float twist[3][4]);
kaxStatus kaxiColorTwist_32f_C3IR(float* pSrcDst, int srcDstStep, kaxRoiSize roiSize,
                                  const float twist[3][4]);
kaxStatus kaxiColorTwist_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize, const float twist[3][4]);
kaxStatus kaxiColorTwist_32f_AC4IR(float* pSrcDst, int srcDstStep, kaxRoiSize roiSize,
                                   const float twist[3][4]);
kaxStatus kaxiColorTwist_32f_P3R(const float* const pSrc[3], int srcStep, float* const pDst[3],
                                 int dstStep, kaxRoiSize roiSize, const float twist[3][4]);
kaxStatus kaxiColorTwist_32f_IP3R(float* const pSrcDst[3], int srcDstStep, kaxRoiSize roiSize,
                                  const float twist[3][4]);

/* A 4 x 4 matrix without offsets, which converts all four channels:
 *
 *   y[i] = ((t[i][0] x[0] + t[i][1] x[1]) + t[i][2] x[2]) + t[i][3] x[3]
 *
 * Speed. Whatever the size, it writes past the cache each row that both images start at a multiple
 * of 16 bytes (row y at pSrc + y srcStep and pDst + y dstStep), all its pixels. One fence follows
 * the last such row. */
kaxStatus kaxiColorTwist_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                 kaxRoiSize roiSize, const float twist[4][4]);

#ifdef __cplusplus
}
#endif

#endif
