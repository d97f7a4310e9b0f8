#include "support/call.h"

#include <algorithm>

#include "support/operation.h"

namespace kax::test {
namespace {

Placement place(const Layout& layout, Type type, int64_t rowBytes, Arrangement arrangement,
                Random& random) {
  const bool implied = layout.steps == Steps::kImplied;
  const int unit = layout.stepUnit == StepUnit::kBytes ? 1 : sizeOf(type);
  switch (arrangement) {
    case Arrangement::kTight:
      return {rowBytes};
    case Arrangement::kAligned:
      return {implied ? rowBytes : (rowBytes + 63) / 64 * 64, false};
    case Arrangement::kFarApart:
      return {implied ? rowBytes : INT32_MAX / 64 * 64, false};
    case Arrangement::kRagged:
    case Arrangement::kBottomUp:
      break;
  }
  const int64_t padded = rowBytes + int64_t{unit} * random.between(0, 19);
  const int64_t step = implied                                 ? rowBytes
                       : arrangement == Arrangement::kBottomUp ? -padded
                                                               : padded;
  return {step, random.oneIn(2), random.oneIn(2) ? 0 : random.between(1, 63)};
}

std::vector<Image> allocate(const Layout& layout, kaxRoiSize size, Arrangement arrangement,
                            Content content, Random& places, Random& pixels) {
  std::vector<Image> images;
  for (const PlaneShape& shape : layout.planes) {
    const int64_t columns = shape.columns(size.width);
    Placement placement =
        place(layout, shape.type, columns * sizeOf(shape.type), arrangement, places);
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

Call::Call(const Operation& operation, kaxRoiSize roiSize, Arrangement arrangement, uint64_t seed,
           Content content)
    : size(roiSize), operation_(&operation) {
  Random places(~seed);
  Random pixels(seed);
  src = allocate(operation.src, size, arrangement, content, places, pixels);
  dst = allocate(operation.dst, size, arrangement, content, places, pixels);
  if (operation.prepare && content != Content::kAnyBits) operation.prepare(*this);
}

kaxStatus Call::run() {
  return guarded([this] { return operation_->invoke(*this); });
}

std::string Call::damageSince(const Call& before) const {
  const auto intact = [](const Image& image) { return image.paddingIntact(); };
  if (work_ && !intact(*work_)) return "bytes before the work buffer changed";
  if (!std::all_of(src.begin(), src.end(), intact)) return "a source's padding changed";
  if (!std::all_of(dst.begin(), dst.end(), intact)) return "a destination's padding changed";
  return firstDifference("source", src, before.src);
}

std::string Call::differenceFrom(const Call& expected) const {
  const std::string damage = damageSince(expected);
  return damage.empty() ? firstDifference("destination", dst, expected.dst) : damage;
}

uint8_t* Call::workBuffer(int64_t bytes, PointerKind kind) {
  if (!work_ || work_->columns() != bytes) work_.emplace(Type::k8u, bytes);
  return pointer(work_->row(0), kind);
}

int64_t Call::stepOf(size_t index) {
  if (const size_t count = stepCount_++; badStep && badStep->first == count) return badStep->second;
  const Layout& layout = index < src.size() ? operation_->src : operation_->dst;
  const Image& image = plane(index);
  return layout.stepUnit == StepUnit::kSamples ? image.step() / sizeOf(image.type()) : image.step();
}

std::vector<void*> Call::nextPlanes() {
  std::vector<void*> planes;
  for (const Image& image : nextPlane_ < src.size() ? src : dst) {
    planes.push_back(pointer(image.row(0), PointerKind::kPlaneInArray));
  }
  nextPlane_ += planes.size();
  return planes;
}

std::vector<int64_t> Call::lastSteps() {
  std::vector<int64_t> steps;
  for (size_t i = nextPlane_ <= src.size() ? 0 : src.size(); i < nextPlane_; ++i) {
    steps.push_back(stepOf(i));
  }
  return steps;
}

void Call::setRunning(bool running) {
  running_ = running;
  if (running) {
    nextPlane_ = stepCount_ = 0;
    pointers_.clear();
    arrays_.clear();
  }
  if (!paddingHeld_) forbidPadding(running);
}

void Call::forbidPadding(bool forbidden) {
  for (size_t i = 0; i < src.size() + dst.size(); ++i) plane(i).forbidPadding(forbidden);
}

}  // namespace kax::test
