/*
 * Computes the expected result of each CIE conversion for a single pixel, with constants, order
 * and signs of the operations spelled out so that results can be compared closely, also under a
 * directed rounding mode. The public functions scale a pixel, go through XYZ with the shared
 * matrix helpers, and finish by rounding, truncating or clamping. Lab and LUV share the cube root
 * series seriesRoot, while 64-bit Lab uses doubleRoot. Where a conversion treats pixels in a block
 * differently from those left over, there are two functions, and merging them or tidying the
 * arithmetic would change results.
 */
#include "color_models/cie_reference.h"

#include <xmmintrin.h>

#include <cfenv>

#include <cfloat>
#include <cmath>

namespace kax::test::colors {
namespace {

using std::trunc;

template <class T>
using Triple = std::array<T, 3>;

// The coefficients are float literals for double pixels too, so rgbToLab64 works with the float
// values widened, not with the decimal numbers as written.
template <class T>
Triple<T> xyzOf(Triple<T> rgb) {
  const auto [r, g, b] = rgb;
  return {(r * 0.412453f + g * 0.357580f) + b * 0.180423f,
          (r * 0.212671f + g * 0.715160f) + b * 0.072169f,
          (r * 0.019334f + g * 0.119193f) + b * 0.950227f};
}

template <class T>
Triple<T> rgbOf(Triple<T> xyz) {
  const auto [x, y, z] = xyz;
  return {(x * 3.240479f - y * 1.537150f) - z * 0.498535f,
          (x * -0.969256f + y * 1.875991f) + z * 0.041556f,
          (x * 0.055648f - y * 0.204043f) + z * 1.057311f};
}

// Doesn't limit the results unless finish does, so values may leave the range of the sample type.
Pixel each(Triple<float> c, float finish(float)) {
  return {finish(c[0]), finish(c[1]), finish(c[2])};
}
float unchanged(float v) { return v; }
// Both comparisons are false for NaN, which therefore passes through.
float toUnit(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// The instruction gives an approximation with about 12 good bits, and its exact bits may differ
// between processors.
float estimate(float v) { return _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(v))); }
// One Newton step, which roughly squares the relative error of the estimate. The order of the
// products is part of the result.
float refined(float v) {
  const float r = estimate(v);
  return (r + r) - r * (r * v);
}

// The signs of the formulas: under a directed rounding mode a - x * w is not a + x * -w.
template <class T>
Triple<T> rgbOfByAdding(Triple<T> xyz) {
  const auto [x, y, z] = xyz;
  return {(x * 3.240479f + y * -1.537150f) + z * -0.498535f,
          (x * -0.969256f + y * 1.875991f) + z * 0.041556f,
          (0.055648f * x + y * -0.204043f) + z * 1.057311f};
}

// The green row subtracts the x product from the y product. Rounded to nearest this equals rgbOf
// and rgbOfByAdding, since all three pair the same first two products; under a directed mode they
// can part.
Triple<float> rgbOfGreenLumaFirst(Triple<float> xyz) {
  const auto [x, y, z] = xyz;
  return {(3.240479f * x - 1.53715f * y) - 0.498535f * z,
          (1.875991f * y - 0.969256f * x) + 0.041556f * z,
          (0.055648f * x - 0.204043f * y) + 1.057311f * z};
}

// ---- Cube roots

const std::vector<float> kEightTerms{0.33333334f,  0.11111111f,  0.061728396f, 0.041152265f,
                                     0.030178327f, 0.023472032f, 0.019001169f, 0.015834307f};
// The shorter lists copy the start of the longer one, so kEightTerms has to be initialised first.
// The terms are the magnitudes of the binomial series for the cube root of 1 + u; seriesRoot
// supplies the alternating signs.
const std::vector<float> kSixTerms(kEightTerms.begin(), kEightTerms.begin() + 6);
const std::vector<float> kFourTerms(kEightTerms.begin(), kEightTerms.begin() + 4);
// The last two terms have fewer digits and are different floats from those in kEightTerms, so the
// lists can't be merged.
const std::vector<float> kEightShortTerms{0.33333334f,  0.11111111f,  0.061728396f, 0.041152265f,
                                          0.030178327f, 0.023472032f, 0.0190012f,   0.0158343f};

// Made once, in the default rounding mode, as the library makes its table.
std::pair<float, float> seedOf(int index) {
  static const auto seeds = [] {
    const int callersMode = std::fegetround();
    // The first call may come while a directed mode is set, and the table would then keep that
    // mode's values for the rest of the run.
    std::fesetround(FE_TONEAREST);
    std::array<std::pair<float, float>, 129> table;
    for (int i = 0; i < 128; ++i) {
      const double y = std::round(std::cbrt((i + 1) / 128.0 + 0.0001) * 1e6) / 1e6;
      table[i] = {y, 1 / std::pow(y, 3)};
    }
    table[128] = {1, 1};
    std::fesetround(callersMode);
    return table;
  }();
  return seeds[index];
}

float seriesRoot(float t, float index, const std::vector<float>& terms) {
  // Written as a negation so that a NaN index also takes this way; converting it to int would be
  // undefined.
  if (!(index < 129)) return static_cast<float>(std::cbrt(double{t}));
  const auto [y, r] = seedOf(static_cast<int>(index));
  // u is about t / y^3 - 1, so the root of t is y times the root of 1 + u, which the series
  // approximates.
  const float u = r * (t - y * (y * y));
  float sum = 1;
  float power = 1;
  for (size_t k = 0; k < terms.size(); ++k) {
    power = u * power;
    sum = k % 2 == 0 ? sum + power * terms[k] : sum - power * terms[k];
  }
  return y * sum;
}

double doubleRoot(double x) {
  int exponent = 1025;
  // Splits x into m in 1..2 and a power of two. Infinity keeps exponent 1025 and m = 1, so it
  // counts as 2^1024 and gets a finite root. Zero, negative numbers and NaN don't arrive, as labOf
  // calls this above 0.008856 alone.
  const double m = std::isinf(x) ? 1 : 2 * std::frexp(x, &exponent);
  const int biased = exponent + 1022;
  // The middle of the one of 32 cells that holds m, which keeps u = m / c - 1 small.
  const double c = 1 + (std::floor((m - 1) * 32) + 0.5) / 32;
  const double u = -1 / c * (c - m);

  // The remainder modulo 3 stays under the root and the quotient becomes the exponent. For x = 8,
  // biased is 1026: the remainder is 0, and 1026 / 3 - 341 = 1 doubles the root of 1.
  const double cube = std::ldexp(c, biased % 3);
  const auto hi = static_cast<double>(std::cbrt(static_cast<long double>(cube)));
  const double square = hi * hi;
  // What hi lacks to the true root: the remainder cube - hi^3, found with fused operations that
  // also recover the rounding error of square, divided by the derivative.
  const double lo = (std::fma(-square, hi, cube) - std::fma(hi, hi, -square) * hi) / (3 * square);

  double p = -935.0 / 59049;
  for (const double term :
       {374.0 / 19683, -154.0 / 6561, 22.0 / 729, -10.0 / 243, 5.0 / 81, -1.0 / 9, 1.0 / 3})
    p = term + u * p;
  // The small parts are added together before hi, so that their low bits survive.
  return std::ldexp(hi + (lo + (u * hi) * p), biased / 3 - 341);
}

// ---- Lab

template <class T>
Triple<T> labOf(Triple<T> xyz, auto root) {
  const T kBase = sizeof(T) == 4 ? 0.13793103f : 0.13793103448275862;
  // A NaN fails the comparison and comes out of the linear branch as NaN, so root never sees it.
  const auto f = [&](T t) { return t > 0.008856f ? root(t) : 7.787f * t + kBase; };
  const auto [x, y, z] = xyz;
  return {y > 0.008856f ? 116 * root(y) - 16 : 903.3f * y, (f(x) - f(y)) * 500,
          (f(y) - f(z)) * 200};
}

Triple<float> labOfFloats(Triple<float> xyz, const std::vector<float>& terms) {
  return labOf(xyz, [&](float t) { return seriesRoot(t, t * 127.99805f, terms); });
}

Triple<float> labOfBytes(Pixel p, const std::vector<float>& terms) {
  // The factors are the reciprocals of the white point 242.366, 255 and 277.632 that lab8ToRgb
  // multiplies by.
  const auto [x, y, z] = xyzOf(as<float>(p));
  return labOfFloats({x * 0.0041259914f, y * 0.003921569f, z * 0.0036018905f}, terms);
}

Triple<float> rgbOfLab(Triple<float> lab, Triple<float> white) {
  // There is no linear branch for dark colours on the way back. Lightness 0 thus gives 16 / 116
  // cubed, or 0.0026 of white, which is 0.67 in 8 bits and rounds to 1.
  const float p = (lab[0] + 16) * 0.00862069f;
  const float fx = lab[1] * 0.002f + p;
  const float fz = p - lab[2] * 0.005f;
  return rgbOf<float>(
      {fx * (fx * fx) * white[0], p * (p * p) * white[1], fz * (fz * fz) * white[2]});
}

// ---- LUV

Triple<float> luvOf(float l, Triple<float> xyz) {
  const auto [x, y, z] = xyz;
  const float d = x + (z * 3 + y * 15);
  // Only a denominator below the smallest normal float counts as black. With l = 0 the result for
  // u is then -0, since 0 is multiplied by a negative number.
  const bool black = std::abs(d) < FLT_MIN;
  const float u = black ? 0 : (x * 4) * refined(d);
  const float v = black ? 0 : (y * 9) * refined(d);
  return {l, (l * 13) * (u - 0.197839f), (l * 13) * (v - 0.468342f)};
}

// The index scale decides the cell at white: 127.99805 puts Y = 1 in cell 127, 128 puts it in the
// last one, whose root is exactly 1.
Triple<float> luvOfUnit(Triple<float> rgb, float indexScale, const std::vector<float>& terms) {
  const Triple<float> xyz = xyzOf(rgb);
  const float y = xyz[1];
  return luvOf(y <= 0.008856f ? y * 903.3f : seriesRoot(y, y * indexScale, terms) * 116 - 16, xyz);
}

Pixel luv16(Pixel p, float cutL(float), float cutChroma(float)) {
  const Triple<float> xyz = xyzOf(as<float>(p));
  const float y = xyz[1] * 1.5259022e-5f;
  // The index comes from the 16-bit Y after cutL, in cells of 512 codes, so truncating or rounding
  // first can pick another cell.
  const auto index = static_cast<float>(static_cast<int>(cutL(xyz[1])) >> 9);
  // XYZ goes in without scaling because luvOf takes ratios of it, in which the scale cancels.
  const auto [l, u, v] =
      luvOf(xyz[1] <= 580.378f ? y * 903.3f : seriesRoot(y, index, kSixTerms) * 116 - 16, xyz);
  // V gets 0.5 before the cut and U doesn't. For black, V is 35018.7 + 0.5, which even truncation
  // turns into 35019.
  return {cutL(l * 655.35f), cutChroma((u + 134) * 185.12712f),
          cutChroma((v + 140) * 250.13359f + 0.5f)};
}

// Needs l other than 0, since it starts with the reciprocal of 13 * l; the callers raise a
// lightness near zero by 9e-5 first. The reciprocal passed in sets the precision of both
// divisions.
Pixel rgbByEstimates(float l, float u, float v, float fullScale, float reciprocal(float)) {
  const float k = reciprocal(l * 13);
  const float uPrime = u * k + 0.197839f;
  const float vPrime = 0.468342f + v * k;
  const float t = (l + 16) * 0.00862069f;
  const float y = (l <= 7.9996247f ? l * 0.001107052f : t * (t * t)) * fullScale;
  // Moves a v' close to zero away from it, as the reciprocal would otherwise become huge or
  // infinite.
  const float q = y * reciprocal(std::abs(vPrime) <= 1.1920929e-5f ? vPrime + 9e-5f : vPrime);
  const float x = uPrime * (q * 2.25f);
  return each(rgbOfByAdding<float>({x, y, (q * 3 - y * 5) - x * 0.33333334f}), truncf);
}

Triple<float> readBack(Pixel p, float fullScale) {
  const auto [l, u, v] = as<float>(p);
  return {100 * l / fullScale, 354 * u / fullScale - 134, 262 * v / fullScale - 140};
}

// Divides by 13 * l, so callers must deal with lightness 0 beforehand. With bound 0 the comparison
// never holds and v' is used as it is.
Triple<float> xyzOfLuv(Triple<float> luv, float fullScale, float whiteU, float whiteV,
                       float bound) {
  const auto [l, u, v] = luv;
  const float t = (l + 16) / 116;
  const float y = (l >= 7.9996247f ? (t * t) * t : l / 903.3f) * fullScale;
  const float vPrime = whiteV + v / (l * 13);
  const float q = y / (bound > std::abs(vPrime) ? vPrime + 9e-5f : vPrime);
  const float x = (2.25f * (whiteU + u / (l * 13))) * q;
  // The 8-bit form subtracts x / 3 before 5 * y, the others after it; the two orders round
  // differently.
  return {x, y, fullScale == 255 ? (3 * q - x / 3) - 5 * y : (3 * q - 5 * y) - x / 3};
}

Pixel luv8ToRgbC3(Pixel p, float whiteU, float whiteV) {
  if (p[0] == 0) return {};
  return each(rgbOfGreenLumaFirst(xyzOfLuv(readBack(p, 255), 255, whiteU, whiteV, 0)),
              [](float c) { return trunc(c + 0.5f); });
}

double blueInDouble(float x, float y, float z) {
  // The first two products and their difference are rounded to float, then the rest is summed in
  // double.
  return trunc((double{x * 0.055648f - y * 0.204043f} + 0.5) + z * 1.057311);
}

}  // namespace

