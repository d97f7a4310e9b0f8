// The 8-bit inverse conversions, one pixel at a time in plain integer arithmetic.
#pragma once

#include "support/operation.h"

namespace kax::test::inverse {

// What the table of operations passes as alpha.
constexpr int kAlpha = 0x9C;

// R, G and B from Y, Cb and Cr, before the clamp to a byte.
using Rgb = std::array<int, 3>;
using Form = std::function<Rgb(int y, int cb, int cr)>;

extern const Form roundedA, roundedB, truncatedA, directOffset, rounded411, scalarQ12;
extern const Form roundedQ12, truncatedQ12, truncatedQ12D, roundedQ13, negativeQ13, truncatedQ13T;
extern const Form foldedCbCr, foldedCrCb, foldedTruncating;
extern const Form cscQ16, cscSubtracted, cscNegative, hdtvQ16, hdtvSubtracted, hdtvNegative;
extern const Form yuvRounded, yuvRoundedButG, yuvTruncatedA, yuvTruncatedB, yuvScalarQ13;
extern const Form yuvHalvedLow, yuvHalvedHigh, yuvDirect, yuvMixed, yuvQ12;

// The form of column x in a row of width w; null for a pixel that is left unwritten.
using Rule = std::function<const Form*(int x, int w)>;

// The channel order, sampling and packing are read from the operation's name.
kaxStatus convert(const Operation& operation, const Rule& rule, Call& call);

}  // namespace kax::test::inverse
