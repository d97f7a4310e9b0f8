/* BT.709 gamma correction. GammaFwd encodes linear values with G; GammaInv decodes them with H.
 *
 *   G(x) = 4.5 x    if x < 0.018,   else 1.099 x^0.45 - 0.099
 *   H(y) = y / 4.5  if y < 0.0812,  else ((y + 0.099) / 1.099)^(1 / 0.45)
 *
 * The segments do not quite meet: G steps up at its threshold and H steps down at its own, so the
 * two are not exact inverses, and H is not monotonic there.
 *
 * Layouts. Every colour sample is corrected by itself. The AC4 functions neither read nor write
 * alpha. The three planes of an image share one step. C3IR, AC4IR and IP3R work in place; the
 * others may also be given the same image as source and destination.
 *
 * Statuses. kaxStatusNullPointer for a null pointer, array or plane; then kaxStatusBadSize for a
 * ROI below 1 x 1; then kaxStatusBadStep for a step below 1, even if the ROI has one row. The 32f
 * functions check their range before all of these. */
#ifndef KAXCC_GAMMA_H
#define KAXCC_GAMMA_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- 8u and 16u
 *
 * With N = 255 or 65535, sample s becomes N G(s / N) or N H(s / N). That is evaluated in double
 * precision, rounded to single precision, and then to an integer with ties to even. 0 and N are
 * left as they are. */

kaxStatus kaxiGammaFwd_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);
kaxStatus kaxiGammaFwd_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize);
kaxStatus kaxiGammaFwd_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiGammaFwd_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize);
kaxStatus kaxiGammaFwd_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                              int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiGammaFwd_8u_IP3R(uint8_t* const pSrcDst[3], int srcDstStep, kaxRoiSize roiSize);

kaxStatus kaxiGammaInv_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);
kaxStatus kaxiGammaInv_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize);
kaxStatus kaxiGammaInv_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiGammaInv_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize);
kaxStatus kaxiGammaInv_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                              int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiGammaInv_8u_IP3R(uint8_t* const pSrcDst[3], int srcDstStep, kaxRoiSize roiSize);

kaxStatus kaxiGammaFwd_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiGammaFwd_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize);
kaxStatus kaxiGammaFwd_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiGammaFwd_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize);
kaxStatus kaxiGammaFwd_16u_P3R(const uint16_t* const pSrc[3], int srcStep, uint16_t* const pDst[3],
                               int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiGammaFwd_16u_IP3R(uint16_t* const pSrcDst[3], int srcDstStep, kaxRoiSize roiSize);

kaxStatus kaxiGammaInv_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiGammaInv_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize);
kaxStatus kaxiGammaInv_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiGammaInv_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize);
kaxStatus kaxiGammaInv_16u_P3R(const uint16_t* const pSrc[3], int srcStep, uint16_t* const pDst[3],
                               int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiGammaInv_16u_IP3R(uint16_t* const pSrcDst[3], int srcDstStep, kaxRoiSize roiSize);

/* ---- 32f
 *
 * With r = vMax - vMin, sample s becomes vMin + r G((s - vMin) / r), or the same with H.
 *
 * - r <= 0 gives kaxStatusEmptyRange, whatever the other arguments are. A NaN range is not an
 *   error: every colour sample becomes NaN. Nor is an infinite one, from vMax = inf or a difference
 *   too large for a float. With vMin finite, every finite sample then follows the linear segment,
 *   vMin + 4.5 (s - vMin) or vMin + (s - vMin) / 4.5: with vMin = 0 and vMax = inf, 0.5 gives
 *   2.25. Infinite samples become NaN, and with vMin = -inf every sample does.
 * - Nothing is clamped. Samples below vMin follow the linear segment, and those above vMax the
 *   power segment.
 * - The arithmetic is in single precision and in the caller's rounding mode. The power alone does
 *   not depend on that mode: it always rounds to nearest, and is within 3 units in the last place
 *   of the exact power for samples in the range, and within 7 for those above it.
 * - GammaFwd_32f_AC4IR and the AC4 and planar forms of GammaInv divide by r in double precision, so
 *   their results can differ slightly from those of the other layouts.
 * - With vMin = 0, a sample of -0 stays -0, but becomes +0 in the AC4 forms. */

kaxStatus kaxiGammaFwd_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                               kaxRoiSize roiSize, float vMin, float vMax);
kaxStatus kaxiGammaFwd_32f_C3IR(float* pSrcDst, int srcDstStep, kaxRoiSize roiSize, float vMin,
                                float vMax);
kaxStatus kaxiGammaFwd_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                kaxRoiSize roiSize, float vMin, float vMax);
kaxStatus kaxiGammaFwd_32f_AC4IR(float* pSrcDst, int srcDstStep, kaxRoiSize roiSize, float vMin,
                                 float vMax);
kaxStatus kaxiGammaFwd_32f_P3R(const float* const pSrc[3], int srcStep, float* const pDst[3],
                               int dstStep, kaxRoiSize roiSize, float vMin, float vMax);
kaxStatus kaxiGammaFwd_32f_IP3R(float* const pSrcDst[3], int srcDstStep, kaxRoiSize roiSize,
                                float vMin, float vMax);

kaxStatus kaxiGammaInv_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                               kaxRoiSize roiSize, float vMin, float vMax);
kaxStatus kaxiGammaInv_32f_C3IR(float* pSrcDst, int srcDstStep, kaxRoiSize roiSize, float vMin,
                                float vMax);
kaxStatus kaxiGammaInv_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                kaxRoiSize roiSize, float vMin, float vMax);
kaxStatus kaxiGammaInv_32f_AC4IR(float* pSrcDst, int srcDstStep, kaxRoiSize roiSize, float vMin,
                                 float vMax);
kaxStatus kaxiGammaInv_32f_P3R(const float* const pSrc[3], int srcStep, float* const pDst[3],
                               int dstStep, kaxRoiSize roiSize, float vMin, float vMax);
kaxStatus kaxiGammaInv_32f_IP3R(float* const pSrcDst[3], int srcDstStep, kaxRoiSize roiSize,
                                float vMin, float vMax);

#ifdef __cplusplus
}
#endif

#endif
