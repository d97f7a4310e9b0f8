// Gamma correction of 32f images.
#include "frame/export.h"
#include "gamma/range_curve.h"
#include "gamma/walk.h"

namespace kax::gamma {

// Like its siblings below, this entry point only describes the images, builds the curve from vMin
// and vMax and returns the status of the shared walk. It tests neither pointers nor size nor range
// itself. The curve is a temporary that lasts until the call returns.
KAX_EXPORT(kaxiGammaFwd_32f_C3R)
kaxStatus z5_kaxiGammaFwd_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize, float vMin, float vMax) {
  return correct(interleaved<kC3>(pSrc, srcStep), interleaved<kC3>(pDst, dstStep), roiSize,
                 RangeCurve<Forward, float>{vMin, vMax});
}

// One pointer and one step serve as both source and destination.
KAX_EXPORT(kaxiGammaFwd_32f_C3IR)
kaxStatus z5_kaxiGammaFwd_32f_C3IR(float* pSrcDst, int srcDstStep, kaxRoiSize roiSize, float vMin,
                                   float vMax) {
  return correctInPlace(interleaved<kC3>(pSrcDst, srcDstStep), roiSize,
                        RangeCurve<Forward, float>{vMin, vMax});
}

// The fourth sample of each pixel is alpha; the layout argument alone tells the walk so, and must
// match on both sides.
KAX_EXPORT(kaxiGammaFwd_32f_AC4R)
kaxStatus z5_kaxiGammaFwd_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   kaxRoiSize roiSize, float vMin, float vMax) {
  return correct(interleaved<kAC4>(pSrc, srcStep), interleaved<kAC4>(pDst, dstStep), roiSize,
                 RangeCurve<Forward, float>{vMin, vMax});
}

KAX_EXPORT(kaxiGammaFwd_32f_AC4IR)
kaxStatus z5_kaxiGammaFwd_32f_AC4IR(float* pSrcDst, int srcDstStep, kaxRoiSize roiSize, float vMin,
                                    float vMax) {
  // Computes with the double curve, while the version with a separate destination uses float. The
  // two are different instantiations, so do not count on bit-identical results when exchanging one
  // for the other.
  return correctInPlace(interleaved<kAC4>(pSrcDst, srcDstStep), roiSize,
                        RangeCurve<Forward, double>{vMin, vMax});
}

// The three planes of an image share one step; source and destination steps may differ.
KAX_EXPORT(kaxiGammaFwd_32f_P3R)
kaxStatus z5_kaxiGammaFwd_32f_P3R(const float* const pSrc[3], int srcStep, float* const pDst[3],
                                  int dstStep, kaxRoiSize roiSize, float vMin, float vMax) {
  return correct(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize,
                 RangeCurve<Forward, float>{vMin, vMax});
}

// Stays with the float curve, as does the planar version above.
KAX_EXPORT(kaxiGammaFwd_32f_IP3R)
kaxStatus z5_kaxiGammaFwd_32f_IP3R(float* const pSrcDst[3], int srcDstStep, kaxRoiSize roiSize,
                                   float vMin, float vMax) {
  return correctInPlace(planar(pSrcDst, srcDstStep), roiSize,
                        RangeCurve<Forward, float>{vMin, vMax});
}

// The inverse direction differs from the forward one only in the curve's first argument, with the
// range passed in the same order. Both C3 versions use float.
KAX_EXPORT(kaxiGammaInv_32f_C3R)
kaxStatus z5_kaxiGammaInv_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                  kaxRoiSize roiSize, float vMin, float vMax) {
  return correct(interleaved<kC3>(pSrc, srcStep), interleaved<kC3>(pDst, dstStep), roiSize,
                 RangeCurve<Inverse, float>{vMin, vMax});
}

KAX_EXPORT(kaxiGammaInv_32f_C3IR)
kaxStatus z5_kaxiGammaInv_32f_C3IR(float* pSrcDst, int srcDstStep, kaxRoiSize roiSize, float vMin,
                                   float vMax) {
  return correctInPlace(interleaved<kC3>(pSrcDst, srcDstStep), roiSize,
                        RangeCurve<Inverse, float>{vMin, vMax});
}

KAX_EXPORT(kaxiGammaInv_32f_AC4R)
kaxStatus z5_kaxiGammaInv_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                   kaxRoiSize roiSize, float vMin, float vMax) {
  // Here both AC4 versions take the double curve, unlike the forward pair, where just the in-place
  // one does.
  return correct(interleaved<kAC4>(pSrc, srcStep), interleaved<kAC4>(pDst, dstStep), roiSize,
                 RangeCurve<Inverse, double>{vMin, vMax});
}

KAX_EXPORT(kaxiGammaInv_32f_AC4IR)
kaxStatus z5_kaxiGammaInv_32f_AC4IR(float* pSrcDst, int srcDstStep, kaxRoiSize roiSize, float vMin,
                                    float vMax) {
  return correctInPlace(interleaved<kAC4>(pSrcDst, srcDstStep), roiSize,
                        RangeCurve<Inverse, double>{vMin, vMax});
}

KAX_EXPORT(kaxiGammaInv_32f_P3R)
kaxStatus z5_kaxiGammaInv_32f_P3R(const float* const pSrc[3], int srcStep, float* const pDst[3],
                                  int dstStep, kaxRoiSize roiSize, float vMin, float vMax) {
  // The inverse planar versions use double where the forward ones use float, so precision has to
  // be looked up for each function rather than inferred from its layout.
  return correct(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize,
                 RangeCurve<Inverse, double>{vMin, vMax});
}

KAX_EXPORT(kaxiGammaInv_32f_IP3R)
kaxStatus z5_kaxiGammaInv_32f_IP3R(float* const pSrcDst[3], int srcDstStep, kaxRoiSize roiSize,
                                   float vMin, float vMax) {
  // Agrees with the planar version above in direction and precision.
  return correctInPlace(planar(pSrcDst, srcDstStep), roiSize,
                        RangeCurve<Inverse, double>{vMin, vMax});
}

}  // namespace kax::gamma
