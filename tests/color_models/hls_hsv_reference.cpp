/*
 * Computes the expected result of an HLS or HSV conversion for one pixel. hlsHsvRule puts the
 * samples into the formula's channel order on an unsigned scale, applies a formula, and undoes
 * both steps. rowOf chooses the formulas from parts of the operation's name: one for columns in
 * whole blocks, another for the rest of the row. Several formulas are equal on paper but round
 * differently, so the order of float operations and the choice of rcp, ref or division are part of
 * the result.
 */
#include "color_models/hls_hsv_reference.h"

#include <xmmintrin.h>

#include <algorithm>
#include <cmath>

namespace kax::test::pixelwise {
namespace {

using Triple = std::array<float, 3>;

float rcp(float a) { return _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(a))); }
float ref(float a) {
  const float r = rcp(a);
  // One Newton-Raphson step, r * (2 - a * r), which roughly doubles the number of correct bits in
  // the estimate.
  return (r + r) - (a * r) * r;
}

Triple rounded(Triple v) {
  return {std::nearbyint(v[0]), std::nearbyint(v[1]), std::nearbyint(v[2])};
}
Triple truncated(Triple v) { return {std::trunc(v[0]), std::trunc(v[1]), std::trunc(v[2])}; }
Triple times(Triple v, float k) { return {v[0] * k, v[1] * k, v[2] * k}; }

// ---- To HLS

Triple integerHls(Triple rgb, float full, float (*reciprocal)(float), bool sixtyTimesReciprocal) {
  // Samples run from 0 to full, and hue stays in degrees until the return. On a tie for the
  // largest channel, red goes before green and green before blue. For 9, 200, 9 green is largest
  // and n is 0, so hue is 120 degrees, or 85 of 255. The flag changes only which product is
  // rounded first.
  const auto [r, g, b] = rgb;
  const float most = std::max({r, g, b}), least = std::min({r, g, b});
  const float d = most - least, sum = most + least, l = 0.5f * sum;
  if (d == 0) return {0, l, 0};
  const float s = (d * reciprocal(l > full / 2 ? 2 * full - sum : sum)) * full;
  const float n = r == most ? g - b : g == most ? b - r : r - g;
  float h = sixtyTimesReciprocal ? (reciprocal(d) * 60) * n : (n * 60) * reciprocal(d);
  if (r != most) h += g == most ? 120 : 240;
  if (h < 0) h += 360;
  return {h * (full == 255 ? 0.708333313f : 182.041672f), l, s};
}

Triple floatHls(Triple rgb) {
  const auto [r, g, b] = rgb;
  // The order of these comparisons settles which operand survives when one is NaN: with r NaN,
  // most1 is g, whereas std::max(r, g) would return r.
  const float most1 = r > g ? r : g, most = most1 > b ? most1 : b;
  const float least1 = g < r ? g : r, least = b < least1 ? b : least1;
  const float d = most - least, sum = most + least, l = sum * 0.5f;
  // Nearly gray counts as gray: a lone channel of 1e-7 stops here, while 2e-7 goes on and gets
  // saturation 1.
  if (1.1920929e-7f >= d) return {0, l, 0};
  float h = r == most   ? (60 * (g - b)) / d
            : g == most ? 120 + (60 * (b - r)) / d
                        : 240 + (60 * (r - g)) / d;
  if (h < 0) h += 360;
  return {h / 360, l, l <= 0.5f ? d / sum : d / (2 - sum)};
}

// ---- From HLS

constexpr float kSixtieth = 0.0166666675f;

// Reads the channels off a hue curve that climbs from m1 to m2 over 60 degrees, stays there until
// 180, and is back at m1 by 240; red reads it 120 degrees ahead, blue 120 behind. At most one turn
// is added or removed, so hue -180 with l 0.5 and s 1 reads the ramp at -60 and -180 and gives -1,
// -3, 1.
Triple channels(float h, float l, float m2, float (*rise)(float d, float x)) {
  const float m1 = (l + l) - m2;
  const auto f = [&](float x) {
    if (x < 60) return m1 + rise(m2 - m1, x);
    if (x < 180) return m2;
    return x < 240 ? m1 + rise(m2 - m1, 240 - x) : m1;
  };
  return {f(h + 120 > 360 ? (h + 120) - 360 : h + 120), f(h),
          f(h - 120 < 0 ? (h - 120) + 360 : h - 120)};
}

Triple multiplied(float h, float l, float s) {
  if (s == 0) return {l, l, l};
  return channels(h, l, l <= 0.5f ? l + s * l : (s + l) - s * l,
                  [](float d, float x) { return d * (x * kSixtieth); });
}

Triple divided(float h, float l, float s) {
  if (s == 0) return {l, l, l};
  return channels(h, l, l <= 0.5f ? l * (s + 1) : (l + s) - l * s,
                  [](float d, float x) { return (d * x) / 60; });
}

// Needs no test for s == 0: m2 and m1 then both equal l, and the ramp has no height.
Triple integerBlock(float h, float l, float s) {
  return channels(h, l, (l <= 0.5f ? l * s : s - l * s) + l,
                  [](float d, float x) { return kSixtieth * (x * d); });
}

float degreesPerUnit(float full) { return full == 255 ? 1.41176474f : 0.00549324788f; }
float unitOf(float full) { return full == 255 ? 0.00392156886f : 1.52590219e-05f; }

Triple scaled(Triple (*model)(float, float, float), Triple hls, float full) {
  return times(model(hls[0] * degreesPerUnit(full), hls[1] * unitOf(full), hls[2] * unitOf(full)),
               full);
}

