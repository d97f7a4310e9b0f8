// The methods in which a sample's result depends on no other sample: no dither, and ordered dither.
#pragma once

#include "reduce_bits/quantiser.h"
#include "reduce_bits/settings.h"
#include "reduce_bits/work_buffer.h"

namespace kax::reduce_bits {

// Keeps huge floats from overflowing the conversion to integers, and sends NaN to the bottom. The
// bounds lie a whole range outside 0..1, so that no threshold brings such a value back in.
template <class Src>
F32x8 bounded(F32x8 v) {
  return std::is_same_v<Src, float> ? clamp(v, -1, 2) : v;
}

// Alone among the methods, this one computes on 0..1 whatever the source.
template <class Src, class Dst>
[[gnu::noinline, gnu::flatten]] void z5_ownNo_RQ(Plane<const Src> src, Plane<Dst> dst,
                                                 Settings settings) {
  constexpr float kToUnit = 1 / kTop<Src>;
  const Quantiser quantiser(1, settings.levels);
  const auto half = splat<F32x8>(quantiser.halfStep());
  const int64_t count = int64_t{settings.size.width} * settings.samplesPerPixel();
  for (int y = 0; y < settings.size.height; ++y) {
    mapSamples(
        src.row(y), dst.row(y), count, settings.keepsAlpha(),
        [](F32x8 v) { return bounded<Src>(v) * kToUnit; },
        [&](F32x8 x, int64_t) { return quantiser.level(x, half); },
        [](F32x8 level) { return level * kTop<Dst>; });
  }
}

// The thresholds of ordered dither for the samples of one row, as far as it takes them to repeat.
class OrderedThresholds {
 public:
  OrderedThresholds(float step, const Settings& settings);

  void setRow(int y);

  // In samples.
  int period() const { return pixels_ * samplesPerPixel_; }
  F32x8 at(int64_t sample) const { return loadValue<F32x8>(thresholds_ + sample); }

 private:
  float step_;
  const Noise* noise_ = nullptr;
  int samplesPerPixel_;
  int pixels_;  // a multiple of kBlockSize
  alignas(32) float thresholds_[Noise::kPeriod * 4];
};

// Ordered dither, with the 4 x 4 Bayer matrix of thresholds.
template <class Src, class Dst>
[[gnu::noinline, gnu::flatten]] void z5_ownReduceBits_bayer(Plane<const Src> src, Plane<Dst> dst,
                                                            Settings settings) {
  const Quantiser quantiser(kTop<Src>, settings.levels);
  const Rescale rescale = rescaleOf<Src, Dst>(kRoundingPair<Src, Dst> && settings.noise != 0 &&
                                              settings.layout != kaxChannelLayoutC4);
  const bool keepAlpha = settings.keepsAlpha();
  const int64_t count = int64_t{settings.size.width} * settings.samplesPerPixel();
  OrderedThresholds thresholds(quantiser.step, settings);
  const int64_t period = thresholds.period();
  for (int y = 0; y < settings.size.height; ++y) {
    thresholds.setRow(y);
    for (int64_t first = 0; first < count; first += period) {
      mapSamples(
          src.row(y) + first, dst.row(y) + first, std::min(period, count - first), keepAlpha,
          [](F32x8 v) { return bounded<Src>(v); },
          [&](F32x8 v, int64_t x) { return quantiser.level(v, thresholds.at(x)); }, rescale);
    }
  }
}

}  // namespace kax::reduce_bits