// Fixed point with 15 fractional bits, floored. For {1, 1, 1} the Y weights sum to 32768, giving
// 1.
Pixel rgbToXyz8Block(Pixel p) {
  const auto [r, g, b] = as<int>(p);
  return whole((13515 * r + 11717 * g + 5912 * b) >> 15, (6969 * r + 23434 * g + 2365 * b) >> 15,
               (634 * r + 3906 * g + 31137 * b) >> 15);
}

// With 16 bits the Y weights sum to 65534, so {1, 1, 1} gives Y = 0 and white gives 254 instead of
// 255.
Pixel rgbToXyz8Leftover(Pixel p) {
  const auto [r, g, b] = as<int>(p);
  return whole((27030 * r + 23434 * g + 11824 * b) >> 16, (13937 * r + 46868 * g + 4729 * b) >> 16,
               (1267 * r + 7811 * g + 62274 * b) >> 16);
}

Pixel rgbToXyz16(Pixel p) { return each(xyzOf(as<float>(p)), truncf); }

Pixel rgbToXyz32(Pixel p) {
  const auto [x, y, z] = xyzOf(as<float>(p));
  // The test for z > 0 turns a NaN into 0, while X and Y keep NaN and negative values.
  return {x, y, z > 0 ? toUnit(z) : 0};
}

