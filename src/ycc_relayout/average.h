// Averages that round up in the first columns of a row and down in the rest.
#pragma once

#include "ycc_relayout/walk.h"

namespace kax::ycc_relayout {

struct AvgUp {
  U8x16 operator()(U8x16 a, U8x16 b) const { return average(a, b); }
};

struct AvgDown {
  U8x16 operator()(U8x16 a, U8x16 b) const { return ~average(~a, ~b); }
  uint8_t operator()(uint8_t a, uint8_t b) const { return static_cast<uint8_t>((a + b) >> 1); }
};

// Calls body(avg, block) over a row: with AvgUp before column `upEnd`, with AvgDown from it on.
// That column is part of the result; kBlockWidth is not.
void coverRounding(int64_t upEnd, int64_t width, auto body) {
  coverColumns(0, upEnd, [&](auto block) { body(AvgUp{}, block); });
  coverColumns(upEnd, width, [&](auto block) { body(AvgDown{}, block); });
}

}  // namespace kax::ycc_relayout
