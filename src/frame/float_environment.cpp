/*
 * Reads and changes the thread's two floating-point environments, MXCSR through intrinsics and the
 * x87 words through inline assembly. Masked changes share one path: read the old word, merge in
 * the selected bits, load the result. The functions ending in 87 lay an abstract flag set over the
 * x87 words and translate it by table in both directions. The registers are the only state, so a
 * change lasts until the next load.
 */
#include "frame/float_environment.h"

#include <immintrin.h>

#include <array>

namespace kax {
namespace {

constexpr uint32_t merged(uint32_t old, uint32_t value, uint32_t mask) {
  return (old & ~mask) | (value & mask);
}

// A bit as the x87 words and as the abstract word have it.
struct Flag {
  uint32_t x87, abstract;
};
constexpr std::array<Flag, 9> kControlFlags{{{0x01, 0x10},
                                             {0x02, 0x80000},
                                             {0x04, 0x08},
                                             {0x08, 0x04},
                                             {0x10, 0x02},
                                             {0x20, 0x01},
                                             {0x400, 0x100},
                                             {0x800, 0x200},
                                             {0x1000, 0x40000}}};
constexpr uint32_t kExceptionBits = 0x3F;

// The two-bit precision field, indexed by its value on the other side.
constexpr std::array<uint32_t, 4> kAbstractPrecision{0x20000, 0, 0x10000, 0};
// The two sides count differently: x87 has 0 for 24 bits, 2 for 53 and 3 for 64, the abstract word
// 2, 1 and 0. An abstract 3 names no precision and gives 24 bits.
constexpr std::array<uint32_t, 4> kX87Precision{0x300, 0x200, 0, 0};

uint32_t translate(uint32_t word, uint32_t Flag::*from, uint32_t Flag::*to) {
  uint32_t result = 0;
  for (const Flag& flag : kControlFlags) {
    if (word & flag.*from) result |= flag.*to;
  }
  return result;
}

// The mask comes first because higher status bits, such as 0x400 and 0x800, would match the
// rounding entries of the table.
uint32_t abstractExceptions(uint32_t statusWord) {
  return translate(statusWord & kExceptionBits, &Flag::x87, &Flag::abstract);
}

// Lets a pending unmasked x87 exception be raised here, before the caller goes on to the control
// or status word.
void waitForX87() { asm volatile("fwait"); }

}  // namespace

uint32_t ps_get_ssx() { return _mm_getcsr(); }

uint32_t ps_set_ssx(uint32_t value, uint32_t mask) {
  const uint32_t old = ps_get_ssx();
  kax_set_cw_ssx(merged(old, value, mask));
  return old;
}

void kax_set_cw_ssx(uint32_t value) { _mm_setcsr(value); }

uint32_t kax_set_rc_ssx(uint32_t mode) {
  const uint32_t old = ps_get_ssx();
  if ((old & kMxcsrRounding) != mode) kax_set_cw_ssx(merged(old, mode, kMxcsrRounding));
  return old;
}

uint32_t kax_clear_ssx() { return ps_set_ssx(kMxcsrDefault, UINT32_MAX); }

int kax_tst_daz_ssx() {
  constexpr int kMxcsrMaskWord = 7;
  constexpr int kDenormalsAreZeroBit = 6;
  // FXSAVE writes 512 bytes and faults unless they are 16-byte aligned.
  alignas(16) std::array<uint32_t, 128> saved{};
  asm volatile("fxsave %0" : "+m"(saved));
  return static_cast<int>(saved[kMxcsrMaskWord] >> kDenormalsAreZeroBit & 1);
}

uint32_t ps_get_cw_fpu() {
  uint16_t word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

uint32_t ps_set_cw_fpu(uint32_t value, uint32_t mask) {
  const uint32_t old = ps_get_cw_fpu();
  kax_set_cw_fpu(merged(old, value, mask));
  return old;
}

void kax_set_cw_fpu(uint32_t value) {
  const auto word = static_cast<uint16_t>(value);
  asm volatile("fldcw %0" : : "m"(word));
}

uint32_t kax_set_rcpc_fpu(uint32_t value, uint32_t mask) {
  waitForX87();
  const uint32_t old = ps_get_cw_fpu();
  if ((old & mask) != value) kax_set_cw_fpu(merged(old, value, mask));
  return old;
}

uint32_t ps_get_sw_fpu() {
  uint16_t word = 0;
  asm volatile("fnstsw %0" : "=m"(word));
  return word;
}

uint32_t ps_clear_fpu() {
  // Read before clearing, or the flags to return would be gone.
  const uint32_t old = ps_get_sw_fpu();
  asm volatile("fnclex");
  return old;
}

// From a word of 0x27F, with newFlags and mask both 0x300, the old flags are 0x9001F and the new
// 0x9031F, so 0xE3F is loaded. A mask of 0 just queries the settings, though the word is still
// loaded.
uint32_t kax_control87(uint32_t newFlags, uint32_t mask) {
  waitForX87();
  const uint32_t word = ps_get_cw_fpu();
  const uint32_t old =
      translate(word, &Flag::x87, &Flag::abstract) | kAbstractPrecision[word >> 8 & 3];
  const uint32_t flags = merged(old, newFlags, mask);
  kax_set_cw_fpu(translate(flags, &Flag::abstract, &Flag::x87) | kX87Precision[flags >> 16 & 3]);
  return flags;
}

uint32_t kax_status87() {
  waitForX87();
  return abstractExceptions(ps_get_sw_fpu());
}

uint32_t kax_clear87() { return abstractExceptions(ps_clear_fpu()); }

}  // namespace kax
