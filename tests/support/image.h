// One plane in memory of its own, between two unreadable pages. Rows far apart are mapped one by
// one, so that a step of many GiB costs no more than a small one and the space between is
// unreadable.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "support/random.h"

namespace kax::test {

enum class Type { k8u, k16u, k16s, k32u, k32s, k32f, k64f };

int sizeOf(Type type);

// Integers span their type and floats 0..1, except in kAnyBits.
enum class Content {
  kNoise,    // with runs of extreme, of repeated and of nearly repeated values
  kPicture,  // gradients, edges and a little grain
  kFlat,     // one value throughout
  kAnyBits,  // floats include NaN, infinities, subnormals and huge values
};

struct Placement {
  int64_t step;       // in bytes; negative for an image stored bottom-up, below the row for overlap
  bool atEnd = true;  // against the page after the image, or against the one before it
  int gap = 0;        // bytes between the image and that page
  // Address space kept unmapped before the image, which puts it far from the images made before.
  int64_t isolation = 0;
};

class Image {
 public:
  // `columns` counts samples, not pixels. The rows and the padding start out with a known pattern.
  Image(Type type, int64_t columns, int64_t rows, Placement placement);
  // No padding between the rows, and nothing readable after the last.
  Image(Type type, int64_t columns, int64_t rows = 1)
      : Image(type, columns, rows, {columns * sizeOf(type)}) {}

  Type type() const { return type_; }
  int64_t columns() const { return columns_; }
  int64_t rows() const { return rows_; }
  int64_t rowBytes() const { return columns_ * sizeOf(type_); }
  int64_t step() const { return step_; }
  const Placement& placement() const { return placement_; }

  template <class T = uint8_t>
  T* row(int64_t y) const {
    return reinterpret_cast<T*>(first_ + y * step_);
  }

  // Sample x of row y, at whatever alignment.
  template <class T = uint8_t>
  T get(int64_t x, int64_t y = 0) const {
    T value;
    std::memcpy(&value, row(y) + x * sizeof value, sizeof value);
    return value;
  }
  template <class T = uint8_t>
  void set(int64_t x, int64_t y, std::type_identity_t<T> value) {
    std::memcpy(row(y) + x * sizeof value, &value, sizeof value);
  }

  // The same whatever the type.
  double value(int64_t x, int64_t y = 0) const;
  void setValue(int64_t x, int64_t y, double value);

  // `channels` is the number of samples in a pixel.
  void fill(Content content, Random& random, int channels = 1);

  // Whether the bytes around the rows are as they were at the start.
  bool paddingIntact() const;
  // Under AddressSanitizer, makes any access to those bytes an error, or allows it again.
  void forbidPadding(bool forbidden) const;

  // Where the samples first differ from those of `expected`, with both blocks of samples around
  // that place; empty if nowhere. Samples are compared bit for bit, but any NaN matches any other.
  std::string differenceFrom(const Image& expected) const;

 private:
  struct Unmap {
    size_t bytes;
    void operator()(uint8_t* mapping) const;
  };

  void forEachPadding(auto visit) const;
  bool sameSample(const Image& other, int64_t x, int64_t y) const;
  // The readable bytes from `offset` past begin_, rounded out to whole pages.
  void makeReadable(int64_t offset, int64_t length);

  Type type_;
  int64_t columns_, rows_, step_;
  Placement placement_;
  int64_t page_;
  bool sparse_;  // only the pages around each row are readable
  std::unique_ptr<uint8_t, Unmap> mapping_;
  uint8_t* begin_;  // of the readable pages
  uint8_t* end_;
  uint8_t* first_;  // row 0
};

}  // namespace kax::test
