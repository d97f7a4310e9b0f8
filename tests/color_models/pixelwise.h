// Operations seen one pixel at a time, whatever their types and layouts.
#pragma once

#include <cfenv>
#include <string_view>

#include "support/expect.h"

namespace kax::test::pixelwise {

// The samples of a pixel in the order of memory, or of the planes.
using Pixel = std::vector<double>;

// Gives the leading samples of the destination pixel; any others must keep their value.
using Rule = std::function<Pixel(const Pixel& source, int x, int width)>;

// What the rule makes of every pixel.
Reference byRule(Rule rule);

// The row that an operation makes of `width` copies of a pixel. Each pixel of the result has
// `channels` samples. `invoke`, if given, replaces the call in the table of operations.
std::vector<Pixel> convertRow(const Operation& operation, const Pixel& source, int width,
                              size_t channels, const std::function<kaxStatus(Call&)>& invoke = {});

// A pixel, and its result in the first and in the last column of a row of nine. For every function
// these lie among the blocks and among the leftover pixels.
struct Known {
  template <class Function>
  Known(Function* function, Pixel in, Pixel inBlock, Pixel inLeftover = {})
      : operation(&operationOf(function)),
        source(in),
        first(inBlock),
        last(inLeftover.empty() ? inBlock : inLeftover) {}

  const Operation* operation;
  Pixel source, first, last;
};
void expectKnown(const std::vector<Known>& cases);

inline bool named(const Operation& operation, std::string_view part) {
  return operation.name.find(part) != std::string::npos;
}

// The operations of the family with that in their name, of which there must be `count`.
std::vector<Operation> operationsNamed(std::string_view part, size_t count);

// A step acts as the whole number of samples that it holds.
void expectFlooredSteps(const Operation& operation);

// Each step below 1 is rejected. Together with a bad size it gives `withBadSize`.
void expectStepChecks(const Operation& operation, kaxStatus withBadSize);

// Holds while it exists.
struct RoundingMode {
  explicit RoundingMode(int mode) { std::fesetround(mode); }
  ~RoundingMode() { std::fesetround(FE_TONEAREST); }
};

}  // namespace kax::test::pixelwise
