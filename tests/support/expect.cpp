#include "support/expect.h"

#include <climits>
#include <cstdlib>
#include <fstream>

namespace kax::test {
namespace {

// Holds whole blocks of every operation.
constexpr kaxRoiSize kGoodSize{24, 16};

std::string describe(const Operation& operation, const Call& call, Arrangement arrangement) {
  testing::Message text;
  text << operation.label() << ", " << call.size.width << " x " << call.size.height
       << ", arrangement " << static_cast<int>(arrangement);
  if (call.nullPointer) text << ", pointer " << *call.nullPointer << " null";
  return text.GetString();
}

}  // namespace

bool onlyListed(const Operation& operation) {
  static const char* const list = std::getenv("KAXCC_LIST_REFERENCES");
  if (list == nullptr) return false;
  std::ofstream(list, std::ios::app) << operation.name << '\n';
  return true;
}

void expectMatches(const Operation& operation, const Reference& reference, const Sweep& sweep) {
  if (onlyListed(operation)) return;
  using enum Arrangement;
  Random random(1);
  for (const Arrangement arrangement : {kTight, kAligned, kRagged, kBottomUp}) {
    if (arrangement == kBottomUp && !sweep.negativeSteps) continue;
    std::vector<kaxRoiSize> sizes;
    const int heights = sweep.maxHeight - sweep.minSize.height + 1;
    for (int width = sweep.minSize.width; width <= sweep.maxWidth; ++width) {
      sizes.push_back(
          {width, sweep.minSize.height + (width + static_cast<int>(arrangement)) % heights});
    }
    sizes.insert(sizes.end(), sweep.extraSizes.begin(), sweep.extraSizes.end());

    for (const kaxRoiSize size : sizes) {
      const uint64_t seed = random.bits();
      Call actual(operation, size, arrangement, seed, sweep.content);
      Call expected(operation, size, arrangement, seed, sweep.content);
      const kaxStatus status = sweep.invoke ? sweep.invoke(actual) : actual.run();
      ASSERT_EQ(status, reference(expected)) << describe(operation, actual, arrangement);
      ASSERT_EQ(actual.differenceFrom(expected), "") << describe(operation, actual, arrangement);
    }
  }
}

void expectRejected(const Operation& operation, kaxStatus status,
                    const std::function<void(Call&)>& spoil) {
  Call call(operation, kGoodSize);
  spoil(call);
  const std::string where = describe(operation, call, Arrangement::kTight);
  EXPECT_EQ(call.run(), status) << where;
  EXPECT_EQ(call.differenceFrom(Call(operation, kGoodSize)), "") << where;
}

void expectChecks(const Operation& operation, const Checks& checks) {
  Call smallest(operation, checks.minSize);
  ASSERT_GE(smallest.run(), kaxStatusOk) << operation.label();

  const auto [width, height] = kGoodSize;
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
    const bool sizeWins =
        checks.order == CheckOrder::kSizeFirst ||
        (checks.order == CheckOrder::kPlanesLast && kind == PointerKind::kPlaneInArray);
    expectRejected(operation, sizeWins ? kaxStatusBadSize : kaxStatusNullPointer, [=](Call& call) {
      call.nullPointer = i;
      call.size.height = 0;
    });
  }
}

}  // namespace kax::test
