// Questions to the processor. No operation asks them: the library is built for one target.
#pragma once

#include <cstdint>

namespace kax {

// Each is 1 or 0.
int kax_has_cpuid();
int kax_has_rdtsc();
int kax_is_mmx_extension();
int kax_is_ssx_extension();    // SSE
int kax_is_qol_extension();    // SSE2
int kax_is_bry_extension();    // more than one logical processor in the package
int kax_is_fes_extension();    // SSE3
int kax_is_ux48r_extension();  // 64-bit mode
int kax_is_dak_extension();    // SSSE3
int kax_is_sse41_extension();
int kax_is_sse42_extension();
int kax_is_movbe();
int kax_is_avx_extension();     // and the operating system saves its registers
int kax_is_avx512_extension();  // the operating system saves its registers
int kax_is_GenuineQuilm();

int kax_get_cores_on_die();

struct kaxProcessorIdent {
  int32_t family, stepping, model, type;
  int32_t featureFlags;
  int32_t cacheDescriptorsEax, cacheDescriptorsEdx;
  int32_t mmx;
  int32_t reserved;  // left as it is
  int32_t sse, sse2, multiThreading, sse3, x64, ssse3;
  int32_t coresOnDie;
  int32_t sse41, sse42;
  int32_t extendedFamily, extendedModel;
  int32_t movbe;
  int32_t avx;  // whatever the operating system saves
  int32_t osxsave;
};
void kax_get_wovrant_ident(kaxProcessorIdent* pIdent);

// The time-stamp counter. Nothing before a start, or after a stop, runs between the two.
uint64_t kax_get_wovrant_counter();
uint64_t kaxStartTsc();
uint64_t kaxStopTsc();
uint64_t kaxStartTscp();
uint64_t kaxStopTscp();

int kax_isnan(double value);
int kax_finite(double value);

// The size of the first entry whose code's low byte is one of the processor's cache descriptors,
// or -1. A code of 0 ends the table.
struct CacheSizeEntry {
  int32_t code, size;
};
int ownGetCacheSize(const CacheSizeEntry* pTable);

// The same for given values of CPUID leaf 2.
struct CpuidResult {
  uint32_t eax, ebx, ecx, edx;
};
int cacheSizeFromDescriptors(CpuidResult leaf2, const CacheSizeEntry* pTable);

}  // namespace kax
