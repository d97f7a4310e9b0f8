/*
 * Diffuses the error of one channel after another as floats, reaching the images through the read
 * and write functions of DiffusionImages. Each entry point picks a kernel, and with it an
 * instantiation of diffuse(), which sets up the quantiser, the noise if there is any, and a
 * Wavefront over the work buffer. For the pixels it is given, ToLevels adds the kernel's share of
 * earlier errors to the values and returns levels and new errors.
 */
#include "reduce_bits/diffusion.h"

#include <cfloat>

#include "reduce_bits/wavefront.h"

namespace kax::reduce_bits {
namespace {

// A kernel gives a pixel's share of its neighbours' errors. The order of its additions is part of
// the result.

template <bool kRoundingPairOrder>
struct FloydSteinberg {
  // e(dx, dy) is the error of the pixel dx columns and dy rows away. Float addition is not
  // associative, so the two orders can differ in the last bits.
  static F32x8 share(auto e) {
    const F32x8 above = kRoundingPairOrder ? (3 * e(1, -1) + 5 * e(0, -1)) + e(-1, -1)
                                           : (3 * e(1, -1) + e(-1, -1)) + 5 * e(0, -1);
    return (above + 7 * e(-1, 0)) * (1.0f / 16);
  }
};

// The weights of the neighbours that lie 1, 2, 3 and 4 pixels away, counting rows and columns.
template <int k1, int k2, int k3, int k4>
struct TwelveNeighbours {
  static F32x8 share(auto e) {
    constexpr float kWeights[] = {0, k1, k2, k3, k4};
    // The sum of all twelve weights: 48 for Jarvis-Judice-Ninke, 42 for Stucki.
    constexpr float kScale = 1.0f / (2 * k1 + 4 * k2 + 4 * k3 + 2 * k4);
    const auto weighted = [&](int dx, int dy) {
      // dy is never positive, so the index is |dx| + |dy|: (1, -2) gives 3 and takes k3.
      return kWeights[(dx < 0 ? -dx : dx) - dy] * e(dx, dy);
    };
    const auto above = [&](int dx) { return weighted(dx, -2) + weighted(dx, -1); };
    const auto column = [&](int dx) { return above(dx) + weighted(dx, 0); };
    const F32x8 sum = (column(-1) + above(1)) + (column(-2) + above(0));
    return ((sum + weighted(2, -2)) + weighted(2, -1)) * kScale;
  }
};
using JarvisJudiceNinke = TwelveNeighbours<7, 5, 3, 1>;
using Stucki = TwelveNeighbours<8, 4, 2, 1>;

// Values below `bottom`, NaN among them, and values from the top on saturate, and leave no error.
template <class Kernel>
struct ToLevels {
  Quantiser quantiser;
  float bottom;

  Diffused operator()(F32x8 value, F32x8 threshold, auto errors) const {
    const F32x8 v = value + Kernel::share(errors);
    const F32x8 level = quantiser.level(v, threshold);
    const auto inRange = [&](F32x8 result) {
      return zeroUnless((v >= bottom) & (v < quantiser.top), result);
    };
    return {select(v >= quantiser.top, splat<F32x8>(quantiser.top), inRange(level)),
            inRange(v - level)};
  }
};

template <class Kernel>
[[gnu::noinline]] void diffuse(const DiffusionImages& images, const Settings& settings,
                               float bottom) {
  const Quantiser quantiser(images.top, settings.levels);
  // Noise of 20 gives bounds at 30 and 70 percent of a step, evenly about its middle.
  const auto percentOfStep = [&](int n) { return static_cast<float>(n) * quantiser.step / 100; };
  WorkBuffer buffer(settings.buffer);
  const Noise* noise = settings.noise == 0 ? nullptr
                                           : buffer.addNoise(percentOfStep(50 - settings.noise),
                                                             percentOfStep(50 + settings.noise));
  Wavefront<ToLevels<Kernel>> wavefront({quantiser, bottom}, quantiser.halfStep(), noise,
                                        settings.size, buffer.errorRows());

  const int64_t stride = settings.samplesPerPixel();
  for (int channel = 0; channel < settings.reducedChannels(); ++channel) {
    const auto firstSample = [&](int64_t x) { return x * stride + channel; };
    // Whole strides, which move faster, unless the row ends before that.
    const auto length = [&](int64_t x, int count) {
      // In a row of 10 pixels of 3 samples, channel 1 at x = 8 starts at sample 25, so 2 pixels
      // get length 5: a sixth sample would lie past the row.
      return std::min(count * stride, settings.size.width * stride - firstSample(x));
    };
    wavefront.run(
        [&](int64_t x, int64_t y, int count, float* values) {
          images.read(images.src.row(y) + firstSample(x) * images.srcSampleBytes, length(x, count),
                      values);
        },
        [&](int64_t x, int64_t y, int count, const float* levels) {
          images.write(images.dst.row(y) + firstSample(x) * images.dstSampleBytes, length(x, count),
                       levels, images.rescale);
        });
  }
}

}  // namespace

void z5_ownReduceBits_fs(const DiffusionImages& images, const Settings& settings) {
  const auto driver =
      images.roundingPair ? diffuse<FloydSteinberg<true>> : diffuse<FloydSteinberg<false>>;
  // With a float source, sums below FLT_EPSILON, tiny positive ones included, become level 0 and
  // pass on no error.
  driver(images, settings, images.floatSource ? FLT_EPSILON : 0);
}

void z5_ownReduceBits_st_jj(const DiffusionImages& images, const Settings& settings) {
  const auto driver =
      settings.method == kaxDitherMethodStucki ? diffuse<Stucki> : diffuse<JarvisJudiceNinke>;
  driver(images, settings, 0);
}

}  // namespace kax::reduce_bits
