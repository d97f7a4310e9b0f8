// The walk over the rows of an image in blocks, and the recipe that says which form converts which
// column.
#pragma once

#include "pixel/ycc_image.h"

namespace kax {

// What becomes of the last pixels of a row when they do not fill a group that shares chroma.
enum class Trailing {
  kUnwritten,  // they are left as they are
  kLumaOnly,   // only their luma is written, by the leftover form
  kOwnGroup,   // they are converted as a group of their own, by the trailing form
};

// A form for the blocks before the split, one for the leftover columns after it, and what becomes
// of the trailing pixels. A form is whatever its family's rows take: a value, or an empty object
// whose type holds the formulas.
template <class BlockForm, class LeftoverForm = BlockForm, class TrailingForm = LeftoverForm>
struct Recipe {
  BlockForm blocks;
  Split split = kNoLeftover;
  LeftoverForm leftover{};
  Trailing trailing = Trailing::kUnwritten;
  TrailingForm trailingForm{};

  template <class Form>
  constexpr Recipe<BlockForm, LeftoverForm, Form> withTrailing(Form form) const {
    return {blocks, split, leftover, Trailing::kOwnGroup, form};
  }
  constexpr Recipe withTrailing() const { return withTrailing(leftover); }
  constexpr Recipe withLumaOnly() const {
    return {blocks, split, leftover, Trailing::kLumaOnly, trailingForm};
  }
};

template <class BlockForm, class LeftoverForm>
Recipe(BlockForm, Split, LeftoverForm) -> Recipe<BlockForm, LeftoverForm>;

template <class Form>
constexpr Recipe<Form> throughout(Form form) {
  return {form, kNoLeftover, form};
}

// Smaller images are often in a cache already, where asking ahead costs more than it saves, and a
// source that the caller reads again is best left where it is.
constexpr int64_t kLeastBytesAhead = int64_t{8} << 20;

// How many rows from the top of an image a walk over the views takes in blocks that ask ahead
// (BlockKind::kAhead): none unless the rows of all of them span kLeastBytesAhead or more, and then
// all groups of kGroup.height but the last kGroupsNotAhead. Each row of every plane must lie at
// least half of kFetchAhead after the one before it, so that the bytes asked for end no later than
// the second row below, which the walk reaches next.
constexpr int kGroupsNotAhead = 2;

template <Sampling kGroup = k444>
int64_t rowsAhead(auto size, const auto&... views) {
  const auto farEnough = [](const auto& view) {
    return std::all_of(view.planes.begin(), view.planes.end(), [](const auto& plane) {
      return plane.step >= kFetchAhead / kGroupsNotAhead;
    });
  };
  // Each step counts up to the threshold, which it then meets alone, so that no product overflows.
  const auto rowBytes = [](const auto& view) {
    int64_t bytes = 0;
    for (const auto& plane : view.planes) bytes += std::min(plane.step, kLeastBytesAhead);
    return bytes;
  };
  if (!(farEnough(views) && ...) || (rowBytes(views) + ...) * size.height < kLeastBytesAhead) {
    return 0;
  }
  return std::max<int64_t>(
      0, roundDown(size.height, kGroup.height) - int64_t{kGroupsNotAhead} * kGroup.height);
}

// The form that a step of a walk converts by, given to the step as a value of this type.
template <auto kForm>
struct FormTag {};

// The steps of a family that its recipes never take.
struct NoLumaStep {};
struct NoTrailingStep {};

// What a walk converts between, and the steps of the family that convert a block, each called as
// step(FormTag<form>{}, src, dst, y, block):
//
//   convertBlock     each block, by the block or the leftover form;
//   convertLuma      the trailing pixels that have their luma only;
//   convertTrailing  those that are a group of their own.
//
// The steps hold nothing and take no room, so that a copy of the rows is one of the views (see
// walkApart()); a step of its own type for each of the three keeps it so.
template <class Src, class Dst, class ConvertBlock, class ConvertLuma = NoLumaStep,
          class ConvertTrailing = NoTrailingStep>
struct Rows {
  Src src;
  Dst dst;
  [[no_unique_address]] ConvertBlock convertBlock;
  [[no_unique_address]] ConvertLuma convertLuma{};
  [[no_unique_address]] ConvertTrailing convertTrailing{};
};

template <class Src, class Dst, class... Steps>
Rows(Src, Dst, Steps...) -> Rows<Src, Dst, Steps...>;

// Whether the rows have a step of the kind that converts blocks of type B by kForm.
template <class R, auto kForm, class B>
concept ConvertsBlocks = requires(const R& rows, int64_t y, B block) {
  rows.convertBlock(FormTag<kForm>{}, rows.src, rows.dst, y, block);
};

template <class R, auto kForm, class B>
concept ConvertsLuma = requires(const R& rows, int64_t y, B block) {
  rows.convertLuma(FormTag<kForm>{}, rows.src, rows.dst, y, block);
};

template <class R, auto kForm, class B>
concept ConvertsTrailing = requires(const R& rows, int64_t y, B block) {
  rows.convertTrailing(FormTag<kForm>{}, rows.src, rows.dst, y, block);
};

// The leftover columns of a recipe whose split leaves any, and its trailing pixels.
template <class R, Recipe kRecipe, int N>
concept ConvertsLeftover =
    kRecipe.split.multiple == 1 || ConvertsBlocks<R, kRecipe.leftover, PartialBlock<N>>;

template <class R, Recipe kRecipe, int N>
concept ConvertsLumaOnly =
    kRecipe.trailing != Trailing::kLumaOnly || ConvertsLuma<R, kRecipe.leftover, PartialBlock<N>>;

template <class R, Recipe kRecipe, int N>
concept ConvertsOwnGroup = kRecipe.trailing != Trailing::kOwnGroup ||
                           ConvertsTrailing<R, kRecipe.trailingForm, PartialBlock<N>>;

// Rows that walk() can walk by kRecipe in blocks of N columns of kKind: a step for each form that
// the recipe takes, over the blocks that it takes the form for.
template <class R, Recipe kRecipe, int N, BlockKind kKind>
concept WalkableBy = ConvertsBlocks<R, kRecipe.blocks, Block<N, kKind>> &&
    ConvertsBlocks<R, kRecipe.blocks, PartialBlock<N>> && ConvertsLeftover<R, kRecipe, N> &&
    ConvertsLumaOnly<R, kRecipe, N> && ConvertsOwnGroup<R, kRecipe, N>;

// Takes the steps of `rows` over each group of rows of kGroup.height from row `first` on, y being
// the first of them. Rows that do not fill a group are left as they are. `size` is a kaxRoiSize or
// a kaxRoiSizeL. The blocks before the split are of kKind.
template <Recipe kRecipe, int kBlockWidth, Sampling kGroup = k444,
          BlockKind kKind = BlockKind::kWhole, WalkableBy<kRecipe, kBlockWidth, kKind> R>
void walk(auto size, const R& rows, int64_t first = 0) {
  static_assert(sizeof(R) == sizeof(rows.src) + sizeof(rows.dst), "steps that take room");
  for (int64_t y = first; y + kGroup.height <= size.height; y += kGroup.height) {
    // Worked out in each row from a width of 32 bits: with the width widened before the rows, GCC
    // 12.2 gives the rows that have no whole block a path of their own, past the test for leftover
    // columns, and in the colour models, whose walks are inline in their exports, the block loops
    // then load constants such as the blend masks of the deinterleave again at each block instead
    // of keeping them in registers. A walk of its own widens the size before the rows
    // (walkApart()): the YCbCr conversions keep more in registers with that path than without.
    const int64_t groupsEnd = roundDown(size.width, kGroup.width);
    forEachSplitBlock<kBlockWidth, kRecipe.split, kKind>(
        groupsEnd,
        [&](auto block) {
          rows.convertBlock(FormTag<kRecipe.blocks>{}, rows.src, rows.dst, y, block);
        },
        [&](auto block) {
          rows.convertBlock(FormTag<kRecipe.leftover>{}, rows.src, rows.dst, y, block);
        });
    if constexpr (kRecipe.trailing == Trailing::kLumaOnly) {
      forLeftover<kBlockWidth>(groupsEnd, size.width, [&](auto block) {
        rows.convertLuma(FormTag<kRecipe.leftover>{}, rows.src, rows.dst, y, block);
      });
    } else if constexpr (kRecipe.trailing == Trailing::kOwnGroup) {
      forLeftover<kBlockWidth>(groupsEnd, size.width, [&](auto block) {
        rows.convertTrailing(FormTag<kRecipe.trailingForm>{}, rows.src, rows.dst, y, block);
      });
    }
  }
}

// Whether a walk apart takes an image narrower than one group, whose rows hold trailing pixels
// alone, in a walk of its own (see walkApart()).
enum class NarrowImages { kWithTheOthers, kApart };

// A walk of one kind in a function of its own, with all that it calls compiled into it and its own
// copy of the rows. Two walks in one function keep each other's constants in registers, and rows
// read through a reference are read again at each block, as a store to a byte could change them.
//
// The compiler is told here what it knew of the size when the walk was inline after the checks:
// that the rows are not empty, and none narrower than kLeastWidth, the least that the checks let
// through. It then lays out the loops as it did there. With GCC 12.2, each of the following keeps
// the shuffle masks or other constants of some blocks in registers, where it would otherwise load
// them again at each block or save them to memory:
//
//   - the least width (4:2:0 YUV to BGR, whose checks ask for two columns);
//   - the size widened to 64 bits once, before the rows (4:2:2 from three channels to planes);
//   - narrow images, whose rows hold trailing pixels alone, in a walk of their own, which tells the
//     walk of the others that each of their rows holds a group (the conversions from RGB). With
//     Clang 14.0.6 that spills more in some inverse blocks, so each family chooses.
template <Recipe kRecipe, int kBlockWidth, Sampling kGroup, BlockKind kKind, int kLeastWidth = 1,
          NarrowImages kNarrow = NarrowImages::kWithTheOthers>
[[gnu::noinline, gnu::flatten]] void walkApart(auto size, const auto& rows, int64_t first) {
  if (size.width < kLeastWidth || first < 0 || first >= size.height) return;
  const auto own = rows;
  if (kNarrow == NarrowImages::kApart && size.width < kGroup.width) {
    return walk<kRecipe, kBlockWidth, kGroup, kKind>(size, own, first);
  }
  walk<kRecipe, kBlockWidth, kGroup, kKind>(kaxRoiSizeL{size.width, size.height}, own, first);
}

// The same over all rows, the first `ahead` of them (rowsAhead()) in blocks that ask ahead.
template <Recipe kRecipe, int kBlockWidth, Sampling kGroup = k444, int kLeastWidth = 1,
          NarrowImages kNarrow = NarrowImages::kWithTheOthers>
void walkAhead(auto size, const auto& rows, int64_t ahead) {
  if (ahead > 0) {
    auto above = size;
    above.height = static_cast<decltype(size.height)>(ahead);
    walkApart<kRecipe, kBlockWidth, kGroup, BlockKind::kAhead, kLeastWidth, kNarrow>(above, rows,
                                                                                     0);
  }
  walkApart<kRecipe, kBlockWidth, kGroup, BlockKind::kWhole, kLeastWidth, kNarrow>(size, rows,
                                                                                   ahead);
}

// The walk for conversions that treat all columns alike, but are no form: calls body(y, block).
template <int N, BlockKind kKind = BlockKind::kWhole>
void forEachBlockOfImage(auto size, auto body) {
  for (int64_t y = 0; y < size.height; ++y) {
    forEachBlock<N, kKind>(0, size.width, [&](auto block) { body(y, block); });
  }
}

}  // namespace kax
