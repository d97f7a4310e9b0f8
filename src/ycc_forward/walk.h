// How the walk converts a block for each sampling, and a whole operation from its checks to its
// status.
#pragma once

#include "pixel/checks.h"
#include "pixel/walk.h"
#include "ycc_forward/form.h"

namespace kax::ycc_forward {

constexpr int kBlockWidth = 16;

inline Pixels pixelsOf(const auto& channels) { return {channels[0], channels[1], channels[2]}; }

// One block of row y, and of the row below it for 4:2:0.
template <BlockForm Form, class Dst>
void convertBlock(const auto& src, const Dst& dst, int64_t y, auto block) {
  const auto channels = src.load(y, block);
  const Pixels pixels = pixelsOf(channels);

  if constexpr (Dst::kSampling == k444) {
    const auto [luma, cb, cr] = Form::eachPixel(pixels);
    if constexpr (std::is_same_v<Dst, Planar<uint8_t, 4>>) {
      dst.store(y, block, std::array{luma, cb, cr, channels[3]});
    } else {
      dst.store(y, block, std::array{luma, cb, cr});
    }
  } else if constexpr (Dst::kSampling == k422) {
    // Luma in a step of its own, so that GCC works it out first, as it spills less then: with GCC
    // 12.2 the 4:2:2 conversions execute 1 to 6 % more instructions without it; Clang 14.0.6
    // compiles both alike. GCC 12.2 takes the 4:2:0 and 4:1:1 blocks below in its own order, which
    // is shorter than luma first for 4:1:1 and four channels (by up to 1.7 %), and longer for
    // three (by up to 1.8 %).
    const U8x16 luma = Form::luma(pixels);
    dst.store(y, block, luma, Form::template chroma<2>(Form::template pairSums<2>(pixels)));
  } else if constexpr (Dst::kSampling == k420) {
    // Three channels of one plane are unpacked by shuffles, whose masks the two rows share when
    // they are loaded together, and Clang then spills less. With the luma above stored first,
    // they execute 2 to 5 % more instructions with Clang 14.0.6; with GCC 12.2, the YCbCr ones 1
    // to 2 % more and RGB to YUV 1.7 % fewer. Four channels need more registers than that leaves,
    // and planes need no masks: those store the luma above first.
    constexpr bool kLoadsRowsTogether =
        std::tuple_size_v<decltype(src.planes)> == 1 && std::tuple_size_v<decltype(channels)> == 3;
    const auto storeLumaAbove = [&] { dst.storeLuma(y, block, Form::luma(pixels)); };
    if constexpr (!kLoadsRowsTogether) storeLumaAbove();
    const Pixels below = pixelsOf(src.load(y + 1, block));
    if constexpr (kLoadsRowsTogether) storeLumaAbove();
    dst.store(y + 1, block, Form::luma(below),
              Form::template chroma<4>(Form::template pairSums<4>(pixels) +
                                       Form::template pairSums<4>(below)));
  } else {
    static_assert(BlockFormAlongRow<Form>);
    dst.store(y, block, Form::luma(pixels),
              Form::chromaAlongRow(Form::template pairSums<4>(pixels)));
  }
}

// The last pixel of a 4:2:2 row of odd width, as a group of its own.
template <BlockForm Form>
void convertOddPixel(const auto& src, const auto& dst, int64_t y, auto block) {
  const auto [luma, cb, cr] = Form::eachPixel(pixelsOf(src.load(y, block)));
  dst.store(y, block, luma, {evenBytes(cb), evenBytes(cr)});
}

// A form is held in a recipe as an empty object of its type.
template <auto kForm>
using FormOf = std::remove_cvref_t<decltype(kForm)>;

// The steps of the walk: a block, the luma alone of trailing pixels, and the odd last pixel of a
// 4:2:2 row.
inline constexpr auto kConvertBlock =
    []<auto kForm>(FormTag<kForm>, const auto& src, const auto& dst, int64_t y, auto block) {
  convertBlock<FormOf<kForm>>(src, dst, y, block);
};

inline constexpr auto kConvertLuma =
    []<auto kForm>(FormTag<kForm>, const auto& src, const auto& dst, int64_t y, auto block) {
  dst.storeLuma(y, block, FormOf<kForm>::luma(pixelsOf(src.load(y, block))));
};

inline constexpr auto kConvertOddPixel =
    []<auto kForm>(FormTag<kForm>, const auto& src, const auto& dst, int64_t y, auto block) {
  convertOddPixel<FormOf<kForm>>(src, dst, y, block);
};

// A whole operation, from its checks to its status.
template <Recipe kRecipe, ChannelView Src, class Dst>
requires LumaChromaView<Dst> || ChannelView<Dst> kaxStatus convert(Src src, Dst dst,
                                                                   kaxRoiSize size, Checks checks) {
  if (const kaxStatus error = check(checks, size, src, dst)) return error;
  constexpr Sampling kGroup = Dst::kSampling;
  walkAhead<kRecipe, kBlockWidth, kGroup, 1, NarrowImages::kApart>(
      size, Rows{src, dst, kConvertBlock, kConvertLuma, kConvertOddPixel},
      rowsAhead<kGroup>(size, src, dst));
  return kGroup == k422 ? kaxStatusOk : partialBlockStatus(size, kGroup);
}

}  // namespace kax::ycc_forward
