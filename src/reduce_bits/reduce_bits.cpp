// The reductions to a number of levels: checks, the choice of method, and the exports.
#include "frame/export.h"
#include "pixel/checks.h"
#include "reduce_bits/diffusion.h"
#include "reduce_bits/pointwise.h"

namespace kax::reduce_bits {
namespace {

// All the exports end here. Src and Dst are deduced from the pointers, so each pair of types gets
// one body that its four layouts share, which noinline keeps from being copied into each export.
// The arguments are checked before a method runs, and the order of the checks decides which status
// a call with several bad arguments gets.
template <class Src, class Dst>
[[gnu::noinline, gnu::flatten]] kaxStatus reduce(const Src* pSrc, int srcStep, Dst* pDst,
                                                 int dstStep, const Settings& settings) {
  const Plane<const Src> src{pSrc, srcStep};
  const Plane<Dst> dst{pDst, dstStep};
  // An error in the size or the images hides bad noise, levels or method, which are looked at only
  // afterwards.
  if (const kaxStatus error = check(kPointersFirst, settings.size, imageOf(src), imageOf(dst))) {
    return error;
  }
  // Applies to every method, even to no dither, which takes no noise. It has to precede
  // WorkBuffer::size, which is given the amplitude.
  if (!isNoiseAmplitude(settings.noise)) return kaxStatusBadNoise;
  // Quantiser divides by levels - 1, so one level would divide by zero. The upper bound follows
  // the destination, not the source: the product binds before the shift, giving 1 << 8 = 256 for 8
  // bits and 1 << 16 = 65536 for 16.
  if (settings.levels < 2 || settings.levels > 1 << 8 * sizeof(Dst)) return kaxStatusBadLevels;
  // The last branch below takes whatever the others do not name, so without this check an unknown
  // method would run there instead of being refused.
  if (!isDitherMethod(settings.method)) return kaxStatusBadDitherMethod;
  // A null buffer is an error only where the width, noise and method call for one. As this comes
  // last, a call with both a missing buffer and bad levels reports the levels.
  if (settings.buffer == nullptr &&
      WorkBuffer::size(settings.size.width, settings.noise, settings.method) != 0) {
    return kaxStatusNullPointer;
  }

  // Takes the nearest level and ignores the noise. With 2 levels of 8 bits, 127 is 0.498 of the
  // range and becomes 0, while 128 is 0.502 and becomes 255.
  if (settings.method == kaxDitherMethodNone) {
    z5_ownNo_RQ(src, dst, settings);
  } else if (settings.method == kaxDitherMethodOrdered4x4) {
    // With 2 levels of 8 bits and no noise, the thresholds of row 0 begin 0, 136, 34, 170, so that
    // a flat 100 becomes 255, 0, 255, 0.
    z5_ownReduceBits_bayer(src, dst, settings);
  } else if (settings.method == kaxDitherMethodFloydSteinberg) {
    z5_ownReduceBits_fs(diffusionImages(src, dst, settings), settings);
  } else {
    // Takes every method that passed isDitherMethod and has no branch above. The settings still
    // carry which one it is.
    z5_ownReduceBits_st_jj(diffusionImages(src, dst, settings), settings);
  }
  // Only the checks can fail a call; nothing the methods do is turned into a status.
  return kaxStatusOk;
}

}  // namespace

// An export adds just two things to its arguments: the layout, as a constant, and the sample
// types, through its pointers. A wrong constant would still compile, but would walk the rows with
// the wrong number of samples per pixel.
KAX_EXPORT(kaxiReduceBits_8u_C1R)
kaxStatus z5_kaxiReduceBits_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                   int levels, uint8_t* pBuffer) {
  // The braces fill Settings by position, in the order in which its fields are declared. The noise
  // and the levels are both int, so swapping them would go unnoticed by the compiler.
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC1, roiSize, noise, ditherType, levels, pBuffer});
}

// Without dither and with ordered dither, the three samples of a pixel meet the same threshold, so
// a grey pixel stays grey.
KAX_EXPORT(kaxiReduceBits_8u_C3R)
kaxStatus z5_kaxiReduceBits_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                   int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC3, roiSize, noise, ditherType, levels, pBuffer});
}

// The fourth channel is reduced like the other three.
KAX_EXPORT(kaxiReduceBits_8u_C4R)
kaxStatus z5_kaxiReduceBits_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                   kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                   int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC4, roiSize, noise, ditherType, levels, pBuffer});
}

