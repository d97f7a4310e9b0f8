/*
 * Keeps a plane of samples in its own memory mapping, fills it with reproducible content and finds
 * stray writes and differing samples. The constructor reserves inaccessible address space, opens
 * the pages that the rows need, and writes a fixed byte over rows and padding. forEachPadding
 * defines which bytes count as padding; the constructor, paddingIntact and forbidPadding all go
 * through it, so they agree. Typed work is dispatched by withType from the runtime type to a
 * template lambda.
 */
#include "support/image.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <sstream>

namespace kax::test {
namespace {

constexpr uint8_t kPaddingByte = 0xA5;
// The padding that is watched on each side of a row. The rest of a huge step stays unmapped.
constexpr int64_t kMargin = 128;

// Calls visit(T{}) with the C++ type of the samples.
auto withType(Type type, auto visit) {
  // The return type is deduced, so visit must return the same type for every sample type.
  switch (type) {
    case Type::k8u:
      return visit(uint8_t{});
    case Type::k16u:
      return visit(uint16_t{});
    case Type::k16s:
      return visit(int16_t{});
    case Type::k32u:
      return visit(uint32_t{});
    case Type::k32s:
      return visit(int32_t{});
    case Type::k32f:
      return visit(float{});
    case Type::k64f:
      break;
  }
  return visit(double{});
}

// From 0..1 to the range of the type.
template <class T>
T scaled(double unit) {
  using Limits = std::numeric_limits<T>;
  if constexpr (!Limits::is_integer) return static_cast<T>(unit);
  // Counted in double, as the 32-bit types would overflow. For uint8_t the count is 256: 0.5 gives
  // 128, and 1.0 is held to 255 instead of wrapping to 0.
  const double count = static_cast<double>(Limits::max()) - Limits::min() + 1;
  return static_cast<T>(Limits::min() + static_cast<int64_t>(std::min(unit * count, count - 1)));
}

double pictureAt(int64_t x, int64_t y, int64_t channel, Random& random) {
  // The distance from 512 folds the ramp into a triangle wave, so the wrap from 1023 to 0 makes no
  // edge; edges come from the tiles. At x, y and channel 0 the result is 0.6 + 0.35 plus grain.
  const int64_t ramp = (x * (channel + 1) + y * (3 - channel) + channel * 300) % 1024;
  const bool brightTile = (x / 97 + y / 61 + channel) % 3 == 0;
  return static_cast<double>(std::abs(ramp - 512)) * (0.6 / 512) + (brightTile ? 0.35 : 0.01) +
         0.03 * random.unit();
}

template <class T>
T anyBits(Random& random) {
  using Limits = std::numeric_limits<T>;
  if (!Limits::is_integer && random.oneIn(2)) return static_cast<T>(random.unit() * 3 - 1);
  if (random.oneIn(2)) {
    // For integer types the last three limits are all 0, so zero comes up more often there.
    const T special = random.oneOf<T>({0, 1, Limits::max(), Limits::min(), Limits::denorm_min(),
                                       Limits::infinity(), Limits::quiet_NaN()});
    return !Limits::is_integer && random.oneIn(2) ? static_cast<T>(-special) : special;
  }
  const uint64_t bits = random.bits();
  T value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

int sizeOf(Type type) {
  return withType(type, [](auto sample) { return int{sizeof sample}; });
}

void Image::Unmap::operator()(uint8_t* mapping) const { munmap(mapping, bytes); }

// Overlapping rows have no padding between them. Rows mapped one by one are watched up to the
// edges of their pages, so that a stray access there shows in any build.
void Image::forEachPadding(auto visit) const {
  // Zero when the rows overlap or repeat, so that no row's samples are taken for padding.
  const int64_t between = std::max<int64_t>(0, std::abs(step_) - rowBytes());
  for (int64_t y = 0; y < rows_; ++y) {
    // Position in memory order: with a negative step row 0 lies highest. Only the lowest and
    // highest rows border the ends of the readable area.
    const int64_t place = step_ < 0 ? rows_ - 1 - y : y;
    uint8_t* const rowEnd = row(y) + rowBytes();
    int64_t before = place == 0 ? row(y) - begin_ : between;
    int64_t after = place == rows_ - 1 ? end_ - rowEnd : between;
    if (sparse_) {
      const int64_t start = row(y) - begin_;
      // Must round exactly as makeReadable does, or the visit would touch unreadable memory. With
      // 4096-byte pages, a row of 96 bytes at offset 10000 has pages 8192 to 12288 open, so 1808
      // bytes before it and 2192 after.
      before = std::min(before, start - std::max<int64_t>(0, start - kMargin) / page_ * page_);
      after = std::min(
          after, (start + rowBytes() + kMargin + page_ - 1) / page_ * page_ - (start + rowBytes()));
    } else {
      before = std::min(kMargin, before);
      after = std::min(kMargin, after);
    }
    if (before > 0) visit(row(y) - before, before);
    if (after > 0) visit(rowEnd, after);
  }
}

void Image::makeReadable(int64_t offset, int64_t length) {
  // The offset may be negative for a row near the start. Clamping both ends keeps the pages around
  // the readable area closed.
  const int64_t first = std::max<int64_t>(0, offset) / page_ * page_;
  const int64_t last = std::min(end_ - begin_, (offset + length + page_ - 1) / page_ * page_);
  if (last > first && mprotect(begin_ + first, last - first, PROT_READ | PROT_WRITE) != 0) {
    throw std::bad_alloc();
  }
}

// Rows are opened singly only when the gap exceeds both margins plus four pages, so that the
// rounded-out pages of neighbouring rows cannot meet.
Image::Image(Type type, int64_t columns, int64_t rows, Placement placement)
    : type_(type),
      columns_(columns),
      rows_(rows),
      step_(placement.step),
      placement_(placement),
      page_(sysconf(_SC_PAGESIZE)),
      sparse_(rows > 1 && std::abs(step_) - rowBytes() > 2 * kMargin + 4 * page_) {
  // From the start of the lowest row to the end of the highest. Three rows of 100 bytes at step
  // -128 span 2 * 128 + 100 = 356 bytes.
  const int64_t span = rows > 0 ? (rows - 1) * std::abs(step_) + rowBytes() : 0;
  const int64_t readable = (span + placement.gap + page_ - 1) / page_ * page_;
  const size_t bytes = placement.isolation + readable + 2 * page_;
  // This reserves addresses only; nothing is accessible until makeReadable opens it.
  void* mapping = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANON | MAP_NORESERVE, -1, 0);
  if (mapping == MAP_FAILED) throw std::bad_alloc();
  mapping_ = {static_cast<uint8_t*>(mapping), Unmap{bytes}};
  // The isolation must be a multiple of the page size, because mprotect takes only page-aligned
  // addresses.
  begin_ = mapping_.get() + placement.isolation + page_;
  end_ = begin_ + readable;

  uint8_t* const lowest = placement.atEnd ? end_ - placement.gap - span : begin_ + placement.gap;
  // Row 0 of a bottom-up image is the highest one. In the example of 356 bytes, placed at the end
  // without a gap, it starts 256 bytes above the lowest row and ends exactly at end_.
  first_ = step_ < 0 && rows > 0 ? lowest - (rows - 1) * step_ : lowest;
  if (!sparse_) {
    makeReadable(0, readable);
  } else {
    for (int64_t y = 0; y < rows; ++y)
      makeReadable(row(y) - begin_ - kMargin, rowBytes() + 2 * kMargin);
  }
  for (int64_t y = 0; y < rows; ++y) std::memset(row(y), kPaddingByte, rowBytes());
  forEachPadding([](uint8_t* p, int64_t length) { std::memset(p, kPaddingByte, length); });
}

double Image::value(int64_t x, int64_t y) const {
  return withType(type_, [&]<class T>(T) { return static_cast<double>(get<T>(x, y)); });
}

// The cast drops fractions for integer types, and the value must lie within the range of the type.
void Image::setValue(int64_t x, int64_t y, double value) {
  withType(type_, [&]<class T>(T) { set<T>(x, y, static_cast<T>(value)); });
}

void Image::fill(Content content, Random& random, int channels) {
  withType(type_, [&]<class T>(T) {
    // Noise changes its kind every few pixels, so that whole chroma groups are extreme, alike or
    // nearly alike.
    int kind = 0;
    // One unit from a neighbour: the least difference there is, which low-contrast thresholds see.
    const auto nudged = [&](T value) {
      using Limits = std::numeric_limits<T>;
      if constexpr (Limits::is_integer) {
        // At either limit the only way is inward, so the value never wraps: for uint8_t, 0 becomes
        // 1 and 255 becomes 254.
        const bool up = value == Limits::min() || (value != Limits::max() && random.oneIn(2));
        return static_cast<T>(up ? value + 1 : value - 1);
      } else {
        const double step = random.oneIn(2) ? 1.0 / 1024 : -1.0 / 1024;
        return static_cast<T>(std::clamp(static_cast<double>(value) + step, 0.0, 1.0));
      }
    };
    const auto noiseAt = [&](int64_t x, int64_t y) {
      // The kind can change only at the first sample of a pixel, so all its channels share one.
      // Kinds above 4, and those whose neighbour would lie outside the image, end in plain uniform
      // noise.
      if (x % channels == 0 && random.oneIn(4)) kind = random.between(0, 7);
      if (kind == 0) return scaled<T>(random.between(0, 1));
      if (kind == 1 && x >= channels) return get<T>(x - channels, y);
      if (kind == 2 && x >= 1) return get<T>(x - 1, y);
      if (kind == 3 && x >= channels) return nudged(get<T>(x - channels, y));
      if (kind == 4 && y >= 1) return nudged(get<T>(x, y - 1));
      return scaled<T>(random.unit());
    };
    // Rows run from the first and samples from the left, because the noise reads the samples to
    // the left and in the row above.
    for (int64_t y = 0; y < rows_; ++y) {
      for (int64_t x = 0; x < columns_; ++x) {
        set<T>(x, y,
               content == Content::kNoise ? noiseAt(x, y)
               : content == Content::kPicture
                   ? scaled<T>(pictureAt(x / channels, y, x % channels, random))
               : content == Content::kFlat ? scaled<T>(0.5)
                                           : anyBits<T>(random));
      }
    }
  });
}

bool Image::paddingIntact() const {
  bool intact = true;
  forEachPadding([&](const uint8_t* p, int64_t length) {
    intact = intact && std::count(p, p + length, kPaddingByte) == length;
  });
  return intact;
}

// Allow access again before calling paddingIntact, which reads these same bytes.
void Image::forbidPadding(bool forbidden) const {
  forEachPadding([=](const uint8_t* p, int64_t length) {
    forbidden ? ASAN_POISON_MEMORY_REGION(p, length) : ASAN_UNPOISON_MEMORY_REGION(p, length);
  });
}

bool Image::sameSample(const Image& other, int64_t x, int64_t y) const {
  const int size = sizeOf(type_);
  return std::memcmp(row(y) + x * size, other.row(y) + x * size, size) == 0 ||
         (std::isnan(value(x, y)) && std::isnan(other.value(x, y)));
}

std::string Image::differenceFrom(const Image& expected) const {
  for (int64_t y = 0; y < rows_; ++y) {
    // Rows of equal bytes are skipped at once. A row that differs only in the bits of its NaNs
    // goes through the sample loop and yields nothing. Both images must have the same type and
    // dimensions.
    if (std::memcmp(row(y), expected.row(y), rowBytes()) == 0) continue;
    for (int64_t x = 0; x < columns_; ++x) {
      if (sameSample(expected, x, y)) continue;
      std::ostringstream text;
      // 17 digits tell any two doubles apart; the block below makes do with 9, enough for floats.
      text.precision(17);
      text << "sample " << x << " of row " << y << " is " << value(x, y) << ", not "
           << expected.value(x, y);
      // The block around it, as the rows of both images; * marks each sample that differs.
      constexpr int64_t kAcross = 6;
      constexpr int64_t kAbove = 2;
      const int64_t left = std::max<int64_t>(0, x - kAcross);
      const int64_t right = std::min(columns_, x + kAcross + 1);
      text.precision(9);
      text << "; samples " << left << " to " << right - 1 << " (actual | expected):";
      for (int64_t near = std::max<int64_t>(0, y - kAbove); near < std::min(rows_, y + kAbove + 1);
           ++near) {
        text << "\n    row " << near << ":";
        for (const Image* image : {this, &expected}) {
          for (int64_t column = left; column < right; ++column) {
            text << " " << image->value(column, near)
                 << (sameSample(expected, column, near) ? "" : "*");
          }
          if (image == this) text << " |";
        }
      }
      return text.str();
    }
  }
  return {};
}

}  // namespace kax::test