Pixel xyzToRgb8Block(Pixel p) {
  const auto [x, y, z] = as<int>(p);
  return whole((26546 * x - 12591 * y - 4083 * z) >> 13, (-7939 * x + 15368 * y + 340 * z) >> 13,
               (456 * x - 1671 * y + 8661 * z) >> 13);
}

Pixel xyzToRgb8Leftover(Pixel p) {
  const auto [x, y, z] = as<int>(p);
  return whole((212368 * x - 100738 * y - 32671 * z) >> 16,
               (-63521 * x + 122944 * y + 2723 * z) >> 16,
               (3646 * x - 13372 * y + 69291 * z) >> 16);
}

Pixel xyzToRgb16(Pixel p) { return each(rgbOf(as<float>(p)), truncf); }
Pixel xyzToRgb32(Pixel p) { return each(rgbOf(as<float>(p)), toUnit); }

Pixel rgbToLab8(Pixel p) {
  const auto [l, a, b] = labOfBytes(p, kFourTerms);
  return each({l * 2.55f, a + 128, b + 128}, nearbyintf);
}

Pixel rgbToLab16(Pixel p) {
  const auto [l, a, b] = labOfBytes(p, kEightShortTerms);
  return each({l * 655.35f, (a + 128) * 255, (b + 128) * 255}, nearbyintf);
}

