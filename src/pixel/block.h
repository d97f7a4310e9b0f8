// Blocks: the runs of columns in which a row is loaded, converted and stored.
#pragma once

#include <cstdint>

namespace kax {

enum class BlockKind {
  kWhole,
  // Ends early. Loads give 0 for the missing columns and stores drop them, so the code for whole
  // blocks also serves the end of a row, without touching memory past it.
  kPartial,
  // Whole, and stored past the cache. Every store must be of whole 16-byte-aligned vectors, and
  // storeFence() must follow the last one.
  kStreamed,
};

// Columns x .. x + count - 1, where count is N unless the block is partial.
template <int N, BlockKind kKind = BlockKind::kWhole>
struct Block {
  static constexpr int kSize = N;
  static constexpr bool kPartial = kKind == BlockKind::kPartial;
  static constexpr bool kStreamed = kKind == BlockKind::kStreamed;

  int64_t x;
  int count = N;
};

template <int N>
using PartialBlock = Block<N, BlockKind::kPartial>;

// The same pixels in a row that has K samples for each.
template <int K, int N, BlockKind kKind>
Block<N * K, kKind> expanded(Block<N, kKind> block) {
  return {block.x * K, block.count * K};
}

// The same pixels in a row that has one sample for every K of them. The block must start at a
// multiple of K; a group that it only begins counts.
template <int K, int N, BlockKind kKind>
Block<N / K, kKind> subsampled(Block<N, kKind> block) {
  return {static_cast<int64_t>(static_cast<uint64_t>(block.x) / K), (block.count + K - 1) / K};
}

// Calls body(block) over columns begin .. end - 1: whole blocks, then at most one partial block.
template <int N, BlockKind kKind = BlockKind::kWhole>
void forEachBlock(int64_t begin, int64_t end, auto body) {
  int64_t x = begin;
  for (; x <= end - N; x += N) body(Block<N, kKind>{x});
  if (x < end) body(PartialBlock<N>{x, static_cast<int>(end - x)});
}

// Calls body(block) once, unless the range is empty. For ranges of at most N columns.
template <int N>
void forLeftover(int64_t begin, int64_t end, auto body) {
  if (begin < end) body(PartialBlock<N>{begin, static_cast<int>(end - begin)});
}

constexpr int64_t roundDown(int64_t count, int multiple) { return count / multiple * multiple; }

}  // namespace kax
