/*
 * Models the YCoCg conversions in 64-bit integers and compares the library with them. `forward`
 * and `inverse` choose the plain or the `_Rev` formula by the operation's name and then narrow the
 * result through `wrap` and `saturate`, whose order decides what happens on overflow. Sweeps cover
 * every registered operation, and tables of known pixels pin down rounding, wrapping and
 * saturation.
 */
#include <algorithm>

#include "color_models/pixelwise.h"

namespace kax::test::pixelwise {
namespace {

// Keeps the low bits as a signed number, so 65535 becomes -1 at 16 bits. Any width but 16 counts
// as 32.
int64_t wrap(int64_t value, int bits) {
  return bits == 16 ? int64_t{static_cast<int16_t>(value)} : static_cast<int32_t>(value);
}

// Types other than 8u and 16s pass unchanged, so a 32s result must already fit.
double saturate(int64_t value, Type type) {
  if (type == Type::k8u) return std::clamp<double>(value, 0, 255);
  return type == Type::k16s ? std::clamp<double>(value, -32768, 32767) : value;
}

Pixel forward(const Operation& operation, const Pixel& p) {
  const Type planes = operation.dst.planes[0].type;
  int64_t b = p[0], g = p[1], r = p[2];
  if (named(operation, "_Rev")) {
    // Each step uses the wrapped result of the one before, so the order is fixed. With 16-bit
    // planes, {-32768, 0, 32767} gives co = 65535, wrapped to -1, then t = -32769, wrapped to
    // 32767, cg = -32767 and y = 32767 - 16384 = 16383.
    const int bits = 8 * sizeOf(planes);
    const int64_t co = wrap(r - b, bits);
    const int64_t t = wrap(b + (co >> 1), bits);
    const int64_t cg = wrap(g - t, bits);
    return {1.0 * wrap(t + (cg >> 1), bits), 1.0 * co, 1.0 * cg};
  }
  // Unsigned planes store both differences around 128.
  const int offset = planes == Type::k8u ? 128 : 0;
  if (named(operation, "RGB")) std::swap(r, b);
  // The shifts round down after a bias, so halves go up: r - b = -255 gives -254 >> 1 = -127,
  // while +255 gives 128.
  return {saturate((r + 2 * g + b + 2) >> 2, planes), saturate(((r - b + 1) >> 1) + offset, planes),
          saturate(((2 * g - r - b + 2) >> 2) + offset, planes)};
}

Pixel inverse(const Operation& operation, const Pixel& p) {
  const Type pixels = operation.dst.planes[0].type;
  const int64_t y = p[0], co = p[1], cg = p[2];
  if (named(operation, "RGB")) {
    // Takes the two offsets of 128 out again: they cancel in the first channel, count once in the
    // second and add up to 256 in the third.
    return {saturate(y + co - cg, pixels), saturate(y + cg - 128, pixels),
            saturate(y - co - cg + 256, pixels)};
  }
  Pixel result;
  if (named(operation, "_Rev")) {
    const int64_t t = y - (cg >> 1);
    const int64_t b = t - (co >> 1);
    // Wrapping just the final values is enough, since sums agree modulo 65536: y = 16383, co = -1,
    // cg = -32767 gives b = 32768, which wraps to -32768.
    for (const int64_t v : {b, cg + t, b + co}) result.push_back(saturate(wrap(v, 16), pixels));
  } else {
    for (const int64_t v : {y - co - cg, y + cg, y + co - cg}) {
      // For 8u the 16-bit wrap shows: {32767, 1, 0} gives a red of 32768, which turns into -32768
      // and clamps to 0 instead of 255.
      result.push_back(saturate(wrap(v, pixels == Type::k8u ? 16 : 32), pixels));
    }
  }
  if (named(operation, "C4")) result.push_back(201);
  return result;
}

TEST(YCoCg, ForwardMatchesReference) {
  for (const Operation& operation : operationsNamed("ToYCoCg", 13)) {
    expectMatches(operation,
                  byRule([&](const Pixel& p, int, int) { return forward(operation, p); }));
  }
}

TEST(YCoCg, InverseMatchesReference) {
  for (Operation& operation : operationsNamed("YCoCgTo", 13)) {
    // Reads just the name and the destination type, so it stays valid when `prepare` is set below.
    const Reference reference =
        byRule([&](const Pixel& p, int, int) { return inverse(operation, p); });
    expectMatches(operation, reference);

    // Noise over the planes' whole range saturates nearly every pixel.
    if (operation.src.planes[0].type == operation.dst.planes[0].type) continue;
    operation.prepare = [](Call& call) {
      for (Image& plane : call.src) {
        // Brings 16s planes to about -256..255 and 32s planes to about -32768..32767, near the
        // range of the pixels.
        const int divisor = plane.type() == Type::k16s ? 1 << 7 : 1 << 16;
        for (int y = 0; y < plane.rows(); ++y) {
          for (int x = 0; x < plane.columns(); ++x)
            plane.setValue(x, y, plane.value(x, y) / divisor);
        }
      }
    };
    expectMatches(operation, reference);
  }
}

TEST(YCoCg, KnownPixels) {
  // In the 8u rows a difference of 128 plus the offset makes 256, which saturates to 255.
  expectKnown({
      {kaxiBGRToYCoCg_8u16s_C3P3R, {0, 0, 255}, {64, 128, -64}},
      {kaxiBGRToYCoCg_8u16s_C3P3R, {255, 0, 0}, {64, -127, -64}},
      {kaxiRGBToYCoCg_8u_C3P3R, {255, 0, 0}, {64, 255, 64}},
      {kaxiRGBToYCoCg_8u_C3P3R, {0, 255, 0}, {128, 128, 255}},
      {kaxiYCoCgToBGR_16s8u_P3C3R, {300, 0, 0}, {255, 255, 255}},
      {kaxiYCoCgToBGR_16s8u_P3C3R, {32767, 1, 0}, {255, 255, 0}},
      {kaxiSBGRToYCoCg_16s32s_C3P3R, {-32768, -32768, 32767}, {-16384, 32768, -16384}},
      {kaxiBGRToYCoCg_Rev_8u16s_C3P3R, {0, 0, 255}, {63, 255, -127}},
      {kaxiBGRToYCoCg_Rev_8u16s_C3P3R, {255, 0, 0}, {63, -255, -127}},
      {kaxiBGRToYCoCg_Rev_8u16s_C3P3R, {0, 255, 0}, {127, 0, 255}},
      {kaxiYCoCgToBGR_Rev_16s8u_P3C3R, {63, 255, -127}, {0, 0, 255}},
      {kaxiSBGRToYCoCg_Rev_16s_C3P3R, {-32768, 0, 32767}, {16383, -1, -32767}},
      {kaxiYCoCgToSBGR_Rev_16s_P3C3R, {16383, -1, -32767}, {-32768, 0, 32767}},
      {kaxiSBGRToYCoCg_Rev_16s32s_C3P3R, {-32768, 0, 32767}, {-1, 65535, 1}},
  });
}

TEST(YCoCg, PlainFormsSaturateAt16Bits) {
  // Here co = 32768 is cut to 32767 rather than wrapped to -32768.
  expectKnown({
      {kaxiSBGRToYCoCg_16s_C3P3R, {-32768, -32768, 32767}, {-16384, 32767, -16384}},
      {kaxiSBGRToYCoCg_16s_C4P3R, {-32768, 32767, -32768}, {0, 0, 32767}},
      {kaxiSBGRToYCoCg_16s_C3P3R, {32766, 32767, 32767}, {32767, 1, 0}},
      {kaxiYCoCgToSBGR_16s_P3C3R, {32767, 1, 0}, {32766, 32767, 32767}},
      {kaxiYCoCgToSBGR_32s16s_P3C4R, {32767, 1, 0}, {32766, 32767, 32767}},
  });
}

TEST(YCoCg, ChecksInOrder) {
  // These 14 functions report success for a size below the minimum, the other 12 a bad size. Names
  // are compared whole, so each must be spelled out in full.
  const std::vector<std::string> emptyIsOk{
      "kaxiSBGRToYCoCg_16s32s_C4P3R",     "kaxiYCoCgToBGR_16s8u_P3C3R",
      "kaxiYCoCgToBGR_16s8u_P3C4R",       "kaxiYCoCgToSBGR_16s_P3C3R",
      "kaxiYCoCgToRGB_8u_P3C3R",          "kaxiSBGRToYCoCg_Rev_16s_C3P3R",
      "kaxiSBGRToYCoCg_Rev_16s_C4P3R",    "kaxiSBGRToYCoCg_Rev_16s32s_C4P3R",
      "kaxiYCoCgToBGR_Rev_16s8u_P3C3R",   "kaxiYCoCgToBGR_Rev_16s8u_P3C4R",
      "kaxiYCoCgToSBGR_Rev_16s_P3C3R",    "kaxiYCoCgToSBGR_Rev_16s_P3C4R",
      "kaxiYCoCgToSBGR_Rev_32s16s_P3C3R", "kaxiYCoCgToSBGR_Rev_32s16s_P3C4R"};
  for (const Operation& operation : operationsNamed("YCoCg", 26)) {
    const bool lenient = std::count(emptyIsOk.begin(), emptyIsOk.end(), operation.name) != 0;
    expectChecks(operation, {.belowMinSize = lenient ? kaxStatusOk : kaxStatusBadSize});
  }
}

}  // namespace
}  // namespace kax::test::pixelwise
