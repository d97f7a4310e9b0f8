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

// The sum of each pair of samples, in one multiply-add, shifted up by kShift.
template <int kShift = 0>
I16x8 pairSums(U8x16 samples) {
  return mulAddPairs(samples, splat<I8x16>(1 << kShift));
}

// How far the form's chroma of kPixels pixels takes the samples of their sum shifted up.
template <class Form, int kPixels>
constexpr int sumShift() {
  if constexpr (requires { Form::template kSumShift<kPixels>; }) {
    return keepsSamples<Form>() ? Form::template kSumShift<kPixels> : 0;
  } else {
    return 0;
  }
}

// The chroma of groups of kPixels pixels, from sums().
template <class Form, int kPixels>
auto chromaOfSums(auto sums) {
  if constexpr (sumShift<Form, kPixels>() != 0) {
    return Form::template chroma<kPixels, sumShift<Form, kPixels>()>(sums);
  } else {
    return Form::template chroma<kPixels>(sums);
  }
}

// The chroma of four groups of four pixels, from sums that hold each group's twice. Where the form
// can, Cr is worked out in the lanes that hold the second copy.
template <class Form>
Chroma<I16x8> chromaOfTwiceFour(Rgb sums) {
  constexpr int kShift = sumShift<Form, 4>();
  if constexpr (requires { Form::template chromaSideBySide<4, kShift>(sums); }) {
    const I16x8 both = Form::template chromaSideBySide<4, kShift>(sums);
    return {both, shuffle(both, [](int i) { return (i + 4) % 8; })};
  } else {
    return chromaOfSums<Form, 4>(decltype(Form::weigh(Rgb{})){sums, {}});
  }
}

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

  // Those of each pair, for the chroma of groups of kPixels.
  template <int kPixels>
  auto sums() const {
    if constexpr (keepsSamples<Form>()) {
      constexpr int kShift = sumShift<Form, kPixels>();
      return decltype(even){{pairSums<kShift>(samples[0]), pairSums<kShift>(samples[1]),
                             pairSums<kShift>(samples[2])},
                            even.luma + odd.luma};
    } else {
      return even + odd;
    }
  }
};

// Whether the form weighs pixels from their samples moved up into the high byte of each lane.
template <class Form>
constexpr bool weighsHighBytes() {
  if constexpr (requires { Form::kWeighsHighBytes; }) return Form::kWeighsHighBytes;
  return false;
}

// The Y, Cb and Cr of each of sixteen pixels. Where the form can, the even and odd samples are
// moved into the high byte, each in one step, and every product takes them from there.
template <class Form>
std::array<U8x16, 3> eachPixel(const auto& channels) {
  if constexpr (weighsHighBytes<Form>()) {
    const auto weigh = [&](auto toHighByte) {
      return Form::template weigh<8>(
          Rgb{toHighByte(channels[0]), toHighByte(channels[1]), toHighByte(channels[2])});
    };
    const auto even = weigh([](U8x16 c) { return as<I16x8>(as<U16x8>(c) << 8); });
    const auto odd = weigh([](U8x16 c) { return as<I16x8>(as<U16x8>(c) & 0xFF00); });
    const auto evenChroma = Form::template chroma<1, 8>(even);
    const auto oddChroma = Form::template chroma<1, 8>(odd);
    return {packEvenOdd(Form::luma(even), Form::luma(odd)),
            packEvenOdd(evenChroma.cb, oddChroma.cb), packEvenOdd(evenChroma.cr, oddChroma.cr)};
  } else {
    const Pairs<Form> pairs(channels);
    const auto even = Form::template chroma<1>(pairs.even);
    const auto odd = Form::template chroma<1>(pairs.odd);
    return {pairs.lumaOfWeighed(), packEvenOdd(even.cb, odd.cb), packEvenOdd(even.cr, odd.cr)};
  }
}

// One block of row y, and of the row below it for 4:2:0.
template <class Form, class Dst>
void convertBlock(const auto& src, const Dst& dst, int64_t y, auto block) {
  const auto channels = src.load(y, block);

  if constexpr (samplingOf<Dst>() == k444) {
    const auto [luma, cb, cr] = eachPixel<Form>(channels);
    if constexpr (std::is_same_v<Dst, Planar<uint8_t, 4>>) {
      dst.store(y, block, std::array{luma, cb, cr, channels[3]});
    } else {
      dst.store(y, block, std::array{luma, cb, cr});
    }
  } else {
    const Pairs<Form> pairs(channels);
    if constexpr (samplingOf<Dst>() == k422) {
      dst.store(y, block, pairs.luma(), chromaOfSums<Form, 2>(pairs.template sums<2>()));
    } else if constexpr (samplingOf<Dst>() == k420) {
      dst.storeLuma(y, block, pairs.luma());
      const auto above = pairs.template sums<4>();
      const Pairs<Form> below(src.load(y + 1, block));
      dst.store(y + 1, block, below.luma(),
                chromaOfSums<Form, 4>(above + below.template sums<4>()));
    } else {
      const auto [r, g, b] = pairs.template sums<4>().rgb;
      dst.store(y, block, pairs.luma(),
                chromaOfTwiceFour<Form>(Rgb{addPairs(r, r), addPairs(g, g), addPairs(b, b)}));
    }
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
