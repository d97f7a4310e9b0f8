/* The CIE colour models XYZ, L*a*b* and L*u*v*, to and from linear RGB with the BT.709 primaries
 * and the D65 white point. No gamma is applied.
 *
 * LINEAR INPUT. A photograph or a video frame as stored is gamma-encoded, and taken as it is it
 * comes out far too light: encoded mid-grey (128, 128, 128) gives L = 76 instead of 58, stored in
 * 8u as 2.55 L, the bytes 194 and 149. Decode it first with the inverse BT.709 curve,
 * kaxiGammaInv_* in gamma.h, and encode the way back with kaxiGammaFwd_*. The 16u and float forms
 * keep the dark tones that 8 linear bits lose. The library has no sRGB curve: decoding an sRGB
 * picture with the BT.709 one gives that mid-grey L = 58, where the sRGB curve would give 54.
 *
 *   X = 0.412453 R + 0.357580 G + 0.180423 B      R =  3.240479 X - 1.537150 Y - 0.498535 Z
 *   Y = 0.212671 R + 0.715160 G + 0.072169 B      G = -0.969256 X + 1.875991 Y + 0.041556 Z
 *   Z = 0.019334 R + 0.119193 G + 0.950227 B      B =  0.055648 X - 0.204043 Y + 1.057311 Z
 *
 *   L = 116 cbrt(Y) - 16 for Y > 0.008856, and 903.3 Y otherwise
 *
 * Ranges. R, G, B and X, Y, Z have the full scale 255 in 8u, 65535 in 16u, and 1 in 32f and 64f. A
 * 16s sample is the 16u sample less 32768, on both sides. Integer results saturate. Any float, NaN
 * and the infinities included, is safe as a sample.
 *
 * Layouts. Channels and planes come in the order of the name.
 *
 * Rounding. Some integer functions round the last few pixels of a row (fewer than 8) in another way
 * than the rest, so one colour can give slightly different values at different columns. The float
 * arithmetic is single precision (double in the 64f functions), in the caller's rounding mode, and
 * the tables of cube roots are the same in every mode.
 *
 * Statuses. kaxStatusNullPointer for a null pointer, array or plane; then kaxStatusBadSize for a
 * ROI below 1 x 1. Steps are not checked. Functions marked "whole steps" floor each step to a
 * multiple of the sample size: 7 acts as 6 on 16-bit data, and -7 as -8. */
#ifndef KAXCC_CIE_H
#define KAXCC_CIE_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- XYZ
 *
 * Whole steps. Integer results are truncated, not rounded, within one: a sample can lie 1 above or
 * 1 below the floor of the formula, and never further. Over all 2^24 inputs in 8u, in rows of 256
 * pixels, RGBToXYZ gives 94,358 of the 50,331,648 samples 1 off the floor (RGB 0, 24, 164 gives
 * Y 29 for 28.9996, and RGB 0, 0, 221 Z 209 for 210.0002), and XYZToRGB 364,319; over 2^24 random
 * colours in 16u, 99,793 and 84,684, and as many in 16s. The Z of white, 1.088754, is above full
 * scale and saturates, so white does not survive a round trip. */

/* In 32f only Z is clamped to 0..1, where NaN gives 0; X and Y are stored as computed. */
kaxStatus kaxiRGBToXYZ_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);
kaxStatus kaxiRGBToXYZ_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiRGBToXYZ_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiRGBToXYZ_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiRGBToXYZ_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiRGBToXYZ_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiRGBToXYZ_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiRGBToXYZ_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                kaxRoiSize roiSize);

/* In 32f all three results are clamped to 0..1; NaN stays NaN. */
kaxStatus kaxiXYZToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);
kaxStatus kaxiXYZToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiXYZToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiXYZToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiXYZToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiXYZToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiXYZToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiXYZToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                kaxRoiSize roiSize);

/* ---- L*a*b*
 *
 *   a = 500 (f(X / 0.950456) - f(Y))      f(t) = cbrt(t) for t > 0.008856,
 *   b = 200 (f(Y) - f(Z / 1.088754))             and 7.787 t + 16/116 otherwise
 *
 *   8u         2.55 L      a + 128          b + 128          rounded
 *   16u        655.35 L    255 (a + 128)    255 (b + 128)    rounded
 *   32f, 64f   L           a                b                L is 0..100 for colours in range */

/* In 32f nothing is clamped: a colour brighter than white has an L above 100. */
kaxStatus kaxiRGBToLab_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);
kaxStatus kaxiBGRToLab_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);
kaxStatus kaxiBGRToLab_8u16u_C3R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                 kaxRoiSize roiSize);
kaxStatus kaxiRGBToLab_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiBGRToLab_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                               kaxRoiSize roiSize);

/* The way back takes pure cubes, and does not undo the linear segment. Very dark colours come back
 * too bright: in 8u, black as (1, 1, 1). In 32f nothing is clamped. */