// ---- HSV

Triple hsv8(Triple rgb, bool inBlock) {
  const auto [r, g, b] = rgb;
  const float v = std::max({r, g, b}), d = v - std::min({r, g, b});
  if (d == 0) return {0, 0, v};
  const float cr = (v - r) * rcp(d), cg = (v - g) * rcp(d), cb = (v - b) * rcp(d);
  // Ties differ by form. In a block red beats green, green beats blue and blue beats red; in the
  // leftover blue beats green and green beats red. Yellow thus takes cb - cg in a block but (cr -
  // cb) + 2 after it, both 1 apart from the error of the estimate.
  const bool green = g == v && !(inBlock && r == v);
  const bool blue = b == v && !(inBlock && green);
  const float x = 42.5f * (blue ? (cg - cr) + 4 : green ? (cr - cb) + 2 : cb - cg);
  return rounded({x < 0 ? x + 255 : x, (rcp(v) * d) * 255, v});
}

Triple hsv16(Triple rgb) {
  const auto [r, g, b] = rgb;
  const float v = std::max({r, g, b}), d = v - std::min({r, g, b});
  if (d == 0) return {0, 0, v};
  const float cr = (v - r) * (1 / d), cg = (v - g) * (1 / d), cb = (v - b) * (1 / d);
  float h = b == v ? (4 - cr) + cg : g == v ? (2 + cr) - cb : cb - cg;
  if (h + 1.1920929e-7f < 0) h += 6;
  return truncated({0.5f + (65535 * h) / 6, 0.5f + 65535 * (d / v), v});
}

Triple fromHsv(Triple hsv, float full) {
  const auto [hue, s, v] = hsv;
  if (s == 0) return {v, v, v};
  // A hue of full is a whole turn and would give index 6, past the last sextant, so it counts as
  // 0.
  const float h = ((hue == full ? 0 : hue) * kSixtieth) * degreesPerUnit(full);
  const float f = h - std::trunc(h);
  const float w = v * (s * unitOf(full));
  const float p = v - w, q = v - f * w, t = p + f * w;
  const std::array<Triple, 6> sextants{
      {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}}};
  return rounded(sextants.at(static_cast<int>(h)));
}

// ---- Which formula serves which column

using Formula = std::function<Triple(Triple)>;

struct Row {
  int blockSize;
  Formula block, leftover;
};

// More specific names are tested first, since RGBToHLS also matches RGBToHLS_32f; what falls
// through to the end is HSVToRGB. An empty leftover is valid only with block size 1, where no
// column is left over.
Row rowOf(const Operation& operation) {
  const auto is = [&](const char* part) { return named(operation, part); };
  const float full = is("8u") ? 255 : 65535;
  const Formula refined = [=](Triple p) { return truncated(integerHls(p, full, ref, false)); };

  if (is("BGRToHLS")) {
    if (is("P3C3R")) return {1, refined, {}};
    return {4, [](Triple p) { return truncated(integerHls(p, 255, rcp, false)); }, refined};
  }
  if (is("RGBToHLS_32f")) return {1, floatHls, {}};
  if (is("RGBToHLS")) {
    const Formula block = [=](Triple p) {
      return rounded(integerHls(p, full, full == 255 ? rcp : ref, true));
    };
    if (is("8u_AC4"))
      return {4, block, [](Triple p) { return rounded(integerHls(p, 255, ref, false)); }};
    return {is("8u") ? 8 : 4, block, refined};
  }
  if (is("HLSToBGR"))
    return {1, [](Triple p) { return truncated(scaled(multiplied, p, 255)); }, {}};
  if (is("HLSToRGB_32f")) {
    return {4, [](Triple p) { return multiplied(p[0] * 360, p[1], p[2]); },
            [](Triple p) { return divided(p[0] * 360, p[1], p[2]); }};
  }
  if (is("HLSToRGB")) {
    const Formula block = [=](Triple p) { return rounded(scaled(integerBlock, p, full)); };
    if (!is("8u"))
      return {4, block, [](Triple p) { return rounded(scaled(multiplied, p, 65535)); }};
    return {8, block, [](Triple p) {
              return truncated(times(divided((360 * p[0]) / 255, p[1] / 255, p[2] / 255), 255));
            }};
  }
  if (is("RGBToHSV_8u"))
    return {4, [](Triple p) { return hsv8(p, true); }, [](Triple p) { return hsv8(p, false); }};
  if (is("RGBToHSV")) return {1, hsv16, {}};
  return {1, [=](Triple p) { return fromHsv(p, full); }, {}};
}

}  // namespace

Rule hlsHsvRule(const Operation& operation) {
  const bool isSigned = named(operation, "16s");
  const bool fromBgr = named(operation, "BGRTo");
  const bool toBgr = named(operation, "ToBGR");
  const bool copiesAlpha = named(operation, "P4");
  return [=, row = rowOf(operation)](const Pixel& p, int x, int width) {
    Triple in;
    for (int i = 0; i < 3; ++i) in[fromBgr ? 2 - i : i] = isSigned ? p[i] + 32768 : p[i];
    const Triple out = x < width - width % row.blockSize ? row.block(in) : row.leftover(in);
    Pixel result(3);
    for (int i = 0; i < 3; ++i) result[toBgr ? 2 - i : i] = isSigned ? out[i] - 32768 : out[i];
    if (copiesAlpha) result.push_back(p[3]);
    return result;
  };
}

}  // namespace kax::test::pixelwise
