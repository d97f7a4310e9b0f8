// The re-layouts sample by sample. What an operation does is read from its name.
#pragma once

#include "support/operation.h"

namespace kax::test::relayout {

// For every operation but the strip filters, at a size that it accepts.
kaxStatus reference(const Operation& operation, Call& call);

// For a strip filter on `height` rows of the picture, from row `top` on.
void stripReference(const Operation& operation, Call& call, int top, int height, int position);

}  // namespace kax::test::relayout
