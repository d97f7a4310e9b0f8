/*
 * Generates uniform values from a state that the caller keeps between calls. Initialisation
 * derives the range's midpoint and scale and seeds the lagged sequence; each value then advances
 * both sequences and maps their signed sum onto the range. The state must be initialised for the
 * same element type before values are drawn.
 */
#include "frame/random.h"

#include "pixel/checks.h"

namespace kax {
namespace {

template <class T>
constexpr uint32_t kTag = std::is_same_v<T, int16_t> ? 36 : 37;
// Both element types come to 56 bytes, padding included.
constexpr int kStateBytes = 56;
constexpr uint32_t kFirstLcg = 1131199209;
constexpr double Cnst2in32 = 0x1p-32;

constexpr uint32_t nextLcg(uint32_t x) { return x * 69069 + 1013904243; }

// `borrow` is 0 or UINT32_MAX, which adds as -1. With lag2 = 5, lag3 = 7 and no borrow, the
// difference is 0xFFFFFFFE; bit 31 sets the borrow and 18 more is taken off, giving 0xFFFFFFEC.
int32_t advance(auto& state) {
  // The lagged sequence runs modulo 2^32 - 18.
  const uint32_t difference = state.lag2 - state.lag3 + state.borrow;
  state.borrow = difference >> 31 ? UINT32_MAX : 0;
  state.lag3 = state.lag2;
  state.lag2 = state.lag1;
  state.lag1 = difference - (state.borrow & 18);
  state.lcg = nextLcg(state.lcg);
  return static_cast<int32_t>(state.lag1 + state.lcg);
}

}  // namespace

template <class T>
kaxStatus z5_kaxsRandUniformGetSize(int* pSize) {
  static_assert(sizeof(kaxRandomState<T>) <= kStateBytes);
  if (pSize == nullptr) return kaxStatusNullPointer;
  *pSize = kStateBytes;
  return kaxStatusOk;
}

template <class T>
kaxStatus z5_kaxsRandUniformInit(kaxRandomState<T>* pState, T low, T high, uint32_t seed) {
  if (pState == nullptr) return kaxStatusNullPointer;
  // The seed enters through the three lags alone; the congruential sequence has a fixed start. The
  // signed sum is centred on 0, so a range of -100 to 100 has mean 0, and the lowest sum, -2^31,
  // yields -100.
  storeValue(pState, kaxRandomState<T>{.tag = kTag<T>,
                                       .seed = seed,
                                       .low = low,
                                       .high = high,
                                       .mean = (low + high) * 0.5,
                                       .scale = (high - low) * Cnst2in32,
                                       .lcg = kFirstLcg,
                                       .lag1 = seed,
                                       .lag2 = nextLcg(seed),
                                       .lag3 = nextLcg(nextLcg(seed)),
                                       .borrow = UINT32_MAX});
  return kaxStatusOk;
}

template <class T>
kaxStatus z5_kaxsRandUniform(T* pDst, int len, kaxRandomState<T>* pState) {
  if (const kaxStatus error = checkVectors(len, pDst, pState)) return error;
  // Works on a local copy, written back after the loop, so the next call carries on where this one
  // stopped. A wrong tag leaves both state and output untouched.
  auto state = loadValue<kaxRandomState<T>>(pState);
  if (state.tag != kTag<T>) return kaxStatusBadRandomState;
  for (int i = 0; i < len; ++i) {
    const double value = state.mean + state.scale * advance(state);
    if constexpr (std::is_integral_v<T>) {
      // Converts by the MXCSR rounding mode, where a plain cast would truncate.
      storeValue(pDst + i, static_cast<T>(_mm_cvtsd_si32(_mm_set_sd(value))));
    } else {
      storeValue(pDst + i, static_cast<T>(value));
    }
  }
  storeValue(pState, state);
  return kaxStatusOk;
}

// The templates are defined in this source file, so other sources can link only to these element
// types.
template kaxStatus z5_kaxsRandUniformGetSize<int16_t>(int*);
template kaxStatus z5_kaxsRandUniformGetSize<float>(int*);
template kaxStatus z5_kaxsRandUniformInit(kaxRandomState16s*, int16_t, int16_t, uint32_t);
template kaxStatus z5_kaxsRandUniformInit(kaxRandomState32f*, float, float, uint32_t);
template kaxStatus z5_kaxsRandUniform(int16_t*, int, kaxRandomState16s*);
template kaxStatus z5_kaxsRandUniform(float*, int, kaxRandomState32f*);

}  // namespace kax
