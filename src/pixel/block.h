// Blocks: the runs of columns in which a row is loaded, converted and stored.
#pragma once

#include <algorithm>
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
  // Whole, in an image too large to be in a cache already: its loads and stores of 16 bytes or more
  // first ask for the bytes some way further on (fetchAhead()).
  kAhead,
};

// Columns x .. x + count - 1, where count is N unless the block is partial.
template <int N, BlockKind kKind = BlockKind::kWhole>
struct Block {
  static constexpr int kSize = N;
  static constexpr bool kPartial = kKind == BlockKind::kPartial;
  static constexpr bool kStreamed = kKind == BlockKind::kStreamed;
  static constexpr bool kAhead = kKind == BlockKind::kAhead;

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

// The same number of columns, further along the row.
template <int N, BlockKind kKind>
Block<N, kKind> shifted(Block<N, kKind> block, int64_t columns) {
  return {block.x + columns, block.count};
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

// Like forEachBlock(), but ends with a whole block that overlaps the one before it, if there is
// one. That is much faster than a partial block, where it does no harm to convert a pixel twice.
template <int N>
void coverWithBlocks(int64_t begin, int64_t end, auto body) {
  if (end - begin < N) return forLeftover<N>(begin, end, body);
  const int64_t last = end - N;
  for (int64_t x = begin; x < last; x += N) body(Block<N>{x});
  body(Block<N>{last});
}

constexpr int64_t roundDown(int64_t count, int multiple) { return count / multiple * multiple; }

// Many operations round the last pixels of a row in another way than the rest. This is the rule for
// the column at which they pass from their block form to their leftover form. That column is part
// of the result; the width of the blocks in which the row is walked is not.
struct Split {
  int multiple;
  int reserve = 0;  // columns that are always left over
  int oneMore = 0;  // a power of two: that many more columns, if the width has that bit set

  constexpr int64_t column(int64_t width) const {
    return roundDown(std::max<int64_t>(width - reserve, 0), multiple) + (width & oneMore);
  }
};
constexpr Split kBlocksOf4{4};
constexpr Split kBlocksOf8{8};
constexpr Split kBlocksOf16{16};
constexpr Split kNoLeftover{1};

// Calls inBlocks(block) before the split, and leftover(block) for the at most N columns after it.
template <int N, Split kSplit, BlockKind kKind = BlockKind::kWhole>
void forEachSplitBlock(int64_t width, auto inBlocks, auto leftover) {
  static_assert(kSplit.multiple <= N);
  const int64_t split = kSplit.column(width);
  forEachBlock<N, kKind>(0, split, inBlocks);
  if constexpr (kSplit.multiple > 1) forLeftover<N>(split, width, leftover);
}

}  // namespace kax
