// What the bytes of a fuzz input choose, shared by the fuzzer and the writer of its seeds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kax::test {

// Two bytes for each choice, in this order: the row of the table, the arrangement, the size class,
// the size, the content, then the arguments and settings of the call.
constexpr size_t kChoiceBytes = 32;
// Then the paddings, alignments and pages of the images; the rest of the input is their pixels.
constexpr size_t kPlacementBytes = 32;

constexpr int kArrangements = 8;  // all of Arrangement

enum class SizeClass {
  kTiny,       // up to 8 x 4
  kSmall,      // up to 80 x 20
  kBlockEdge,  // a multiple of 16 wide, or one off
  kMedium,     // up to 1100 x 20
  kWide,       // 1100 to 2048 wide, up to 4 rows
  kTall,       // up to 32 wide, 21 to 1100 rows
  kPicture,    // up to 1920 wide or 1080 tall, and 2^15 pixels
};

// A size class is drawn as one of kSizeDraws values, so that costly classes are rare unless the
// input asks for them.
constexpr int kSizeDraws = 32;
constexpr SizeClass sizeClassOf(int draw) {
  using enum SizeClass;
  return draw < 4    ? kTiny
         : draw < 16 ? kSmall
         : draw < 20 ? kBlockEdge
         : draw < 26 ? kMedium
         : draw < 28 ? kWide
         : draw < 31 ? kTall
                     : kPicture;
}

// An input that calls the given row of the table in the given arrangement, and leaves every other
// choice to the hash of the input.
inline std::array<uint8_t, 4> seedInput(int row, int arrangement) {
  return {static_cast<uint8_t>(row), static_cast<uint8_t>(row >> 8),
          static_cast<uint8_t>(arrangement), static_cast<uint8_t>(arrangement >> 8)};
}

}  // namespace kax::test
