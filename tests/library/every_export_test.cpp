#include <atomic>
#include <thread>

#include "library/state.h"
#include "support/expect.h"

namespace kax::test {
namespace {

// Whole blocks and leftover pixels of every operation, and enough rows to put those of any chroma
// plane more than 4 GiB apart.
constexpr kaxRoiSize kSize{44, 16};

// Images of any size up to 300 x 40 in any arrangement but far-apart rows, all from `seed`; and any
// parameters, from `parameters` if it is given.
Call randomCall(const Operation& operation, uint64_t seed, Random* parameters) {
  using enum Arrangement;
  Random random(seed);
  const kaxRoiSize size{random.between(1, 300), random.between(1, 40)};
  Call call(operation, size, random.oneOf({kTight, kAligned, kRagged, kBottomUp}), seed);
  call.wild = parameters;
  return call;
}

TEST(EveryExport, ReportsEachNullPointer) {
  for (const Operation* operation : allOperations()) {
    Call good(*operation, kSize);
    ASSERT_GE(good.run(), kaxStatusOk) << operation->label();
    ASSERT_FALSE(good.pointers().empty()) << operation->label();
    for (size_t i = 0; i < good.pointers().size(); ++i) {
      if (good.pointers()[i] == PointerKind::kOptional) {
        good.nullPointer = i;
        EXPECT_GE(good.run(), kaxStatusOk) << operation->label();
      } else {
        expectRejected(*operation, kaxStatusNullPointer, [i](Call& call) { call.nullPointer = i; });
      }
    }
  }
}

TEST(EveryExport, GivesTheSameBytesOnEightThreads) {
  constexpr int kThreads = 8;
  // Each call runs several times over, which makes the calls overlap longer. An in-place call
  // alone does the same.
  constexpr int kRounds = 2;
  uint64_t seed = 0;
  for (const Operation* operation : allOperations()) {
    // Each thread has arguments and pixels of its own, so that anything shared between calls would
    // show. Half of them draw their parameters too.
    std::vector<uint64_t> seeds;
    std::vector<Random> parameters;
    std::vector<Call> calls;
    for (int i = 0; i < kThreads; ++i) {
      seeds.push_back(++seed);
      parameters.emplace_back(seed);
    }
    for (int i = 0; i < kThreads; ++i) {
      calls.push_back(randomCall(*operation, seeds[i], i % 2 == 1 ? &parameters[i] : nullptr));
    }
    // The threads spin until all have started, so that their calls overlap.
    std::vector<std::thread> threads;
    std::atomic<int> started = 0;
    for (Call& call : calls) {
      threads.emplace_back([&] {
        for (++started; started < kThreads;) std::this_thread::yield();
        for (int round = 0; round < kRounds; ++round) call.run();
      });
    }
    for (std::thread& thread : threads) thread.join();

    for (int i = 0; i < kThreads; ++i) {
      Random again(seeds[i]);
      Call alone = randomCall(*operation, seeds[i], i % 2 == 1 ? &again : nullptr);
      for (int round = 0; round < kRounds; ++round) alone.run();
      ASSERT_EQ(calls[i].differenceFrom(alone), "")
          << operation->label() << ", " << alone.size.width << " x " << alone.size.height
          << ", seed " << seeds[i];
    }
  }
}

// Each rounding mode on both sides, flush-to-zero and denormals-are-zero, every x87 precision, and
// exceptions unmasked. Round to nearest with unmasked exceptions shows a call that puts back only
// the settings that it changed itself.
constexpr FloatControl kControls[] = {
    {0x1000, 0x0040},  // nearest, only inexact masked; x87 24 bits, nothing masked
    {0x2640,
     0x067E},  // down, zero divide and overflow masked, DAZ; x87 53 bits, down, invalid unmasked
    {0xC000, 0x1B7F},  // up, FTZ, nothing masked; x87 64 bits, up, infinity control
    {0xFFC0, 0x0F7F},  // toward zero, FTZ and DAZ, all masked; x87 toward zero
    {0x1900, 0x0B72},  // nearest, invalid, zero divide and overflow unmasked; x87 up, the same
};

TEST(EveryExport, LeavesTheFloatingPointControlsAsTheyWere) {
  for (const Operation* operation : allOperations()) {
    for (const FloatControl& given : kControls) {
      Call call(*operation, kSize);
      EXPECT_EQ(controlsChangedBy(given, [&] { call.run(); }), "") << operation->label();
    }
  }
}

TEST(EveryExport, WritesNoDataOfItsOwn) {
#ifdef KAXCC_SANITIZED
  GTEST_SKIP() << "the sanitizers and the fuzzer's counters write the library's data";
#endif
  const WritableData data;
  for (const Operation* operation : allOperations()) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
      Random parameters(seed);
      Call call = randomCall(*operation, seed, seed % 2 == 0 ? &parameters : nullptr);
      const std::vector<uint8_t> before = data.bytes();
      call.run();
      ASSERT_EQ(data.changedSince(before), "") << operation->label() << ", seed " << seed;
    }
  }
}

TEST(EveryExport, ReachesRowsMoreThan4GiBApart) {
  for (const Operation* operation : allOperations()) {
    Call far(*operation, kSize, Arrangement::kFarApart);
    Call near(*operation, kSize, Arrangement::kAligned);
    EXPECT_EQ(far.run(), near.run()) << operation->label();
    EXPECT_EQ(far.differenceFrom(near), "") << operation->label();
  }
}

}  // namespace
}  // namespace kax::test
