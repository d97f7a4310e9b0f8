// Gamma correction of 8u and 16u images, through tables.
#include "frame/export.h"
#include "gamma/tables.h"
#include "gamma/walk.h"
#include "pixel/byte_table.h"

namespace kax::gamma {
namespace {

// Maps samples by using each one as an index. There is no range check, so `table` must have an
// entry for every value of T: 256 for bytes, 65536 for 16-bit samples. The table is borrowed and
// must outlive the curve. The type offers the walk a check and two ways to map a run, with or
// without alpha.
template <class T>
struct TableCurve {
  const T* table;

  // A table has no parameters of the caller's.
  static constexpr kaxStatus check() { return kaxStatusOk; }

  // Maps every sample, four to a round and the remainder singly. A count of 10 makes two rounds,
  // then handles samples 8 and 9. The flatten attribute draws the helper into this one body.
  [[gnu::noinline, gnu::flatten]] void mapSamples(const T* src, T* dst, int64_t count) const {
    mapGroups<4, 4>(src, dst, count / 4);
    mapGroups<1, 1>(src + roundDown(count, 4), dst + roundDown(count, 4), count % 4);
  }

  // `pixels` counts groups of four samples. The fourth of each is neither read nor written, so the
  // destination keeps what it had there.
  [[gnu::noinline, gnu::flatten]] void mapColours(const T* src, T* dst, int64_t pixels) const {
    mapGroups<3, 4>(src, dst, pixels);
  }

 private:
  // The first kMapped of every kStride samples.
  template <int kMapped, int kStride>
  void mapGroups(const T* src, T* dst, int64_t groups) const {
    const T* const entries = table;  // or each store would have to be followed by a reload
    // Each sample is read before its own place is written, and no other place is touched, so src
    // and dst may be the same run.
    for (int64_t x = 0; x < groups * kStride; x += kStride) {
      unroll<kMapped>([=](int i) { storeValue(dst + x + i, entries[loadValue<T>(src + x + i)]); });
    }
  }
};

// Bytes with no alpha between them are looked up 16 at a time.
struct ByteCurve : TableCurve<uint8_t> {
  // Must be built from the same 256 entries as `table`: which of the two serves a byte depends on
  // its position in the run. Being a reference, it needs an object that outlives the curve.
  const ByteTable& vectorTable;

  // Hides the one-by-one version of the base. Nothing is virtual, so the walk has to see the curve
  // as a ByteCurve to get this one; pixels with alpha still use the inherited mapColours.
  [[gnu::noinline, gnu::flatten]] void mapSamples(const uint8_t* src, uint8_t* dst,
                                                  int64_t count) const {
    // Local copies, because a store through a byte pointer may alias the curve itself and would
    // force the members to be reloaded.
    const ByteTable& entries = vectorTable;
    const uint8_t* const bytes = table;
    // Beside each 16 bytes in vectors, 8 more are looked up one at a time, by other parts of the
    // processor.
    constexpr int kVectorBytes = 16, kScalarBytes = 8;
    int64_t x = 0;
    // The bound is signed, so a count below 24 makes it negative and skips the loop. A count of
    // 100 takes four rounds and leaves 4 bytes for the blocks below.
    for (; x <= count - (kVectorBytes + kScalarBytes); x += kVectorBytes + kScalarBytes) {
      const Block<kVectorBytes> block{x};
      const U8x16 vector = entries[load(src, block)];
      // Both parts of the round are read before either is stored, so mapping in place sees the
      // original bytes.
      const auto word = loadValue<uint64_t>(src + x + kVectorBytes);
      uint64_t looked = 0;
      // Byte i is taken from bits 8i upwards and its entry returned to the same bits: byte 2 is
      // read from and written to bits 16 to 23. The entry is widened before the shift, since a
      // shift by up to 56 is beyond an int.
      unroll<kScalarBytes>(
          [&](int i) { looked |= uint64_t{bytes[(word >> 8 * i) & 0xFF]} << 8 * i; });
      store(dst, block, vector);
      storeValue(dst + x + kVectorBytes, looked);
    }
    // Starts where the loop stopped, with fewer than 24 bytes left.
    forEachBlock<kVectorBytes>(x, count,
                               [&](auto block) { store(dst, block, entries[load(src, block)]); });
  }
};

// Constants at namespace scope, so the references that the two byte curves hold stay valid for the
// whole run.
constexpr ByteTable kVectorFwd8u{tableFwd8u};
constexpr ByteTable kVectorInv8u{tableInv8u};

// Each curve pairs the plain table with the vector table made from it; mixing directions here
// would corrupt parts of every longer run.
constexpr ByteCurve kFwd8u{{tableFwd8u.data()}, kVectorFwd8u};
constexpr ByteCurve kInv8u{{tableInv8u.data()}, kVectorInv8u};
// Samples of 16 bits have no vector form here and go through the scalar lookup in groups of four.
constexpr TableCurve<uint16_t> kFwd16u{tableFwd16u};
constexpr TableCurve<uint16_t> kInv16u{tableInv16u};

}  // namespace

// All entry points below have one shape: describe the images, name a constant curve, return the
// status of the shared walk. The table fixes the curve, so there is no range to pass, unlike in
// the 32f functions.
KAX_EXPORT(kaxiGammaFwd_8u_C3R)
kaxStatus z5_kaxiGammaFwd_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return correct(interleaved<kC3>(pSrc, srcStep), interleaved<kC3>(pDst, dstStep), roiSize, kFwd8u);
}

