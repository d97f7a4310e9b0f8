/* Bit-depth reduction, dithering and tone mapping. */
#ifndef KAXCC_REDUCE_BITS_H
#define KAXCC_REDUCE_BITS_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Reduction to a number of levels
 *
 * Every sample becomes one of `levels` levels, 2..256 of them for 8 bits and 2..65536 for 16 bits,
 * which run from the lowest value of the destination's type to the highest; "Levels" below says
 * which values come out. An integer source spans its type, and a float source 0..1. Floats beyond
 * that, infinities included, saturate; NaN gives the lowest value.
 * C4 reduces all four channels, AC4 the first three. Where the two types are the same, the source
 * may be the destination, with the same step.
 *
 * Methods. A sample takes the level below it, or the next one if it exceeds that by more than a
 * threshold. With s the distance between two levels:
 *
 *   None               s / 2: the nearest level, and the lower one of two that are equally near.
 *   Ordered4x4         s * M[y % 4][x % 4] / 15, with x and y counted from the ROI's first pixel:
 *                             0  8  2 10
 *                      M  =  12  4 14  6
 *                             3 11  1  9
 *                            15  7 13  5
 *   FloydSteinberg,    s / 2, after a share of the errors of the pixels before it has been added
 *   JarvisJudiceNinke, to the sample. Every row runs from left to right, and each channel is
 *   Stucki             diffused by itself. A sample that saturates, or is NaN, passes no error on.
 *
 *                      1 5 3            1 3 5 3 1            1 2 4 2 1
 *                      7 *    / 16      3 5 7 5 3  / 48      2 4 8 4 2  / 42
 *                                       5 7 *                4 8 *
 *
 *                      A float sample that its errors leave below FLT_EPSILON (1.2e-7) saturates
 *                      low in FloydSteinberg; in the other two, only one below 0 does.
 *
 * Noise. `noise`, 0..100, moves each pixel's threshold by a pseudo-random amount of up to that
 * percentage of s, either way. The amounts are the same in every call, and for all channels of a
 * pixel. A threshold that falls below 0 raises even a sample that lies exactly on a level, so black
 * need not stay black: with any noise in Ordered4x4, with more than 50 in the diffusion methods.
 * kaxDitherMethodNone checks `noise`, but ignores it.
 *
 * Levels. With T = 255 or 65535 (in 16s, counted from -32768), level k of n is k T / (n - 1), for
 * k = 0..n-1, and a result is its level truncated: in 8 bits, the middle one of 3 levels is 127.
 * From 16 to 8 bits, the dithering methods take the high byte of the 16-bit level k 65535 / (n - 1)
 * instead. The 16s8u and 32f forms add a half before they truncate, in Floyd-Steinberg and, except
 * for C4, in Ordered4x4 with noise; in 16s8u, a half of the 16-bit level. There that middle level
 * is 128.
 *
 * The arithmetic is single precision, so a result can also be 1 below the value it truncates where
 * that is a whole number, and in 16-bit results 1 either way where it lies within 0.01 of one. One
 * call can give both values of such a level. With 8 levels, Floyd-Steinberg, JarvisJudiceNinke and
 * Stucki turn a 256 x 4 image in 8u, whose rows are in turn a ramp 0..255 and white, into the nine
 * values 0 36 72 109 145 182 218 254 255. With 122 levels and no dither, 254 becomes 255 and 255
 * becomes 254. Even 65536 levels lower 512 of the 65536 16u values by 1 without dither.
 *
 * White, whose level is T, stays T in the diffusion methods unless errors leave it below T. In the
 * other methods it comes out as T - 1 at some level counts. Of the 255 counts 2..256 of 8-bit
 * results, the table gives how many do that; the smallest is 42, or 8 in Ordered4x4 from 8u:
 *
 *                  8u    16u8u, 16s8u   32f8u
 *   None           38    38             38
 *   Ordered4x4     32    none           38 without noise, none with it
 *
 * Ordered4x4 then keeps T where M is 0 and there is no noise, and where noise takes the threshold
 * below 0. Of the 65535 level counts of 16-bit results, None lowers white at 9860, and Ordered4x4
 * at 9824 in 16u and 16s, and at 9860 in 32f16u and 32f16s without noise.
 *
 * Work buffer. pBuffer has the size that kaxiReduceBitsGetBufferSize() reports for the same width,
 * noise and method, at any alignment, and serves one call at a time. Where that size is 0, it may
 * be null.
 *
 * Statuses, in this order: kaxStatusNullPointer for an image, kaxStatusBadSize, kaxStatusBadNoise,
 * kaxStatusBadLevels, kaxStatusBadDitherMethod, kaxStatusNullPointer for a buffer that is needed.
 * Steps are not checked. */