Pixel rgbToLab32(Pixel p) {
  const auto [x, y, z] = xyzOf(as<float>(p));
  return each(labOfFloats({x * 1.0521265f, y, z * 0.9184812f}, kEightTerms), unchanged);
}

Pixel rgbToLab32Planar(Pixel p) {
  const auto [x, y, z] = xyzOf(as<float>(p));
  // Cuts above 1 only: negative values and NaN go on. This keeps gray 2 at lightness 100, where
  // rgbToLab32 goes on along the curve.
  const auto limit = [](float t) { return t > 1 ? 1 : t; };
  return each(labOfFloats({limit(x * 1.0521265f), limit(y), limit(z * 0.9184812f)}, kEightTerms),
              unchanged);
}

Pixel rgbToLab64(Pixel p) {
  const auto [x, y, z] = xyzOf(p);
  return labOf<double>({x * 1.0521265327391165, y, z * 0.9184811767477967}, doubleRoot);
}

Pixel lab8ToRgb(Pixel p) {
  const auto [l, a, b] = as<float>(p);
  return each(rgbOfLab({l * 0.39215687f, a - 128, b - 128}, {242.366f, 255, 277.632f}), nearbyintf);
}

Pixel lab16ToRgb(Pixel p) {
  const auto [l, a, b] = as<float>(p);
  return each(rgbOfLab({l * 0.0015259022f, a * 0.003921569f - 128, b * 0.003921569f - 128},
                       {242.366f, 255, 277.632f}),
              nearbyintf);
}

Pixel lab32ToRgb(Pixel p) {
  return each(rgbOfLab(as<float>(p), {0.950456f, 1, 1.0887539f}), unchanged);
}

