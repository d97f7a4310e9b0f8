/* YCoCg: a luma and two chroma differences that need only additions and shifts.
 *
 * Layouts. The planes are Y, Co, Cg, each of the ROI's size, and share one step. An interleaved
 * pixel holds B, G, R, except in the 8-bit RGB pair; SBGR has signed samples. The fourth sample of
 * a C4 source is ignored; that of a C4 destination receives `alpha`. In the formulas >> rounds
 * down.
 *
 * Statuses. kaxStatusNullPointer for a null pointer, array or plane; then kaxStatusBadSize for a
 * width or height below 1. The 14 functions marked "empty is OK" instead write nothing and return
 * kaxStatusOk for such a ROI. Steps are not checked.
 *
 * Speed. The eight functions with 32-bit planes, whatever the size, write past the cache each row
 * that the three planes and the interleaved image all start at a multiple of 16 bytes (row y of
 * each at its pointer + y x its step), in groups of 8 pixels; the pixels left over at its end are
 * written as usual. One fence follows the last such row. */
#ifndef KAXCC_YCOCG_H
#define KAXCC_YCOCG_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Plain transform, which loses the low bits
 *
 *   Y  = (R + 2G + B + 2) >> 2
 *   Co = (R - B + 1) >> 1
 *   Cg = (2G - R - B + 2) >> 2
 *
 * From 8 bits, Y lies in 0..255, and Co and Cg in -127..128. From 16 bits, Co and Cg reach 32768,
 * which a 16-bit plane stores as 32767. */

kaxStatus kaxiBGRToYCoCg_8u16s_C3P3R(const uint8_t* pSrc, int srcStep, int16_t* const pDst[3],
                                     int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiBGRToYCoCg_8u16s_C4P3R(const uint8_t* pSrc, int srcStep, int16_t* const pDst[3],
                                     int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiSBGRToYCoCg_16s_C3P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3],
                                    int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiSBGRToYCoCg_16s_C4P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3],
                                    int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiSBGRToYCoCg_16s32s_C3P3R(const int16_t* pSrc, int srcStep, int32_t* const pDst[3],
                                       int dstStep, kaxRoiSize roiSize);

/* Empty is OK. */
kaxStatus kaxiSBGRToYCoCg_16s32s_C4P3R(const int16_t* pSrc, int srcStep, int32_t* const pDst[3],
                                       int dstStep, kaxRoiSize roiSize);

/* The inverse:
 *
 *   R = Y + Co - Cg     G = Y + Cg     B = Y - Co - Cg
 *
 * The sums are formed modulo 2^16 for an 8-bit destination and modulo 2^32 for a 16-bit one, read
 * as signed, and saturated. */

kaxStatus kaxiYCoCgToSBGR_16s_P3C4R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst,
                                    int dstStep, kaxRoiSize roiSize, int16_t alpha);
kaxStatus kaxiYCoCgToSBGR_32s16s_P3C3R(const int32_t* const pSrc[3], int srcStep, int16_t* pDst,
                                       int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCoCgToSBGR_32s16s_P3C4R(const int32_t* const pSrc[3], int srcStep, int16_t* pDst,
                                       int dstStep, kaxRoiSize roiSize, int16_t alpha);

/* Empty is OK. */
kaxStatus kaxiYCoCgToBGR_16s8u_P3C3R(const int16_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                     int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCoCgToBGR_16s8u_P3C4R(const int16_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                     int dstStep, kaxRoiSize roiSize, uint8_t alpha);
kaxStatus kaxiYCoCgToSBGR_16s_P3C3R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst,
                                    int dstStep, kaxRoiSize roiSize);

/* ---- Plain transform with 8-bit planes
 *
 * Pixels hold R, G, B. The chroma planes hold Co + 128 and Cg + 128. All results saturate, so a
 * chroma of 128 is stored as 255. */

kaxStatus kaxiRGBToYCoCg_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                  int dstStep, kaxRoiSize roiSize);

/* Empty is OK. */
kaxStatus kaxiYCoCgToRGB_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                  int dstStep, kaxRoiSize roiSize);

/* ---- Reversible transform
 *
 *   Co = R - B     t = B + (Co >> 1)     Cg = G - t     Y = t + (Cg >> 1)
 *
 * Co and Cg need one bit more than the source: from 8 bits they lie in -255..255. Between 16-bit
 * images every step is taken modulo 2^16, which is still reversible. */

kaxStatus kaxiBGRToYCoCg_Rev_8u16s_C3P3R(const uint8_t* pSrc, int srcStep, int16_t* const pDst[3],
                                         int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiBGRToYCoCg_Rev_8u16s_C4P3R(const uint8_t* pSrc, int srcStep, int16_t* const pDst[3],
                                         int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiSBGRToYCoCg_Rev_16s32s_C3P3R(const int16_t* pSrc, int srcStep, int32_t* const pDst[3],
                                           int dstStep, kaxRoiSize roiSize);

/* Empty is OK. */
kaxStatus kaxiSBGRToYCoCg_Rev_16s_C3P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3],
                                        int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiSBGRToYCoCg_Rev_16s_C4P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3],
                                        int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiSBGRToYCoCg_Rev_16s32s_C4P3R(const int16_t* pSrc, int srcStep, int32_t* const pDst[3],
                                           int dstStep, kaxRoiSize roiSize);

/* The inverse, which gives back the source of the forward function of the same types exactly:
 *
 *   t = Y - (Cg >> 1)     G = Cg + t     B = t - (Co >> 1)     R = B + Co
 *
 * Every step wraps at the width of the planes' samples. An 8-bit destination then saturates, and a
 * 16-bit one takes the low 16 bits. */

/* Empty is OK. */
kaxStatus kaxiYCoCgToBGR_Rev_16s8u_P3C3R(const int16_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                         int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCoCgToBGR_Rev_16s8u_P3C4R(const int16_t* const pSrc[3], int srcStep, uint8_t* pDst,
                                         int dstStep, kaxRoiSize roiSize, uint8_t alpha);
kaxStatus kaxiYCoCgToSBGR_Rev_16s_P3C3R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst,
                                        int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCoCgToSBGR_Rev_16s_P3C4R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst,
                                        int dstStep, kaxRoiSize roiSize, int16_t alpha);
kaxStatus kaxiYCoCgToSBGR_Rev_32s16s_P3C3R(const int32_t* const pSrc[3], int srcStep, int16_t* pDst,
                                           int dstStep, kaxRoiSize roiSize);
kaxStatus kaxiYCoCgToSBGR_Rev_32s16s_P3C4R(const int32_t* const pSrc[3], int srcStep, int16_t* pDst,
                                           int dstStep, kaxRoiSize roiSize, int16_t alpha);

#ifdef __cplusplus
}
#endif

#endif