kaxStatus kaxiReduceBits_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                 int levels, uint8_t* pBuffer);

kaxStatus kaxiReduceBits_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                 kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                 int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                 kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                 int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                 kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                 int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                  int levels, uint8_t* pBuffer);

kaxStatus kaxiReduceBits_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                 kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                 int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                 kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                 int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                 kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                 int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                  int levels, uint8_t* pBuffer);

kaxStatus kaxiReduceBits_16u8u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                   int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_16u8u_C3R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                   int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_16u8u_C4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                   int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_16u8u_AC4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                    int levels, uint8_t* pBuffer);

kaxStatus kaxiReduceBits_16s8u_C1R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                   int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_16s8u_C3R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                   int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_16s8u_C4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                   int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_16s8u_AC4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                    int levels, uint8_t* pBuffer);

kaxStatus kaxiReduceBits_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                   int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_32f8u_C3R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                   int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_32f8u_C4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                   int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_32f8u_AC4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                    int levels, uint8_t* pBuffer);

kaxStatus kaxiReduceBits_32f16u_C1R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                    int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_32f16u_C3R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                    int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_32f16u_C4R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                    int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_32f16u_AC4R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                     int levels, uint8_t* pBuffer);

kaxStatus kaxiReduceBits_32f16s_C1R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                    int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_32f16s_C3R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                    int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_32f16s_C4R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                    int levels, uint8_t* pBuffer);
kaxStatus kaxiReduceBits_32f16s_AC4R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                     int levels, uint8_t* pBuffer);

/* Stores the size of the work buffer in bytes. With w the width:
 *
 *                               without noise   with noise
 *   None                        0               0
 *   FloydSteinberg              8 w + 80        8 w + 6352
 *   JarvisJudiceNinke, Stucki   12 w + 112      12 w + 6384
 *   Ordered4x4                  0               6336
 *
 * channelLayout is kaxChannelLayoutC1 (1), C3 (3), C4 (4) or AC4 (9), and does not change the size.
 * The height is not looked at.
 *
 * Statuses, in this order: kaxStatusNullPointer, kaxStatusBadSize for a width below 1,
 * kaxStatusBadChannelLayout, kaxStatusBadNoise, kaxStatusBadDitherMethod, kaxStatusBadSize for a
 * size above 2147483647. */
kaxStatus kaxiReduceBitsGetBufferSize(kaxChannelLayout channelLayout, kaxRoiSize roiSize, int noise,
                                      kaxDitherMethod ditherType, int* pSize);

/* ---- Reduction to one bit
 *
 * A pixel above `threshold` becomes 1, any other 0: as it is with kaxDitherMethodNone, or after
 * errors have been added with kaxDitherMethodStucki. That diffusion is in fixed point, passes on
 * 94% of each error, and counts white as 255.875.
 *
 * Bytes fill from their top bit down. Each row begins dstBitOffset bits into its first byte; only
 * the low three bits of the offset count. Bits outside the ROI keep their values. unused1 and
 * unused2 are not read. Stucki needs a work buffer of the size for that method without noise;
 * otherwise pBuffer may be null.
 *
 * Statuses, in this order: kaxStatusNullPointer for an image, kaxStatusBadSize (also for a negative
 * dstBitOffset), kaxStatusBadDitherMethod for any other method, kaxStatusNullPointer for a buffer
 * that is needed. */
kaxStatus kaxiReduceBits_8u1u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  int dstBitOffset, kaxRoiSize roiSize, int unused1, int unused2,
                                  kaxDitherMethod ditherType, uint8_t threshold, uint8_t* pBuffer);

/* ---- Tone mapping
 *
 * dst = src * (255 / reference) in single precision, truncated and saturated to 0..255; NaN gives
 * 0. The reference itself can therefore become 254. A reference that is 0, NaN, infinite, or so
 * small that the scale overflows makes the whole ROI 0.
 *
 * Statuses: kaxStatusNullPointer, then kaxStatusBadSize. A negative reference gives
 * kaxStatusNegativeReferenceWarning, and nothing is written. */

/* The reference is the largest value of the ROI. NaN is skipped; a ROI of nothing else warns. */
kaxStatus kaxiToneMapLinear_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      kaxRoiSize roiSize);

/* The reference is twice the mean of the ROI. A ROI more than 16 pixels wide is summed in single
 * precision, so the mean of a large one is approximate. One exactly 16 wide is summed in doubles,
 * in an order that depends on whether its rows are 32-byte aligned. */
kaxStatus kaxiToneMapMean_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    kaxRoiSize roiSize);

#ifdef __cplusplus
}
#endif

#endif
