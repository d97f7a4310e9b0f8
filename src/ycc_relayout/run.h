// Runs of 8-bit samples held in vectors. Every layout and every change of sampling is some
// splitting of runs into their even and odd samples, and some merging of them.
//
// Local runs are not declared const: GCC 12.2 would keep them on the stack, and some changes of
// sampling would execute up to 27 % more instructions. Clang 14.0.6 compiles both alike.
#pragma once

#include "pixel/ycc_image.h"

namespace kax::ycc_relayout {

// 16 N samples.
template <size_t N>
using Run = std::array<U8x16, N>;

// The even samples, then the odd ones.
template <size_t N>
std::array<Run<N / 2>, 2> split(const Run<N>& run) {
  auto halves = arrayOf<N / 2>([&](int i) {
    return deinterleave(Run<2>{run[2 * i], run[2 * i + 1]});
  });
  return arrayOf<2>(
      [&](int parity) { return arrayOf<N / 2>([&](int i) { return halves[i][parity]; }); });
}

template <size_t N>
Run<2 * N> merge(const Run<N>& even, const Run<N>& odd) {
  return arrayOf<2 * N>([&](int i) { return interleave(Run<2>{even[i / 2], odd[i / 2]})[i % 2]; });
}

// Chroma has two forms: Chroma<Run>, with its components apart, and this one. It stays in the form
// in which it was loaded until the other is needed.
template <ChromaOrder kOrder, size_t N>
struct InterleavedChroma {
  Run<N> samples;
};

template <size_t N>
Chroma<Run<N>> separated(const Chroma<Run<N>>& chroma) {
  return chroma;
}

template <ChromaOrder kOrder, size_t N>
Chroma<Run<N / 2>> separated(const InterleavedChroma<kOrder, N>& pairs) {
  auto components = split(pairs.samples);
  return {components[kOrder != kCbCr], components[kOrder == kCbCr]};
}

// The samples of either form, alternating in the given order.
template <ChromaOrder kOrder>
auto paired(const auto& chroma) {
  auto c = separated(chroma);
  return kOrder == kCbCr ? merge(c.cb, c.cr) : merge(c.cr, c.cb);
}

template <ChromaOrder kOrder, size_t N>
Run<N> paired(const InterleavedChroma<kOrder, N>& pairs) {
  return pairs.samples;
}

// Applies a function of runs to the Cb, and then to the Cr, of all its arguments.
auto eachComponent(auto function, const auto&... chroma) {
  using Result = decltype(function(separated(chroma).cb...));
  return Chroma<Result>{function(separated(chroma).cb...), function(separated(chroma).cr...)};
}

// The even (0) or the odd (1) samples of each component.
template <int kParity>
auto everyOther(const auto& chroma) {
  return eachComponent([](const auto& run) { return split(run)[kParity]; }, chroma);
}

// The samples of each component, from a and from b in turn.
auto alternating(const auto& a, const auto& b) {
  return eachComponent([](const auto& even, const auto& odd) { return merge(even, odd); }, a, b);
}

// Applies a lane-by-lane formula to runs, or to chroma of one form.
template <size_t N>
Run<N> eachSample(auto formula, const Run<N>& first, const auto&... others) {
  return arrayOf<N>([&](int i) { return formula(first[i], others[i]...); });
}

template <size_t N>
Chroma<Run<N>> eachSample(auto formula, const Chroma<Run<N>>& first, const auto&... others) {
  return {eachSample(formula, first.cb, others.cb...), eachSample(formula, first.cr, others.cr...)};
}

template <ChromaOrder kOrder, size_t N>
InterleavedChroma<kOrder, N> eachSample(auto formula, const InterleavedChroma<kOrder, N>& first,
                                        const auto&... others) {
  return {eachSample(formula, first.samples, others.samples...)};
}

}  // namespace kax::ycc_relayout
