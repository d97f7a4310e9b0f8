/* Colour to gray, and gray to colour.
 *
 * Statuses. kaxStatusNullPointer for a null source or destination; then kaxStatusBadSize for a
 * width or height below 1. Steps and weights are not checked. */
#ifndef KAXCC_GRAY_H
#define KAXCC_GRAY_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Colour to gray
 *
 *   gray = (w0 x0 + w1 x1) + w2 x2
 *
 * for the first three samples of a pixel in the order of memory. The default weights are the floats
 * nearest to 0.299, 0.587 and 0.114, which suit R, G, B. Integer results saturate to the range of
 * their type: 0..255 for 8u, 0..65535 for 16u and -32768..32767 for 16s.
 *
 *   8u   The weights become q = trunc(0.5 + 32768 w). The last width % 4 pixels of a C3 row, and
 *        the last width % 8 of an AC4 row, get (x0 q0 + x1 q1 + x2 q2 + 16384) >> 15. The others
 *        have each product cut short first, and can come out 1 lower. If any q lies outside
 *        0..65535, all pixels get the full formula. Weights beyond +-2^21 act as +-2^21.
 *   16u  Single precision, rounded in the caller's rounding mode.
 *   16s  As 16u, with 32768 added to each sample and taken off the result: black is -32768. The
 *        offset shows when the weights do not sum to 1.
 *   32f  Single precision; any range, not clamped.
 *   64f  Double precision; any range, not clamped.
 *
 * For 16u, 16s and 32f, a step is rounded down to a whole number of samples. */

/* With the default weights. */
kaxStatus kaxiRGBToGray_8u_C3C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize);
kaxStatus kaxiRGBToGray_8u_AC4C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  kaxRoiSize roiSize);
kaxStatus kaxiRGBToGray_16u_C3C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize);
kaxStatus kaxiRGBToGray_16u_AC4C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize);
kaxStatus kaxiRGBToGray_16s_C3C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize);
kaxStatus kaxiRGBToGray_16s_AC4C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize);
kaxStatus kaxiRGBToGray_32f_C3C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize);
kaxStatus kaxiRGBToGray_32f_AC4C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   kaxRoiSize roiSize);

/* With the caller's weights. A null pCoeffs is no error: it means the default weights. */
kaxStatus kaxiColorToGray_8u_C3C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize, const float pCoeffs[3]);
kaxStatus kaxiColorToGray_8u_AC4C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, const float pCoeffs[3]);
kaxStatus kaxiColorToGray_16u_C3C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, const float pCoeffs[3]);
kaxStatus kaxiColorToGray_16u_AC4C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     kaxRoiSize roiSize, const float pCoeffs[3]);
kaxStatus kaxiColorToGray_16s_C3C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, const float pCoeffs[3]);
kaxStatus kaxiColorToGray_16s_AC4C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     kaxRoiSize roiSize, const float pCoeffs[3]);
kaxStatus kaxiColorToGray_32f_C3C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                    kaxRoiSize roiSize, const float pCoeffs[3]);
kaxStatus kaxiColorToGray_32f_AC4C1R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     kaxRoiSize roiSize, const float pCoeffs[3]);
kaxStatus kaxiColorToGray_64f_C3C1R(const double* pSrc, int srcStep, double* pDst, int dstStep,
                                    kaxRoiSize roiSize, const double pCoeffs[3]);
kaxStatus kaxiColorToGray_64f_AC4C1R(const double* pSrc, int srcStep, double* pDst, int dstStep,
                                     kaxRoiSize roiSize, const double pCoeffs[3]);

/* ---- Gray to colour
 *
 * Copies each sample, bit for bit, into three channels. The fourth receives `alpha`. */

kaxStatus kaxiGrayToRGB_8u_C1C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize);
kaxStatus kaxiGrayToRGB_8u_C1C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize, uint8_t alpha);
kaxStatus kaxiGrayToRGB_16u_C1C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize);
kaxStatus kaxiGrayToRGB_16u_C1C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize, uint16_t alpha);
kaxStatus kaxiGrayToRGB_32f_C1C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize);
kaxStatus kaxiGrayToRGB_32f_C1C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize, float alpha);

#ifdef __cplusplus
}
#endif

#endif
