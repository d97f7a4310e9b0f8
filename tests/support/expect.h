// The expectations through which the families' tables of cases are run.
#pragma once

#include <gtest/gtest.h>

#include "support/operation.h"

namespace kax::test {

// Does to the images of a call what the operation should, and returns the status that it should.
using Reference = std::function<kaxStatus(Call&)>;

// The ROIs over which an operation is compared with its reference: every width up to maxWidth,
// with heights up to maxHeight in turn, and the extra sizes; each in every arrangement (far-apart
// rows only for the extra sizes of at most 64 rows).
struct Sweep {
  kaxRoiSize minSize{1, 1};
  int maxWidth = 70;
  int maxHeight = 5;
  std::vector<kaxRoiSize> extraSizes{{509, 8}};
  bool negativeSteps = true;  // and steps of 0: false where the operation rejects steps below 1
  Content content = Content::kNoise;
  // Runs the library in place of the table's row, to give it other parameters.
  std::function<kaxStatus(Call&)> invoke{};
};

// With KAXCC_LIST_REFERENCES naming a file, adds the operation's export to that file and returns
// true, and the comparison is left out. A test of the whole library runs each family's tests so, to
// find exports that none compares with a reference. Comparisons other than expectMatches() begin
// with this too.
bool onlyListed(const Operation& operation);

// The same status and samples as the reference, with the sources and all padding untouched.
// Stops at the first difference.
void expectMatches(const Operation& operation, const Reference& reference, const Sweep& sweep = {});

// The order in which an export reports its failures.
enum class StatusOrder {
  kPointersFirst,  // every pointer, then the size
  kPlanesLast,     // the arguments, the size, then the pointers inside plane arrays
  kSizeFirst,      // the size, then every pointer
};

// What an export checks before it converts.
struct ExpectedChecks {
  StatusOrder order = StatusOrder::kPointersFirst;
  kaxRoiSize minSize{1, 1};
  kaxStatus belowMinSize = kaxStatusBadSize;
};

// Each pointer null, each dimension too small, and both at once: the status, and nothing written.
void expectChecks(const Operation& operation, const ExpectedChecks& checks = {});

// After `spoil` has made an argument bad, the call gives `status` and writes nothing.
void expectRejected(const Operation& operation, kaxStatus status,
                    const std::function<void(Call&)>& spoil);

}  // namespace kax::test
