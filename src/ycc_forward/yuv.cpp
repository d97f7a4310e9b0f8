// RGB and BGR to analog YUV.
#include "frame/export.h"
#include "ycc_forward/walk.h"
#include "ycc_forward/yuv_forms.h"

namespace kax::ycc_forward {
namespace {

using Rounded = ExactYuv<kYuvQ16, 32768, 32768>;
using Truncating = ExactYuv<kYuvQ16, 0, 32767>;

using CeilingPair = ExactYuv<kYuvQ16, 0, 65535>;
using SplitPair = HalfScaleYuv<SplitLuma, false>;
using OddPixel = ExactYuv<kYuvQ15, 0, 16383, 32767>;
// One of the three recipes for 4:2:2 from RGB pixels, with a block form that no other recipe here
// uses. withTrailing gets no form of its own, where the recipes below name one for the odd last
// pixel.
constexpr Recipe kToPacked422 =
    Recipe{HalfScaleYuv<SplitLuma, true>{}, kBlocksOf16, Rounded{}}.withTrailing();
// Three forms can meet in one row: of 37 pixels, 32 go through SplitPair, the next 4 through
// CeilingPair as two pairs, and the last one through OddPixel.
constexpr Recipe kOrdinary422 =
    Recipe{SplitPair{}, kBlocksOf16, CeilingPair{}}.withTrailing(OddPixel{});
// SplitPair, the block form of kOrdinary422, handles the leftover pairs here, and the blocks take
// RoundedProductsYuv. The two recipes so share just the split and the odd pixel.
constexpr Recipe kAligned422 =
    Recipe{RoundedProductsYuv{}, kBlocksOf16, SplitPair{}}.withTrailing(OddPixel{});
// Leftover pairs are treated as in kOrdinary422, but the blocks and the odd last pixel have forms
// of their own.
constexpr Recipe kFromPlanes422 =
    Recipe{ReplicatedByteYuv{}, kBlocksOf16, CeilingPair{}}.withTrailing(ExactYuv<kYuvQ15, 0, 0>{});

using ExactBlock = ExactYuv<kYuvQ16, 0, 131071>;
// Differs from kAligned420 in a single constant of the leftover form, 2 against 0. With a width
// that is a multiple of 8, alignment thus makes no difference to the arithmetic.
constexpr Recipe kOrdinary420{RoundedProductsYuv{}, kBlocksOf8, ExactYuv<kYuvQ14, 2, 0>{}};
constexpr Recipe kAligned420{RoundedProductsYuv{}, kBlocksOf8, ExactYuv<kYuvQ14, 0, 0>{}};
// Blocks of 16, where the other two 4:2:0 recipes have 8: of 24 pixels in a row, 8 go through
// ExactBlock, the form that planar sources use for the whole image.
constexpr Recipe kFromBgra420{HalfScaleYuv<FlooredLuma, false>{}, kBlocksOf16, ExactBlock{}};

// The alignment of the caller's images chooses between two recipes, and so shows in the result.
template <Recipe kAligned, Recipe kOrdinary>
[[gnu::noinline, gnu::flatten]] kaxStatus convertByAlignment(auto src, auto dst, kaxRoiSize size) {
  // Source and destination must both be aligned to 16 for the first recipe; if either is not, the
  // second runs. The question is asked before convert makes its checks, so alignedTo cannot rely
  // on anything they establish.
  return src.template alignedTo<16>() && dst.template alignedTo<16>()
             ? convert<kAligned>(src, dst, size, kPlanesLast)
             : convert<kOrdinary>(src, dst, size, kPlanesLast);
}

}  // namespace

// ---- 4:4:4

KAX_EXPORT(kaxiRGBToYUV_8u_C3R)
kaxStatus z5_kaxiRGBToYUV_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  // The offsets of Truncating are 0 and 32767, the latter one short of 32768, which is half a unit
  // in Q16. Rounded has the full half in both places.
  return convert<Recipe{ExpandedProducts{}, kBlocksOf16, Truncating{}}>(
      interleaved<kRgb>(pSrc, srcStep), interleaved<kC3>(pDst, dstStep), roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiRGBToYUV_8u_AC4R)
kaxStatus z5_kaxiRGBToYUV_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  // One form for the whole row, so here the result of a pixel does not depend on its column. It is
  // not the form of the three-channel function, and the two can differ for the same colours.
  return convert<throughout(Rounded{})>(interleaved<kRgba>(pSrc, srcStep),
                                        interleaved<kAC4>(pDst, dstStep), roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiRGBToYUV_8u_C3P3R)
kaxStatus z5_kaxiRGBToYUV_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                   int dstStep, kaxRoiSize roiSize) {
  return convert<Recipe{ExpandedProducts{}, kBlocksOf8, Truncating{}}>(
      interleaved<kRgb>(pSrc, srcStep), planar(pDst, dstStep), roiSize, kPlanesLast);
}

