/*
 * Reduces float images to an extreme, a sum or a mean. The status-returning functions validate
 * their arguments and hand over to kernels that check nothing; the mean goes through the sum. Sums
 * choose between three kernels by row width and hint, each with its own order of additions.
 * Extremes are gathered in 24 vector lanes and folded into one value per channel at the end. The
 * index search takes the extreme row by row and then looks for the winner in its row.
 */
#include "frame/statistics.h"

#include <cfloat>

#include "pixel/checks.h"

namespace kax {
namespace {

template <Extreme kExtreme>
constexpr float kStart = kExtreme == Extreme::kMax ? -FLT_MAX : FLT_MAX;

// For floats or vectors. A comparison with NaN is false, so a NaN candidate never wins.
template <Extreme kExtreme, class V>
V better(V candidate, V best) {
  if constexpr (std::is_same_v<V, F32x8>) {
    return kExtreme == Extreme::kMax ? max(candidate, best) : min(candidate, best);
  } else {
    return (kExtreme == Extreme::kMax ? candidate > best : candidate < best) ? candidate : best;
  }
}

// The order of the additions in these three sums is part of their result.

constexpr int kSumBlock = 16;

F64x4 loadAsDoubles(const float* p) { return toDouble(loadValue<F32x4>(p)); }

// Pairs the odd lanes and the even lanes first; another grouping could round differently.
auto addLanes(auto v) { return (v[1] + v[3]) + (v[0] + v[2]); }

double sumNarrow(Plane<const float> src, int width, int height) {
  double sum = 0;
  for (int y = 0; y < height; ++y) {
    const float* p = src.row(y);
    // Rows of exactly 16 elements at a multiple of 32 bytes take the vector order; all others are
    // added left to right. The choice is made for each row, so the last bits of a sum can depend
    // on where the image lies.
    if (width == kSumBlock && allMultiplesOf<32>(p)) {
      // The running sum enters in lane 0 with zeros beside it, so it is counted once when the
      // lanes are added up.
      sum = addLanes(((F64x4{sum} + loadAsDoubles(p)) + loadAsDoubles(p + 4)) +
                     (loadAsDoubles(p + 8) + loadAsDoubles(p + 12)));
    } else {
      for (int x = 0; x < width; ++x) sum += loadValue<float>(p + x);
    }
  }
  return sum;
}

// Passes a row on in runs of 16, then of 8, 4 and 1, wherever it lies.
void forEachSumRun(const float* row, int width, auto add16, auto add8, auto add4, auto add1) {
  int x = 0;
  for (; x <= width - kSumBlock; x += kSumBlock) add16(row + x);
  if (width - x >= 8) add8(row + std::exchange(x, x + 8));
  if (width - x >= 4) add4(row + std::exchange(x, x + 4));
  for (; x < width; ++x) add1(loadValue<float>(row + x));
}

double sumInDoubles(Plane<const float> src, int width, int height) {
  F64x4 sums{};
  const auto add8 = [&](const float* p) { sums += loadAsDoubles(p) + loadAsDoubles(p + 4); };
  // Sixteen elements are two separate additions to the lanes, not one addition of a larger partial
  // sum.
  const auto add16 = [&](const float* p) {
    add8(p);
    add8(p + 8);
  };
  for (int y = 0; y < height; ++y) {
    forEachSumRun(
        src.row(y), width, add16, add8, [&](const float* p) { sums += loadAsDoubles(p); },
        [&](float value) { sums[0] += value; });
  }
  return addLanes(sums);
}

// Faster but coarser: the lanes hold 24 significant bits, so under rounding to nearest a lane at
// 16777216 no longer changes when 1 is added. The result becomes a double only on return.
double sumInFloats(Plane<const float> src, int width, int height) {
  F32x8 sums{};
  // Runs of 4 and single elements collect apart from the eight main lanes and join the upper half
  // at the end.
  F32x4 rest{};
  for (int y = 0; y < height; ++y) {
    forEachSumRun(
        src.row(y), width,
        [&](const float* p) { sums += loadValue<F32x8>(p) + loadValue<F32x8>(p + 8); },
        [&](const float* p) { sums += loadValue<F32x8>(p); },
        [&](const float* p) { rest += loadValue<F32x4>(p); },
        [&](float value) { rest[0] += value; });
  }
  return addLanes(lowHalf(sums) + (highHalf(sums) + rest));
}

}  // namespace

kaxStatus z5_kaxiMax_32f_C1R(const float* pSrc, int srcStep, kaxRoiSize roiSize, float* pMax) {
  // The smaller dimension stands in for a length: it is below 1 exactly when either dimension is.
  if (const kaxStatus error = checkVectors(std::min(roiSize.width, roiSize.height), pSrc, pMax)) {
    return error;
  }
  z5_ownpi_MinMax_32f<Extreme::kMax, kaxChannelLayoutC1>(pSrc, srcStep, roiSize.width,
                                                         roiSize.height, pMax);
  return kaxStatusOk;
}

kaxStatus z5_kaxiSum_32f_C1R(const float* pSrc, int srcStep, kaxRoiSize roiSize, double* pSum,
                             int hint) {
  if (const kaxStatus error = checkVectors(std::min(roiSize.width, roiSize.height), pSrc, pSum)) {
    return error;
  }
  z5_ownpi_Sum_32f_C1R_gs(pSrc, srcStep, pSum, roiSize.width, roiSize.height, hint);
  return kaxStatusOk;
}

kaxStatus z5_kaxiMean_32f_C1R(const float* pSrc, int srcStep, kaxRoiSize roiSize, double* pMean,
                              int hint) {
  // Must be tested here, because the sum is given the address of a local and would never notice a
  // null pMean.
  if (pMean == nullptr) return kaxStatusNullPointer;
  double sum = 0;
  // An error leaves *pMean unwritten. Passing this line also means that the pixel count below is
  // not 0; it is formed in 64 bits, as 65536 x 65536 would overflow an int.
  if (const kaxStatus error = z5_kaxiSum_32f_C1R(pSrc, srcStep, roiSize, &sum, hint)) return error;
  *pMean = sum / static_cast<double>(int64_t{roiSize.width} * roiSize.height);
  return kaxStatusOk;
}

void z5_ownpi_Sum_32f_C1R_gs(const float* pSrc, int srcStep, double* pSum, int width, int height,
                             int hint) {
  // Rows of up to 16 elements are summed in double precision whatever the hint.
  const auto wideSum = hint == kHintAccurate ? sumInDoubles : sumInFloats;
  *pSum = (width <= kSumBlock ? sumNarrow : wideSum)({pSrc, srcStep}, width, height);
}

template <Extreme kExtreme, kaxChannelLayout kLayout>
void z5_ownpi_MinMax_32f(const float* pSrc, int srcStep, int width, int height, float* pResult) {
  // Alpha is walked along with the colours, which keeps the lanes regular, and is dropped when the
  // result is copied out.
  constexpr int kSamples = kLayout == kaxChannelLayoutAC4 ? 4 : kLayout;
  constexpr int kReported = kLayout == kaxChannelLayoutAC4 ? 3 : kLayout;
  // A whole number of pixels of every layout, so that a lane keeps to one channel.
  constexpr int kRun = 24;

  auto lanes = arrayOf<kRun / 8>([](int) { return splat<F32x8>(kStart<kExtreme>); });
  auto best = arrayOf<kSamples>([](int) { return kStart<kExtreme>; });
  // Every row starts at position 0 and holds whole pixels, so the remainder is the channel.
  const auto consider = [&](int64_t position, float value) {
    best[position % kSamples] = better<kExtreme>(value, best[position % kSamples]);
  };
  // In 64 bits, since four samples a pixel can exceed an int.
  const int64_t length = int64_t{width} * kSamples;
  for (int y = 0; y < height; ++y) {
    const float* row = Plane<const float>{pSrc, srcStep}.row(y);
    int64_t x = 0;
    for (; x + kRun <= length; x += kRun) {
      const auto run = loadVectors<F32x8>(row, Block<kRun>{x});
      // Lane j of vector i gathers the positions that leave 8i + j when divided by 24. With three
      // channels, lane 2 of vector 1 is position 10 and thus channel 1.
      unroll<kRun / 8>([&](int i) { lanes[i] = better<kExtreme>(run[i], lanes[i]); });
    }
    for (; x < length; ++x) consider(x, loadValue<float>(row + x));
  }
  // Folds the lanes in after the last row. If no row had 24 samples they still hold the start
  // value, which changes nothing.
  unroll<kRun>([&](int i) { consider(i, lanes[i / 8][i % 8]); });
  // For AC4 three values are written, so pResult needs no room for alpha.
  std::copy_n(best.begin(), kReported, pResult);
}

template <Extreme kExtreme>
void z5_ownpi_MinMaxIndx_32f_C1R(const float* pSrc, int srcStep, int width, int height,
                                 float* pValue, int* pIndexX, int* pIndexY) {
  const Plane<const float> src{pSrc, srcStep};
  float best = kStart<kExtreme>;
  int bestRow = 0;
  for (int y = 0; y < height; ++y) {
    float ofRow = 0;
    z5_ownpis_MinMax_32f<kExtreme, kaxChannelLayoutC1>(src.row(y), width, &ofRow);
    // True only if the row beats the best so far. An equal extreme further down does not replace
    // the first.
    if (better<kExtreme>(ofRow, best) != best) {
      best = ofRow;
      bestRow = y;
    }
  }
  *pValue = best;
  *pIndexX = z5_ownpis_Indx_32f<1>(best, src.row(bestRow), width);
  *pIndexY = bestRow;
}

// A linear search by ==, so -0 matches 0, and a NaN value matches nothing and gives `len`.
template <int kSamples>
int z5_ownpis_Indx_32f(float value, const float* pSrc, int len) {
  int i = 0;
  while (i < len && loadValue<float>(pSrc + int64_t{i} * kSamples) != value) ++i;
  return i;
}

using enum Extreme;
// The kernels are defined in this source file, so a new layout or sample count has to be added to
// this list before other sources can link to it.
template void z5_ownpi_MinMax_32f<kMin, kaxChannelLayoutC1>(const float*, int, int, int, float*);
template void z5_ownpi_MinMax_32f<kMax, kaxChannelLayoutC1>(const float*, int, int, int, float*);
template void z5_ownpi_MinMax_32f<kMin, kaxChannelLayoutC3>(const float*, int, int, int, float*);
template void z5_ownpi_MinMax_32f<kMax, kaxChannelLayoutC3>(const float*, int, int, int, float*);
template void z5_ownpi_MinMax_32f<kMin, kaxChannelLayoutC4>(const float*, int, int, int, float*);
template void z5_ownpi_MinMax_32f<kMax, kaxChannelLayoutC4>(const float*, int, int, int, float*);
template void z5_ownpi_MinMax_32f<kMin, kaxChannelLayoutAC4>(const float*, int, int, int, float*);
template void z5_ownpi_MinMax_32f<kMax, kaxChannelLayoutAC4>(const float*, int, int, int, float*);
template void z5_ownpi_MinMaxIndx_32f_C1R<kMin>(const float*, int, int, int, float*, int*, int*);
template void z5_ownpi_MinMaxIndx_32f_C1R<kMax>(const float*, int, int, int, float*, int*, int*);
template int z5_ownpis_Indx_32f<1>(float, const float*, int);
template int z5_ownpis_Indx_32f<3>(float, const float*, int);
template int z5_ownpis_Indx_32f<4>(float, const float*, int);

}  // namespace kax
