// The colour matrices as integers. A matrix has several rows that differ in their last digits, and
// which row an operation uses shows in its result, so no two of them can be merged.
#pragma once

namespace kax::ycc_inverse {

// With c = Cb - 128 and r = Cr - 128, and scaled by 2^bits:
//
//   R = y (Y - black) + rr r
//   G = y (Y - black) - gr r - gc c
//   B = y (Y - black)        + bc c
struct Coefficients {
  int bits;
  int y, rr, gr, gc, bc;
  int black = 16;

  constexpr bool scalesLuma() const { return y != 1 << bits; }
};

constexpr Coefficients fullRange(int bits, int rr, int gr, int gc, int bc) {
  return {bits, 1 << bits, rr, gr, gc, bc, 0};
}

constexpr Coefficients kBt601Q16A{16, 76284, 104595, 53281, 25690, 132186};
constexpr Coefficients kBt601Q16B{16, 76282, 104593, 53279, 25689, 132184};
constexpr Coefficients kBt601Q16For411{16, 76294, 104595, 53281, 25625, 132186};
constexpr Coefficients kBt601Q13{13, 9535, 13074, 6660, 3211, 16523};
constexpr Coefficients kBt601Q13T{13, 9536, 13074, 6660, 3203, 16523};
constexpr Coefficients kBt601Q12{12, 4769, 6537, 3330, 1605, 8263};
constexpr Coefficients kBt601Q12D{12, 4767, 6537, 3330, 1605, 8261};
constexpr Coefficients kBt601Q12F{12, 4768, 6537, 3330, 1606, 8262};

constexpr Coefficients k709CscQ16{16, 76284, 117506, 34996, 13959, 138609};
constexpr Coefficients k709CscQ13{13, 9535, 14688, 4375, 1745, 17326};

constexpr Coefficients k709HdtvQ16 = fullRange(16, 100925, 30081, 11993, 119013);
constexpr Coefficients k709HdtvQ13 = fullRange(13, 12616, 3760, 1499, 14877);

constexpr Coefficients kYuvQ16A = fullRange(16, 74711, 38076, 25821, 133169);
constexpr Coefficients kYuvQ16B = fullRange(16, 74710, 38075, 25820, 133168);
constexpr Coefficients kYuvQ13Low = fullRange(13, 9338, 4759, 3227, 16645);
constexpr Coefficients kYuvQ13High = fullRange(13, 9339, 4760, 3228, 16646);
constexpr Coefficients kYuvQ13Mixed = fullRange(13, 9338, 4759, 3227, 16646);
constexpr Coefficients kYuvQ12 = fullRange(12, 4669, 2380, 1614, 8323);

}  // namespace kax::ycc_inverse