KAX_EXPORT(kaxiRGBToYUV_8u_P3R)
kaxStatus z5_kaxiRGBToYUV_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                                 int dstStep, kaxRoiSize roiSize) {
  // The leftover form is ExpandedExact, not the Truncating of the interleaved sources, so the ends
  // of rows can differ between the two.
  return convert<Recipe{ExpandedProducts{}, kBlocksOf16, ExpandedExact{}}>(
      planar(pSrc, srcStep), planar(pDst, dstStep), roiSize, kPlanesLast);
}

KAX_EXPORT(kaxiRGBToYUV_8u_AC4P4R)
kaxStatus z5_kaxiRGBToYUV_8u_AC4P4R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[4],
                                    int dstStep, kaxRoiSize roiSize) {
  // The destination has four planes, the one case in which convertBlock stores channels[3]: the
  // fourth channel of the source goes to the fourth plane unchanged.
  return convert<Recipe{HalfScaleYuv<FlooredLuma, true>{}, kBlocksOf8, Rounded{}}>(
      interleaved<kRgba>(pSrc, srcStep), planar<4>(pDst, dstStep), roiSize, kPlanesLast);
}

// ---- 4:2:2

KAX_EXPORT(kaxiRGBToYUV422_8u_C3C2R)
kaxStatus z5_kaxiRGBToYUV422_8u_C3C2R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                      kaxRoiSize roiSize) {
  return convert<kToPacked422>(interleaved<kRgb>(pSrc, srcStep), packed422<kYCbYCr>(pDst, dstStep),
                               roiSize, kPointersFirst);
}

KAX_EXPORT(kaxiRGBToYUV422_8u_C3P3R)
kaxStatus z5_kaxiRGBToYUV422_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                      const int dstStep[3], kaxRoiSize roiSize) {
  // The same image can give slightly different values after a move in memory, so a comparison of
  // results has to keep the alignment the same.
  return convertByAlignment<kAligned422, kOrdinary422>(interleaved<kRgb>(pSrc, srcStep),
                                                       threePlane<k422>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiRGBToYUV422_8u_C3P3)
kaxStatus z5_kaxiRGBToYUV422_8u_C3P3(const uint8_t* pSrc, uint8_t* const pDst[3],
                                     kaxRoiSize roiSize) {
  // The step is worked out in 64 bits before the size is checked. In int, 3 * width would overflow
  // from a width of 715827883 on.
  const auto src = interleaved<kRgb>(pSrc, int64_t{3} * roiSize.width);
  const auto dst = contiguousThreePlane<k422>(pDst, roiSize.width);
  // When the image can be taken as one row, kOrdinary422 runs whatever the alignment. The blocks
  // then count across the former row ends: 8 by 4 pixels become 32, two whole blocks of 16, where
  // rows of 8 would be left over entirely.
  if (const auto row = asOneRow(roiSize)) return convert<kOrdinary422>(src, dst, *row, kPlanesLast);
  return convertByAlignment<kAligned422, kOrdinary422>(src, dst, roiSize);
}

KAX_EXPORT(kaxiRGBToYUV422_8u_P3R)
kaxStatus z5_kaxiRGBToYUV422_8u_P3R(const uint8_t* const pSrc[3], int srcStep,
                                    uint8_t* const pDst[3], const int dstStep[3],
                                    kaxRoiSize roiSize) {
  return convert<kFromPlanes422>(planar(pSrc, srcStep), threePlane<k422>(pDst, dstStep), roiSize,
                                 kPlanesLast);
}

KAX_EXPORT(kaxiRGBToYUV422_8u_P3)
kaxStatus z5_kaxiRGBToYUV422_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3],
                                   kaxRoiSize roiSize) {
  // The steps still come from the width of the image, which matters when asOneRow gives nothing
  // and the rows are walked one by one. No alignment is asked for planar sources.
  return convert<kFromPlanes422>(planar(pSrc, roiSize.width),
                                 contiguousThreePlane<k422>(pDst, roiSize.width),
                                 asOneRow(roiSize).value_or(roiSize), kPlanesLast);
}

