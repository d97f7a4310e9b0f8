// Fills of rows, vectors and images, at any address.
// The functions that return a status check the pointer, then that the size is at least 1.
#pragma once

#include <cstdint>

#include "kaxcc/types.h"

namespace kax {

// Streamed when it has more than 524288 pixels, and at least as many as the largest cache has
// bytes.
kaxStatus z5_kaxiSet_8u_C1R(uint8_t value, uint8_t* pDst, int dstStep, kaxRoiSize roiSize);

// Streamed when it is 4-byte aligned, and larger than both 2 MiB and the largest cache.
kaxStatus z5_kaxsSet_32f(float value, float* pDst, int length);

// A row of `length` bytes, which is a whole number of pixels of 1, 2, 3, 4, 6, 8, 12 or 16 bytes.
// The pattern starts with the pixel. With `streaming` the row's 64-byte blocks bypass the cache,
// and a fence follows.
template <int kPixelBytes>
void z5_owniSet(const uint8_t* pPattern, uint8_t* pDst, uint32_t length, uint32_t streaming);

// Only the bytes whose mask byte is not 0.
void z5_owniSet_8u_C1M_J6(const uint8_t* pPattern, uint8_t* pDst, int length, const uint8_t* pMask);

// `length` elements of uint8_t, uint16_t or int32_t, with ordinary stores. Returns pDst.
template <class T>
T* z5_ownsSet_Z5(T value, T* pDst, int length);

// The same, streamed when the vector is 4-byte aligned and larger than the largest cache.
int32_t* z5_ownsSet_32s(int32_t value, int32_t* pDst, int length);

// Zero bytes: with vector stores, and with the processor's string store.
void z5_ownsZero_8u_Z5(uint8_t* pDst, int length);
void z5_ownsZero_8u_repZ5(uint8_t* pDst, int length);

}  // namespace kax
