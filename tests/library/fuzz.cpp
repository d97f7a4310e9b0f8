// Calls any export with any size, arrangement, parameters, pixel bits and floating-point settings.
//
//   build/sanitize/kaxcc_fuzz -max_len=128 -len_control=0 -max_total_time=1200 -jobs=8 -workers=8
//
// The sanitizers and the unreadable pages catch stray accesses and undefined behaviour; this checks
// what a call must leave as it was.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "library/state.h"
#include "support/operation.h"

namespace kax::test {
namespace {

// Runs the call under the usual floating-point controls or, half the time, under any others, and
// tells how the controls that it left differ from those it was given.
std::string runUnderAnyControls(Call& call, Random& random, kaxStatus& status) {
  const auto run = [&] { status = call.run(); };
  if (random.oneIn(2)) return controlsChangedBy(FloatControl::current(), run);
  return controlsChangedBy(FloatControl::any(random), run);
}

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

  kaxStatus status = kaxStatusOk;
  if (std::string changed = runUnderAnyControls(call, random, status); !changed.empty()) {
    return changed;
  }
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
