/* RGB to and from HLS (hue, lightness, saturation) and HSV (hue, saturation, value).
 *
 * With max and min the largest and the smallest of R, G and B, all scaled to 0..1, and d = max -
 * min:
 *
 *   H = 60 (G - B) / d          where R is the largest; plus 360 if that is negative
 *       60 (B - R) / d + 120    where G is
 *       60 (R - G) / d + 240    where B is
 *
 *   HLS   L = (max + min) / 2     S = d / (max + min) for L <= 0.5, else d / (2 - max - min)
 *   HSV   V = max                 S = d / max
 *
 * Gray has H = S = 0, and S = 0 gives gray whatever H is.
 *
 * Ranges. Every channel spans its type: 0..255 for 8u, 0..65535 for 16u, -32768..32767 for 16s
 * (the 16u value less 32768), and 0..1 for 32f. For H that is a full turn, so its largest value
 * means the same as its smallest. Floats outside 0..1 are neither rejected nor clamped, and the
 * formulas apply to them as they stand:
 *
 * - RGBToHLS. L and S can leave 0..1: (2, 0, 0) gives S = 2 / 0 = inf, and (3, 0, 0) gives L = 1.5
 *   and S = -3. H stays in 0..1 while 60 (max - min) is finite. One infinite component, the others
 *   finite, gives an infinite L and a NaN S, with H = 0, 1/3 or 2/3 for +inf in R, G or B, and a
 *   NaN H for -inf. A NaN in R or B makes H, L and S NaN. One in G gives max = B and min = the
 *   smaller of R and B: gray where R >= B, else a NaN H.
 * - HLSToRGB. With max = L (1 + S) for L <= 0.5, else L + S - L S, and min = 2 L - max, as they
 *   come, R, G and B take the hues x = h + 120, h and h - 120, where h = 360 H; R's loses 360 above
 *   360, and B's gains 360 below 0. Each is min + (max - min) f(x), with f(x) = x / 60 below 60, 1
 *   below 180, (240 - x) / 60 below 240, and 0 from 240 on or for a NaN x. So H is not wrapped:
 *   (1.25, 0.5, 1) gives (0.5, 0, 0), a hue below 0 puts components below min, and a NaN or +inf H
 *   gives min in all three. A NaN in L or S makes all three NaN.
 *
 * Rounding. The arithmetic is single precision, in the caller's rounding mode. Most functions round
 * the last few pixels of a row (fewer than 8) in another way than the rest, so one colour can give
 * values 1 apart at different columns and in different functions. Where results are truncated, a
 * full 255 can come out as 254, in white too. All integer conversions to HLS, and the 8u ones to
 * HSV, divide with the processor's reciprocal estimate: H and S can differ by 1 between processors.
 *
 * Statuses, unless stated: kaxStatusNullPointer for a null source or destination; then
 * kaxStatusBadSize for a width or height below 1. Steps are not checked, and are rounded down to a
 * whole number of samples. */
#ifndef KAXCC_HLS_HSV_H
#define KAXCC_HLS_HSV_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- RGB and HLS */

/* Integer results are rounded, but truncated in the last width % 8 pixels of an 8u C3 row and the
 * last width % 4 of a 16-bit row. A 32f pixel counts as gray when d is at most 2^-23. */
kaxStatus kaxiRGBToHLS_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);
kaxStatus kaxiRGBToHLS_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiRGBToHLS_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiRGBToHLS_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiRGBToHLS_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiRGBToHLS_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiRGBToHLS_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiRGBToHLS_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                kaxRoiSize roiSize);

/* Integer results are rounded, but truncated in the last width % 8 pixels of an 8u row. */
kaxStatus kaxiHLSToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);
kaxStatus kaxiHLSToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiHLSToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiHLSToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiHLSToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiHLSToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiHLSToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiHLSToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                kaxRoiSize roiSize);

/* ---- BGR and HLS. All results are truncated, and steps must be positive. */

/* Checks the pointers, the size, and then the steps: kaxStatusBadStep for one below 1. */
kaxStatus kaxiBGRToHLS_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                               kaxRoiSize roiSize);

/* The twelve functions with planes check the steps before the size: kaxStatusNullPointer for a null
 * pointer, array or plane; then kaxStatusBadStep; then kaxStatusBadSize.
 *
 * Planes and interleaved samples come in the order B, G, R or H, L, S. The planes of an image share
 * one step. The functions with four channels copy the fourth, alpha, from source to destination. */
kaxStatus kaxiBGRToHLS_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiBGRToHLS_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiBGRToHLS_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                              int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiBGRToHLS_8u_AC4P4R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[4],
                                 int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiBGRToHLS_8u_AP4C4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* pDst,
                                 int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiBGRToHLS_8u_AP4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* const pDst[4],
                               int dstStep, kaxRoiSize roiSize);

kaxStatus kaxiHLSToBGR_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiHLSToBGR_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiHLSToBGR_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                              int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiHLSToBGR_8u_AC4P4R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[4],
                                 int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiHLSToBGR_8u_AP4C4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* pDst,
                                 int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiHLSToBGR_8u_AP4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* const pDst[4],
                               int dstStep, kaxRoiSize roiSize);

/* ---- RGB and HSV. All results are rounded. */

kaxStatus kaxiRGBToHSV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);
kaxStatus kaxiRGBToHSV_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiRGBToHSV_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiRGBToHSV_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);

kaxStatus kaxiHSVToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);
kaxStatus kaxiHSVToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiHSVToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiHSVToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);

#ifdef __cplusplus
}
#endif

#endif
