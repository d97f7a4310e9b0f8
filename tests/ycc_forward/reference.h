// The forward conversions, one group of pixels at a time in plain integer arithmetic.
#pragma once

#include "support/operation.h"

namespace kax::test::forward {

struct Pixel {
  int r, g, b;
};
using Group = std::vector<Pixel>;

// Before the clamp to a byte.
struct Form {
  std::function<int(Pixel)> luma;
  std::function<int(const Group&)> cb, cr;
};

extern const Form exact601, eighth601, eighthCsc, eighthHdtv, lowCr601, lowCrHdtv;
extern const Form rounded, roundedLowChroma, roundedLow, lateOffset;
extern const Form high444, floored601, flooredHdtv, truncated601, truncatedCsc, truncatedHdtv;
extern const Form yuvRounded, yuvTruncating, yuvCeiling, yuvBlock, yuvQ14Term2, yuvQ14Term0;
extern const Form yuvOddWithTerms, yuvOddWithoutTerms, yuvExpandedVector, yuvExpandedScalar;
extern const Form yuvHalfScale, yuvHalfScaleBlock, yuvSplitRounded, yuvSplitTruncated;
extern const Form yuvReplicated, yuvRoundingMultiply;

enum class Trailing { kUnwritten, kLuma, kOwnGroup };

struct Rule {
  int (*split)(int width);  // the first column of the leftover form
  const Form* blocks;
  const Form* leftover;
  Trailing trailing = Trailing::kUnwritten;
  const Form* oddPixel = nullptr;
  // Replace the two forms when every pointer and step is a multiple of 16.
  const Form* alignedBlocks = nullptr;
  const Form* alignedLeftover = nullptr;
};

// The channel order, sampling and packing are read from the operation's name.
kaxStatus convert(const Operation& operation, const Rule& rule, Call& call);

kaxStatus convertFiltered(Call& call);
kaxStatus convertGamma(Call& call);

}  // namespace kax::test::forward
