/*
 * Computes, one pixel group at a time, the samples and the status that a conversion is expected to
 * give. Small builders turn weights, rounding terms and a way of dividing into a Form, which has
 * one function for a pixel's luma and two for a group's chroma. convert walks the image, picks a
 * form from the Rule by position and alignment, and lets Pictures read the source and place the
 * results in the call's own destination. The filtered conversions share a separate walk that looks
 * at three pixels. The sums rely on >> rounding negative values down.
 */
#include "ycc_forward/reference.h"

#include <algorithm>
#include <cmath>

namespace kax::test::forward {
namespace {

// Weights for red, green and blue. The scale is not stored, so a set must go to a builder whose
// shifts match it.
struct Set {
  Pixel y, cb, cr;
};
// The chroma weights add up to zero, so grey leaves just the offset.
constexpr Set k601{{16843, 33030, 6423}, {-9699, -19071, 28770}, {28770, -24117, -4653}};
constexpr Set k601Q14{{4211, 8258, 1606}, {-2425, -4768, 7193}, {7193, -6029, -1163}};
// Luma has 15 fractional bits but chroma keeps 16, to suit products(): it divides luma by 256 and
// chroma by 512 before a shift by 7.
constexpr Set k601Q15{{8422, 16515, 3212}, k601.cb, k601.cr};
constexpr Set kCsc{{11993, 40239, 4063}, {-6619, -22151, 28770}, {28770, -26149, -2621}};
constexpr Set kCscQ15{{5997, 20120, 2032}, kCsc.cb, kCsc.cr};
constexpr Set kHdtv{{13959, 46858, 4719}, {-7668, -25821, 33489}, {33489, -30409, -3080}};
constexpr Set kHdtvQ15{{6980, 23429, 2359}, {-3834, -12911, 16744}, {16744, -15204, -1540}};
constexpr Set kExpanded{{19595, 38469, 7471}, {-4816, -9469, 14286}, {20152, -16875, -3276}};
constexpr Pixel kY16{19595, 38470, 7471}, kY15{9798, 19235, 3736}, kY14{4899, 9617, 1868};

// Signed on purpose: an unsigned count would turn the negative chroma sums into huge values when
// they are divided.
int count(const Group& group) { return static_cast<int>(group.size()); }

// std::invoke lets `value` be either a member pointer such as &Pixel::r or a function of a pixel.
int sumOver(const Group& group, auto value) {
  int sum = 0;
  for (const Pixel& p : group) sum += std::invoke(value, p);
  return sum;
}

Pixel sum(const Group& g) {
  return {sumOver(g, &Pixel::r), sumOver(g, &Pixel::g), sumOver(g, &Pixel::b)};
}

// Rounds down for a positive b: -1 by 256 gives -1, where truncDiv gives 0.
int floorDiv(int a, int b) { return a / b - (a % b < 0); }
int truncDiv(int a, int b) { return a / b; }
// Halves go away from zero: 128 by 256 gives 1, and -128 gives -1.
int roundDiv(int a, int b) { return (a < 0 ? a - b / 2 : a + b / 2) / b; }

int dot(Pixel p, Pixel w) { return p.r * w.r + p.g * w.g + p.b * w.b; }
// Divides each product before adding, so up to three rounding errors build up. The order of these
// steps decides the last bit of many results.
int dot(Pixel p, Pixel w, int (*divide)(int, int), int by) {
  return divide(p.r * w.r, by) + divide(p.g * w.g, by) + divide(p.b * w.b, by);
}

// From one function of the group and its weights.
Form matrix(Set set, auto luma, auto chroma) {
  // The lambdas capture by value because the returned form outlives these parameters.
  return {[=](Pixel p) { return luma(p, set.y); },
          [=](const Group& g) { return chroma(sum(g), count(g), set.cb); },
          [=](const Group& g) { return chroma(sum(g), count(g), set.cr); }};
}

// The chroma term is that for one pixel.
Form exact(Set set, int lumaTerm, int chromaTerm) {
  // Works on sums and scales the term by n, so the mean and the weighting are rounded together,
  // once.
  return matrix(
      set, [=](Pixel p, Pixel w) { return (dot(p, w) + lumaTerm) >> 16; },
      [=](Pixel s, int n, Pixel w) { return floorDiv(dot(s, w) + n * chromaTerm, n * 65536); });
}

Form withLowCr(Set set, int lumaTerm) {
  Form form = exact(set, lumaTerm, 8421376);
  // The shift by 17 divides by two pixels as well as by 65536. A lone pixel does not fit this, but
  // in the packed layouts that use it setChroma drops that pixel's Cr. The term is two less than
  // 128.5 * 131072, so an exact half goes down.
  form.cr = [=](const Group& g) { return (dot(sum(g), set.cr) + 16842750) >> 17; };
  return form;
}

Form roundedProducts(int lumaTerm, int chromaTerm) {
  return matrix(
      k601Q14, [=](Pixel p, Pixel w) { return (dot(p, w, roundDiv, 256) + lumaTerm) >> 6; },
      [=](Pixel s, int n, Pixel w) { return (dot(s, w, roundDiv, 256 * n) + chromaTerm) >> 6; });
}

Form products(Set set, int (*divide)(int, int), int lumaTerm, int lumaShift, int chromaTerm,
              int chromaShift) {
  return matrix(
      set, [=](Pixel p, Pixel w) { return (dot(p, w, divide, 256) + lumaTerm) >> lumaShift; },
      [=](Pixel s, int n, Pixel w) {
        return (dot(s, w, divide, 512 * n) + chromaTerm) >> chromaShift;
      });
}

// `scale` gets the group, the sum of its blue or red samples, and the factor.
Form yuv(auto luma, int u, int v, auto scale) {
  // The offset of 128 is added after `scale` has rounded, so the rounding acts on the signed
  // difference.
  return {luma, [=](const Group& g) { return scale(g, sum(g).b, u) + 128; },
          [=](const Group& g) { return scale(g, sum(g).r, v) + 128; }};
}

Form scalarYuv(Pixel w, int u, int v, int bits, int lumaTerm, int term) {
  return yuv([=](Pixel p) { return (dot(p, w) + lumaTerm) >> bits; }, u, v,
             [=](const Group& g, int c, int factor) {
               // Rounds the difference between colour and luma to a whole number before it is
               // scaled, so there are two roundings. `term` steers the first, and the second goes
               // down.
               const int difference = ((c << bits) - dot(sum(g), w) + term) >> bits;
               return floorDiv(difference * factor, count(g) << bits);
             });
}

// The factors are about half of those in the 16-bit scalarYuv forms, so `difference` must return
// twice the group's mean difference.
Form halfScaleYuv(auto luma, auto difference) {
  return yuv(luma, 16121, 28737,
             [=](const Group& g, int c, int factor) { return difference(g, c) * factor >> 16; });
}

// Weights of 15 bits over 2^14 give twice the luma, each product rounded down. White gives 152 +
// 299 + 58 = 509, which halves to 254, or to 255 if 1 is added first.
int twiceLuma(Pixel p) { return dot(p, kY15, floorDiv, 16384); }
// Red and green share one shift and keep their joint remainder: red 1 with green 3 gives 4 here,
// but 3 in twiceLuma.
int splitLuma(Pixel p) { return ((9798 * p.r + 19235 * p.g) >> 14) + (3736 * p.b >> 14); }
// In units of 1/64.
int roundedLuma(Pixel p) { return dot(p, kY14, roundDiv, 256); }
// Multiplying by 257 repeats the byte in a 16-bit value, and the division keeps the top ten bits:
// 255 becomes 1023.
Pixel replicated(Pixel p) { return {257 * p.r / 64, 257 * p.g / 64, 257 * p.b / 64}; }
int replicatedLuma(Pixel p) { return dot(replicated(p), kY15, floorDiv, 65536); }

// Needs exactly two pixels. The mean and the two doubled lumas are both four times the sample
// scale, which the halved factor and the final shift bring back.
int replicatedChroma(const Group& pair, int Pixel::*channel, int factor) {
  const int mean = (replicated(pair[0]).*channel + replicated(pair[1]).*channel) >> 1;
  return (((mean - sumOver(pair, replicatedLuma)) * factor >> 16) >> 1) + 128;
}

}  // namespace

// The terms are the offsets plus a half: 16.5 * 65536 and 128.5 * 65536.
const Form exact601 = exact(k601, 1081344, 8421376);
// This chroma term is 128.125 * 65536, so a fraction must reach 7/8 to round up.
const Form eighth601 = exact(k601, 1081344, 8396800);
const Form eighthCsc = exact(kCsc, 1081344, 8396800);
const Form eighthHdtv = exact(kHdtv, 32768, 8396800);
const Form lowCr601 = withLowCr(k601, 1081344);
const Form lowCrHdtv = withLowCr(kHdtv, 32768);

const Form rounded = roundedProducts(1056, 8224);
// The chroma term is just 2/64 above 128. Pure red sums to 7165 + 8194 = 15359, which gives 239;
// with 8224 it would be 240.
const Form roundedLowChroma = roundedProducts(1056, 8194);
const Form roundedLow = roundedProducts(1026, 8194);
// Whole offsets of 16 and 128 without a rounding part, so the sums are simply rounded down.
const Form lateOffset = roundedProducts(1024, 8192);

const Form high444 = products(k601, floorDiv, 4224, 8, 16448, 7);
const Form floored601 = products(k601Q15, floorDiv, 2112, 7, 16448, 7);
const Form flooredHdtv = products(kHdtvQ15, floorDiv, 64, 7, 8224, 6);
// As floored601, but products round toward zero, which raises negative ones, and the chroma term
// is 128.125 in units of 1/128.
const Form truncated601 = products(k601Q15, truncDiv, 2112, 7, 16400, 7);
const Form truncatedCsc = products(kCscQ15, truncDiv, 2112, 7, 16400, 7);
const Form truncatedHdtv = products(kHdtvQ15, truncDiv, 64, 7, 8224, 6);

const Form yuvRounded = scalarYuv(kY16, 32244, 57475, 16, 32768, 32768);
const Form yuvTruncating = scalarYuv(kY16, 32244, 57475, 16, 0, 32767);
// A term of 65535 rounds any fraction of the difference up; yuvBlock adds another whole unit to
// that.
const Form yuvCeiling = scalarYuv(kY16, 32244, 57475, 16, 0, 65535);
const Form yuvBlock = scalarYuv(kY16, 32244, 57475, 16, 0, 131071);
const Form yuvQ14Term2 = scalarYuv(kY14, 8061, 14369, 14, 2, 0);
const Form yuvQ14Term0 = scalarYuv(kY14, 8061, 14369, 14, 0, 0);
const Form yuvOddWithoutTerms = scalarYuv(kY15, 16121, 28737, 15, 0, 0);
// Borrows the luma of the constant above, so it must be initialised after it. Cb and Cr differ in
// their rounding terms.
const Form yuvOddWithTerms{yuvOddWithoutTerms.luma, scalarYuv(kY15, 16121, 28737, 15, 0, 16383).cb,
                           scalarYuv(kY15, 16121, 28737, 15, 0, 32767).cr};

const Form yuvExpandedVector = products(kExpanded, floorDiv, 0, 8, 8192, 6);
// Does not look at the pixel count, so it holds for groups of one pixel only.
const Form yuvExpandedScalar = matrix(
    kExpanded, [](Pixel p, Pixel w) { return dot(p, w) >> 16; },
    [](Pixel s, int, Pixel w) { return (dot(s, w) >> 15) + 128; });

const Form yuvHalfScale =
    halfScaleYuv([](Pixel p) { return (twiceLuma(p) + 1) >> 1; },
                 [](const Group& g, int c) { return 2 * c - twiceLuma(g[0]) - 1; });
// For groups of four: half the colour sum and a quarter of the doubled lumas are each twice the
// mean.
const Form yuvHalfScaleBlock =
    halfScaleYuv([](Pixel p) { return twiceLuma(p) >> 1; },
                 [](const Group& g, int c) { return c / 2 - sumOver(g, twiceLuma) / 4; });
const Form yuvSplitRounded =
    halfScaleYuv([](Pixel p) { return (splitLuma(p) + 1) >> 1; },
                 [](const Group& g, int c) { return c - (sumOver(g, splitLuma) + 2) / 2; });
const Form yuvSplitTruncated =
    halfScaleYuv([](Pixel p) { return splitLuma(p) >> 1; },
                 [](const Group& g, int c) { return c - sumOver(g, splitLuma) / 2; });

const Form yuvReplicated{[](Pixel p) { return replicatedLuma(p) >> 1; },
                         [](const Group& g) { return replicatedChroma(g, &Pixel::b, 16121); },
                         [](const Group& g) { return replicatedChroma(g, &Pixel::r, 28737); }};

const Form yuvRoundingMultiply =
    yuv([](Pixel p) { return roundedLuma(p) >> 6; }, 8061, 14369,
        [](const Group& g, int c, int factor) {
          const int q = sumOver(g, roundedLuma);
          // Serves groups of two or four, which both reach 128 times the mean difference. Two
          // pixels of grey 128 give 64 * 256 - 16386 = -2; after the rounding multiply that stays
          // 0 for Cb but becomes -1 for Cr, so the results are 128 and 127.
          return ((count(g) == 2 ? 64 * c - q : 32 * c - q / 2) * factor + 16384) >> 15 >> 6;
        });

namespace {

// The images of a call, addressed by pixel.
class Pictures {
  // Must stay ahead of groupWidth and groupHeight, whose initialisers read the operation's name.
  const Operation& operation_;
  Call& call_;

