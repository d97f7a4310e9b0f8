// RGB to and from CIE L*a*b*.
#include "color_models/cie.h"
#include "color_models/cube_root.h"
#include "color_models/walk.h"
#include "frame/export.h"

namespace kax::color_models {
namespace {

// Factors for X, Y and Z.
template <class V>
using Scales = std::array<Element<V>, 3>;

// Element<V> gives the factors the precision of the samples, so the same code serves float and
// double vectors.
template <class V>
Channels<V, 3> scaled(const Channels<V, 3>& c, const Scales<V>& scales) {
  return arrayOf<3>([&](int i) { return c[i] * scales[i]; });
}

// ---- RGB to Lab

// The reciprocals of the white point; for 8u, of 255 times it.
constexpr Scales<F32x8> kPerWhite8{0.0041259914f, 0.003921569f, 0.0036018905f};
// These expect samples with white at 1, while the factors for 8u also divide by 255. Either way
// toLab receives XYZ with white at 1, and needs no knowledge of the sample format.
constexpr Scales<F32x8> kPerWhite32{1.0521265f, 1, 0.9184812f};
constexpr Scales<F64x4> kPerWhite64{1.0521265327391165, 1, 0.9184811767477967};

// From XYZ relative to white. The cube roots of dark values are not used. NaN counts as
// dark, and so reaches the result.
template <class V>
Channels<V, 3> toLab(const Channels<V, 3>& xyz, const Channels<V, 3>& roots) {
  using T = Element<V>;
  // The linear segment starts here for black and meets the cube root at the dark limit of CIE: at
  // 0.008856 both 7.787 * t + 0.1379 and the root are about 0.2069.
  constexpr auto kBlackRoot = static_cast<T>(16.0 / 116);
  const auto isBright = [](V t) { return t > T{kDarkLimit}; };
  const auto [fx, fy, fz] = arrayOf<3>(
      [&](int i) { return select(isBright(xyz[i]), roots[i], xyz[i] * T{7.787f} + kBlackRoot); });
  // Grays have fx = fy = fz, black included, so a and b come out as 0. The lightness gets the same
  // test of Y as fy did, which keeps its two segments in step with the roots.
  return {lightness(isBright(xyz[1]), xyz[1], fy), (fx - fy) * 500, (fy - fz) * 200};
}

// For XYZ that is no brighter than white.
Floats toLabBySeries(const Floats& xyz, const auto& series) {
  // All three lookups come first, so that their latencies overlap.
  const auto reduced = eachOf(xyz, [](F32x8 t) { return reduce(t, t * kSeedsPerUnit); });
  // One series serves all three components. Its number of terms sets the precision, and the
  // callers choose it by the width of their results.
  return toLab(xyz, eachOf(reduced, [&](Reduced r) { return sumSeries(r, series); }));
}

// L of 0..100 is stretched to 0..255, while a and b keep their unit and move up by 128. White
// (255, 255, 255) has XYZ near 1, so L near 100 and a, b near 0: codes (255, 128, 128).
Integers toLab8(const Floats& rgb) {
  const auto [l, a, b] =
      toLabBySeries(scaled(transform<kAdded>(RGBToXYZ, rgb), kPerWhite8), CONST_RGBToLUV<4>);
  return rounded({l * 2.55f, a + 128, b + 128});
}

// The source is still 8 bits wide, hence the factors for 8u; only the codes grow. L is stretched
// to 0..65535, and a and b are moved by 128 and then multiplied by 255, so a neutral color has 128
// * 255 = 32640 in both.
Integers toLab16(const Floats& rgb) {
  // A copy, because the two coefficients replaced below belong to this form alone.
  // toLab32UpToWhite uses the eight shared ones unchanged.
  auto series = CONST_RGBToLUV<8>;
  series[6] = 0.0190012f;
  series[7] = -0.0158343f;
  const auto [l, a, b] =
      toLabBySeries(scaled(transform<kAdded>(RGBToXYZ, rgb), kPerWhite8), series);
  return rounded({l * 655.35f, (a + 128) * 255, (b + 128) * 255});
}

// Float samples may exceed 1, so the root must work above white too. A gray of 2 has Y = 2 and a
// root of 1.26, which makes L about 130.
Floats toLab32(const Floats& rgb) {
  const Floats xyz = scaled(transform<kAdded>(RGBToXYZ, rgb), kPerWhite32);
  return toLab(xyz, eachOf(xyz, [](F32x8 t) { return unboundedCubeRoot(t, kSeedsPerUnit); }));
}

// toLabBySeries needs XYZ no brighter than white, so each component is limited to 1 first. A gray
// of 2 therefore ends at L = 100, where toLab32 gives about 130. The order of the operands of min
// matters when a component is NaN.
Floats toLab32UpToWhite(const Floats& rgb) {
  const Floats xyz = scaled(transform<kAdded>(RGBToXYZ, rgb), kPerWhite32);
  return toLabBySeries(eachOf(xyz, [](F32x8 t) { return min(splat<F32x8>(1), t); }),
                       CONST_RGBToLUV<8>);
}

// No limit at white here, unlike the planes of floats. The roots are taken for dark lanes as well,
// and toLab then drops them.
Doubles toLab64(const Doubles& rgb) {
  const Doubles xyz = scaled(transform<kAdded>(RGBToXYZ, rgb), kPerWhite64);
  return toLab(xyz, eachOf(xyz, z5__my_cbrt53_pd));
}

// ---- Lab to RGB

// The white point; for 8u, 255 times it.
constexpr Scales<F32x8> kWhite8{242.366f, 255, 277.632f};
// The literals are floats for double vectors too, so writing them with more digits would change
// the results of the 64f functions.
template <class V>
constexpr Scales<V> kWhite{0.950456f, 1, 1.0887539f};

// Pure cubes: the linear segment of the forward direction is not undone.
template <class V>
Channels<V, 3> toRgb(const Channels<V, 3>& lab, const Scales<V>& white) {
  using T = Element<V>;
  // These undo the factors of toLab: 1 / 116, 1 / 500 and 1 / 200. They are cast from double, so
  // that each precision gets its own nearest value.
  constexpr auto kPer116 = static_cast<T>(1.0 / 116);
  constexpr auto kPerA = static_cast<T>(0.002);
  constexpr auto kPerB = static_cast<T>(0.005);
  // This inverts L = 116 * fy - 16. With L = 0 it leaves fy = 0.1379, whose cube is 0.0026, so the
  // darkest gray comes out slightly above 0: about 0.67 on the scale of 255, which rounds to 1.
  const V fy = (lab[0] + 16) * kPer116;
  const Channels<V, 3> roots{lab[1] * kPerA + fy, fy, fy - lab[2] * kPerB};
  // Cubing gives XYZ relative to white. The factors of the white point then also set the scale of
  // the result: 0..255 with kWhite8, and 0..1 with kWhite.
  return transform<kSubtracted>(XYZToRGB,
                                scaled(eachOf(roots, [](V f) { return f * (f * f); }), white));
}

// Reverses the coding of toLab8. The factor is 100 / 255, so code 255 is L = 100, and code 128 is
// a neutral a or b.
Integers fromLab8(const Floats& code) {
  return rounded(toRgb(Floats{code[0] * 0.39215687f, code[1] - 128, code[2] - 128}, kWhite8));
}

// Reverses the coding of toLab16: 32640 / 255 - 128 = 0 for a neutral color, and 65535 becomes L =
// 100. The result has 8 bits, which is why kWhite8 serves here too.
Integers fromLab16(const Floats& code) {
  const auto chroma = [](F32x8 c) { return c * 0.003921569f - 128; };
  return rounded(toRgb(Floats{code[0] * 0.0015259022f, chroma(code[1]), chroma(code[2])}, kWhite8));
}

// Floats carry L, a and b themselves rather than codes, so nothing is decoded, and nothing is
// limited to 0..1 at this point.
template <class V>
Channels<V, 3> fromLab(const Channels<V, 3>& lab) {
  return toRgb(lab, kWhite<V>);
}

// These recipes see channels in the order R, G, B whatever their names say. The layout that an
// exported function passes, kRgb or kBgr, does the swapping.
constexpr Recipe innerBGRToLab_8u = throughout(form<toLab8>);
constexpr Recipe innerBGRToLab_8u16u = throughout(form<toLab16>);
constexpr Recipe innerBGRToLab_32f = throughout(form<toLab32>);
constexpr Recipe innerLabToBGR_8u = throughout(form<fromLab8>);
constexpr Recipe innerLabToBGR_16u8u = throughout(form<fromLab16>);
constexpr Recipe innerLabToBGR_32f = throughout(form<fromLab<F32x8>>);

// ---- Planes. The forms with and without _L share these.

template <auto kForm, class T>
[[gnu::noinline, gnu::flatten]] kaxStatus planesToLab(Planar<const T, 3> src, Planar<T, 3> dst,
                                                      int64_t width, int64_t height) {
  // The 64-bit size holds the int sizes of the plain forms as well, so one compiled body can serve
  // both. The same form runs over blocks and leftover pixels.
  return convert<throughout(form<kForm>)>(src, dst, kaxRoiSizeL{width, height});
}

template <class V, class T>
[[gnu::noinline, gnu::flatten]] kaxStatus planesToRgb(Planar<const T, 3> src, Planar<T, 3> dst,
                                                      int64_t width, int64_t height) {
  kaxRoiSizeL size{width, height};
  // The checks come before the rows are merged, so they see the width and height that the caller
  // gave.
  if (const kaxStatus error = check(kPointersFirst, size, src, dst)) return error;
  // The row length is in bytes, as the steps are. The 64-bit operand keeps the product from
  // overflowing an int.
  const auto hasNoGaps = [=](auto plane) { return followsOn(plane, width * int64_t{sizeof(T)}); };
  // All six planes must be free of gaps. If just one had padding, a single long row would treat
  // the padding as samples. Floats of width 100 need a step of 400 in each plane; a step of 416 in
  // one keeps the rows apart.
  if (std::ranges::all_of(src.planes, hasNoGaps) && std::ranges::all_of(dst.planes, hasNoGaps)) {
    size = oneRowOf(size);
  }
  // Since the form is the same throughout, merging the rows cannot change the formula that a pixel
  // gets.
  convertRows<throughout(form<fromLab<V>>)>(src, dst, size);
  return kaxStatusOk;
}

}  // namespace

KAX_EXPORT(kaxiRGBToLab_8u_C3R)
kaxStatus z5_kaxiRGBToLab_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return convert<innerBGRToLab_8u>(interleaved<kRgb>(pSrc, srcStep),
                                   interleaved<kC3>(pDst, dstStep), roiSize);
}

