// Clamping to a byte with one load, for scalar code.
#pragma once

#include <array>
#include <cstdint>

namespace kax {

// chop[i] is i - 370, clamped to 0..255.
extern const std::array<uint8_t, 1000> chop;

// CHOP_ARRAY[0][v] is v clamped to 0..255, for v from -370 to 629. The other two are null.
extern const std::array<const uint8_t*, 3> CHOP_ARRAY;

}  // namespace kax
