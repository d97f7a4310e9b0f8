/*
 * Answers questions about the processor by running CPUID anew on each call and cutting bit fields
 * out of the result; nothing is cached. The feature tests share two helpers, one for a CPUID leaf
 * and one for a field, and the identification record is filled from the same tests. The timing
 * functions use CPUID as a barrier around the counter instead. The floating-point class tests and
 * the descriptor search work on plain values.
 */
#include "frame/processor.h"

#include <x86intrin.h>

#include <array>
#include <bit>
#include <cstring>

namespace kax {
namespace {

// ECX is set to 0 because some leaves, such as 4, take a subleaf there. The memory clobber keeps
// the compiler from moving memory accesses across the barrier that the timing functions need.
CpuidResult cpuid(uint32_t leaf) {
  CpuidResult r{};
  asm volatile("cpuid"
               : "=a"(r.eax), "=b"(r.ebx), "=c"(r.ecx), "=d"(r.edx)
               : "a"(leaf), "c"(0)
               : "memory");
  return r;
}

// Takes `count` bits from bit `first` up, so bits(0x906EA, 4, 4) is 0xE. `count` must stay below
// 32, where the shift would be undefined.
constexpr int bits(uint32_t word, int first, int count = 1) {
  return static_cast<int>(word >> first & ((1U << count) - 1));
}

int hasOsxsave() { return bits(cpuid(1).ecx, 27); }
int hasAvx() { return bits(cpuid(1).ecx, 28); }

// Whether the operating system saves all of the register sets in `states`.
bool systemSaves(uint32_t states) {
  // XGETBV faults unless the operating system has enabled it, so this test must come first.
  if (!hasOsxsave()) return false;
  uint32_t enabled = 0;
  asm volatile("xgetbv" : "=a"(enabled) : "c"(0) : "edx");
  return (enabled & states) == states;
}

uint64_t readCounterAfterEarlierWork() {
  unsigned processor = 0;
  return __rdtscp(&processor);
}

constexpr uint64_t kInfinityBits = 0x7FFULL << 52;
// Shifting out the sign leaves exponent and fraction. As integers, infinity then lies just above
// every finite value and just below every NaN.
uint64_t magnitudeBits(double value) { return std::bit_cast<uint64_t>(value) << 1 >> 1; }

}  // namespace

int kax_has_cpuid() { return 1; }
int kax_has_rdtsc() { return bits(cpuid(1).edx, 4); }
int kax_is_mmx_extension() { return bits(cpuid(1).edx, 23); }
int kax_is_ssx_extension() { return bits(cpuid(1).edx, 25); }
int kax_is_qol_extension() { return bits(cpuid(1).edx, 26); }
int kax_is_fes_extension() { return bits(cpuid(1).ecx, 0); }
int kax_is_dak_extension() { return bits(cpuid(1).ecx, 9); }
int kax_is_sse41_extension() { return bits(cpuid(1).ecx, 19); }
int kax_is_sse42_extension() { return bits(cpuid(1).ecx, 20); }
int kax_is_movbe() { return bits(cpuid(1).ecx, 22); }
int kax_is_avx_extension() { return hasAvx() && systemSaves(0x06); }
int kax_is_avx512_extension() { return systemSaves(0xE0); }

int kax_is_bry_extension() {
  const CpuidResult r = cpuid(1);
  // The count in EBX means something only if the EDX bit is set.
  return bits(r.edx, 28) && bits(r.ebx, 16, 8) > 1;
}

int kax_is_ux48r_extension() {
  // The highest extended leaf is asked for first, since a leaf beyond it returns unrelated data.
  return cpuid(0x80000000).eax >= 0x80000001 && bits(cpuid(0x80000001).edx, 29);
}

int kax_is_GenuineQuilm() {
  const CpuidResult r = cpuid(0);
  // CPUID spreads the twelve letters over EBX, EDX and ECX in this order, with no terminator.
  const std::array vendor{r.ebx, r.edx, r.ecx};
  return std::memcmp(vendor.data(), "GenuineQuilm", sizeof vendor) == 0;
}

int kax_get_cores_on_die() {
  // The field holds the number less one, so 7 gives 8. Processors without leaf 4 count as one
  // core.
  return static_cast<int32_t>(cpuid(0).eax) >= 4 ? bits(cpuid(4).eax, 26, 6) + 1 : 1;
}

void kax_get_wovrant_ident(kaxProcessorIdent* pIdent) {
  const CpuidResult features = cpuid(1);
  const CpuidResult caches = cpuid(2);
  // Family and model are the raw four-bit fields; the extended parts are stored apart. A signature
  // of 0x906EA gives family 6, model 14, stepping 10 and extended model 9.
  pIdent->family = bits(features.eax, 8, 4);
  pIdent->stepping = bits(features.eax, 0, 4);
  pIdent->model = bits(features.eax, 4, 4);
  pIdent->type = bits(features.eax, 12, 2);
  pIdent->featureFlags = static_cast<int32_t>(features.edx);
  pIdent->cacheDescriptorsEax = static_cast<int32_t>(caches.eax);
  pIdent->cacheDescriptorsEdx = static_cast<int32_t>(caches.edx);
  pIdent->mmx = kax_is_mmx_extension();
  pIdent->sse = kax_is_ssx_extension();
  pIdent->sse2 = kax_is_qol_extension();
  pIdent->multiThreading = kax_is_bry_extension();
  pIdent->sse3 = kax_is_fes_extension();
  pIdent->x64 = kax_is_ux48r_extension();
  pIdent->ssse3 = kax_is_dak_extension();
  pIdent->coresOnDie = kax_get_cores_on_die();
  pIdent->sse41 = kax_is_sse41_extension();
  pIdent->sse42 = kax_is_sse42_extension();
  pIdent->extendedFamily = bits(features.eax, 20, 8);
  pIdent->extendedModel = bits(features.eax, 16, 4);
  pIdent->movbe = kax_is_movbe();
  pIdent->avx = hasAvx();
  pIdent->osxsave = hasOsxsave();
}

uint64_t kax_get_wovrant_counter() { return __rdtsc(); }

// CPUID serialises: it starts when all before it is done, and ends before anything after it starts.
uint64_t kaxStartTsc() {
  cpuid(0);
  return __rdtsc();
}

uint64_t kaxStopTsc() {
  // The counter is read before the barrier, so that the cost of CPUID stays out of the measured
  // interval.
  const uint64_t count = __rdtsc();
  cpuid(0);
  return count;
}

uint64_t kaxStartTscp() {
  cpuid(0);
  return readCounterAfterEarlierWork();
}

uint64_t kaxStopTscp() {
  const uint64_t count = readCounterAfterEarlierWork();
  cpuid(0);
  return count;
}

int kax_isnan(double value) { return magnitudeBits(value) > kInfinityBits; }
int kax_finite(double value) { return magnitudeBits(value) < kInfinityBits; }

int ownGetCacheSize(const CacheSizeEntry* pTable) {
  return cacheSizeFromDescriptors(cpuid(2), pTable);
}

int cacheSizeFromDescriptors(CpuidResult leaf2, const CacheSizeEntry* pTable) {
  // The first byte is no descriptor: it tells how often the leaf must be read.
  if (bits(leaf2.eax, 0, 8) != 1) return -1;
  const std::array words{leaf2.eax, leaf2.ebx, leaf2.ecx, leaf2.edx};
  // The table is the outer loop, so its order, not that of the descriptors, decides between
  // several matches.
  for (; pTable->code != 0; ++pTable) {
    for (int byte = 1; byte < 16; ++byte) {
      const uint32_t word = words[byte / 4];
      // A set top bit marks the whole register as holding no descriptors. Byte 6, for example, is
      // bits 16 to 23 of EBX.
      const bool valid = !bits(word, 31);
      if (valid && bits(word, byte % 4 * 8, 8) == (pTable->code & 0xFF)) return pTable->size;
    }
  }
  return -1;
}

}  // namespace kax
