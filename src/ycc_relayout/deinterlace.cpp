// Two-plane 4:2:0 through a vertical low-pass filter that merges its two fields, for a whole
// picture or strip by strip. Rows are numbered from the call's pointers, so some are negative.
#include "frame/export.h"
#include "ycc_relayout/average.h"

namespace kax::ycc_relayout {
namespace {

using Source = TwoPlane<const uint8_t, k420, kCbCr>;

// The rows that one call writes, and those that the filter reads for them. Sizes are even.
struct Strip {
  bool hasTop, hasBottom;  // of the picture
  int64_t width, height;

  bool isWholePicture() const { return hasTop && hasBottom; }

  // A strip leaves its last two rows to the next, which has the rows below them.
  int64_t begin() const { return hasTop ? 0 : -2; }
  int64_t end() const { return hasBottom ? height : height - 2; }

  // Whether row y is among the first or the last `rows` of the picture.
  bool atEdge(int64_t y, int rows) const {
    return (hasTop && y < rows) || (hasBottom && y >= height - rows);
  }

  // The picture's edge rows are repeated beyond it.
  int64_t above(int64_t y) const { return hasTop && y == 0 ? y : y - 1; }
  int64_t below(int64_t y) const { return y + 1 == height ? y : y + 1; }

  // For an even y, the row pair whose chroma is averaged with its own: the next one, or else the
  // previous one if there is any.
  int64_t neighbourPair(int64_t y) const {
    if (y + 2 < height) return y + 2;
    return hasTop && y == 0 ? y : y - 2;
  }
};

// The two ways to weigh the rows above, at and below a pixel 1 : 2 : 1 by averages that round up.
// In the columns that round down, both give way to (above + 2 centre + below) >> 2.
enum class LumaForm { kCentre, kOuter };

template <LumaForm kForm, class Avg>
auto filteredLuma(const Source& src, const Strip& strip, int64_t y, Avg avg, auto block) {
  const auto formula = [avg](U8x16 above, U8x16 centre, U8x16 below) {
    if constexpr (kForm == LumaForm::kCentre && std::is_same_v<Avg, AvgUp>) {
      return avg(avg(centre, above), avg(centre, below));
    } else {
      return avg(avg(above, below), centre);
    }
  };
  return eachSample(formula, loadLuma(src, strip.above(y), block), loadLuma(src, y, block),
                    loadLuma(src, strip.below(y), block));
}

auto filteredChroma(const Source& src, const Strip& strip, int64_t y, auto avg, auto block) {
  const int64_t pair = y & ~1;
  return eachSample(avg, loadChroma(src, pair, block),
                    loadChroma(src, strip.neighbourPair(pair), block));
}

void filterStrip(const Source& src, const Packed422<uint8_t, kYCbYCr>& dst, const Strip& strip) {
  const int64_t edgeUpEnd = strip.isWholePicture() ? 0 : roundDown(strip.width, 8);
  for (int64_t y = strip.begin(); y < strip.end(); ++y) {
    const int64_t upEnd = strip.atEdge(y, 2) ? edgeUpEnd : roundDown(strip.width, 32);
    coverRounding(upEnd, strip.width, [&](auto avg, auto block) {
      storePixels(dst, y, block, filteredLuma<LumaForm::kCentre>(src, strip, y, avg, block),
                  filteredChroma(src, strip, y, avg, block));
    });
  }
}

// An aligned strip rounds up throughout, so this rule is part of the result.
bool isAligned(const Source& src, const ThreePlane<uint8_t, k420>& dst, const Strip& strip) {
  return strip.width % 64 == 0 && strip.height % 16 == 0 && src.alignedTo<16>() &&
         dst.alignedTo<16>() &&
         allMultiplesOf<32>(src.planes[1].step, dst.planes[0].step, dst.planes[1].step,
                            dst.planes[2].step);
}

void filterStrip(const Source& src, const ThreePlane<uint8_t, k420>& dst, const Strip& strip) {
  const bool whole = strip.isWholePicture();
  const bool aligned = !whole && isAligned(src, dst, strip);
  const bool unalignedFirst = !aligned && !strip.hasBottom && strip.hasTop;
  const bool unalignedLast = !aligned && strip.hasBottom && !strip.hasTop;

  for (int64_t y = strip.begin(); y < strip.end(); ++y) {
    const bool roundsDown = unalignedLast || (whole && strip.atEdge(y, 1));
    const bool outer = unalignedFirst && y > 0;
    const int64_t upEnd = roundsDown ? 0 : roundDown(strip.width, 16);
    coverRounding(upEnd, strip.width, [&](auto avg, auto block) {
      storeLuma(dst, y, block,
                outer ? filteredLuma<LumaForm::kOuter>(src, strip, y, avg, block)
                      : filteredLuma<LumaForm::kCentre>(src, strip, y, avg, block));
    });
  }
  for (int64_t y = strip.begin(); y < strip.end(); y += 2) {
    const bool roundsDown = unalignedLast || (whole && y == strip.height - 2);
    const int64_t upEnd = roundsDown ? 0 : roundDown(strip.width, 32);
    coverRounding(upEnd, strip.width, [&](auto avg, auto block) {
      storeChroma(dst, y, block, filteredChroma(src, strip, y, avg, block));
    });
  }
}

constexpr int kFirstStrip = 1;
constexpr int kMiddleStrip = 4;
constexpr int kLastStrip = 16;
constexpr int kWholePicture = kFirstStrip | kMiddleStrip | kLastStrip;

kaxStatus deinterlace(Source src, auto dst, kaxRoiSize roiSize, int position) {
  if (const kaxStatus error = check(kPlanesLast, roiSize, src, dst)) return error;
  const kaxRoiSize size = roundedDown(roiSize, k420);
  // The call after a first strip reads three rows of it.
  const int minHeight = position == kFirstStrip ? 4 : 2;
  if (size.width < 2 || size.height < minHeight) return kaxStatusBadSize;

  const bool whole = (position & kWholePicture) == kWholePicture;
  if (whole || position == kFirstStrip || position == kMiddleStrip || position == kLastStrip) {
    filterStrip(src, dst,
                {.hasTop = (position & kFirstStrip) != 0,
                 .hasBottom = (position & kLastStrip) != 0,
                 .width = size.width,
                 .height = size.height});
  }
  return kaxStatusOk;
}

}  // namespace

KAX_EXPORT(kaxiYCbCr420ToYCbCr422_Filter_8u_P2C2R)
kaxStatus z5_kaxiYCbCr420ToYCbCr422_Filter_8u_P2C2R(const uint8_t* pSrcY, int srcYStep,
                                                    const uint8_t* pSrcCbCr, int srcCbCrStep,
                                                    uint8_t* pDst, int dstStep, kaxRoiSize roiSize,
                                                    int slicePosition) {
  return deinterlace(twoPlane<k420>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
                     packed422<kYCbYCr>(pDst, dstStep), roiSize, slicePosition);
}

KAX_EXPORT(kaxiYCbCr420ToYCrCb420_Filter_8u_P2P3R)
kaxStatus z5_kaxiYCbCr420ToYCrCb420_Filter_8u_P2P3R(const uint8_t* pSrcY, int srcYStep,
                                                    const uint8_t* pSrcCbCr, int srcCbCrStep,
                                                    uint8_t* const pDst[3], const int dstStep[3],
                                                    kaxRoiSize roiSize, int slicePosition) {
  // Cb goes to plane 1, despite the name.
  return deinterlace(twoPlane<k420>(pSrcY, srcYStep, pSrcCbCr, srcCbCrStep),
                     threePlane<k420, kCbCr>(pDst, dstStep), roiSize, slicePosition);
}

}  // namespace kax::ycc_relayout