KAX_EXPORT(kaxiGammaFwd_8u_C3IR)
kaxStatus z5_kaxiGammaFwd_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize) {
  return correctInPlace(interleaved<kC3>(pSrcDst, srcDstStep), roiSize, kFwd8u);
}

// For pixels with alpha the curve's mapColours is the matching routine, and it works bytewise even
// for 8u.
KAX_EXPORT(kaxiGammaFwd_8u_AC4R)
kaxStatus z5_kaxiGammaFwd_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return correct(interleaved<kAC4>(pSrc, srcStep), interleaved<kAC4>(pDst, dstStep), roiSize,
                 kFwd8u);
}

KAX_EXPORT(kaxiGammaFwd_8u_AC4IR)
kaxStatus z5_kaxiGammaFwd_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize) {
  return correctInPlace(interleaved<kAC4>(pSrcDst, srcDstStep), roiSize, kFwd8u);
}

// Each plane is a run of samples without alpha, which suits the vector lookup. One step holds for
// all three planes.
KAX_EXPORT(kaxiGammaFwd_8u_P3R)
kaxStatus z5_kaxiGammaFwd_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                                 int dstStep, kaxRoiSize roiSize) {
  return correct(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize, kFwd8u);
}

KAX_EXPORT(kaxiGammaFwd_8u_IP3R)
kaxStatus z5_kaxiGammaFwd_8u_IP3R(uint8_t* const pSrcDst[3], int srcDstStep, kaxRoiSize roiSize) {
  return correctInPlace(planar(pSrcDst, srcDstStep), roiSize, kFwd8u);
}

// From here on the 8u functions repeat the forward set with the inverse curve; layout and argument
// order are the same.
KAX_EXPORT(kaxiGammaInv_8u_C3R)
kaxStatus z5_kaxiGammaInv_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                 kaxRoiSize roiSize) {
  return correct(interleaved<kC3>(pSrc, srcStep), interleaved<kC3>(pDst, dstStep), roiSize, kInv8u);
}

KAX_EXPORT(kaxiGammaInv_8u_C3IR)
kaxStatus z5_kaxiGammaInv_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize) {
  return correctInPlace(interleaved<kC3>(pSrcDst, srcDstStep), roiSize, kInv8u);
}

KAX_EXPORT(kaxiGammaInv_8u_AC4R)
kaxStatus z5_kaxiGammaInv_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return correct(interleaved<kAC4>(pSrc, srcStep), interleaved<kAC4>(pDst, dstStep), roiSize,
                 kInv8u);
}

// Source and destination are the same memory, so the alpha bytes that mapColours skips keep their
// values.
KAX_EXPORT(kaxiGammaInv_8u_AC4IR)
kaxStatus z5_kaxiGammaInv_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize) {
  return correctInPlace(interleaved<kAC4>(pSrcDst, srcDstStep), roiSize, kInv8u);
}

KAX_EXPORT(kaxiGammaInv_8u_P3R)
kaxStatus z5_kaxiGammaInv_8u_P3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* const pDst[3],
                                 int dstStep, kaxRoiSize roiSize) {
  return correct(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize, kInv8u);
}

