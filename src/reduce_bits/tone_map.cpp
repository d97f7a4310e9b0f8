// Float images to 8 bits, by one scale that is chosen from the image.
#include <cfloat>

#include "frame/export.h"
#include "frame/fill.h"
#include "frame/statistics.h"
#include "pixel/checks.h"
#include "reduce_bits/samples.h"

namespace kax::reduce_bits {
namespace {

constexpr int kHintFast = 1;

// Below 0 only if no sample reaches 0.
double maximum(const float* pSrc, int srcStep, kaxRoiSize size) {
  float result = 0;
  z5_kaxiMax_32f_C1R(pSrc, srcStep, size, &result);
  return result;
}

// A sample equal to the mean lands mid-range: for a mean of 100 the reference is 200 and the scale
// 1.275, so 100 becomes 127.5 before conversion. Doubling in double cannot overflow for a mean of
// floats.
double twiceTheMean(const float* pSrc, int srcStep, kaxRoiSize size) {
  double mean = 0;
  z5_kaxiMean_32f_C1R(pSrc, srcStep, size, &mean, kHintFast);
  return mean + mean;
}

// `referenceOf` gives the value that becomes 255.
[[gnu::noinline, gnu::flatten]] kaxStatus toneMap(const float* pSrc, int srcStep, uint8_t* pDst,
                                                  int dstStep, kaxRoiSize size,
                                                  decltype(maximum)* referenceOf) {
  const auto src = interleaved<kC1>(pSrc, srcStep);
  const auto dst = interleaved<kC1>(pDst, dstStep);
  // Must precede referenceOf, which reads the image and drops the status of the statistics call.
  if (const kaxStatus error = check(kPointersFirst, size, src, dst)) return error;

  const double reference = referenceOf(pSrc, srcStep, size);
  // The destination is left untouched here. A reference of 0, as from a black image, goes on to
  // the fill with zeros instead, and so does NaN, which fails both comparisons.
  if (reference < 0) return kaxStatusNegativeReferenceWarning;
  // A quotient of two floats that is rounded to double first still gives the same float.
  const double quotient = reference > FLT_MIN ? kTop<uint8_t> / reference : 0;
  const auto scale = static_cast<float>(quotient);
  // The scale is 0 for a tiny, NaN or infinite reference. It overflows to infinity for one just
  // above FLT_MIN, up to about 7.5e-37, where 255 / reference exceeds FLT_MAX.
  if (scale == 0 || scale > FLT_MAX) return z5_kaxiSet_8u_C1R(0, pDst, dstStep, size);

  for (int y = 0; y < size.height; ++y) {
    // With a reference of 510 the scale is 0.5, so 100 gives 50, while 600 gives 300 and is
    // clamped to 255.
    mapSamples(src.row(y), dst.row(y), size.width, false,
               [=](F32x8 v, int64_t) { return clamp(v * scale, 0, kTop<uint8_t>); });
  }
  return kaxStatusOk;
}

}  // namespace

KAX_EXPORT(kaxiToneMapLinear_32f8u_C1R)
kaxStatus z5_kaxiToneMapLinear_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                         kaxRoiSize roiSize) {
  return toneMap(pSrc, srcStep, pDst, dstStep, roiSize, maximum);
}

KAX_EXPORT(kaxiToneMapMean_32f8u_C1R)
kaxStatus z5_kaxiToneMapMean_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                       kaxRoiSize roiSize) {
  return toneMap(pSrc, srcStep, pDst, dstStep, roiSize, twiceTheMean);
}

}  // namespace kax::reduce_bits
