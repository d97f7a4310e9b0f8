// The row of an operation on interleaved images whose steps are floored to whole samples.
#pragma once

#include "support/operation.h"

namespace kax::test {

Operation floored(auto* function, Type type, int channels) {
  const Layout layout = interleaved(type, channels).with(StepUnit::kWholeSamples);
  return operation(function, layout, layout);
}

}  // namespace kax::test
