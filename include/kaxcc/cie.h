/* The CIE colour models, for linear RGB with the BT.709 primaries and the D65 white point. */
#ifndef KAXCC_CIE_H
#define KAXCC_CIE_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- XYZ */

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

#ifdef __cplusplus
}
#endif

#endif
