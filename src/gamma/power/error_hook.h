// The hooks that hear of each element with a warning, after it is stored. They do nothing, but are
// a place for a breakpoint; whatever one leaves in the element is its result.
#pragma once

#include "kaxcc/types.h"

namespace kax::gamma {

// `kernel` is an address that differs from one kernel to another.
using ErrorHook = void(kaxStatus code, int index, const void* pSrc1, const void* pSrc2, void* pDst1,
                       void* pDst2, const void* kernel);

// For vectors of floats, of doubles, and of complex floats and doubles.
ErrorHook own_kaxs_sError, own_kaxs_dError, own_kaxs_cError, own_kaxs_zError;

}  // namespace kax::gamma
