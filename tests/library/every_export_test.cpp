#include <latch>
#include <thread>

#include "support/expect.h"

namespace kax::test {
namespace {

// Whole blocks and leftover pixels of every operation, and enough rows to put those of any chroma
// plane more than 4 GiB apart.
constexpr kaxRoiSize kSize{44, 16};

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
  for (const Operation* operation : allOperations()) {
    // Each thread has pixels of its own, so that anything shared between calls would show.
    const auto callOf = [&](int thread) {
      return Call(*operation, {156, 24}, Arrangement::kTight, thread);
    };
    std::vector<Call> calls;
    std::vector<std::thread> threads;
    std::latch start(kThreads);
    for (int i = 0; i < kThreads; ++i) calls.push_back(callOf(i));
    for (Call& call : calls) {
      threads.emplace_back([&] {
        start.arrive_and_wait();
        call.run();
      });
    }
    for (std::thread& thread : threads) thread.join();

    for (int i = 0; i < kThreads; ++i) {
      Call alone = callOf(i);
      alone.run();
      ASSERT_EQ(calls[i].differenceFrom(alone), "") << operation->label();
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