// Shares its recipe with the function for RGB. The layout of the source alone tells them apart.
KAX_EXPORT(kaxiBGRToLab_8u_C3R)
kaxStatus z5_kaxiBGRToLab_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return convert<innerBGRToLab_8u>(interleaved<kBgr>(pSrc, srcStep),
                                   interleaved<kC3>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiBGRToLab_8u16u_C3R)
kaxStatus z5_kaxiBGRToLab_8u16u_C3R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    kaxRoiSize roiSize) {
  return convert<innerBGRToLab_8u16u>(interleaved<kBgr>(pSrc, srcStep),
                                      interleaved<kC3>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiRGBToLab_32f_C3R)
kaxStatus z5_kaxiRGBToLab_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convert<innerBGRToLab_32f>(interleaved<kRgb>(pSrc, srcStep),
                                    interleaved<kC3>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiBGRToLab_32f_C3R)
kaxStatus z5_kaxiBGRToLab_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convert<innerBGRToLab_32f>(interleaved<kBgr>(pSrc, srcStep),
                                    interleaved<kC3>(pDst, dstStep), roiSize);
}

// In this direction the order of the colors belongs to the destination, and the source is plain L,
// a, b.
KAX_EXPORT(kaxiLabToRGB_8u_C3R)
kaxStatus z5_kaxiLabToRGB_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return convert<innerLabToBGR_8u>(interleaved<kC3>(pSrc, srcStep),
                                   interleaved<kRgb>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiLabToBGR_8u_C3R)
