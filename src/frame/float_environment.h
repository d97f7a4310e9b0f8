// The calling thread's floating-point control and status registers. Every function that changes
// a register, and returns something, returns what the register held before.
#pragma once

#include <cstdint>

namespace kax {

// ---- MXCSR, which governs vector and scalar SSE/AVX arithmetic. Bits 16..31 must stay 0.

constexpr uint32_t kMxcsrDefault = 0x1F80;  // all exceptions masked, round to nearest, no flags
constexpr uint32_t kMxcsrRounding = 0x6000;
constexpr uint32_t kMxcsrRoundToNearest = 0;

uint32_t ps_get_ssx();
uint32_t ps_set_ssx(uint32_t value, uint32_t mask);
void kax_set_cw_ssx(uint32_t value);
// `mode` is the rounding field in its own bit position. Loads the register only if that differs.
uint32_t kax_set_rc_ssx(uint32_t mode);
// Loads kMxcsrDefault.
uint32_t kax_clear_ssx();
// 1 if the processor has denormals-are-zero.
int kax_tst_daz_ssx();

// ---- The x87 control and status words.

uint32_t ps_get_cw_fpu();
uint32_t ps_set_cw_fpu(uint32_t value, uint32_t mask);
void kax_set_cw_fpu(uint32_t value);
// `value` has no bits outside `mask`. Loads the control word only if they differ.
uint32_t kax_set_rcpc_fpu(uint32_t value, uint32_t mask);
uint32_t ps_get_sw_fpu();
// Clears the exception flags.
uint32_t ps_clear_fpu();

// ---- The same in abstract flags:
//   exceptions  0x01 inexact, 0x02 underflow, 0x04 overflow, 0x08 zero divide, 0x10 invalid,
//               0x80000 denormal
//   rounding    0x000 nearest, 0x100 down, 0x200 up, 0x300 toward zero
//   precision   0x00000 64 bits, 0x10000 53 bits, 0x20000 24 bits
//   infinity    0x40000

// Unlike the others, returns the new settings.
uint32_t kax_control87(uint32_t newFlags, uint32_t mask);
uint32_t kax_status87();
uint32_t kax_clear87();

}  // namespace kax
