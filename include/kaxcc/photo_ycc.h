/* RGB to and from photo YCC: a luma with room for highlights, and two colour differences.
 *
 * Ranges. Full scale is 255 in 8u, 65535 in 16u and 1 in 32f; the formulas below are for 1. A 16s
 * sample is the 16u sample less 32768, on both sides. Channels come in the order R, G, B and
 * Y', C1, C2.
 *
 * Rounding. The 8u functions and the 16s functions to RGB round down, the other integer functions
 * to nearest. The last few pixels of a row (fewer than 8) are computed in another way than the
 * rest, so one colour can give values 1 apart at different columns. The arithmetic of 16u, 16s and
 * 32f is single precision, in the caller's rounding mode.
 *
 * Statuses. kaxStatusNullPointer for a null pointer; then kaxStatusBadSize for a ROI below 1 x 1.
 * Steps are not checked, and are floored to a multiple of the sample size: 7 acts as 6 on 16-bit
 * data, and -7 as -8. */
#ifndef KAXCC_PHOTO_YCC_H
#define KAXCC_PHOTO_YCC_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/*   Y' = Y / 1.402                      Y = 0.299 R + 0.587 G + 0.114 B
 *   C1 = 0.43686 (B - Y) + 156/255
 *   C2 = 0.53192 (R - Y) + 137/255
 *
 * In 32f nothing is clamped. */
kaxStatus kaxiRGBToYCC_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);
kaxStatus kaxiRGBToYCC_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiRGBToYCC_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiRGBToYCC_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiRGBToYCC_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiRGBToYCC_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiRGBToYCC_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiRGBToYCC_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                kaxRoiSize roiSize);

/*   R = y + c2                          y  = 1.3584 Y'
 *   G = y - 0.194 c1 - 0.509 c2         c1 = 2.2179 (C1 - 156/255)
 *   B = y + c1                          c2 = 1.8215 (C2 - 137/255)
 *
 * This is not the inverse of the above: white comes back at 0.9689 of full scale (245 in 8u).
 * Results are clamped to 0..full scale, in 32f too, where NaN stays NaN. */
kaxStatus kaxiYCCToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);
kaxStatus kaxiYCCToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiYCCToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiYCCToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiYCCToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiYCCToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiYCCToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiYCCToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                kaxRoiSize roiSize);

#ifdef __cplusplus
}
#endif

#endif
