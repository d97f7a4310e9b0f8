// The argument checks with which operations begin.
#pragma once

#include "kaxcc/types.h"
#include "pixel/image.h"

namespace kax {

// The first failure decides the status, so the order is part of the interface.
enum class CheckOrder {
  kPointersFirst,  // every pointer, then the size
  kPlanesLast,     // the arguments, the size, then the pointers inside plane arrays
  kSizeFirst,      // the size, then every pointer
};

struct Checks {
  CheckOrder order;
  int minWidth = 1;
  int minHeight = 1;

  constexpr Checks atLeast(int width, int height) const { return {order, width, height}; }
};
constexpr Checks kPointersFirst{CheckOrder::kPointersFirst};
constexpr Checks kPlanesLast{CheckOrder::kPlanesLast};
constexpr Checks kSizeFirst{CheckOrder::kSizeFirst};

constexpr Checks kMin2x1 = kPointersFirst.atLeast(2, 1);
constexpr Checks kMin2x2 = kPointersFirst.atLeast(2, 2);
constexpr Checks kMin4x1 = kPointersFirst.atLeast(4, 1);
constexpr Checks kMin4x2 = kPointersFirst.atLeast(4, 2);

// `size` is a kaxRoiSize or a kaxRoiSizeL.
kaxStatus check(Checks checks, auto size, const auto&... images) {
  const Missing missing = std::max({images.missing...});
  const bool reportedFirst =
      (checks.order == CheckOrder::kPointersFirst && missing != Missing::kNothing) ||
      (checks.order == CheckOrder::kPlanesLast && missing == Missing::kArgument);
  if (reportedFirst) return kaxStatusNullPointer;
  if (size.width < checks.minWidth || size.height < checks.minHeight) return kaxStatusBadSize;
  return missing == Missing::kNothing ? kaxStatusOk : kaxStatusNullPointer;
}

// For the operations that take only positive steps.
kaxStatus checkSteps(const auto&... images) {
  return (images.hasStepBelowOne() || ...) ? kaxStatusBadStep : kaxStatusOk;
}

kaxStatus checkVectors(int length, const auto*... pointers) {
  if (!(pointers && ...)) return kaxStatusNullPointer;
  return length < 1 ? kaxStatusBadSize : kaxStatusOk;
}

}  // namespace kax
