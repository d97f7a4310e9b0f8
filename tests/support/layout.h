// The planes that an operation reads or writes, and their sizes for a given ROI.
#pragma once

#include <vector>

#include "support/image.h"

namespace kax::test {

// What becomes of a group of pixels that the ROI only begins.
enum class Round { kDown, kUp };

// `samples` samples for each group of groupWidth x groupHeight pixels.
struct PlaneShape {
  Type type;
  int samples = 1;
  int groupWidth = 1;
  int groupHeight = 1;
  Round roundColumns = Round::kDown;
  Round roundRows = Round::kDown;
  // For a packing whose rows end inside a group: the samples in a row of that width.
  int64_t (*packedColumns)(int64_t width) = nullptr;

  int64_t columns(int64_t width) const {
    return packedColumns ? packedColumns(width) : groups(width, groupWidth, roundColumns) * samples;
  }
  int64_t rows(int64_t height) const { return groups(height, groupHeight, roundRows); }

 private:
  static int64_t groups(int64_t pixels, int group, Round round) {
    return (pixels + (round == Round::kUp ? group - 1 : 0)) / group;
  }
};

enum class Steps {
  kShared,    // one for all planes
  kPerPlane,  // an array, or an argument for each plane
  kImplied,   // none: the rows have no gaps
};

enum class StepUnit {
  kBytes,
  kWholeSamples,  // given in bytes, but only multiples of the sample size are meaningful
  kSamples,       // given in samples
};

struct Layout {
  std::vector<PlaneShape> planes;
  Steps steps = Steps::kShared;
  StepUnit stepUnit = StepUnit::kBytes;

  Layout with(Steps other) const { return {planes, other, stepUnit}; }
  Layout with(StepUnit other) const { return {planes, steps, other}; }
};

// The source of an operation that works on its destination.
inline const Layout kInPlace{};

inline Layout interleaved(Type type, int channels) { return {{{type, channels}}}; }

inline Layout planar(Type type, int planes = 3) { return {std::vector(planes, PlaneShape{type})}; }

inline Layout threePlane(int groupWidth, int groupHeight, Round columns = Round::kDown,
                         Round rows = Round::kDown) {
  const PlaneShape chroma{Type::k8u, 1, groupWidth, groupHeight, columns, rows};
  return {{{Type::k8u}, chroma, chroma}, Steps::kPerPlane};
}

inline Layout twoPlane(int groupWidth, int groupHeight, Round columns = Round::kDown,
                       Round rows = Round::kDown) {
  return {{{Type::k8u}, {Type::k8u, 2, groupWidth, groupHeight, columns, rows}}, Steps::kPerPlane};
}

}  // namespace kax::test
