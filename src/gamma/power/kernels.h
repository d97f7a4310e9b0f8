// Powers of float vectors: pDst[i] = f(pSrc[i]) for i below len. pDst may be pSrc.
//
// A name ends in its flavour: HA is accurate to about a unit in the last place, LA to a few, and EP
// to about 12 bits. The caller's floating-point settings do not affect the results.
//
// len < 1 gives kaxStatusBadSize, and then a null pointer kaxStatusNullPointer. Otherwise every
// element is written, and the status is that of the last one with a warning:
// kaxStatusPoleWarning for a zero that is divided by, kaxStatusOutOfDomainWarning for an argument
// that has no real result. Overflow and underflow give no warning.
#pragma once

#include <array>

#include "kaxcc/types.h"

namespace kax::gamma {

using Kernel = kaxStatus(const float* pSrc, float* pDst, int len);

// 1 / x
Kernel own_kaxs_sInv_Z5LAynn, own_kaxs_sInv_Z5HAynn, own_kaxs_sInv_Z5EPnnn;
// x^(1/2)
Kernel own_kaxs_sSqrt_Z5LAynn, own_kaxs_sSqrt_Z5HAynn, own_kaxs_sSqrt_Z5EPnnn;
// x^(-1/2)
Kernel own_kaxs_sInvSqrt_Z5LAynn, own_kaxs_sInvSqrt_Z5HAynn, own_kaxs_sInvSqrt_Z5EPnnn;
// x^(3/2)
Kernel own_kaxs_sPow3o2_Z5LAynn, own_kaxs_sPow3o2_Z5HAynn, own_kaxs_sPow3o2_Z5EPnnn;
// x^(1/3) and x^(-1/3), negative for negative x
Kernel own_kaxs_sCbrt_Z5EPnnn, own_kaxs_sInvCbrt_Z5EPnnn;
// |x|^(2/3)
Kernel own_kaxs_sPow2o3_Z5EPnnn;

// x^y. Some exponents are handed to the kernels above, and then have their special values and
// warnings. The others have the special values of IEEE 754 pow, and there zero to a negative power
// counts as out of domain.
using PowerKernel = kaxStatus(const float* pSrc, float* pDst, int len, float y);

PowerKernel own_kaxs_sPowx_Z5LAynn, own_kaxs_sPowx_Z5HAynn, own_kaxs_sPowx_Z5EPnnn;

inline constexpr std::array own_kaxs_sPowx_Z5_ttab{&own_kaxs_sPowx_Z5LAynn, &own_kaxs_sPowx_Z5HAynn,
                                                   &own_kaxs_sPowx_Z5EPnnn};

// The flavour that the library uses: the first of the table.
PowerKernel z5_kaxsPowx_32f_A21;

}  // namespace kax::gamma