kaxStatus kaxiLabToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);
kaxStatus kaxiLabToBGR_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);
kaxStatus kaxiLabToBGR_16u8u_C3R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize);
kaxStatus kaxiLabToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiLabToBGR_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                               kaxRoiSize roiSize);

/* Three planes, each with a step of its own. The 32f forms, unlike the interleaved ones, limit each
 * argument of f to at most 1, so a gray brighter than white gives white. The 64f forms clamp
 * nothing, and give a meaningful result for finite samples. In both, a NaN sample gives NaN. */
kaxStatus kaxiRGBToLab_32f_P3R(const float* const pSrc[3], const int srcStep[3],
                               float* const pDst[3], const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiRGBToLab_32f_P3R_L(const float* const pSrc[3], const int64_t srcStep[3],
                                 float* const pDst[3], const int64_t dstStep[3],
                                 kaxRoiSizeL roiSize);
kaxStatus kaxiRGBToLab_64f_P3R(const double* const pSrc[3], const int srcStep[3],
                               double* const pDst[3], const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiRGBToLab_64f_P3R_L(const double* const pSrc[3], const int64_t srcStep[3],
                                 double* const pDst[3], const int64_t dstStep[3],
                                 kaxRoiSizeL roiSize);

/* Pure cubes again, and nothing is clamped. */
kaxStatus kaxiLabToRGB_32f_P3R(const float* const pSrc[3], const int srcStep[3],
                               float* const pDst[3], const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiLabToRGB_32f_P3R_L(const float* const pSrc[3], const int64_t srcStep[3],
                                 float* const pDst[3], const int64_t dstStep[3],
                                 kaxRoiSizeL roiSize);
kaxStatus kaxiLabToRGB_64f_P3R(const double* const pSrc[3], const int srcStep[3],
                               double* const pDst[3], const int dstStep[3], kaxRoiSize roiSize);
kaxStatus kaxiLabToRGB_64f_P3R_L(const double* const pSrc[3], const int64_t srcStep[3],
                                 double* const pDst[3], const int64_t dstStep[3],
                                 kaxRoiSizeL roiSize);

/* ---- L*u*v*
 *
 *   u = 13 L (u' - 0.197839)      u' = 4 X / (X + 15 Y + 3 Z)
 *   v = 13 L (v' - 0.468342)      v' = 9 Y / (X + 15 Y + 3 Z)
 *
 *   8u    2.55 L      (u + 134) 255/354      (v + 140) 255/262
 *   16u   655.35 L    (u + 134) 65535/354    (v + 140) 65535/262
 *   32f   L           u                      v                    L is 0..100 for colours in range
 *
 * Every function from RGB, and the 8u_AC4R, 16u and 16s functions to RGB, divide through the
 * processor's reciprocal estimate. The last bits of their results differ between processors. */

/* Rounded. */
kaxStatus kaxiRGBToLUV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);
kaxStatus kaxiRGBToLUV_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiBGRToLUV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);

/* Whole steps. The code of v lies half a unit high. That of L is truncated in most columns, where
 * white gives 65534. */
kaxStatus kaxiRGBToLUV_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiRGBToLUV_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiRGBToLUV_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiRGBToLUV_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);

/* Nothing is clamped: a colour brighter than white has an L above 100. u' and v' are 0 where their
 * denominator is zero or subnormal. */
kaxStatus kaxiRGBToLUV_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiRGBToLUV_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiBGRToLUV_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                               kaxRoiSize roiSize);

/* A code of 0 for L gives black. The C3R forms round; the AC4R form truncates in most columns. */
kaxStatus kaxiLUVToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);
kaxStatus kaxiLUVToRGB_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiLUVToBGR_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                              kaxRoiSize roiSize);

/* Whole steps. Truncated in most columns. There a code of 0 for L gives black unless v is nearly 0:
 * the codes 35017 to 35022 of v, from -0.007 to 0.013, can raise one channel. Of all 2^32 pairs of
 * codes of u and v with that L, 151,491 do, by up to 14 (u 65228, v 35019). In 16s every code is
 * 32768 lower, and black is -32768. The formula does that on any processor; exact division instead
 * of the reciprocal estimate changes only one of those pixels. In the last few pixels of a row, a
 * code of 0 for L gives black. */
kaxStatus kaxiLUVToRGB_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiLUVToRGB_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiLUVToRGB_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiLUVToRGB_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                kaxRoiSize roiSize);

/* Results are clamped to 0..1. An L that is below 0.00009, or NaN, gives black; otherwise NaN in u
 * or v gives NaN. The AC4R form takes whole steps. */
kaxStatus kaxiLUVToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                               kaxRoiSize roiSize);
kaxStatus kaxiLUVToRGB_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                kaxRoiSize roiSize);
kaxStatus kaxiLUVToBGR_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                               kaxRoiSize roiSize);

#ifdef __cplusplus
}
#endif

#endif
