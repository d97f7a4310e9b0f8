// Gray to colour.
#include "color_models/walk.h"
#include "frame/export.h"

namespace kax::color_models {
namespace {

// One body serves the six exports, because the two views carry the sample type, the steps and the
// channel layout. For the four-channel outputs the caller's alpha travels inside dst, so the loop
// hands over three components whatever the layout.
template <class Src>
kaxStatus z5_innerGrayToRGB(Src src, auto dst, kaxRoiSize size) {
  // Returns before any pixel is read or written, so a rejected call leaves the destination as it
  // was.
  if (const kaxStatus error = check(kPointersFirst, size, src, dst)) return error;
  // Pixels per block, counted as the source samples that fill 16 bytes: 16 for 8-bit, 8 for 16-bit
  // and 4 for float.
  constexpr int kWidth = 16 / sizeof(typename Src::Sample);
  forEachBlockOfImage<kWidth>(size, [&](int64_t y, auto block) {
    // One load feeds all three components, so they can't differ from each other: a gray of 90
    // becomes 90, 90, 90.
    const auto gray = load(src.row(y), block);
    dst.store(y, block, std::array{gray, gray, gray});
  });
  return kaxStatusOk;
}

}  // namespace

KAX_EXPORT(kaxiGrayToRGB_8u_C1C3R)
kaxStatus z5_kaxiGrayToRGB_8u_C1C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    kaxRoiSize roiSize) {
  return z5_innerGrayToRGB(interleaved<kC1>(pSrc, srcStep), interleaved<kRgb>(pDst, dstStep),
                           roiSize);
}

// alpha goes to the view unscaled, in the units of the samples, and is the same for the whole
// image.
KAX_EXPORT(kaxiGrayToRGB_8u_C1C4R)
kaxStatus z5_kaxiGrayToRGB_8u_C1C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                    kaxRoiSize roiSize, uint8_t alpha) {
  return z5_innerGrayToRGB(interleaved<kC1>(pSrc, srcStep),
                           interleaved<kRgba>(pDst, dstStep, alpha), roiSize);
}

KAX_EXPORT(kaxiGrayToRGB_16u_C1C3R)
kaxStatus z5_kaxiGrayToRGB_16u_C1C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     kaxRoiSize roiSize) {
  return z5_innerGrayToRGB(interleaved<kC1>(pSrc, srcStep), interleaved<kRgb>(pDst, dstStep),
                           roiSize);
}

KAX_EXPORT(kaxiGrayToRGB_16u_C1C4R)
kaxStatus z5_kaxiGrayToRGB_16u_C1C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                     kaxRoiSize roiSize, uint16_t alpha) {
  return z5_innerGrayToRGB(interleaved<kC1>(pSrc, srcStep),
                           interleaved<kRgba>(pDst, dstStep, alpha), roiSize);
}

KAX_EXPORT(kaxiGrayToRGB_32f_C1C3R)
kaxStatus z5_kaxiGrayToRGB_32f_C1C3R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     kaxRoiSize roiSize) {
  return z5_innerGrayToRGB(interleaved<kC1>(pSrc, srcStep), interleaved<kRgb>(pDst, dstStep),
                           roiSize);
}

KAX_EXPORT(kaxiGrayToRGB_32f_C1C4R)
kaxStatus z5_kaxiGrayToRGB_32f_C1C4R(const float* pSrc, int srcStep, float* pDst, int dstStep,
                                     kaxRoiSize roiSize, float alpha) {
  return z5_innerGrayToRGB(interleaved<kC1>(pSrc, srcStep),
                           interleaved<kRgba>(pDst, dstStep, alpha), roiSize);
}

}  // namespace kax::color_models
