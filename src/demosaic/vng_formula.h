// The variable-number-of-gradients method, for a vector of sites of one kind.
//
// Gradients and estimates are at twice the scale of the samples, so that halves stay exact. No
// value exceeds 16 times the largest sample: 8-bit samples take I16x8 lanes, 16-bit ones I32x4.
#pragma once

#include "demosaic/region.h"
#include "pixel/vector.h"

namespace kax::demosaic {

enum class Site { kRedOrBlue, kGreen };

// The row colour is the one of red and blue that the site's row holds; the cross colour the other.
template <class V>
struct Colours {
  V row, green, cross;
};

// What the method finds in one of its eight directions.
template <class V>
struct Direction {
  V gradient;
  Colours<V> estimate;
};

struct Offset {
  int dy, dx;
};

// The samples around the sites, turned so that the formulas for north and north-east give those of
// the directions kTurns quarter turns clockwise from them.
template <class V, int kTurns>
struct Neighbourhood {
  static constexpr bool kSideways = kTurns % 2 == 1;

  const V* centre;
  int stride;

  V operator()(int dy, int dx) const { return centre[indexOf({dy, dx})]; }

  // Directions have many pairs in common. With the operands always in one order, the compiler sees
  // that, and computes each once.
  V change(Offset a, Offset b) const {
    const int i = indexOf(a);
    const int j = indexOf(b);
    return abs(centre[std::min(i, j)] - centre[std::max(i, j)]);
  }

 private:
  int indexOf(Offset offset) const {
    unroll<kTurns>([&](int) { offset = {offset.dx, -offset.dy}; });
    return offset.dy * stride + offset.dx;
  }
};

template <Site kSite, class V, int kTurns>
Direction<V> north(Neighbourhood<V, kTurns> p) {
  const V through =
      2 * p.change({-1, 0}, {1, 0}) + (p.change({-1, -1}, {1, -1}) + p.change({-1, 1}, {1, 1}));
  const V beyond =
      2 * p.change({-2, 0}, {0, 0}) + (p.change({-2, -1}, {0, -1}) + p.change({-2, 1}, {0, 1}));
  const V own = p(-2, 0) + p(0, 0);
  if constexpr (kSite == Site::kRedOrBlue) {
    return {through + beyond, {own, 2 * p(-1, 0), p(-1, -1) + p(-1, 1)}};
  } else {
    return {through + beyond, {p(-2, -1) + p(-2, 1), own, 2 * p(-1, 0)}};
  }
}

template <Site kSite, class V, int kTurns>
Direction<V> northEast(Neighbourhood<V, kTurns> p) {
  const V onDiagonal = p.change({-1, 1}, {1, -1}) + p.change({-2, 2}, {0, 0});
  if constexpr (kSite == Site::kRedOrBlue) {
    const V through = p.change({-1, 0}, {0, -1}) + p.change({0, 1}, {1, 0});
    const V beyond = p.change({-2, 1}, {-1, 0}) + p.change({-1, 2}, {0, 1});
    const V green = (p(-2, 1) + p(-1, 0) + p(-1, 2) + p(0, 1)) >> 1;
    return {2 * onDiagonal + through + beyond, {p(-2, 2) + p(0, 0), green, 2 * p(-1, 1)}};
  } else {
    const V beside = p.change({-1, 2}, {1, 0}) + p.change({-2, 1}, {0, -1});
    return {2 * (onDiagonal + beside), {p(-2, 1) + p(0, 1), 2 * p(-1, 1), p(-1, 0) + p(-1, 2)}};
  }
}

// a / divisor and b / divisor, rounded. All three are exact as floats, and a quotient that is no
// tie lies at least 1/16 from one, so the division's own rounding never shows.
inline std::array<I16x8, 2> roundedQuotients(I16x8 a, I16x8 b, I16x8 divisor) {
  const auto divide = [d = samplesToFloats(divisor)[0]](I16x8 v) {
    return saturateToSamples<I16x8>({roundToInt(samplesToFloats(v)[0] / d)});
  };
  return {divide(a), divide(b)};
}
inline std::array<I32x4, 2> roundedQuotients(I32x4 a, I32x4 b, I32x4 divisor) {
  const I32x8 both = roundToInt(toFloat(joinHalves(a, b)) / toFloat(joinHalves(divisor, divisor)));
  return {lowHalf(both), highHalf(both)};
}

// The colours of the sites, not yet saturated. centre[dy * stride + dx] holds the samples at that
// offset from them.
template <Site kSite, class V>
Colours<V> interpolateVng(const V* centre, int stride) {
  const auto directions = arrayOf<8>([=](auto i) {
    const Neighbourhood<V, i % 4> p{centre, stride};
    Direction<V> direction = i < 4 ? north<kSite>(p) : northEast<kSite>(p);
    // A quarter turn about a green site takes its row's colour to its column.
    if constexpr (kSite == Site::kGreen && p.kSideways) {
      std::swap(direction.estimate.row, direction.estimate.cross);
    }
    return direction;
  });

  V least = directions[0].gradient;
  V greatest = least;
  unroll<8>([&](int i) {
    least = min(least, directions[i].gradient);
    greatest = max(greatest, directions[i].gradient);
  });
  const V threshold = least + max(greatest >> 1, splat<V>(1));

  // The missing colours: the cross colour, and whichever of the other two is not the site's own.
  V count{}, otherSum{}, crossSum{};
  unroll<8>([&](int i) {
    const auto [row, green, cross] = directions[i].estimate;
    const V own = kSite == Site::kGreen ? green : row;
    const V other = kSite == Site::kGreen ? row : green;
    const V selected = directions[i].gradient < threshold;
    count -= selected;
    otherSum += (other - own) & selected;
    crossSum += (cross - own) & selected;
  });
  const auto [toOther, toCross] = roundedQuotients(otherSum, crossSum, 2 * count);

  const V sample = *centre;
  if constexpr (kSite == Site::kGreen) {
    return {sample + toOther, sample, sample + toCross};
  } else {
    return {sample, sample + toOther, sample + toCross};
  }
}

}  // namespace kax::demosaic