kaxStatus z5_kaxiLabToBGR_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return convert<innerLabToBGR_8u>(interleaved<kC3>(pSrc, srcStep),
                                   interleaved<kBgr>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiLabToBGR_16u8u_C3R)
kaxStatus z5_kaxiLabToBGR_16u8u_C3R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    kaxRoiSize roiSize) {
  return convert<innerLabToBGR_16u8u>(interleaved<kC3>(pSrc, srcStep),
                                      interleaved<kBgr>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiLabToRGB_32f_C3R)
kaxStatus z5_kaxiLabToRGB_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convert<innerLabToBGR_32f>(interleaved<kC3>(pSrc, srcStep),
                                    interleaved<kRgb>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiLabToBGR_32f_C3R)
kaxStatus z5_kaxiLabToBGR_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return convert<innerLabToBGR_32f>(interleaved<kC3>(pSrc, srcStep),
                                    interleaved<kBgr>(pDst, dstStep), roiSize);
}

// Limits XYZ at white, which the interleaved 32f functions do not, so the two disagree for colors
// brighter than white.
KAX_EXPORT(kaxiRGBToLab_32f_P3R)
kaxStatus z5_kaxiRGBToLab_32f_P3R(const float* const pSrc[3], const int srcStep[3],
                                  float* const pDst[3], const int dstStep[3], kaxRoiSize roiSize) {
  return planesToLab<toLab32UpToWhite>(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize.width,
                                       roiSize.height);
}

