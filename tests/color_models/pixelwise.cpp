/*
 * Drives operations through single pixels, so that one check serves interleaved, planar and
 * in-place images. sourceOf chooses the images to read, and pixelAt and setPixel turn a column
 * number into samples; byRule and convertRow are built on these three. The expect functions then
 * compare results or statuses, reporting failures without stopping.
 */
#include "color_models/pixelwise.h"

namespace kax::test::pixelwise {
namespace {

// A call without source images works in place, so its destination holds the input.
std::vector<Image>& sourceOf(Call& call) { return call.src.empty() ? call.dst : call.src; }

// The samples per pixel follow from the plane's width: 27 columns for 9 pixels make 3, so pixel 2
// is read from columns 6 to 8. A planar image gives one sample per plane.
Pixel pixelAt(const std::vector<Image>& planes, int width, int x, int y) {
  Pixel pixel;
  for (const Image& plane : planes) {
    const int64_t samples = plane.columns() / width;
    for (int64_t i = 0; i < samples; ++i) pixel.push_back(plane.value(x * samples + i, y));
  }
  return pixel;
}

// A pixel shorter than the destination's leaves the remaining samples untouched, which is how a
// rule keeps alpha. Planes are assumed to be as wide as the first.
void setPixel(std::vector<Image>& planes, int width, int x, int y, const Pixel& pixel) {
  const int64_t samples = planes[0].columns() / width;
  for (size_t i = 0; i < pixel.size(); ++i) {
    planes.at(i / samples).setValue(x * samples + i % samples, y, pixel[i]);
  }
}

}  // namespace

// Each source pixel is read completely before its destination is written, so the rule also works
// in place.
Reference byRule(Rule rule) {
  return [rule](Call& call) {
    const auto [width, height] = call.size;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        setPixel(call.dst, width, x, y, rule(pixelAt(sourceOf(call), width, x, y), x, width));
      }
    }
    return kaxStatusOk;
  };
}

std::vector<Pixel> convertRow(const Operation& operation, const Pixel& source, int width,
                              size_t channels, const std::function<kaxStatus(Call&)>& invoke) {
  Call call(operation, {width, 1});
  for (int x = 0; x < width; ++x) setPixel(sourceOf(call), width, x, 0, source);
  EXPECT_EQ(invoke ? invoke(call) : call.run(), kaxStatusOk) << operation.label();
  std::vector<Pixel> row;
  for (int x = 0; x < width; ++x) row.emplace_back(pixelAt(call.dst, width, x, 0)).resize(channels);
  return row;
}

void expectKnown(const std::vector<Known>& cases) {
  for (const Known& c : cases) {
    const std::vector<Pixel> row = convertRow(*c.operation, c.source, 9, c.first.size());
    const std::string where = c.operation->name + " of " + testing::PrintToString(c.source);
    EXPECT_EQ(row.front(), c.first) << where;
    EXPECT_EQ(row.back(), c.last) << where;
  }
}

// Several families share this name, so the search can't stop at the first. The count makes a
// misspelt part fail instead of yielding an empty list that checks nothing.
std::vector<Operation> operationsNamed(std::string_view part, size_t count) {
  std::vector<Operation> found;
  for (const Family* family : families()) {
    if (family->name != std::string_view("color_models")) continue;
    for (const Operation& row : family->operations) {
      if (named(row, part) && row.variant.empty()) found.push_back(row);
    }
  }
  EXPECT_EQ(found.size(), count) << part;
  return found;
}

void expectStepChecks(const Operation& operation, kaxStatus withBadSize) {
  for (size_t i = 0; i < (operation.src.planes.empty() ? 1 : 2); ++i) {
    for (const int step : {0, -4096}) {
      expectRejected(operation, kaxStatusBadStep, [=](Call& call) { call.badStep = {i, step}; });
    }
    expectRejected(operation, withBadSize, [=](Call& call) {
      call.badStep = {i, 0};
      call.size.width = 0;
    });
    expectRejected(operation, kaxStatusNullPointer, [=](Call& call) {
      call.badStep = {i, 0};
      call.nullPointer = 0;
    });
  }
}

// Adds one byte less than a sample to one side's step, such as 3 for 32-bit samples. A negative
// step of -64 becomes -61 and must still count as -16 samples, so it rounds down, not towards
// zero. Operations need a source image here.
void expectFlooredSteps(const Operation& operation) {
  constexpr kaxRoiSize kSize{5, 3};
  for (const Arrangement arrangement : {Arrangement::kAligned, Arrangement::kBottomUp}) {
    for (const size_t side : {0, 1}) {
      Call expected(operation, kSize, arrangement);
      Call actual(operation, kSize, arrangement);
      const Image& image = (side == 0 ? actual.src : actual.dst)[0];
      actual.badStep = {side, image.step() + sizeOf(image.type()) - 1};
      expected.run();
      actual.run();
      EXPECT_EQ(actual.differenceFrom(expected), "") << operation.label();
    }
  }
}

}  // namespace kax::test::pixelwise
