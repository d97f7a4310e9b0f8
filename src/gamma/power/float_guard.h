// The floating-point settings under which the kernels run.
#pragma once

#include <cstdint>

namespace kax::gamma {

// While one exists, the thread rounds to nearest, honours subnormals and traps no exception.
// Afterwards its settings are as they were, and of the exceptions met meanwhile only "inexact" may
// still be flagged.
//
// Compilers do not know that arithmetic depends on these settings, and would move it past the
// guard. Keep what is guarded in a function that is not inlined.
class FloatGuard {
 public:
  FloatGuard();
  ~FloatGuard();
  FloatGuard(const FloatGuard&) = delete;
  FloatGuard& operator=(const FloatGuard&) = delete;

 private:
  uint32_t x87_, mxcsr_;  // the caller's
};

}  // namespace kax::gamma
