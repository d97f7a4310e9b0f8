// The walk over an image, and the rule for which form converts which column.
#pragma once

#include "pixel/checks.h"
#include "ycc_forward/form.h"

namespace kax::ycc_forward {

constexpr int kBlockWidth = 16;

// What becomes of the last pixels of a row when they do not fill a chroma group: one of these two,
// or a form that converts the one pixel as a group of its own.
struct Unwritten;
struct LumaOnly;

template <class BlockForm, Split kRule, class LeftoverForm, class TrailingRule = Unwritten>
struct Recipe {
  using Blocks = BlockForm;
  using Leftover = LeftoverForm;
  using Trailing = TrailingRule;
  static constexpr Split kSplit = kRule;
};

template <class Form>
using Throughout = Recipe<Form, kNoLeftover, Form>;

Rgb evenPixels(const auto& c) { return {evenBytes(c[0]), evenBytes(c[1]), evenBytes(c[2])}; }
Rgb oddPixels(const auto& c) { return {oddBytes(c[0]), oddBytes(c[1]), oddBytes(c[2])}; }

// Whether a form's Weighed pixels hold the samples as they were loaded.
template <class Form>
constexpr bool keepsSamples() {
  if constexpr (requires { Form::kWidensSamples; }) return !Form::kWidensSamples;
  return true;
}

// The sum of each pair of samples, in one multiply-add.
inline I16x8 pairSums(U8x16 samples) { return mulAddPairs(samples, splat<I8x16>(1)); }

// Sixteen pixels of one row, as eight pairs.
template <class Form>
struct Pairs {
  decltype(Form::weigh(Rgb{})) even, odd;
  std::array<U8x16, 3> samples;

  explicit Pairs(const auto& channels)
      : even(Form::weigh(evenPixels(channels))),
        odd(Form::weigh(oddPixels(channels))),
        samples{channels[0], channels[1], channels[2]} {}

  // Straight from the samples where the form can, which is faster unless the weighed pixels are
  // needed too.
  U8x16 luma() const {
    if constexpr (requires { Form::luma(samples); }) {
      return Form::luma(samples);
    } else {
      return lumaOfWeighed();
    }
  }

  U8x16 lumaOfWeighed() const { return packEvenOdd(Form::luma(even), Form::luma(odd)); }

  auto sums() const {
    if constexpr (keepsSamples<Form>()) {
      return decltype(even){{pairSums(samples[0]), pairSums(samples[1]), pairSums(samples[2])},
                            even.luma + odd.luma};
    } else {
      return even + odd;
    }
  }
};

// One block of row y, and of the row below it for 4:2:0.
template <class Form, class Dst>
void convertBlock(const auto& src, const Dst& dst, int64_t y, auto block) {
  const auto channels = src.load(y, block);
  const Pairs<Form> pairs(channels);

  if constexpr (samplingOf<Dst>() == k444) {
    const auto even = Form::template chroma<1>(pairs.even);
    const auto odd = Form::template chroma<1>(pairs.odd);
    const U8x16 cb = packEvenOdd(even.cb, odd.cb);
    const U8x16 cr = packEvenOdd(even.cr, odd.cr);
    if constexpr (std::is_same_v<Dst, Planar<uint8_t, 4>>) {
      dst.store(y, block, std::array{pairs.lumaOfWeighed(), cb, cr, channels[3]});
    } else {
      dst.store(y, block, std::array{pairs.lumaOfWeighed(), cb, cr});
    }
  } else if constexpr (samplingOf<Dst>() == k422) {
    dst.store(y, block, pairs.luma(), Form::template chroma<2>(pairs.sums()));
  } else if constexpr (samplingOf<Dst>() == k420) {
    dst.storeLuma(y, block, pairs.luma());
    const auto above = pairs.sums();
    const Pairs<Form> below(src.load(y + 1, block));
    dst.store(y + 1, block, below.luma(), Form::template chroma<4>(above + below.sums()));
  } else {
    const auto [r, g, b] = pairs.sums().rgb;
    const Rgb sums{addPairs(r, r), addPairs(g, g), addPairs(b, b)};
    dst.store(y, block, pairs.luma(), Form::template chroma<4>({sums, I16x8{}}));
  }
}

// The last pixel of a 4:2:2 row of odd width, as a group of its own.
template <class Form>
void convertOddPixel(const auto& src, const auto& dst, int64_t y, auto block) {
  const Pairs<Form> pairs(src.load(y, block));
  dst.store(y, block, pairs.lumaOfWeighed(), Form::template chroma<1>(pairs.even));
}

// A whole operation, from its checks to its status.
template <class R, class Dst>
kaxStatus convert(auto src, Dst dst, kaxRoiSize size, Checks checks) {
  if (const kaxStatus error = check(checks, size, src, dst)) return error;

  constexpr Sampling kGroup = samplingOf<Dst>();
  const int64_t groupsEnd = roundDown(size.width, kGroup.width);
  for (int64_t y = 0; y + kGroup.height <= size.height; y += kGroup.height) {
    forEachSplitBlock<kBlockWidth, R::kSplit>(
        groupsEnd, [&](auto block) { convertBlock<typename R::Blocks>(src, dst, y, block); },
        [&](auto block) { convertBlock<typename R::Leftover>(src, dst, y, block); });
    forLeftover<kBlockWidth>(groupsEnd, size.width, [&](auto block) {
      if constexpr (std::is_same_v<typename R::Trailing, LumaOnly>) {
        dst.storeLuma(y, block, Pairs<typename R::Leftover>(src.load(y, block)).luma());
      } else if constexpr (!std::is_same_v<typename R::Trailing, Unwritten>) {
        convertOddPixel<typename R::Trailing>(src, dst, y, block);
      }
    });
  }
  return kGroup == k422 ? kaxStatusOk : partialBlockStatus(size, kGroup);
}

}  // namespace kax::ycc_forward
