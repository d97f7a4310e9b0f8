/*
 * Defines the four hooks with empty bodies, apart from the kernels' sources, so that without
 * link-time optimisation a caller's compiler cannot drop the call.
 */
#include "gamma/power/error_hook.h"

namespace kax::gamma {

void own_kaxs_sError(kaxStatus, int, const void*, const void*, void*, void*, const void*) {}
void own_kaxs_dError(kaxStatus, int, const void*, const void*, void*, void*, const void*) {}
void own_kaxs_cError(kaxStatus, int, const void*, const void*, void*, void*, const void*) {}
void own_kaxs_zError(kaxStatus, int, const void*, const void*, void*, void*, const void*) {}

}  // namespace kax::gamma
