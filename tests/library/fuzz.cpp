// Calls any export with any size, arrangement, placement, parameters, pixel bits and
// floating-point settings, each of which the input can choose.
//
//   build/sanitize/kaxcc_fuzz -max_len=128 -len_control=0 -max_total_time=1200 -jobs=8 -workers=8
//
// The sanitizers and the unreadable pages catch stray accesses and undefined behaviour; this checks
// what a call must leave as it was. The input's first bytes choose, two bytes at a time, the row of
// the table, the arrangement, the size and the content (see fuzz_input.h); the bytes after them
// steer the placements of the images, and the rest their pixels.
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include "library/fuzz_input.h"
#include "library/state.h"
#include "support/operation.h"

namespace kax::test {
namespace {

// Runs the call under the usual floating-point controls or, half the time, under any others, and
// tells how the controls that it left differ from those it was given.
std::string runUnderAnyControls(Call& call, Random& random, kaxStatus& status) {
  const auto run = [&] { status = call.run(); };
  if (random.oneIn(2)) return controlsChangedBy(FloatControl::current(), run);
  return controlsChangedBy(FloatControl::any(random), run);
}

// ---- The images of a call

struct Images {
  kaxRoiSize size;
  Arrangement arrangement;
  Content content;
  Steering steering;
};

// Sizes of every class, from a single pixel to a picture's width or height; rows far apart are few,
// for each takes address space of its own.
kaxRoiSize drawSize(SizeClass sizeClass, Arrangement arrangement, Random& random) {
  constexpr int kMostFarRows = 20;
  kaxRoiSize size{1, 1};
  switch (sizeClass) {
    case SizeClass::kTiny:
      size = {random.between(1, 8), random.between(1, 4)};
      break;
    case SizeClass::kSmall:
      size = {random.between(1, 80), random.between(1, 20)};
      break;
    case SizeClass::kBlockEdge:
      size = {std::max(1, 16 * random.between(1, 16) + random.between(-1, 1)),
              random.between(1, 6)};
      break;
    case SizeClass::kMedium:
      size = {random.between(1, 1100), random.between(1, 20)};
      break;
    case SizeClass::kWide:
      size = {random.between(1100, 2048), random.between(1, 4)};
      break;
    case SizeClass::kTall:
      size = {random.between(1, 32), random.between(21, 1100)};
      break;
    case SizeClass::kPicture: {
      // As wide or as tall as a picture, but not both, for a whole one takes too long.
      constexpr int kMostPixels = 1 << 15;
      const int width = random.between(1, 1920);
      size = {width, random.between(1, std::min(1080, kMostPixels / width))};
      break;
    }
  }
  if (arrangement == Arrangement::kFarApart || arrangement == Arrangement::kFarBottomUp) {
    size.height = std::min(size.height, kMostFarRows);
  }
  return size;
}

Images drawImages(Random& random, uint64_t seed, std::span<const uint8_t> data) {
  const auto arrangement = static_cast<Arrangement>(random.between(0, kArrangements - 1));
  const kaxRoiSize size =
      drawSize(sizeClassOf(random.between(0, kSizeDraws - 1)), arrangement, random);
  const Content content =
      random.oneOf({Content::kAnyBits, Content::kNoise, Content::kFlat, Content::kPicture});
  const auto part = [&](size_t begin, size_t length) {
    return data.size() <= begin ? data.last(0)
                                : data.subspan(begin, std::min(length, data.size() - begin));
  };
  return {size,
          arrangement,
          content,
          {Random(seed + 1, part(kChoiceBytes, kPlacementBytes)),
           Random(seed + 2, part(kChoiceBytes + kPlacementBytes, data.size()))}};
}

// ---- A call

// The first broken promise, or nothing.
std::string tryCall(const Operation& operation, Random& random, uint64_t seed,
                    std::span<const uint8_t> data) {
  const Images images = drawImages(random, seed, data);
  Call call(operation, images.size, images.arrangement, seed, images.content, images.steering);
  const Call before(operation, images.size, images.arrangement, seed, images.content,
                    images.steering);

  call.wild = &random;
  if (random.between(0, 15) == 15) call.nullPointer = random.between(0, 9);
  if (random.between(0, 15) == 15) {
    (random.oneIn(2) ? call.size.width : call.size.height) = random.oneOf({0, -1, INT32_MIN});
  }

  kaxStatus status = kaxStatusOk;
  if (std::string changed = runUnderAnyControls(call, random, status); !changed.empty()) {
    return changed + "\n" + call.arguments();
  }
  const std::string damage = status < 0 ? call.differenceFrom(before) : call.damageSince(before);
  return damage.empty() ? damage : damage + "\n" + call.arguments();
}

}  // namespace
}  // namespace kax::test

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kax::test;
  static const std::vector<const Operation*> operations = allOperations();
  const uint64_t seed = std::hash<std::string_view>{}({reinterpret_cast<const char*>(data), size});
  Random random(seed, std::span(data, std::min(size, kChoiceBytes)));
  const Operation& operation =
      *operations[random.between(0, static_cast<int>(operations.size()) - 1)];
  if (const std::string fault = tryCall(operation, random, seed, {data, size}); !fault.empty()) {
    std::fprintf(stderr, "%s: %s\n", operation.label().c_str(), fault.c_str());
    std::abort();
  }
  return 0;
}
