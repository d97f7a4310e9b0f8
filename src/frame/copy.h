// Copies of rows, vectors and images. Source and destination may lie anywhere, but not overlap.
// The functions that return a status check the pointers, then that the size is at least 1.
#pragma once

#include <cstdint>

#include "kaxcc/types.h"

namespace kax {

// One row. With `streaming` its 64-byte blocks bypass the cache, and a fence follows.
void z5_ownccCopy_8u_C1_J6(const uint8_t* pSrc, uint8_t* pDst, uint32_t length, uint32_t streaming);
inline constexpr auto& z5_owniCopy_8u_C1_J6 = z5_ownccCopy_8u_C1_J6;

// An image of bytes. It is streamed when its rows have at least 1024 bytes, and source and
// destination together exceed both 4 MiB and the largest cache.
kaxStatus z5_kaxiCopy_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                             kaxRoiSize roiSize);
// Never streamed.
kaxStatus z5_kaxiCopy_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep,
                               kaxRoiSizeL roiSize);
// The two engines of the image copy: with ordinary stores, and with the decision to stream.
void z5_owniCopy8u_Z5(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, int width,
                      int height);
void z5_owniCopy8u_cn(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, int width,
                      int height);

// Vectors, bit for bit. Lengths count elements.
kaxStatus z5_kaxsCopy_8u(const uint8_t* pSrc, uint8_t* pDst, int length);
kaxStatus z5_kaxsCopy_32f(const float* pSrc, float* pDst, int length);
kaxStatus z5_kaxsCopy_32s(const int32_t* pSrc, int32_t* pDst, int length);
// Their two engines: vector moves, and from 32 KiB on the processor's string move.
void z5_ownsCopy_8u_Z5(const uint8_t* pSrc, uint8_t* pDst, int length);
void z5_ownsCopy_8u_repZ5(const uint8_t* pSrc, uint8_t* pDst, int length);

// pDst[4i] = pSrc[i], and pDst[i] = pSrc[4i], for `count` values of i.
void z5_owniCopy8u_C1C4_J6(const uint8_t* pSrc, uint8_t* pDst, int count);
void z5_owniCopy8u_C4C1_J6(const uint8_t* pSrc, uint8_t* pDst, int count);

// Only the bytes whose mask byte is not 0.
void z5_owniCopy_8u_C1M_J6(const uint8_t* pSrc, uint8_t* pDst, int length, const uint8_t* pMask);

// The first three of every four elements, for uint8_t and int16_t. The length is a multiple of 4.
template <class T>
void z5_owniCopy_AC4_J6(const T* pSrc, T* pDst, int length);

}  // namespace kax
