/*
 * Saves the x87 control word and MXCSR, changes just what differs from the wanted settings, and on
 * exit decides from the saved values what to put back.
 */
#include "gamma/power/float_guard.h"

#include "frame/float_environment.h"

namespace kax::gamma {
namespace {

constexpr uint32_t kX87Masks = 0x3F;
constexpr uint32_t kMxcsrControls = 0xFFC0;
constexpr uint32_t kMxcsrFlagsButInexact = 0x1F;

bool x87Traps(uint32_t controlWord) { return (controlWord & kX87Masks) != kX87Masks; }
bool isDefault(uint32_t mxcsr) { return (mxcsr & kMxcsrControls) == kMxcsrDefault; }

}  // namespace

FloatGuard::FloatGuard() : x87_(ps_get_cw_fpu()), mxcsr_(ps_get_ssx()) {
  if (x87Traps(x87_)) {
    ps_clear_fpu();
    kax_set_cw_fpu(x87_ | kX87Masks);
  }
  if (!isDefault(mxcsr_)) ps_set_ssx(kMxcsrDefault, kMxcsrControls);
}

FloatGuard::~FloatGuard() {
  // Exceptions flagged meanwhile must go before the caller's masks return, or a later x87
  // instruction could trap on them.
  ps_clear_fpu();
  if (x87Traps(x87_)) kax_set_cw_fpu(x87_);
  if (!isDefault(mxcsr_)) {
    kax_set_cw_ssx(mxcsr_);
  } else if (ps_get_ssx() & kMxcsrFlagsButInexact) {
    ps_set_ssx(0, kMxcsrFlagsButInexact);
  }
}

}  // namespace kax::gamma
