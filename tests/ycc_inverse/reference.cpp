/*
 * Models the 8-bit inverse conversions one pixel at a time. The builders scalar, lane and folded
 * turn a row of weights into a Form, and they differ in where fractions are cut off, which is what
 * moves a result by one. For each pixel convert asks the rule for a form, fetches the samples with
 * samplesAt, puts Cb before Cr and lets put clamp and store the result. Sampling, channel order
 * and alpha come from the operation's name through Traits.
 */
#include "ycc_inverse/reference.h"

#include <algorithm>

namespace kax::test::inverse {
namespace {

// Weights of luma, of Cr in red, of Cr and Cb in green, and of Cb in blue. The green ones are
// stored positive and the forms subtract them. `black` is the luma level that maps to zero.
struct Row {
  int y, rr, gr, gc, bc;
  int black = 16;
};

// The same ratios recur at different scales: 76284 / 65536, 4769 / 4096 and 9535 / 8192 are all
// about 1.164.
constexpr Row kA{76284, 104595, 53281, 25690, 132186};
constexpr Row kQ12{4769, 6537, 3330, 1605, 8263};
constexpr Row kQ12F{4768, 6537, 3330, 1606, 8262};
constexpr Row kQ13{9535, 13074, 6660, 3211, 16523};
constexpr Row kCscQ13{9535, 14688, 4375, 1745, 17326};
constexpr Row kHdtvQ13{8192, 12616, 3760, 1499, 14877, 0};
constexpr Row kYuvA{65536, 74711, 38076, 25821, 133169, 0};
constexpr Row kYuvLow{8192, 9338, 4759, 3227, 16645, 0};
constexpr Row kYuvHigh{8192, 9339, 4760, 3228, 16646, 0};

constexpr Rgb kHalves{32768, 32768, 32768};

// Adds the full products and shifts once, so only the final result loses a fraction. With kA,
// neutral chroma and Y 20, 4 * 76284 = 305136 gives 4 when truncated and 5 once 32768 is added.
Form scalar(Row k, Rgb rounding = {}, int shift = 16) {
  return [=](int y, int cb, int cr) -> Rgb {
    const int l = k.y * (y - k.black), c = cb - 128, r = cr - 128;
    return {(l + k.rr * r + rounding[0]) >> shift, (l - k.gc * c - k.gr * r + rounding[1]) >> shift,
            (l + k.bc * c + rounding[2]) >> shift};
  };
}

// The shift rounds down for negative products too, so the sign matters: -hi(128, 1605) is -3, but
// hi(128, -1605) is -4. That is the difference between the two kinds of green.
int hi(int a, int k) { return a * k >> 16; }

enum Green { kSubtracted, kNegative };

// Each product is cut to its upper half before the sum. `shift` has to match the scales: weights
// in 1/4096 (12 bits) times 128 (7 bits), less the 16 bits cut off, leave 3 fraction bits. With
// 1/8192 and a scale of 16 only 1 is left. `rounding` is half of 1 << shift, or 0 to truncate.
Form lane(Row k, int shift, int rounding, Green green, int scale = 128) {
  return [=](int y, int cb, int cr) -> Rgb {
    const int l = hi(scale * (y - k.black), k.y) + rounding;
    const int c = scale * (cb - 128), r = scale * (cr - 128);
    const int g = green == kNegative ? hi(c, -k.gc) + hi(r, -k.gr) : -hi(c, k.gc) - hi(r, k.gr);
    return {(l + hi(r, k.rr)) >> shift, (l + g) >> shift, (l + hi(c, k.bc)) >> shift};
  };
}

// Multiplies the raw samples and takes the offsets of 16 and 128 off afterwards, as one constant
// per channel in eighths.
Form folded(Row k, int fr, int fg, int fb) {
  return [=](int y, int cb, int cr) -> Rgb {
    const int l = hi(128 * y, k.y);
    return {(l + hi(128 * cr, k.rr) - fr) >> 3,
            (l - (hi(128 * cb, k.gc) + hi(128 * cr, k.gr) - fg)) >> 3,
            (l + hi(128 * cb, k.bc) - fb) >> 3};
  };
}

// What an operation's name says of its images.
struct Traits {
  explicit Traits(const std::string& name) {
    const auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
    groupWidth = has("411") ? 4 : has("422") || has("420") ? 2 : 1;
    groupHeight = has("420") ? 2 : 1;
    lumaByte = has("CbYCr");
    crFirst = has("YCrCb");
    interpolated = has("Filter");
    blueFirst = has("BGR");
    // P3AC4R also contains "AC4R" and "C4R", so it must be tested first. Plain AC4R leaves `alpha`
    // empty, and put then does not touch the fourth byte.
    if (has("P3AC4R")) {
      alpha = 0;
    } else if (has("C4R") && !has("AC4R")) {
      alpha = kAlpha;
    }
  }

