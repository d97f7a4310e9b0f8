/*
 * Turns scalar colour formulas into checks of image operations. A formula works on three doubles
 * in R, G, B order and on an unsigned scale; Storage translates between that view and the samples
 * an operation reads or writes. expectCases wraps a rule in that translation and compares whole
 * images, while expectExamples sends single colours through convert and compares both ends of a
 * row with literal results.
 */
#include "color_models/colors.h"

#include <algorithm>
#include <cmath>

#include "color_models/pixelwise.h"

namespace kax::test::colors {
namespace {

// How one side of an operation holds a colour.
struct Storage {
  Type type;
  bool blueFirst;

  Pixel decode(const pixelwise::Pixel& samples) const {
    Pixel pixel{samples[0], samples[1], samples[2]};
    if (blueFirst) std::ranges::reverse(pixel);
    for (double& value : pixel) {
      if (type == Type::k16s) value += 32768;
    }
    return pixel;
  }

  // Clamping comes before the 16s shift because it works on the unsigned scale: 70000 becomes
  // 65535 and then 32767. Types of four bytes or more pass unclamped.
  pixelwise::Pixel encode(Pixel pixel) const {
    if (blueFirst) std::ranges::reverse(pixel);
    for (double& value : pixel) {
      if (sizeOf(type) <= 2) value = std::clamp(value, 0.0, type == Type::k8u ? 255.0 : 65535.0);
      if (type == Type::k16s) value -= 32768;
    }
    return {pixel.begin(), pixel.end()};
  }
};

Storage source(const Operation& operation) {
  return {operation.src.planes[0].type, pixelwise::named(operation, "BGRTo")};
}
Storage destination(const Operation& operation) {
  return {operation.dst.planes[0].type, pixelwise::named(operation, "ToBGR")};
}

Reference referenceOf(const Operation& operation, Rule rule) {
  return pixelwise::byRule([rule, src = source(operation), dst = destination(operation)](
                               const pixelwise::Pixel& samples, int x, int width) {
    // With width 10 and multiple 4, columns 0 to 7 use blocks, 8 and 9 use leftover. A multiple of
    // 1 leaves no remainder, so a null leftover is never called.
    const Formula formula = x < width - width % rule.multiple ? rule.blocks : rule.leftover;
    return dst.encode(formula(src.decode(samples)));
  });
}

}  // namespace

void expectCases(const std::vector<Case>& cases) {
  for (const auto& [operations, rule] : cases) {
    for (const Operation* operation : operations) {
      Sweep sweep{.maxWidth = 40, .maxHeight = 3, .extraSizes{{509, 8}, {7, 300}}};
      expectMatches(*operation, referenceOf(*operation, rule), sweep);
      if (sizeOf(operation->src.planes[0].type) >= 4) {
        sweep.content = Content::kAnyBits;
        expectMatches(*operation, referenceOf(*operation, rule), sweep);
      }
      if (operation->src.stepUnit == StepUnit::kWholeSamples)
        pixelwise::expectFlooredSteps(*operation);
      expectChecks(*operation);
    }
  }
}

Ends convert(const Operation& operation, Pixel colour) {
  // Nine leaves a remainder of one for multiples of 2, 4 or 8, so the last pixel then comes from
  // the leftover formula.
  const auto row = pixelwise::convertRow(operation, source(operation).encode(colour), 9, 3);
  return {destination(operation).decode(row.front()), destination(operation).decode(row.back())};
}

void expectExamples(const Operations& operations, const std::vector<Example>& examples,
                    double tolerance) {
  const auto near = [=](double a, double b) {
    // A NaN fails the comparison with the tolerance, so a pair of NaNs is matched separately.
    return std::abs(a - b) <= tolerance || (std::isnan(a) && std::isnan(b));
  };
  for (const Operation* operation : operations) {
    for (const Example& example : examples) {
      const auto [inBlock, leftover] = convert(*operation, example.colour);
      EXPECT_TRUE(std::ranges::equal(inBlock, example.inBlock, near) &&
                  std::ranges::equal(leftover, example.leftover, near))
          << operation->name << " of " << testing::PrintToString(example.colour) << " gives "
          << testing::PrintToString(inBlock) << " and " << testing::PrintToString(leftover);
    }
  }
}

}  // namespace kax::test::colors