KAX_EXPORT(kaxiGammaInv_8u_IP3R)
kaxStatus z5_kaxiGammaInv_8u_IP3R(uint8_t* const pSrcDst[3], int srcDstStep, kaxRoiSize roiSize) {
  return correctInPlace(planar(pSrcDst, srcDstStep), roiSize, kInv8u);
}

// The step arguments are handed on just as in the 8u functions; only the sample type and the curve
// change.
KAX_EXPORT(kaxiGammaFwd_16u_C3R)
kaxStatus z5_kaxiGammaFwd_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return correct(interleaved<kC3>(pSrc, srcStep), interleaved<kC3>(pDst, dstStep), roiSize,
                 kFwd16u);
}

KAX_EXPORT(kaxiGammaFwd_16u_C3IR)
kaxStatus z5_kaxiGammaFwd_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize) {
  return correctInPlace(interleaved<kC3>(pSrcDst, srcDstStep), roiSize, kFwd16u);
}

KAX_EXPORT(kaxiGammaFwd_16u_AC4R)
kaxStatus z5_kaxiGammaFwd_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return correct(interleaved<kAC4>(pSrc, srcStep), interleaved<kAC4>(pDst, dstStep), roiSize,
                 kFwd16u);
}

KAX_EXPORT(kaxiGammaFwd_16u_AC4IR)
kaxStatus z5_kaxiGammaFwd_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize) {
  return correctInPlace(interleaved<kAC4>(pSrcDst, srcDstStep), roiSize, kFwd16u);
}

// The pointer arrays must hold three planes each, all of the size given by roiSize.
KAX_EXPORT(kaxiGammaFwd_16u_P3R)
kaxStatus z5_kaxiGammaFwd_16u_P3R(const uint16_t* const pSrc[3], int srcStep,
                                  uint16_t* const pDst[3], int dstStep, kaxRoiSize roiSize) {
  return correct(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize, kFwd16u);
}

KAX_EXPORT(kaxiGammaFwd_16u_IP3R)
kaxStatus z5_kaxiGammaFwd_16u_IP3R(uint16_t* const pSrcDst[3], int srcDstStep, kaxRoiSize roiSize) {
  return correctInPlace(planar(pSrcDst, srcDstStep), roiSize, kFwd16u);
}

// The inverse 16u set uses its own table of 16-bit entries, not one widened from the 8u table.
KAX_EXPORT(kaxiGammaInv_16u_C3R)
kaxStatus z5_kaxiGammaInv_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                  kaxRoiSize roiSize) {
  return correct(interleaved<kC3>(pSrc, srcStep), interleaved<kC3>(pDst, dstStep), roiSize,
                 kInv16u);
}

KAX_EXPORT(kaxiGammaInv_16u_C3IR)
kaxStatus z5_kaxiGammaInv_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize) {
  return correctInPlace(interleaved<kC3>(pSrcDst, srcDstStep), roiSize, kInv16u);
}

KAX_EXPORT(kaxiGammaInv_16u_AC4R)
kaxStatus z5_kaxiGammaInv_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep,
                                   kaxRoiSize roiSize) {
  return correct(interleaved<kAC4>(pSrc, srcStep), interleaved<kAC4>(pDst, dstStep), roiSize,
                 kInv16u);
}

KAX_EXPORT(kaxiGammaInv_16u_AC4IR)
kaxStatus z5_kaxiGammaInv_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, kaxRoiSize roiSize) {
  return correctInPlace(interleaved<kAC4>(pSrcDst, srcDstStep), roiSize, kInv16u);
}

KAX_EXPORT(kaxiGammaInv_16u_P3R)
kaxStatus z5_kaxiGammaInv_16u_P3R(const uint16_t* const pSrc[3], int srcStep,
                                  uint16_t* const pDst[3], int dstStep, kaxRoiSize roiSize) {
  return correct(planar(pSrc, srcStep), planar(pDst, dstStep), roiSize, kInv16u);
}

// The array of plane pointers is itself only read; the samples behind it are overwritten.
KAX_EXPORT(kaxiGammaInv_16u_IP3R)
kaxStatus z5_kaxiGammaInv_16u_IP3R(uint16_t* const pSrcDst[3], int srcDstStep, kaxRoiSize roiSize) {
  return correctInPlace(planar(pSrcDst, srcDstStep), roiSize, kInv16u);
}

}  // namespace kax::gamma