// Pixels are four samples wide here too, but the fourth keeps what the destination held before the
// call. The source's alpha is not copied, so the caller must have filled in the destination's.
KAX_EXPORT(kaxiReduceBits_8u_AC4R)
kaxStatus z5_kaxiReduceBits_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                    int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutAC4, roiSize, noise, ditherType, levels, pBuffer});
}

// At the full 65536 levels the step is 1. With 2 levels and no dither, 32767 becomes 0 and 32768
// becomes 65535.
KAX_EXPORT(kaxiReduceBits_16u_C1R)
kaxStatus z5_kaxiReduceBits_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                    int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC1, roiSize, noise, ditherType, levels, pBuffer});
}

// Ordered dither without noise repeats its thresholds after 256 pixels, here 768 samples. A row of
// 1000 pixels is thus done in three full runs and a last one of 696 samples.
KAX_EXPORT(kaxiReduceBits_16u_C3R)
kaxStatus z5_kaxiReduceBits_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                    int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC3, roiSize, noise, ditherType, levels, pBuffer});
}

KAX_EXPORT(kaxiReduceBits_16u_C4R)
kaxStatus z5_kaxiReduceBits_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                    int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC4, roiSize, noise, ditherType, levels, pBuffer});
}

// In the pointwise methods alpha goes through the arithmetic with the rest and is dropped only
// when the block is stored.
KAX_EXPORT(kaxiReduceBits_16u_AC4R)
kaxStatus z5_kaxiReduceBits_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                     int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutAC4, roiSize, noise, ditherType, levels, pBuffer});
}

// The levels span the whole signed range, not the distance from zero. With 2 levels and no dither,
// -1 becomes -32768 and 0 becomes 32767.
KAX_EXPORT(kaxiReduceBits_16s_C1R)
kaxStatus z5_kaxiReduceBits_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                    int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC1, roiSize, noise, ditherType, levels, pBuffer});
}

// Zero need not be a level. Of 3 levels the middle one is 32767.5 before the shift back, which
// truncates to 32767 and is stored as -1, so without dither an input of 0 comes out as -1.
KAX_EXPORT(kaxiReduceBits_16s_C3R)
kaxStatus z5_kaxiReduceBits_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                    int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC3, roiSize, noise, ditherType, levels, pBuffer});
}

KAX_EXPORT(kaxiReduceBits_16s_C4R)
kaxStatus z5_kaxiReduceBits_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                    int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC4, roiSize, noise, ditherType, levels, pBuffer});
}

KAX_EXPORT(kaxiReduceBits_16s_AC4R)
kaxStatus z5_kaxiReduceBits_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                     kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                     int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutAC4, roiSize, noise, ditherType, levels, pBuffer});
}

// At most 256 levels are accepted, as the destination has 8 bits. Ordered dither truncates for
// this pair even with noise, unlike for the signed source.
KAX_EXPORT(kaxiReduceBits_16u8u_C1R)
kaxStatus z5_kaxiReduceBits_16u8u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                      int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC1, roiSize, noise, ditherType, levels, pBuffer});
}

KAX_EXPORT(kaxiReduceBits_16u8u_C3R)
kaxStatus z5_kaxiReduceBits_16u8u_C3R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                      int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC3, roiSize, noise, ditherType, levels, pBuffer});
}

KAX_EXPORT(kaxiReduceBits_16u8u_C4R)
kaxStatus z5_kaxiReduceBits_16u8u_C4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                      int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC4, roiSize, noise, ditherType, levels, pBuffer});
}

// The alpha that stays is the destination's own 8-bit one; the 16-bit alpha of the source is not
// converted.
KAX_EXPORT(kaxiReduceBits_16u8u_AC4R)
kaxStatus z5_kaxiReduceBits_16u8u_AC4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst,
                                       int dstStep, kaxRoiSize roiSize, int noise,
                                       kaxDitherMethod ditherType, int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutAC4, roiSize, noise, ditherType, levels, pBuffer});
}

// A rounding pair: ordered dither with noise adds half a unit of the low byte. The middle one of 3
// levels, 32767.5, then gives exactly 128, where without noise it gives 127.
KAX_EXPORT(kaxiReduceBits_16s8u_C1R)
kaxStatus z5_kaxiReduceBits_16s8u_C1R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                      int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC1, roiSize, noise, ditherType, levels, pBuffer});
}

KAX_EXPORT(kaxiReduceBits_16s8u_C3R)
kaxStatus z5_kaxiReduceBits_16s8u_C3R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                      int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC3, roiSize, noise, ditherType, levels, pBuffer});
}

