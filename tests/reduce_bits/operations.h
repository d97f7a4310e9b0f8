// The reductions to a number of levels, called with any parameters.
#pragma once

#include "support/operation.h"

namespace kax::test::reduce {

struct Parameters {
  kaxDitherMethod method;
  int levels;
  int noise = 0;
};

struct Reduction {
  Operation operation;  // without `invoke`
  kaxChannelLayout layout;
  // With a work buffer of exactly the reported size.
  std::function<kaxStatus(Call&, Parameters)> run;

  int maxLevels() const { return operation.dst.planes[0].type == Type::k8u ? 256 : 65536; }
  // A row that always passes these parameters.
  Operation with(Parameters parameters) const;
};

const std::vector<Reduction>& reductions();

kaxStatus runOneBit(Call& call, int bitOffset, kaxDitherMethod method, uint8_t threshold);

}  // namespace kax::test::reduce