  int groupWidth, groupHeight, lumaByte;
  bool crFirst, interpolated, blueFirst;
  std::optional<int> alpha;
};

// Y, then the two chroma samples in the order of the source.
std::array<int, 3> samplesAt(const Traits& traits, const Call& call, int x, int y) {
  const std::vector<Image>& src = call.src;
  const int width = call.size.width;
  const int group = x / traits.groupWidth;
  const int chromaRow = y / traits.groupHeight;
  if (src.size() == 3) {
    // The index stops at the last chroma sample, for an odd last column that has none of its own.
    const auto chroma = [&](const Image& plane) {
      const auto at = [&](int64_t i) {
        return plane.get(std::min(i, plane.columns() - 1), chromaRow);
      };
      // Odd columns average two neighbours, rounding up. In the last pair both indices meet the
      // limit above, so the sample is averaged with itself and stays the same.
      return traits.interpolated && x % 2 == 1 ? (at(group) + at(group + 1) + 1) / 2 : at(group);
    };
    return {src[0].get(x, y), chroma(src[1]), chroma(src[2])};
  }
  if (src.size() == 2) {
    return {src[0].get(x, y), src[1].get(2 * group, chromaRow),
            src[1].get(2 * group + 1, chromaRow)};
  }
  if (traits.groupWidth == 2) {
    // A pair takes four bytes, with chroma at 1 and 3, or at 0 and 2 if luma comes second. The
    // last pixel of an odd width lacks the second sample and borrows that of the pair before: at
    // width 3, column 2 reads bytes 5 and 3. A width of 1 has no earlier pair, so one byte serves
    // as both.
    const int first = 4 * group + 1 - traits.lumaByte;
    const int second = width == 1 ? first : first + 2 < 2 * width ? first + 2 : first - 2;
    return {src[0].get(2 * x + traits.lumaByte, y), src[0].get(first, y), src[0].get(second, y)};
  }
  const int64_t pixel = src[0].columns() / width * x;
  return {src[0].get(pixel, y), src[0].get(pixel + 1, y), src[0].get(pixel + 2, y)};
}

void put(const Traits& traits, Call& call, int x, int y, Rgb rgb) {
  if (traits.blueFirst) std::swap(rgb[0], rgb[2]);
  const int64_t pixel = call.dst[0].columns() / call.size.width * x;
  for (int i = 0; i < 3; ++i) {
    const int byte = std::clamp(rgb[i], 0, 255);
    call.dst.size() == 3 ? call.dst[i].set(x, y, byte) : call.dst[0].set(pixel + i, y, byte);
  }
  if (traits.alpha) call.dst[0].set(pixel + 3, y, *traits.alpha);
}

}  // namespace

const Form roundedA = scalar(kA, kHalves);
const Form roundedB = scalar({76282, 104593, 53279, 25689, 132184}, kHalves);
const Form truncatedA = scalar(kA);
const Form rounded411 = scalar({76294, 104595, 53281, 25625, 132186}, kHalves);
const Form scalarQ12 = scalar(kQ12, {}, 12);
// The offsets are folded in, but not exactly: 16 * 76284 + 128 * 104595 is 14608704, not 14608761.
// It therefore cannot be replaced by truncatedA.
const Form directOffset = [](int y, int cb, int cr) -> Rgb {
  return {(76284 * y + 104595 * cr - 14608761) >> 16,
          (76284 * y - 53281 * cr - 25690 * cb + 8887730) >> 16,
          (76284 * y + 132186 * cb - 18140365) >> 16};
};

const Form roundedQ12 = lane(kQ12, 3, 4, kSubtracted);
const Form truncatedQ12 = lane(kQ12, 3, 0, kSubtracted);
const Form truncatedQ12D = lane({4767, 6537, 3330, 1605, 8261}, 3, 0, kSubtracted);
const Form roundedQ13 = lane(kQ13, 4, 8, kSubtracted);
const Form negativeQ13 = lane(kQ13, 4, 8, kNegative);
const Form truncatedQ13T = lane({9536, 13074, 6660, 3203, 16523}, 4, 0, kNegative);

// 1779 is 4 less than the 1783 of foldedTruncating, and 4 is half of the final divisor 8, so red
// is rounded here and cut there.
const Form foldedCbCr = folded(kQ12, 1779, 1089, 2211);
const Form foldedCrCb = folded(kQ12F, 1779, 1084, 2210);
const Form foldedTruncating = folded(kQ12F, 1783, 1085, 2214);

const Form cscQ16 = scalar({76284, 117506, 34996, 13959, 138609}, kHalves);
const Form cscSubtracted = lane(kCscQ13, 4, 8, kSubtracted);
const Form cscNegative = lane(kCscQ13, 4, 8, kNegative);
const Form hdtvQ16 = scalar({65536, 100925, 30081, 11993, 119013, 0}, kHalves);
const Form hdtvSubtracted = lane(kHdtvQ13, 4, 8, kSubtracted);
const Form hdtvNegative = lane(kHdtvQ13, 4, 8, kNegative);

const Form yuvRounded = scalar(kYuvA, kHalves);
const Form yuvRoundedButG = scalar(kYuvA, {32768, 0, 32768});
const Form yuvTruncatedA = scalar(kYuvA);
const Form yuvTruncatedB = scalar({65536, 74710, 38075, 25820, 133168, 0});
const Form yuvScalarQ13 = scalar(kYuvLow, {}, 13);
const Form yuvHalvedLow = lane(kYuvLow, 1, 0, kNegative, 16);
const Form yuvHalvedHigh = lane(kYuvHigh, 1, 0, kNegative, 16);
const Form yuvDirect = lane(kYuvHigh, 0, 0, kNegative, 8);
const Form yuvMixed = lane({8192, 9338, 4759, 3227, 16646, 0}, 4, 8, kSubtracted);
const Form yuvQ12 = lane({4096, 4669, 2380, 1614, 8323, 0}, 3, 4, kSubtracted);

kaxStatus convert(const Operation& operation, const Rule& rule, Call& call) {
  const Traits traits(operation.name);
  const auto [w, h] = call.size;
  const bool is420 = traits.groupHeight == 2;
  // Without steps the rows are contiguous, and the rule sees one long row. At 18 x 15 it is given
  // a width of 270, so blocks of 16 end at pixel 256, which is column 4 of row 14.
  const bool oneRow =
      operation.src.steps == Steps::kImplied && !is420 && w % 2 == 0 && w * h >= 256;
  // 4:2:0 converts whole 2 x 2 groups only: 7 x 5 becomes 6 x 4, and the status is then a warning.
  const int columns = is420 ? w & ~1 : w;
  const int rows = is420 ? h & ~1 : h;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const Form* form = oneRow ? rule(y * w + x, w * h) : rule(x, w);
      if (form == nullptr) continue;
      auto [luma, cb, cr] = samplesAt(traits, call, x, y);
      if (traits.crFirst) std::swap(cb, cr);
      put(traits, call, x, y, (*form)(luma, cb, cr));
    }
  }
  return columns < w || rows < h ? kaxStatusPartialBlockWarning : kaxStatusOk;
}

}  // namespace kax::test::inverse
