/*
 * Builds the images of one call, runs the operation on them and reports what changed. The
 * constructor places and fills the planes; a run then resets the counters, forbids the padding and
 * lets the operation draw its pointers and steps in argument order. Those counters decide which
 * pointer is passed as null and which step is replaced, so the order of the draws matters.
 * Afterwards the call is compared with another one built from equal arguments.
 */
#include "support/call.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "support/operation.h"

namespace kax::test {
namespace {

// Far enough apart that offsets of 32 bits cannot reach from one row or image to the next.
constexpr int64_t kFarStep = INT32_MAX / 64 * 64;
constexpr int64_t kIsolation = int64_t{1} << 33;

// The narrow step is the largest multiple of 64 that 32 signed bits hold. A wide one may be 2^32 +
// 128 for a row of 100 bytes: cut to 32 bits it would be 128, which still fits the row.
int64_t farStep(bool wideSteps, int64_t rowBytes, Random& random) {
  if (!wideSteps) return kFarStep;
  // 2^31 itself, and steps whose low 32 bits alone would also make a legal image.
  const int64_t aligned = (rowBytes + 63) / 64 * 64;
  return (int64_t{1} << random.oneOf({31, 32, 33})) + aligned * random.between(0, 2);
}

// Chooses the step, the page that the image lies against, the gap and the isolation of one plane.
// Where the layout implies its steps, the step is the row size in every arrangement.
Placement place(const Layout& layout, const PlaneShape& shape, int64_t rowBytes,
                Arrangement arrangement, bool source, bool wideSteps, Random& random) {
  using enum Arrangement;
  const bool implied = layout.steps == Steps::kImplied;
  // Padding is added in whole step units, so that stepOf can divide a step counted in samples
  // without a remainder.
  const int unit = layout.stepUnit == StepUnit::kBytes ? 1 : sizeOf(shape.type);
  const int64_t pixelBytes =
      shape.packedColumns ? unit : int64_t{shape.samples} * sizeOf(shape.type);
  if (!source && (arrangement == kOverlapping || arrangement == kRepeated)) arrangement = kTight;
  switch (arrangement) {
    case kTight:
      return {rowBytes};
    case kAligned:
      return {implied ? rowBytes : (rowBytes + 63) / 64 * 64, false};
    case kFarApart:
    case kFarBottomUp: {
      const int64_t step = implied                    ? rowBytes
                           : arrangement == kFarApart ? farStep(wideSteps, rowBytes, random)
                                                      : -farStep(wideSteps, rowBytes, random);
      return {step, random.oneIn(2), 0, kIsolation};
    }
    case kOverlapping:
    case kRepeated: {
      // Whole pixels, so that a sample keeps its place in the pixel from row to row.
      const int64_t pixels = rowBytes / pixelBytes;
      // At least one pixel and at most all but one: a row of 5 pixels of 3 bytes gets a step of 3
      // to 12 bytes. A single pixel cannot overlap in part and keeps the full row.
      const int64_t shorter = arrangement == kRepeated ? 0
                              : pixels < 2
                                  ? rowBytes
                                  : pixelBytes * random.between(1, static_cast<int>(pixels - 1));
      return {implied ? rowBytes : shorter, random.oneIn(2),
              random.oneIn(2) ? 0 : random.between(1, 63)};
    }
    case kRagged:
    case kBottomUp:
      break;
  }
  const int64_t padded = rowBytes + int64_t{unit} * random.between(0, 19);
  const int64_t step = implied ? rowBytes : arrangement == kBottomUp ? -padded : padded;
  // Braces evaluate from left to right, so the draws keep their order and equal seeds give equal
  // placements.
  return {step, random.oneIn(2), random.oneIn(2) ? 0 : random.between(1, 63)};
}

// Both generators are passed by reference and run on from plane to plane. Placement draws only
// from `places`, so the arrangement does not disturb the sequence behind the pixels.
std::vector<Image> allocate(const Layout& layout, kaxRoiSize size, Arrangement arrangement,
                            bool source, bool wideSteps, Content content, Random& places,
                            Random& pixels) {
  std::vector<Image> images;
  for (const PlaneShape& shape : layout.planes) {
    const int64_t columns = shape.columns(size.width);
    Placement placement =
        place(layout, shape, columns * sizeOf(shape.type), arrangement, source, wideSteps, places);
    // One step serves all planes, so later ones take that of the first but keep their own side and
    // gap.
    if (layout.steps == Steps::kShared && !images.empty()) placement.step = images[0].step();
    images.emplace_back(shape.type, columns, shape.rows(size.height), placement)
        .fill(content, pixels, shape.samples);
  }
  return images;
}

std::string firstDifference(const char* side, const std::vector<Image>& actual,
                            const std::vector<Image>& expected) {
  for (size_t i = 0; i < actual.size(); ++i) {
    const std::string difference = actual[i].differenceFrom(expected[i]);
    if (!difference.empty()) return side + (" plane " + std::to_string(i)) + ": " + difference;
  }
  return {};
}

}  // namespace

Call::Call(const Operation& operation, kaxRoiSize roiSize, Arrangement arrangement_, uint64_t seed,
           Content content, Steering steering)
    : size(roiSize), arrangement(arrangement_), operation_(&operation) {
  // The complement gives the placements a different seed from the pixels.
  Random places = steering.places.value_or(Random(~seed));
  Random pixels = steering.pixels.value_or(Random(seed));
  const bool wide = operation.wideSteps;
  src = allocate(operation.src, size, arrangement, true, wide, content, places, pixels);
  dst = allocate(operation.dst, size, arrangement, false, wide, content, places, pixels);
  // Arbitrary bits are left as they are, out of range or not.
  if (operation.prepare && content != Content::kAnyBits) prepare();
}

// Overlapping rows share samples, which must be brought into range once, not once for each row:
// each row is prepared apart, and the rows are laid back in order, so that every sample has the
// value that its last row gave it.
void Call::prepare() {
  // The step may be negative, so its size is what counts; a step of 0 overlaps as soon as there
  // are two rows.
  const bool overlapping = std::any_of(src.begin(), src.end(), [](const Image& image) {
    return image.rows() > 1 && std::abs(image.step()) < image.rowBytes();
  });
  if (!overlapping) return operation_->prepare(*this);
  std::vector<Image> shared;
  for (const Image& image : src) {
    Image& apart = shared.emplace_back(image.type(), image.columns(), image.rows());
    for (int64_t y = 0; y < image.rows(); ++y) {
      std::memcpy(apart.row(y), image.row(y), image.rowBytes());
    }
  }
  // The operation's prepare works on this call, so the separate rows stand in for src while it
  // runs. The second swap brings back the overlapping images, which the loop below then
  // overwrites.
  std::swap(shared, src);
  operation_->prepare(*this);
  std::swap(shared, src);
  for (size_t i = 0; i < src.size(); ++i) {
    for (int64_t y = 0; y < src[i].rows(); ++y) {
      std::memcpy(src[i].row(y), shared[i].row(y), src[i].rowBytes());
    }
  }
}

kaxStatus Call::run() {
  return guarded([this] { return operation_->invoke(*this); });
}

// `before` must be a call with equal arguments, whose sources still hold what this one began with.
// Damage to padding is reported ahead of changed source samples.
std::string Call::damageSince(const Call& before) const {
  const auto intact = [](const Image& image) { return image.paddingIntact(); };
  if (work_ && !intact(*work_)) return "bytes before the work buffer changed";
  if (!std::all_of(src.begin(), src.end(), intact)) return "a source's padding changed";
  if (!std::all_of(dst.begin(), dst.end(), intact)) return "a destination's padding changed";
  return firstDifference("source", src, before.src);
}

// Damage comes first; the destinations are compared only if there is none.
std::string Call::differenceFrom(const Call& expected) const {
  const std::string damage = damageSince(expected);
  return damage.empty() ? firstDifference("destination", dst, expected.dst) : damage;
}

std::string Call::arguments() const {
  std::ostringstream text;
  text << size.width << " x " << size.height << " in arrangement " << static_cast<int>(arrangement);
  const auto planes = [&](const char* side, const std::vector<Image>& images) {
    for (size_t i = 0; i < images.size(); ++i) {
      const Image& image = images[i];
      const Placement& placement = image.placement();
      text << "\n  " << side << " plane " << i << ": " << image.columns() << " samples x "
           << image.rows() << " rows, step " << image.step() << ", row 0 at 64n + "
           << reinterpret_cast<uintptr_t>(image.row(0)) % 64 << ", "
           << (placement.atEnd ? "against the page after" : "against the page before")
           << " with a gap of " << placement.gap;
    }
  };
  planes("source", src);
  planes("destination", dst);
  if (nullPointer) text << "\n  pointer " << *nullPointer << " null";
  if (badStep) text << "\n  step " << badStep->first << " given as " << badStep->second;
  if (!parameters_.empty()) {
    text << "\n  parameters:";
    for (const std::string& parameter : parameters_) text << " " << parameter;
  }
  return text.str();
}

std::string Call::describeParameter(double value) {
  std::ostringstream text;
  // 17 significant digits are enough to tell any two doubles apart.
  text.precision(17);
  text << value;
  return text.str();
}

// A request of the same size gets the same buffer, with whatever the last run left in it. Another
// size replaces it and ends the life of earlier pointers.
uint8_t* Call::workBuffer(int64_t bytes, PointerKind kind) {
  if (!work_ || work_->columns() != bytes) work_.emplace(Type::k8u, bytes);
  return pointer(work_->row(0), kind);
}

int64_t Call::stepOf(size_t index) {
  // The step is counted even when it is replaced, so later steps keep their numbers. The
  // replacement is returned as given, without conversion to the layout's unit.
  if (const size_t count = stepCount_++; badStep && badStep->first == count) return badStep->second;
  const Layout& layout = index < src.size() ? operation_->src : operation_->dst;
  const Image& image = plane(index);
  return layout.stepUnit == StepUnit::kSamples ? image.step() / sizeOf(image.type()) : image.step();
}

// Hands out all planes of one side: the sources first, the destinations once those are used up.
// Each plane is counted as a pointer before the array that will hold it.
std::vector<void*> Call::nextPlanes() {
  std::vector<void*> planes;
  for (const Image& image : nextPlane_ < src.size() ? src : dst) {
    planes.push_back(pointer(image.row(0), PointerKind::kPlaneInArray));
  }
  nextPlane_ += planes.size();
  return planes;
}

// Gives the steps of the side whose planes were handed out last, so the planes must be drawn
// first. With 3 sources and 2 destinations, a count of 3 gives planes 0 to 2, and a count of 5
// gives planes 3 and 4.
std::vector<int64_t> Call::lastSteps() {
  std::vector<int64_t> steps;
  for (size_t i = nextPlane_ <= src.size() ? 0 : src.size(); i < nextPlane_; ++i) {
    steps.push_back(stepOf(i));
  }
  return steps;
}

void Call::setRunning(bool running) {
  running_ = running;
  // The records are cleared at the start of a run, not at its end, so that they can be read
  // afterwards and the arrays outlive the call.
  if (running) {
    nextPlane_ = stepCount_ = 0;
    pointers_.clear();
    parameters_.clear();
    arrays_.clear();
  }
  // Under runRepeatedly the padding is already forbidden, and stays so between the runs.
  if (!paddingHeld_) forbidPadding(running);
}

// Covers the sources and destinations but not the work buffer, whose leading bytes damageSince
// checks.
void Call::forbidPadding(bool forbidden) {
  for (size_t i = 0; i < src.size() + dst.size(); ++i) plane(i).forbidPadding(forbidden);
}

}  // namespace kax::test
