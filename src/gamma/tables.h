// The BT.709 curve and its inverse for every 8-bit and 16-bit sample.
#pragma once

#include "pixel/bt709.h"

namespace kax::gamma {

using bt709::tableFwd8u;
inline constexpr auto tableInv8u = bt709::table8u(bt709::decode);

// Defined in the file that write_tables.cpp writes.
extern const uint16_t tableFwd16u[65536];
extern const uint16_t tableInv16u[65536];

}  // namespace kax::gamma
