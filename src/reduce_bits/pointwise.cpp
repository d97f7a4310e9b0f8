#include "reduce_bits/pointwise.h"

namespace kax::reduce_bits {
namespace {

// In steps. The divisor is 15, so that the entries run from exactly 0 to exactly 1.
constexpr auto bayer_thresh = arrayOf<4>([](int y) {
  constexpr int kRanks[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return vectorOf<F32x8>([&](int x) { return static_cast<float>(kRanks[y][x % 4]) / 15; });
});

// In pixels. Any multiple of kBlockSize would do; this one is quick both to fill and to walk.
constexpr int kMatrixPeriod = 256;

}  // namespace

OrderedThresholds::OrderedThresholds(float step, const Settings& settings)
    : step_(step), samplesPerPixel_(settings.samplesPerPixel()) {
  if (settings.noise != 0) {
    noise_ = WorkBuffer(settings.buffer)
                 .addNoise(static_cast<float>(-settings.noise) / 100,
                           static_cast<float>(settings.noise) / 100);
  }
  const int pixels = std::min(noise_ ? Noise::kPeriod : kMatrixPeriod, settings.size.width);
  pixels_ = static_cast<int>(roundDown(pixels + kBlockSize - 1, kBlockSize));
}

[[gnu::flatten]] void OrderedThresholds::setRow(int y) {
  const F32x8 matrix = bayer_thresh[y % 4];
  for (Block<8> block{0}; block.x < pixels_; block.x += 8) {
    const F32x8 t = (noise_ ? matrix + noise_->at(block.x, y) : matrix) * step_;
    if (samplesPerPixel_ == 1) {
      store(thresholds_, block, t);
    } else if (samplesPerPixel_ == 3) {
      storeChannels(thresholds_, block, std::array{t, t, t});
    } else {
      storeChannels(thresholds_, block, std::array{t, t, t, t});
    }
  }
}

}  // namespace kax::reduce_bits
