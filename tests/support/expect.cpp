/*
 * Runs an operation against a reference, or with spoiled arguments, and reports mismatches through
 * GoogleTest. expectMatches builds a pair of calls for each size and arrangement, runs the
 * operation on one and the reference on the other, then compares statuses and images. expectChecks
 * derives bad sizes and null pointers from the smallest valid call and hands them to
 * expectRejected, which also compares the images with those of a call that never ran.
 */
#include "support/expect.h"

#include <climits>
#include <cstdlib>
#include <fstream>

namespace kax::test {
namespace {

// Holds whole blocks of every operation.
constexpr kaxRoiSize kGoodSize{24, 16};

std::string describe(const Operation& operation, const Call& call) {
  return operation.label() + ", " + call.arguments();
}

bool isFar(Arrangement arrangement) {
  return arrangement == Arrangement::kFarApart || arrangement == Arrangement::kFarBottomUp;
}

}  // namespace

bool onlyListed(const Operation& operation) {
  // Read from the environment at the first call only; later calls reuse the pointer.
  static const char* const list = std::getenv("KAXCC_LIST_REFERENCES");
  if (list == nullptr) return false;
  std::ofstream(list, std::ios::app) << operation.name << '\n';
  return true;
}

void expectMatches(const Operation& operation, const Reference& reference, const Sweep& sweep) {
  if (onlyListed(operation)) return;
  using enum Arrangement;
  // Rows this far apart take address space for each; the swept sizes reach every block boundary.
  constexpr int kMostFarRows = 64;
  Random random(1);
  for (const Arrangement arrangement :
       {kTight, kAligned, kRagged, kBottomUp, kOverlapping, kRepeated, kFarApart, kFarBottomUp}) {
    if (hasStepsBelowOne(arrangement) && !sweep.negativeSteps) continue;
    std::vector<kaxRoiSize> sizes;
    const int heights = sweep.maxHeight - sweep.minSize.height + 1;
    for (int width = sweep.minSize.width; width <= sweep.maxWidth; ++width) {
      // Heights rotate with the width and the arrangement. With heights 1 to 5, width 7 under an
      // arrangement of value 0 gets 1 + 7 % 5 = 3 rows.
      sizes.push_back(
          {width, sweep.minSize.height + (width + static_cast<int>(arrangement)) % heights});
    }
    for (const kaxRoiSize size : sweep.extraSizes) {
      if (!isFar(arrangement) || size.height <= kMostFarRows) sizes.push_back(size);
    }

    for (const kaxRoiSize size : sizes) {
      // One seed serves both calls; with two draws their images would start out different.
      const uint64_t seed = random.bits();
      Call actual(operation, size, arrangement, seed, sweep.content);
      Call expected(operation, size, arrangement, seed, sweep.content);
      const kaxStatus status = sweep.invoke ? sweep.invoke(actual) : actual.run();
      ASSERT_EQ(status, reference(expected)) << describe(operation, actual);
      ASSERT_EQ(actual.differenceFrom(expected), "") << describe(operation, actual);
    }
  }
}

void expectRejected(const Operation& operation, kaxStatus status,
                    const std::function<void(Call&)>& spoil) {
  Call call(operation, kGoodSize);
  spoil(call);
  const kaxStatus given = call.run();
  const std::string where = describe(operation, call);
  EXPECT_EQ(given, status) << where;
  EXPECT_EQ(call.differenceFrom(Call(operation, kGoodSize)), "") << where;
}

void expectChecks(const Operation& operation, const ExpectedChecks& checks) {
  Call smallest(operation, checks.minSize);
  // The minimum itself must pass, which pins the limit together with the sizes one below it.
  // Statuses above kaxStatusOk pass too.
  ASSERT_GE(smallest.run(), kaxStatusOk) << operation.label();

  const auto [width, height] = kGoodSize;
  // For a minimum of 1 x 1 these are 0 x 16, 24 x 0, INT_MIN x 16 and -24 x -16.
  for (const kaxRoiSize size : {kaxRoiSize{checks.minSize.width - 1, height},
                                {width, checks.minSize.height - 1},
                                {INT_MIN, height},
                                {-width, -height}}) {
    expectRejected(operation, checks.belowMinSize, [=](Call& call) { call.size = size; });
  }

  for (size_t i = 0; i < smallest.pointers().size(); ++i) {
    const PointerKind kind = smallest.pointers()[i];
    if (kind == PointerKind::kOptional) continue;
    expectRejected(operation, kaxStatusNullPointer, [=](Call& call) { call.nullPointer = i; });
    // With two faults at once, the status shows which check comes first: under kPlanesLast a null
    // plane inside an array yields kaxStatusBadSize, other null pointers kaxStatusNullPointer.
    const bool sizeWins =
        checks.order == StatusOrder::kSizeFirst ||
        (checks.order == StatusOrder::kPlanesLast && kind == PointerKind::kPlaneInArray);
    expectRejected(operation, sizeWins ? kaxStatusBadSize : kaxStatusNullPointer, [=](Call& call) {
      call.nullPointer = i;
      call.size.height = 0;
    });
  }
}

}  // namespace kax::test
