/*
 * Tests floating-point control and status words, feature flags, time counters, the classification
 * of doubles and the lookup of cache descriptors. The control word tests set a known word, change
 * fields of it and compare the words returned. The fixture then restores the default environment,
 * so that changed rounding or exception masks do not reach later tests.
 */
#include "frame/processor.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>

#include "frame/float_environment.h"

namespace kax {
namespace {

class FloatEnvironment : public testing::Test {
  void TearDown() override { std::fesetenv(FE_DFL_ENV); }
};

TEST_F(FloatEnvironment, MxcsrFieldsChangeOneAtATime) {
  kax_set_cw_ssx(0xFFC1);
  EXPECT_EQ(kax_set_rc_ssx(kMxcsrRoundToNearest), 0xFFC1U);
  // Only the bits under the mask change, and the old word is returned: 0x9FC1 becomes 0x3FC1,
  // which the next call reports.
  EXPECT_EQ(ps_set_ssx(0x2FFF, 0xE000), 0x9FC1U);
  EXPECT_EQ(kax_clear_ssx(), 0x3FC1U);
  EXPECT_EQ(ps_get_ssx(), 0x1F80U);
  EXPECT_EQ(kax_tst_daz_ssx(), 1);
}

TEST_F(FloatEnvironment, X87ControlWordTranslates) {
  // The processor reads reserved bit 6 back as it likes.
  const auto word = [] { return ps_get_cw_fpu() & ~0x40U; };
  kax_set_cw_fpu(0x037F);
  EXPECT_EQ(kax_control87(0, 0), 0x8001FU);
  EXPECT_EQ(kax_control87(0x10100, 0x30300), 0x9011FU);
  EXPECT_EQ(word(), 0x063FU);
  EXPECT_EQ(std::fegetround(), FE_DOWNWARD);
  EXPECT_EQ(kax_set_rcpc_fpu(0x0800, 0x0F00) & 0x0F00, 0x0600U);
  // kax_control87 numbers the exception bits differently from the processor: its 0x04 is 0x08 in
  // the x87 word, which the masked write below sets again.
  EXPECT_EQ(kax_control87(0, 0x04), 0xA021BU);
  ps_set_cw_fpu(0xFFFF, 0x0308);
  EXPECT_EQ(word(), 0x0B3FU);
}

TEST_F(FloatEnvironment, X87FlagsAreReportedThenCleared) {
  ps_clear_fpu();
  volatile long double value = 0;
  // volatile keeps the division at run time. The processor flags it as 0x04, the translated status
  // as 0x08.
  value = 1 / value;
  EXPECT_EQ(ps_get_sw_fpu() & 0x3F, 0x04U);
  EXPECT_EQ(kax_status87(), 0x08U);
  EXPECT_EQ(kax_clear87(), 0x08U);
  EXPECT_EQ(kax_clear87(), 0U);
}

TEST(Processor, AgreesWithTheCompilerRuntime) {
  // Any processor that runs the library has these.
  for (auto has :
       {kax_has_cpuid, kax_has_rdtsc, kax_is_mmx_extension, kax_is_ssx_extension,
        kax_is_qol_extension, kax_is_fes_extension, kax_is_ux48r_extension, kax_is_dak_extension,
        kax_is_sse41_extension, kax_is_sse42_extension, kax_is_avx_extension}) {
    EXPECT_EQ(has(), 1);
  }
  EXPECT_EQ(kax_is_avx512_extension(), __builtin_cpu_supports("avx512f") != 0);
  EXPECT_EQ(kax_is_GenuineQuilm(), 0);

  kaxProcessorIdent ident{};
  ident.reserved = 77;
  kax_get_wovrant_ident(&ident);
  EXPECT_EQ(ident.reserved, 77);
  EXPECT_EQ(ident.avx + ident.osxsave + ident.x64 + ident.sse42, 4);
  EXPECT_GE(ident.family, 6);
  EXPECT_GE(ident.coresOnDie, 1);
}

TEST(Processor, CountersAdvance) {
  // Braced initialisers are evaluated from left to right, so the list is in call order. Equal
  // neighbours still count as sorted.
  const std::vector counts{kaxStartTsc(), kaxStopTsc(), kaxStartTscp(), kaxStopTscp(),
                           kax_get_wovrant_counter()};
  EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
  EXPECT_LT(counts.front(), counts.back());
}

TEST(Processor, ClassifiesDoubles) {
  for (const double value :
       {0.0, DBL_TRUE_MIN, -DBL_MAX, HUGE_VAL, -HUGE_VAL, std::nan(""), -std::nan("1")}) {
    EXPECT_EQ(kax_isnan(value), std::isnan(value));
    EXPECT_EQ(kax_finite(value), std::isfinite(value));
  }
}

TEST(Processor, MatchesCacheDescriptors) {
  const CacheSizeEntry table[] = {{0x01, 10}, {0x17D, 20}, {0x49, 30}, {0, 0}};
  // The low byte of the first register is not a descriptor, and a register with its top bit set is
  // skipped. Byte 0x7D matches entry 0x17D, and table order decides: it wins over 0x49, which
  // comes earlier in the registers.
  EXPECT_EQ(cacheSizeFromDescriptors({0x4901, 0, 0, 0x7D000000}, table), 20);
  EXPECT_EQ(cacheSizeFromDescriptors({0x4901, 0x8000007D, 0, 0}, table), 30);
  EXPECT_EQ(cacheSizeFromDescriptors({0x4902, 0, 0, 0}, table), -1);
  EXPECT_EQ(cacheSizeFromDescriptors({0x0001, 0, 0, 0}, table), -1);
  EXPECT_EQ(ownGetCacheSize(&table[3]), -1);
}

}  // namespace
}  // namespace kax
