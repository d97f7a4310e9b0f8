// Calls any export with any size, arrangement, parameters, pixel bits and floating-point settings.
//
//   build/sanitize/kaxcc_fuzz -max_len=128 -len_control=0 -max_total_time=1200 -jobs=8 -workers=8
//
// The sanitizers and the unreadable pages catch stray accesses and undefined behaviour; this checks
// what a call must leave as it was.
#include <immintrin.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "support/operation.h"

namespace kax::test {
namespace {

struct FloatControl {
  uint32_t mxcsr;
  uint16_t x87;

  static FloatControl current() {
    constexpr uint32_t kExceptionFlags = 0x3F;
    FloatControl control{_mm_getcsr() & ~kExceptionFlags, 0};
    asm volatile("fnstcw %0" : "=m"(control.x87));
    return control;
  }

  // Any rounding mode, with or without flush-to-zero and denormals-are-zero.
  FloatControl varied(Random& random) const {
    const int rounding = random.between(0, 3);
    return {mxcsr | rounding << 13 | random.oneOf({0, 0x8000, 0x40, 0x8040}),
            static_cast<uint16_t>(x87 | rounding << 10)};
  }

  void load() const {
    _mm_setcsr(mxcsr);
    asm volatile("fldcw %0" : : "m"(x87));
  }

  bool operator==(const FloatControl&) const = default;
};

// The first broken promise, or nothing.
std::string tryCall(const Operation& operation, Random& random, uint64_t seed) {
  using enum Arrangement;
  const kaxRoiSize size{random.between(1, random.oneOf({20, 80, 80, 1100})), random.between(1, 20)};
  const Arrangement arrangement = random.oneOf({kTight, kAligned, kRagged, kBottomUp});
  const Content content = random.oneOf({Content::kAnyBits, Content::kNoise, Content::kFlat});
  Call call(operation, size, arrangement, seed, content);
  const Call before(operation, size, arrangement, seed, content);

  call.wild = &random;
  if (random.between(0, 15) == 15) call.nullPointer = random.between(0, 9);
  if (random.between(0, 15) == 15) {
    (random.oneIn(2) ? call.size.width : call.size.height) = random.oneOf({0, -1, INT32_MIN});
  }

  const FloatControl standard = FloatControl::current();
  const FloatControl given = random.oneIn(2) ? standard : standard.varied(random);
  given.load();
  const kaxStatus status = call.run();
  const FloatControl left = FloatControl::current();
  standard.load();

  if (left != given) return "the floating-point control settings changed";
  return status < 0 ? call.differenceFrom(before) : call.damageSince(before);
}

}  // namespace
}  // namespace kax::test

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kax::test;
  static const std::vector<const Operation*> operations = allOperations();
  const uint64_t seed = std::hash<std::string_view>{}({reinterpret_cast<const char*>(data), size});
  Random random(seed, {data, size});
  const Operation& operation =
      *operations[random.between(0, static_cast<int>(operations.size()) - 1)];
  if (const std::string fault = tryCall(operation, random, seed); !fault.empty()) {
    std::fprintf(stderr, "%s: %s\n", operation.label().c_str(), fault.c_str());
    std::abort();
  }
  return 0;
}
