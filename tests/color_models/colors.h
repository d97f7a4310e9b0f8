// Tests of conversions that take three channels to three. Channel order and the 16s offset
// follow from an operation's name and types, so formulas and examples see neither.
#pragma once

#include <array>

#include "support/expect.h"

namespace kax::test::colors {

// R, G, B or the model's channels. A 16s sample v is v + 32768.
using Pixel = std::array<double, 3>;

template <class T>
std::array<T, 3> as(Pixel p) {
  return {static_cast<T>(p[0]), static_cast<T>(p[1]), static_cast<T>(p[2])};
}

inline Pixel whole(int a, int b, int c) { return {1.0 * a, 1.0 * b, 1.0 * c}; }

// Results for integer samples are whole numbers, and need not be saturated.
using Formula = Pixel (*)(Pixel);

// `blocks` converts a row up to its last multiple of `multiple`, and `leftover` the rest.
struct Rule {
  Formula blocks;
  int multiple = 1;
  Formula leftover = nullptr;
};

struct Operations : std::vector<const Operation*> {
  Operations(auto*... functions) : vector{&operationOf(functions)...} {}
};

struct Case {
  Operations operations;
  Rule rule;
};

// The samples, untouched bytes and checks of each operation, and how it takes a step that is no
// multiple of its sample size. Float sources are also tried with any bits.
void expectCases(const std::vector<Case>& cases);

// What the first and the last pixel become in a row of nine that all have one colour.
struct Ends {
  Pixel inBlock, leftover;
};
Ends convert(const Operation& operation, Pixel colour);

struct Example {
  Pixel colour;
  Pixel inBlock;
  Pixel leftover = inBlock;
};

void expectExamples(const Operations& operations, const std::vector<Example>& examples,
                    double tolerance = 0);

}  // namespace kax::test::colors