// ---- 4:2:0

KAX_EXPORT(kaxiRGBToYUV420_8u_C3P3R)
kaxStatus z5_kaxiRGBToYUV420_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                      const int dstStep[3], kaxRoiSize roiSize) {
  return convertByAlignment<kAligned420, kOrdinary420>(interleaved<kRgb>(pSrc, srcStep),
                                                       threePlane<k420>(pDst, dstStep), roiSize);
}

KAX_EXPORT(kaxiRGBToYUV420_8u_C3P3)
kaxStatus z5_kaxiRGBToYUV420_8u_C3P3(const uint8_t* pSrc, uint8_t* const pDst[3],
                                     kaxRoiSize roiSize) {
  // The image is not joined into one row as for 4:2:2, since each chroma pair needs pixels of row
  // y and of the row below it.
  return convertByAlignment<kAligned420, kOrdinary420>(
      interleaved<kRgb>(pSrc, int64_t{3} * roiSize.width),
      contiguousThreePlane<k420>(pDst, roiSize.width), roiSize);
}

KAX_EXPORT(kaxiRGBToYUV420_8u_P3R)
kaxStatus z5_kaxiRGBToYUV420_8u_P3R(const uint8_t* const pSrc[3], int srcStep,
                                    uint8_t* const pDst[3], const int dstStep[3],
                                    kaxRoiSize roiSize) {
  // With one form throughout, neither alignment nor column changes the arithmetic, unlike for
  // interleaved sources.
  return convert<throughout(ExactBlock{})>(planar(pSrc, srcStep), threePlane<k420>(pDst, dstStep),
                                           roiSize, kPlanesLast);
}

KAX_EXPORT(kaxiRGBToYUV420_8u_P3)
kaxStatus z5_kaxiRGBToYUV420_8u_P3(const uint8_t* const pSrc[3], uint8_t* const pDst[3],
                                   kaxRoiSize roiSize) {
  return convert<throughout(ExactBlock{})>(planar(pSrc, roiSize.width),
                                           contiguousThreePlane<k420>(pDst, roiSize.width), roiSize,
                                           kPlanesLast);
}

KAX_EXPORT(kaxiBGRToYUV420_8u_AC4P3R)
kaxStatus z5_kaxiBGRToYUV420_8u_AC4P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3],
                                       const int dstStep[3], kaxRoiSize roiSize) {
  // The recipe is fixed here, so the alignment of the images does not choose the arithmetic as it
  // does for three-channel RGB.
  return convert<kFromBgra420>(interleaved<kBgra>(pSrc, srcStep), threePlane<k420>(pDst, dstStep),
                               roiSize, kPlanesLast);
}

}  // namespace kax::ycc_forward
