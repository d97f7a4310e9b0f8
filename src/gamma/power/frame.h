// What every kernel does around its arithmetic: the checks, the floating-point guard, the walk, and
// the special lanes with their warnings.
//
// A kernel is a formula and a handler. The formula works on eight arguments of any value, and says
// which lanes it has served. The handler, (const float* pArg, float* pRes) -> kaxStatus, finishes
// each of the others. Every operation of both is rounded by itself, in the order written.
#pragma once

#include "gamma/power/error_hook.h"
#include "gamma/power/float_guard.h"
#include "pixel/memory.h"

namespace kax::gamma {

struct Lanes {
  F32x8 results;
  I32x8 served;  // a mask
};

// `work` returns the status.
kaxStatus checkAndGuard(const float* pSrc, const float* pDst, int len, auto work) {
  if (len < 1) return kaxStatusBadSize;
  if (pSrc == nullptr || pDst == nullptr) return kaxStatusNullPointer;
  const FloatGuard guard;
  return work();
}

namespace detail {

// Only its address matters.
template <class Formula>
inline constexpr int32_t kKernelIdentity = 0;

template <class Handler>
struct SpecialLanes {
  const float* pSrc;
  float* pDst;
  Handler handler;
  const void* kernel;
  kaxStatus status = kaxStatusOk;

  // Overwrites the stored results of a block, for each bit of `lanes`.
  [[gnu::noinline]] void finish(int64_t first, F32x8 arguments, unsigned lanes) {
    for (; lanes != 0; lanes &= lanes - 1) {
      const int lane = std::countr_zero(lanes);
      const int index = static_cast<int>(first + lane);
      const float argument = arguments[lane];
      float result;
      const kaxStatus code = handler(&argument, &result);
      storeValue(pDst + index, result);
      if (code == kaxStatusOk) continue;
      own_kaxs_sError(code, index, pSrc, pSrc, pDst, pDst, kernel);
      status = code;
    }
  }
};

template <class Handler, class Formula>
[[gnu::noinline, gnu::flatten]] kaxStatus walk(const float* pSrc, float* pDst, int len,
                                               Handler handler, Formula formula) {
  SpecialLanes<Handler> special{pSrc, pDst, handler, &kKernelIdentity<Formula>};
  forEachBlock<8>(0, len, [&](auto block) {
    const F32x8 x = load(pSrc, block);
    const Lanes lanes = formula(x);
    store(pDst, block, lanes.results);
    const unsigned unserved = ~laneBits(lanes.served) & ((1U << block.count) - 1);
    if (unserved != 0) [[unlikely]]
      special.finish(block.x, x, unserved);
  });
  return special.status;
}

}  // namespace detail

kaxStatus runKernel(const float* pSrc, float* pDst, int len, auto handler, auto formula) {
  return checkAndGuard(pSrc, pDst, len,
                       [&] { return detail::walk(pSrc, pDst, len, handler, formula); });
}

// For a formula that serves every argument, and returns just the results.
kaxStatus runKernel(const float* pSrc, float* pDst, int len, auto formula) {
  const auto neverCalled = [](const float* pArg, float* pRes) {
    *pRes = *pArg;
    return kaxStatusOk;
  };
  return runKernel(pSrc, pDst, len, neverCalled, [=](F32x8 x) {
    return Lanes{formula(x), ~I32x8{}};
  });
}

}  // namespace kax::gamma
