/*
 * Adds or subtracts a constant in one shared loop, eight floats at a time, with the operation
 * passed in as a callable.
 */
#include "frame/arithmetic.h"

#include <functional>

#include "frame/copy.h"
#include "pixel/checks.h"

namespace kax {
namespace {

kaxStatus applyConstant(const float* pSrc, float* pDst, int len, float val, auto operation) {
  if (const kaxStatus error = checkVectors(len, pSrc, pDst)) return error;
  // A val of -0 also equals 0 and takes this path, while NaN does not and goes through the loop.
  if (val == 0) return pSrc == pDst ? kaxStatusOk : z5_kaxsCopy_32f(pSrc, pDst, len);
  forEachBlock<8>(0, len, [=](auto block) {
    store(pDst, block, operation(load(pSrc, block), splat<F32x8>(val)));
  });
  return kaxStatusOk;
}

}  // namespace

kaxStatus z5_kaxsAddC_32f(const float* pSrc, float* pDst, int len, float val) {
  return applyConstant(pSrc, pDst, len, val, std::plus{});
}

kaxStatus z5_kaxsSubC_32f(const float* pSrc, float* pDst, int len, float val) {
  return applyConstant(pSrc, pDst, len, val, std::minus{});
}

}  // namespace kax
