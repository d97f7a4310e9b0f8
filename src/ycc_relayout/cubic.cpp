// 4:2:0 to 4:2:2 with a four-tap filter: even chroma rows are copied, odd ones interpolated.
#include "frame/export.h"
#include "ycc_relayout/walk.h"

namespace kax::ycc_relayout {
namespace {

// (9 (b + c) - (a + d) + 8) >> 4, saturated. The sums lie within -510..4590.
U8x16 halfway(U8x16 a, U8x16 b, U8x16 c, U8x16 d) {
  const auto filter = [](U8x16 inner, U8x16 outer) {
    // Each 16-bit lane sums one pair of products, and the range given above fits it, so nothing is
    // clipped before the rounding.
    const I16x8 sum = mulAddPairs(inner, splat<I8x16>(9)) - mulAddPairs(outer, splat<I8x16>(1));
    // Multiplying by 2048 and keeping the rounded high part equals (sum + 8) >> 4. Rows of 10, 20,
    // 30 and 40 give 9 * 50 - 50 = 400, and so 25.
    return mulHighRounded(sum, splat<I16x8>(32768 >> 4));
  };
  // Rows of 0, 255, 255, 0 come to 287 and are clamped to 255; rows of 255, 0, 0, 255 come to -32
  // and are clamped to 0.
  return packUnsigned(filter(zipLow(b, c), zipLow(a, d)), filter(zipHigh(b, c), zipHigh(a, d)));
}

kaxStatus upsample(auto src, auto dst, kaxRoiSize roiSize) {
  if (const kaxStatus error = check(kPointersFirst.atLeast(2, 8), roiSize, src, dst)) return error;
  // Of 13 rows only 8 are written, and the status is still kaxStatusOk.
  const kaxRoiSize size = roundedDown(roiSize, {2, 8});
  copyLumaRows(src, dst, size);
  for (int64_t y = 0; y < size.height; y += 2) {
    // Luma row numbers of the four chroma rows, clamped so that edge rows are repeated. At a
    // height of 8, y = 0 reads rows 0, 0, 2, 4 and y = 6 reads rows 4, 6, 6, 6.
    const auto taps =
        arrayOf<4>([&](int i) { return std::clamp<int64_t>(y + 2 * (i - 1), 0, size.height - 2); });
    coverColumns(0, size.width, [&](auto block) {
      auto s = arrayOf<4>([&](int i) { return loadChroma(src, taps[i], block); });
      storeChroma(dst, y, block, s[1]);
      storeChroma(dst, y + 1, block, eachSample(halfway, s[0], s[1], s[2], s[3]));
    });
  }
  return kaxStatusOk;
}

}  // namespace

KAX_EXPORT(kaxiYCbCr420ToYCbCr422_Filter_8u_P2P3R)
kaxStatus z5_kaxiYCbCr420ToYCbCr422_Filter_8u_P2P3R(const uint8_t* pSrcY, int srcYStep,
                                                    const uint8_t* pSrcCbCr, int srcCbCrStep,
                                                    uint8_t* const pDst[3], const int dstStep[3],
                                                    kaxRoiSize roiSize) {
  return upsample(twoPlane<k420>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
                  threePlane<k422>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYCbCr420ToYCbCr422_Filter_8u_P3R)
kaxStatus z5_kaxiYCbCr420ToYCbCr422_Filter_8u_P3R(const uint8_t* const pSrc[3],
                                                  const int srcStep[3], uint8_t* const pDst[3],
                                                  const int dstStep[3], kaxRoiSize roiSize) {
  return upsample(threePlane<k420>(pSrc, srcStep), threePlane<k422>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiYCrCb420ToYCbCr422_Filter_8u_P3R)
kaxStatus z5_kaxiYCrCb420ToYCbCr422_Filter_8u_P3R(const uint8_t* const pSrc[3],
                                                  const int srcStep[3], uint8_t* const pDst[3],
                                                  const int dstStep[3], kaxRoiSize roiSize) {
  // Only the source is marked kCrCb, so chroma planes 1 and 2 change places on the way.
  return upsample(threePlane<k420, kCrCb>(pSrc, srcStep), threePlane<k422>(pDst, dstStep), roiSize);
}

}  // namespace kax::ycc_relayout
