// The arithmetic of the five stages, on vectors of neighbouring pixels.
//
// V has signed lanes twice as wide as a sample. The weights have 8 bits, so at either depth that
// holds every value exactly; the two that need the sign bit as well are marked.
#pragma once

#include <limits>

#include "pixel/vector.h"

namespace kax::ahd {

template <class V>
constexpr Element<V> kMaxSample = (1 << 4 * sizeof(Element<V>)) - 1;

// ---- Stage 1: green

// At the red or blue site `centre`, from the line of samples  before a centre b after.
template <class V>
V greenBetween(V before, V a, V centre, V b, V after) {
  const V estimate = ((a + b) >> 1) + ((centre + centre - before - after) >> 2);
  return min(max(estimate, min(a, b)), max(a, b));
}

// ---- Stage 2: red and blue
//
// These work from a site's excess, its sample less its green, which is 0 at green sites. One
// formula therefore serves both kinds of site in a row.

// Twice the excess of the row's own colour: a site's own, or the mean of its two neighbours'.
template <class V>
V doubledExcess(V left, V centre, V right) {
  return left + centre + centre + right;
}

template <class V>
V ownColour(V green, V doubled) {
  return clamp(green + (doubled >> 1), 0, kMaxSample<V>);
}

// The colour of the rows above and below.
template <class V>
V otherColour(V green, V doubledAbove, V doubledBelow) {
  return clamp(green + ((doubledAbove + doubledBelow) >> 2), 0, kMaxSample<V>);
}

// ---- Stage 3: luma and chroma

template <class V>
struct Yuv {
  V y, u, v;
};

// Written in differences from green, which drops out of U and V. The sum for Y needs the sign bit.
template <class V>
Yuv<V> toYuv(V red, V green, V blue) {
  using U = Unsigned<V>;
  const V r = red - green;
  const V b = blue - green;
  return {as<V>((times(as<U>(r), 66) + times(as<U>(green), 220) + times(as<U>(b), 25) + 128) >> 8),
          (times(b, 112) - times(r, 38) + 128) >> 8, (times(r, 112) - times(b, 18) + 128) >> 8};
}

// ---- Stage 4: homogeneity

// The chroma distance needs the sign bit (57248 or 3751804928, from magenta to green). It is held
// with that bit flipped, so that signed comparisons order it.
template <class V>
struct Distance {
  V luma, chroma;
};

template <class V>
Distance<V> distance(const Yuv<V>& a, const Yuv<V>& b) {
  const auto du = as<Unsigned<V>>(a.u - b.u);
  const auto dv = as<Unsigned<V>>(a.v - b.v);
  return {abs(a.y - b.y), as<V>(du * du + dv * dv) ^ std::numeric_limits<Element<V>>::min()};
}

// From the pixels of one candidate to their neighbours.
template <class V>
struct Distances {
  Distance<V> left, right, up, down;
};

// The horizontal candidate's score less the vertical one's: -4..4.
template <class V>
V homogeneity(const Distances<V>& h, const Distances<V>& v) {
  const V luma = min(max(h.left.luma, h.right.luma), max(v.up.luma, v.down.luma));
  const V chroma = min(max(h.left.chroma, h.right.chroma), max(v.up.chroma, v.down.chroma));
  // A comparison gives -1 where it holds.
  const auto penalty = [=](Distance<V> d) -> V { return (d.luma > luma) | (d.chroma > chroma); };
  const auto score = [=](const Distances<V>& d) {
    return penalty(d.left) + penalty(d.right) + penalty(d.up) + penalty(d.down);
  };
  return score(h) - score(v);
}

// ---- Stage 5: direction

// Gives each lane that is 0 the nearest value to its left that is not. `carry` has that of the
// earlier lanes throughout. Each step looks twice as far as the one before.
template <class Sums>
Sums resolveTies(Sums sums, Sums carry) {
  const auto fillFrom = [&](Sums earlier) { sums |= as<Sums>(sums == 0) & earlier; };
  unroll<bitsBelow(kLanes<Sums>)>([&]<int kStep>(Index<kStep>) {
    fillFrom(shuffle(Sums{}, sums, [](int i) { return kLanes<Sums> + i - (1 << kStep); }));
  });
  fillFrom(carry);
  return sums;
}

}  // namespace kax::ahd
