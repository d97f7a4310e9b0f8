// A form is one way to evaluate a conversion: a pure function from the three channels of a group
// of pixels to the three of the result. Its signature is one of
//
//   Floats (Floats)      from any samples to 32f samples
//   Integers (Floats)    from any samples to integer samples, which are saturated when stored
//   Words (Words)        from 8u samples to 8u samples, likewise saturated
//   Doubles (Doubles)    from 64f samples to 64f samples
//
// Samples arrive unscaled. A 16s sample v arrives as v + 32768 and is stored less 32768, so the
// forms for 16u serve 16s too.
#pragma once

#include "pixel/interleave.h"

namespace kax::color_models {

using Floats = Channels<F32x8, 3>;
using Integers = Channels<I32x8, 3>;
using Words = Channels<I16x8, 3>;
using Doubles = Channels<F64x4, 3>;

// A form as a recipe holds it: an empty object that calls the function, and can be called only with
// what the function takes.
template <auto kFunction>
struct FunctionForm {
  template <class Group>
  auto operator()(const Group& group) const -> decltype(kFunction(group)) {
    return kFunction(group);
  }
};
template <auto kFunction>
constexpr FunctionForm<kFunction> form{};

// Applies a function to each channel.
template <class V>
auto eachOf(const Channels<V, 3>& c, auto function) {
  return std::array{function(c[0]), function(c[1]), function(c[2])};
}

inline Integers rounded(const Floats& c) {
  return eachOf(c, [](F32x8 v) { return roundToInt(v); });
}
inline Integers truncated(const Floats& c) {
  return eachOf(c, [](F32x8 v) { return truncateToInt(v); });
}

// Limits each channel to 0..1, but lets NaN through.
inline Floats limitedToUnit(const Floats& c) {
  return eachOf(c, [](F32x8 v) { return min(splat<F32x8>(1), max(F32x8{}, v)); });
}

// The processor's estimate after one Newton step: about 22 bits.
inline F32x8 refinedReciprocal(F32x8 v) {
  const F32x8 r = reciprocalEstimate(v);
  return (r + r) - r * (r * v);
}

}  // namespace kax::color_models