 public:
  Pictures(const Operation& operation, Call& call) : operation_(operation), call_(call) {}

  bool named(const char* part) const { return operation_.name.find(part) != std::string::npos; }

  const int groupWidth = named("411") ? 4 : named("42") ? 2 : 1;
  const int groupHeight = named("420") ? 2 : 1;

  Pixel pixel(int x, int y) const {
    const auto sample = [&](int c) {
      return call_.src.size() == 3 ? call_.src[c].get(x, y)
                                   : call_.src[0].get(x * operation_.src.planes[0].samples + c, y);
    };
    // Returns red, green and blue in that order whatever the source order, so the weights need no
    // swapped copies.
    return named("BGR") ? Pixel{sample(2), sample(1), sample(0)}
                        : Pixel{sample(0), sample(1), sample(2)};
  }

  void setLuma(int x, int y, int value) {
    // In CbYCr layouts luma is the second byte of each pixel, otherwise the first.
    put(0, x * dstSamples() + named("CbYCr"), y, value);
    // Copies the source's fourth sample into the fourth plane unchanged, apart from the clamp in
    // put().
    if (call_.dst.size() == 4) put(3, x, y, call_.src[0].get(4 * x + 3, y));
  }

  // Of the group whose first pixel is at (x, y).
  void setChroma(int x, int y, int cb, int cr) {
    if (named("YCrCb")) std::swap(cb, cr);
    for (const auto& [i, value] : {std::pair{0, cb}, {1, cr}}) {
      if (call_.dst.size() >= 3) {
        put(1 + i, x / groupWidth, y / groupHeight, value);
      } else if (call_.dst.size() == 2) {
        // Both values share one plane as neighbours. x is the even start of a group, so it already
        // is the byte position.
        put(1, x + i, y / 2, value);
      } else if (groupWidth == 1) {
        // Packed pairs put Cb beside the first pixel's luma and Cr beside the second's. On an odd
        // width the last pixel has no partner, and its Cr is dropped.
        put(0, x * dstSamples() + 1 + i, y, value);
      } else if (x + i < call_.size.width) {
        put(0, 2 * (x + i) + !named("CbYCr"), y, value);
      }
    }
  }

