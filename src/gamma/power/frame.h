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

constexpr int kVectors = 4;  // in one step of the walk
using Arguments = std::array<F32x8, kVectors>;

// Only its address matters.
template <class... Stages>
inline constexpr int32_t kKernelIdentity = 0;

template <class Handler>
struct SpecialLanes {
  const float* pSrc;
  float* pDst;
  Handler handler;
  const void* kernel;
  kaxStatus status = kaxStatusOk;

  // Overwrites the stored results of a step, for each bit of `lanes`.
  [[gnu::noinline]] void finish(int64_t first, Arguments arguments, uint64_t lanes) {
    for (; lanes != 0; lanes &= lanes - 1) {
      const int lane = std::countr_zero(lanes);
      const int index = static_cast<int>(first + lane);
      const float argument = arguments[lane / 8][lane % 8];
      float result = 0;
      const kaxStatus code = handler(&argument, &result);
      storeValue(pDst + index, result);
      if (code == kaxStatusOk) continue;
      own_kaxs_sError(code, index, pSrc, pSrc, pDst, pDst, kernel);
      status = code;
    }
  }
};

auto applyStages(const Arguments& x, const auto& values, auto stage, auto... later) {
  const auto next = arrayOf<kVectors>([&](int i) {
    if constexpr (std::is_invocable_v<decltype(stage), decltype(values[i]), F32x8>) {
      return stage(values[i], x[i]);
    } else {
      return stage(values[i]);
    }
  });
  if constexpr (sizeof...(later) == 0) {
    return next;
  } else {
    return applyStages(x, next, later...);
  }
}

template <class Handler, class... Stages>
[[gnu::noinline, gnu::flatten]] kaxStatus walk(const float* pSrc, float* pDst, int len,
                                               Handler handler, Stages... stages) {
  SpecialLanes<Handler> special{pSrc, pDst, handler, &kKernelIdentity<Stages...>};
  forEachBlock<8 * kVectors>(0, len, [&](auto block) {
    const Arguments x = loadVectors<F32x8>(pSrc, block);
    const std::array<Lanes, kVectors> lanes = applyStages(x, x, stages...);
    storeVectors(pDst, block, arrayOf<kVectors>([&](int i) { return lanes[i].results; }));
    uint64_t unserved = ~uint64_t{0} >> (64 - block.count);
    unroll<kVectors>([&](int i) { unserved &= ~(uint64_t{laneBits(lanes[i].served)} << 8 * i); });
    if (unserved != 0) special.finish(block.x, x, unserved);
  });
  return special.status;
}

}  // namespace detail

// A long formula comes in stages. Each takes what the one before it returns, and may take x as a
// second argument. A stage is applied to several vectors before the next begins, which gives the
// processor independent work to overlap.
kaxStatus runKernel(const float* pSrc, float* pDst, int len, auto handler, auto... stages) {
  return checkAndGuard(pSrc, pDst, len,
                       [&] { return detail::walk(pSrc, pDst, len, handler, stages...); });
}

}  // namespace kax::gamma