Pixel lab64ToRgb(Pixel p) {
  const double fy = (p[0] + 16) * 0.008620689655172414;
  const double fx = p[1] * 0.002 + fy;
  const double fz = fy - p[2] * 0.005;
  return rgbOf<double>(
      {fx * (fx * fx) * 0.9504560232162476, fy * (fy * fy), fz * (fz * fz) * 1.0887539386749268});
}

Pixel rgbToLuv8(Pixel p) {
  const auto [r, g, b] = as<float>(p);
  const auto [l, u, v] =
      luvOfUnit({r * 0.003921569f, g * 0.003921569f, b * 0.003921569f}, 127.99805f, kFourTerms);
  // Maps u from -134..220 and v from -140..122 onto 0..255; the factors are 255 / 354 and 255 /
  // 262.
  return each({2.55f * l, (u + 134) * 0.720339f, (v + 140) * 0.97328246f}, nearbyintf);
}

Pixel rgbToLuv16Block(Pixel p) { return luv16(p, truncf, nearbyintf); }
// Differs from the block form in lightness: white is 65535 here and 65534 when L is truncated.
Pixel rgbToLuv16Rounded(Pixel p) { return luv16(p, nearbyintf, nearbyintf); }
Pixel rgbToLuv16Truncated(Pixel p) { return luv16(p, truncf, truncf); }

Pixel rgbToLuv32C3(Pixel p) {
  return each(luvOfUnit(as<float>(p), 127.99805f, kEightTerms), unchanged);
}
Pixel rgbToLuv32AC4(Pixel p) { return each(luvOfUnit(as<float>(p), 128, kEightTerms), unchanged); }

Pixel luv8ToRgbC3Block(Pixel p) { return luv8ToRgbC3(p, 0.197839f, 0.468342f); }
// The white point has more digits here than in the block form, which can tip a value over a
// rounding step.
Pixel luv8ToRgbC3Leftover(Pixel p) { return luv8ToRgbC3(p, 0.19783941f, 0.4683422f); }

Pixel luv8ToRgbAC4Block(Pixel p) {
  const auto [code, u, v] = as<float>(p);
  const float l = code * 0.392156869f;
  // Code 0 doesn't return early here but goes through with lightness 9e-5, unlike the leftover
  // form.
  return rgbByEstimates(l <= 9e-5f ? l + 9e-5f : l, u * 1.38823533f - 134, v * 1.02745104f - 140,
                        255, estimate);
}

Pixel luv8ToRgbAC4Leftover(Pixel p) {
  if (p[0] == 0) return {};
  const auto [x, y, z] = xyzOfLuv(readBack(p, 255), 255, 0.19783941f, 0.46834221f, 0);
  // The 0.5 goes in before the products, so the rounding errors differ from those of adding it at
  // the end.
  return {trunc(((0.5f + x * 3.240479f) - y * 1.537150f) - z * 0.498535f),
          trunc(((0.5f + x * -0.969256f) + y * 1.875991f) + z * 0.041556f), blueInDouble(x, y, z)};
}

Pixel luv16ToRgbBlock(Pixel p) {
  const auto [l, u, v] = as<float>(p);
  // The 9e-5 is added to the code before scaling, so code 0 becomes a lightness of about 1.4e-7. A
  // large u can then still leave some red.
  return rgbByEstimates((l <= 9e-5f ? l + 9e-5f : l) * 0.0015259022f, -134 + u * 0.0054016938f,
                        v * 0.0039978637f - 140, 65535, refined);
}

Pixel luv16ToRgbLeftover(Pixel p) {
  if (p[0] == 0) return {};
  const auto [x, y, z] =
      xyzOfLuv(readBack(p, 65535), 65535, 0.19783941f, 0.46834221f, 1.1920929e-5f);
  return {trunc(((0.5f - y * 1.537150f) + 3.240479f * x) - 0.498535f * z),
          trunc(((0.5f + y * 1.875991f) + x * -0.969256f) + z * 0.041556f), blueInDouble(x, y, z)};
}

Pixel luv32ToRgbC3(Pixel p) {
  // The negated comparison sends a NaN lightness to black along with small and negative ones.
  if (!(p[0] >= 9e-5f)) return {};
  return each(rgbOfGreenLumaFirst(xyzOfLuv(as<float>(p), 1, 0.197839f, 0.468342f, 1.1920929e-7f)),
              toUnit);
}

Pixel luv32ToRgbAC4(Pixel p) {
  if (!(p[0] >= 9e-5f)) return {};
  return each(rgbOf(xyzOfLuv(as<float>(p), 1, 0.197839f, 0.468342f, 1.1920929e-7f)), toUnit);
}

}  // namespace kax::test::colors