 private:
  int dstSamples() const { return operation_.dst.planes[0].samples; }

  void put(int plane, int x, int y, int value) {
    // HDTV results stay within 1 to 254. Blue and green at 255 in
    // kaxiBGRToYCbCr420_709HDTV_8u_AC4P3R give -2 for Cr, which is stored as 1.
    const int margin = named("HDTV");
    call_.dst[plane].set(x, y, std::clamp(value, margin, 255 - margin));
  }
};

}  // namespace

kaxStatus convert(const Operation& operation, const Rule& rule, Call& call) {
  Pictures pictures(operation, call);
  const auto [width, height] = call.size;
  // Images without padding are split as one long row from 256 pixels on. For 18 by 15 the split is
  // every<16>(270) = 256, so the blocks end at pixel 4 of row 14, not at pixel 16 of each row.
  const bool oneRow = operation.src.steps == Steps::kImplied && pictures.named("422") &&
                      width % 2 == 0 && width * height >= 256;
  const auto alignedTo16 = [](const Image& plane) {
    return reinterpret_cast<uintptr_t>(plane.row(0)) % 16 == 0 && plane.step() % 16 == 0;
  };
  // One long row rules the aligned forms out, even if the images happen to be aligned.
  const bool aligned = rule.alignedBlocks && !oneRow && alignedTo16(call.src[0]) &&
                       std::all_of(call.dst.begin(), call.dst.end(), alignedTo16);

  // Rows that do not fill a group are left unwritten, so a 4:2:0 image of one row gets no output
  // at all.
  for (int y = 0; y + pictures.groupHeight <= height; y += pictures.groupHeight) {
    for (int x = 0; x < width; x += pictures.groupWidth) {
      const bool inBlocks =
          oneRow ? y * width + x < rule.split(width * height) : x < rule.split(width);
      const Form* form = aligned ? (inBlocks ? rule.alignedBlocks : rule.alignedLeftover)
                                 : (inBlocks ? rule.blocks : rule.leftover);
      const bool whole = x + pictures.groupWidth <= width;
      if (!whole && rule.trailing == Trailing::kUnwritten) continue;
      // Takes precedence over the split and alignment; the group then holds a single pixel.
      if (!whole && rule.trailing == Trailing::kOwnGroup) form = rule.oddPixel;

      Group group;
      for (int j = y; j < y + pictures.groupHeight; ++j) {
        for (int i = x; i < std::min(width, x + pictures.groupWidth); ++i) {
          group.push_back(pictures.pixel(i, j));
          pictures.setLuma(i, j, form->luma(group.back()));
        }
      }
      // A cut group without a form of its own keeps its luma but gets no chroma.
      if (whole || rule.trailing == Trailing::kOwnGroup) {
        pictures.setChroma(x, y, form->cb(group), form->cr(group));
      }
    }
  }
  // An odd width in 4:2:2 counts as success; leftovers in 4:2:0 and 4:1:1 give the warning.
  const bool partial = width % pictures.groupWidth != 0 || height % pictures.groupHeight != 0;
  return partial && !pictures.named("422") ? kaxStatusPartialBlockWarning : kaxStatusOk;
}

namespace {

// `luma` and `chroma` serve the pixels that are in pairs. Pixel -1 is black.
kaxStatus filter(Call& call, auto curve, auto luma, auto chroma) {
  // The gamma conversion uses this operation too, since its channel order, layout and pairing are
  // the same.
  Pictures pictures(operationOf(kaxiRGBToCbYCr422_8u_C3C2R), call);
  for (int y = 0; y < call.size.height; ++y) {
    const auto at = [&](int x) {
      const Pixel p = x < 0 ? Pixel{} : pictures.pixel(x, y);
      // The curve is applied before the neighbours are blended.
      return Pixel{curve(p.r), curve(p.g), curve(p.b)};
    };
    int x = 0;
    for (; x + 2 <= call.size.width; x += 2) {
      const Group three{at(x - 1), at(x), at(x + 1)};
      pictures.setLuma(x, y, luma(x, at(x)));
      pictures.setLuma(x + 1, y, luma(x, at(x + 1)));
      pictures.setChroma(x, y, chroma(x, three, &Set::cb), chroma(x, three, &Set::cr));
    }
    if (x < call.size.width) {
      pictures.setLuma(x, y, exact601.luma(at(x)));
      // The 0 is not stored: setChroma drops the Cr of a lone last pixel.
      pictures.setChroma(x, y, exact601.cb({at(x)}), 0);
    }
  }
  return kaxStatusOk;
}

}  // namespace

kaxStatus convertFiltered(Call& call) {
  // The outer neighbours weigh half as much as the middle pixel. With k601Q14 in the middle, the
  // three add up to 15 fractional bits.
  constexpr Set kOdd{{}, {-1212, -2384, 3596}, {3596, -3015, -582}};
  const int split = call.size.width / 8 * 8;
  return filter(
      call, [](int v) { return v; },
      [&](int x, Pixel p) { return (x < split ? rounded : exact601).luma(p); },
      [&](int x, const Group& p, Pixel Set::*row) {
        const auto term = [&](int i, const Set& set) { return dot(p[i], set.*row, roundDiv, 256); };
        if (x < split) return (term(0, kOdd) + term(1, k601Q14) + term(2, kOdd) + 16448) >> 7;
        // The first leftover pair takes its left neighbour with the rounding of the blocks;
        // multiplying by 512 lifts that term from 7 to 16 bits. If the split is 0, that neighbour
        // is the black pixel and adds nothing.
        const int left = x == split ? 512 * term(0, kOdd) : dot(p[0], k601.*row) >> 2;
        return (left + (dot(p[1], k601.*row) >> 1) + (dot(p[2], k601.*row) >> 2) + 8421375) >> 16;
      });
}

kaxStatus convertGamma(Call& call) {
  constexpr Set kEven{{}, {-2426, -4769, 7193}, {7193, -6030, -1164}};
  constexpr Set kOdd{{}, {-1213, -2385, 3596}, {3596, -3015, -582}};
  const auto curve = [](int v) {
    const double x = v / 255.0;
    const double encoded = x < 0.018 ? 4.5 * x : 1.099 * std::pow(x, 0.45) - 0.099;
    // Rounds to float first, which hides tiny errors of the double result, then to the nearest
    // integer. An input of 1 gives 4.5, which goes to the even 4 in the default rounding mode.
    return static_cast<int>(std::lrint(static_cast<float>(255 * encoded)));
  };
  return filter(
      call, curve, [](int, Pixel p) { return (dot(p, k601Q15.y) + 540672) >> 15; },
      [&](int, const Group& p, Pixel Set::*row) {
        // Red 10 is encoded as 40. In the first pair of a uniform row the left neighbour is black,
        // so Cb is (-2426 * 40 - 1213 * 40 + 4210687) >> 15 = 124.
        return (dot(p[0], kOdd.*row) + dot(p[1], kEven.*row) + dot(p[2], kOdd.*row) + 4210687) >>
               15;
      });
}

}  // namespace kax::test::forward