// This layout is left out of the rounding in ordered dither, so the middle one of 3 levels gives
// 127 with noise as well.
KAX_EXPORT(kaxiReduceBits_16s8u_C4R)
kaxStatus z5_kaxiReduceBits_16s8u_C4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                      int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC4, roiSize, noise, ditherType, levels, pBuffer});
}

// Only C4 is left out of that rounding, so the colours here round as in C3.
KAX_EXPORT(kaxiReduceBits_16s8u_AC4R)
kaxStatus z5_kaxiReduceBits_16s8u_AC4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                       kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                       int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutAC4, roiSize, noise, ditherType, levels, pBuffer});
}

// The source's nominal range is 0..1. Without dither, an input of 2 or more reaches 510 and
// saturates to 255, while -1 or less reaches -255 and saturates to 0.
KAX_EXPORT(kaxiReduceBits_32f8u_C1R)
kaxStatus z5_kaxiReduceBits_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                      int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC1, roiSize, noise, ditherType, levels, pBuffer});
}

// The middle one of 3 levels is 127.5. Ordered dither truncates it to 127 without noise and rounds
// it to 128 with noise.
KAX_EXPORT(kaxiReduceBits_32f8u_C3R)
kaxStatus z5_kaxiReduceBits_32f8u_C3R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                      int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC3, roiSize, noise, ditherType, levels, pBuffer});
}

KAX_EXPORT(kaxiReduceBits_32f8u_C4R)
kaxStatus z5_kaxiReduceBits_32f8u_C4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                      int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC4, roiSize, noise, ditherType, levels, pBuffer});
}

KAX_EXPORT(kaxiReduceBits_32f8u_AC4R)
kaxStatus z5_kaxiReduceBits_32f8u_AC4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                       kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                       int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutAC4, roiSize, noise, ditherType, levels, pBuffer});
}

// The factor is 65535, so 1.0 reaches the top exactly. Up to 65536 levels are accepted, although
// the source is float.
KAX_EXPORT(kaxiReduceBits_32f16u_C1R)
kaxStatus z5_kaxiReduceBits_32f16u_C1R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                       kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                       int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC1, roiSize, noise, ditherType, levels, pBuffer});
}

KAX_EXPORT(kaxiReduceBits_32f16u_C3R)
kaxStatus z5_kaxiReduceBits_32f16u_C3R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                       kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                       int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC3, roiSize, noise, ditherType, levels, pBuffer});
}

// Alpha is expected in 0..1 like the colours, and is scaled with them.
KAX_EXPORT(kaxiReduceBits_32f16u_C4R)
kaxStatus z5_kaxiReduceBits_32f16u_C4R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                       kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                       int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC4, roiSize, noise, ditherType, levels, pBuffer});
}

KAX_EXPORT(kaxiReduceBits_32f16u_AC4R)
kaxStatus z5_kaxiReduceBits_32f16u_AC4R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                        kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                        int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutAC4, roiSize, noise, ditherType, levels, pBuffer});
}

// 0..1 is spread over the whole signed range: 0.0 becomes -32768 and 1.0 becomes 32767. Negative
// inputs do not map to negative outputs in proportion; without dither they all end at -32768.
KAX_EXPORT(kaxiReduceBits_32f16s_C1R)
kaxStatus z5_kaxiReduceBits_32f16s_C1R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                       kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                       int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC1, roiSize, noise, ditherType, levels, pBuffer});
}

// In ordered dither the middle one of 3 levels is stored as -1 without noise, and as 0 with noise,
// when the half lifts 32767.5 to 32768.
KAX_EXPORT(kaxiReduceBits_32f16s_C3R)
kaxStatus z5_kaxiReduceBits_32f16s_C3R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                       kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                       int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC3, roiSize, noise, ditherType, levels, pBuffer});
}

KAX_EXPORT(kaxiReduceBits_32f16s_C4R)
kaxStatus z5_kaxiReduceBits_32f16s_C4R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                       kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                       int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutC4, roiSize, noise, ditherType, levels, pBuffer});
}

// The colours follow the rounding of C3, and the 16-bit alpha already in the destination stays.
KAX_EXPORT(kaxiReduceBits_32f16s_AC4R)
kaxStatus z5_kaxiReduceBits_32f16s_AC4R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep,
                                        kaxRoiSize roiSize, int noise, kaxDitherMethod ditherType,
                                        int levels, uint8_t* pBuffer) {
  return reduce(pSrc, srcStep, pDst, dstStep,
                {kaxChannelLayoutAC4, roiSize, noise, ditherType, levels, pBuffer});
}

}  // namespace kax::reduce_bits
