// Reductions of float images. The functions that return a status check the pointers, then that the
// size is at least 1 x 1.
//
// Extremes skip NaN. They start from -FLT_MAX (maximum) or FLT_MAX (minimum), which is the result
// when no element passes it.
#pragma once

#include "kaxcc/types.h"

namespace kax {

// With any other hint, rows of more than 16 elements are summed in single precision.
constexpr int kHintAccurate = 2;

kaxStatus z5_kaxiMax_32f_C1R(const float* pSrc, int srcStep, kaxRoiSize roiSize, float* pMax);
kaxStatus z5_kaxiSum_32f_C1R(const float* pSrc, int srcStep, kaxRoiSize roiSize, double* pSum,
                             int hint);
kaxStatus z5_kaxiMean_32f_C1R(const float* pSrc, int srcStep, kaxRoiSize roiSize, double* pMean,
                              int hint);

void z5_ownpi_Sum_32f_C1R_gs(const float* pSrc, int srcStep, double* pSum, int width, int height,
                             int hint);

enum class Extreme { kMin, kMax };

// The extreme of each channel: one value for C1, three for C3 and AC4, four for C4.
template <Extreme kExtreme, kaxChannelLayout kLayout>
void z5_ownpi_MinMax_32f(const float* pSrc, int srcStep, int width, int height, float* pResult);

// The same for one row of `len` pixels.
template <Extreme kExtreme, kaxChannelLayout kLayout>
void z5_ownpis_MinMax_32f(const float* pSrc, int len, float* pResult) {
  z5_ownpi_MinMax_32f<kExtreme, kLayout>(pSrc, 0, len, 1, pResult);
}

// The extreme and its first place in raster order; row 0 and column `width` when it has none.
template <Extreme kExtreme>
void z5_ownpi_MinMaxIndx_32f_C1R(const float* pSrc, int srcStep, int width, int height,
                                 float* pValue, int* pIndexX, int* pIndexY);

// The first of `len` pixels of 1, 3 or 4 samples whose first sample equals the value, or `len`.
template <int kSamples>
int z5_ownpis_Indx_32f(float value, const float* pSrc, int len);

}  // namespace kax