KAX_EXPORT(kaxiRGBToLab_32f_P3R_L)
kaxStatus z5_kaxiRGBToLab_32f_P3R_L(const float* const pSrc[3], const int64_t srcStep[3],
                                    float* const pDst[3], const int64_t dstStep[3],
                                    kaxRoiSizeL roiSize) {
  return planesToLab<toLab32UpToWhite>(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize.width,
                                       roiSize.height);
}

KAX_EXPORT(kaxiRGBToLab_64f_P3R)
kaxStatus z5_kaxiRGBToLab_64f_P3R(const double* const pSrc[3], const int srcStep[3],
                                  double* const pDst[3], const int dstStep[3], kaxRoiSize roiSize) {
  return planesToLab<toLab64>(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize.width,
                              roiSize.height);
}

// Differs from the form without _L in the types of the steps and the size; both end in the same
// planesToLab<toLab64>.
KAX_EXPORT(kaxiRGBToLab_64f_P3R_L)
kaxStatus z5_kaxiRGBToLab_64f_P3R_L(const double* const pSrc[3], const int64_t srcStep[3],
                                    double* const pDst[3], const int64_t dstStep[3],
                                    kaxRoiSizeL roiSize) {
  return planesToLab<toLab64>(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize.width,
                              roiSize.height);
}

KAX_EXPORT(kaxiLabToRGB_32f_P3R)
kaxStatus z5_kaxiLabToRGB_32f_P3R(const float* const pSrc[3], const int srcStep[3],
                                  float* const pDst[3], const int dstStep[3], kaxRoiSize roiSize) {
  return planesToRgb<F32x8>(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize.width,
                            roiSize.height);
}

KAX_EXPORT(kaxiLabToRGB_32f_P3R_L)
kaxStatus z5_kaxiLabToRGB_32f_P3R_L(const float* const pSrc[3], const int64_t srcStep[3],
                                    float* const pDst[3], const int64_t dstStep[3],
                                    kaxRoiSizeL roiSize) {
  return planesToRgb<F32x8>(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize.width,
                            roiSize.height);
}

// The vector type picks the precision: four doubles at a time here, where the 32f forms take eight
// floats.
KAX_EXPORT(kaxiLabToRGB_64f_P3R)
kaxStatus z5_kaxiLabToRGB_64f_P3R(const double* const pSrc[3], const int srcStep[3],
                                  double* const pDst[3], const int dstStep[3], kaxRoiSize roiSize) {
  return planesToRgb<F64x4>(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize.width,
                            roiSize.height);
}

KAX_EXPORT(kaxiLabToRGB_64f_P3R_L)
kaxStatus z5_kaxiLabToRGB_64f_P3R_L(const double* const pSrc[3], const int64_t srcStep[3],
                                    double* const pDst[3], const int64_t dstStep[3],
                                    kaxRoiSizeL roiSize) {
  return planesToRgb<F64x4>(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize.width,
                            roiSize.height);
}

}  // namespace kax::color_models
