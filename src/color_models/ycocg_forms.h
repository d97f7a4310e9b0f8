// The YCoCg formulas. Each works in the Lanes that it names. Those hold signed values but have an
// unsigned type, so that sums wrap.
#pragma once

#include "pixel/interleave.h"

namespace kax::color_models::ycocg {

template <class V>
auto asSigned(V v) {
  return as<Signed<V>>(v);
}

template <class V>
V shiftSigned(V v, int bits) {
  return as<V>(asSigned(v) >> bits);
}

template <class V>
struct Forward {
  using Lanes = V;
  static Channels<V, 3> convert(V r, V g, V b) {
    const V green = g + g + 2;
    return {shiftSigned(green + (r + b), 2), shiftSigned(r - b + 1, 1),
            shiftSigned(green - (r + b), 2)};
  }
};

template <class V>
struct Inverse {
  using Lanes = V;
  static Channels<V, 3> convert(V y, V co, V cg) { return {y - cg + co, y + cg, y - cg - co}; }
};

constexpr uint16_t kChromaOffset = 128;

struct OffsetForward {
  using Lanes = U16x8;
  static Channels<Lanes, 3> convert(Lanes r, Lanes g, Lanes b) {
    const auto [y, co, cg] = Forward<Lanes>::convert(r, g, b);
    return {y, co + kChromaOffset, cg + kChromaOffset};
  }
};

struct OffsetInverse {
  using Lanes = U16x8;
  static Channels<Lanes, 3> convert(Lanes y, Lanes co, Lanes cg) {
    return Inverse<Lanes>::convert(y, co - kChromaOffset, cg - kChromaOffset);
  }
};

template <class V>
struct ForwardLifting {
  using Lanes = V;
  static Channels<V, 3> convert(V r, V g, V b) {
    const V co = r - b;
    const V t = b + shiftSigned(co, 1);
    const V cg = g - t;
    return {t + shiftSigned(cg, 1), co, cg};
  }
};

template <class V>
struct InverseLifting {
  using Lanes = V;
  static Channels<V, 3> convert(V y, V co, V cg) {
    const V t = y - shiftSigned(cg, 1);
    const V b = t - shiftSigned(co, 1);
    return {b + co, cg + t, b};
  }
};

// Keeps the low 16 bits of each result, as a value that a saturating store leaves alone.
struct InverseLiftingTo16Bits {
  using Lanes = U32x4;
  static Channels<Lanes, 3> convert(Lanes y, Lanes co, Lanes cg) {
    const auto rgb = InverseLifting<Lanes>::convert(y, co, cg);
    return arrayOf<3>([&](int c) { return shiftSigned(rgb[c] << 16, 16); });
  }
};

}  // namespace kax::color_models::ycocg
