/*
 * Builds the clamp table at compile time, with a pointer to entry 370 so that negative values can
 * index it.
 */
#include "frame/clamp_table.h"

#include <algorithm>

#include "pixel/table_math.h"

namespace kax {

constexpr int kZeroEntry = 370;

constexpr std::array<uint8_t, 1000> chop =
    table_math::tableOf<uint8_t, 1000>([](int i) { return std::clamp(i - kZeroEntry, 0, 255); });

constexpr std::array<const uint8_t*, 3> CHOP_ARRAY{&chop[kZeroEntry], nullptr, nullptr};

}  // namespace kax
