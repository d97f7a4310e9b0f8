/*
 * Computes single demosaiced pixels in plain scalar code, as the expected values for the library.
 * `bilinearAt` averages neighbours, mirrors at the edges and returns red, green, blue. `vngAt`
 * measures gradients in eight directions, averages the colour estimates of the smooth ones and
 * returns blue, green, red. Both work with the colour of the pixel's row, green and the third
 * colour, and put them in channel order at the end; the tables of offsets share one order of
 * directions.
 */
#include "demosaic/reference.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kax::test::demosaic {
namespace {

// The pattern repeats every two rows and columns, so for GBRG an odd row and an even column give
// index 2, which is R. Coordinates must not be negative, and the grid must be 0 to 3.
char colourAt(kaxBayerGrid grid, int x, int y) {
  return std::array{"BGGR", "RGGB", "GBRG", "GRBG"}[grid][y % 2 * 2 + x % 2];
}

bool inRedRow(kaxBayerGrid grid, int y) {
  return colourAt(grid, 0, y) == 'R' || colourAt(grid, 1, y) == 'R';
}

// Every direction is written out, in the order N, E, S, W and NE, SE, NW, SW.
struct Pair {
  // Offsets from the current pixel to the two samples compared, row before column.
  int dy0, dx0, dy1, dx1;
};
// The differences in `twice` count double. In each table the weights of a direction add up to 8,
// so the eight gradients can be compared with each other.
struct Gradient {
  std::vector<Pair> twice, once;
};
// The two samples of a pair lie two apart along one axis and so share a colour, whatever the
// centre is.
const Gradient kStraight[4]{
    {{{-1, 0, 1, 0}, {-2, 0, 0, 0}},
     {{-1, -1, 1, -1}, {-1, 1, 1, 1}, {-2, -1, 0, -1}, {-2, 1, 0, 1}}},
    {{{0, -1, 0, 1}, {0, 0, 0, 2}}, {{-1, -1, -1, 1}, {1, -1, 1, 1}, {-1, 0, -1, 2}, {1, 0, 1, 2}}},
    {{{-1, 0, 1, 0}, {0, 0, 2, 0}}, {{-1, -1, 1, -1}, {-1, 1, 1, 1}, {0, -1, 2, -1}, {0, 1, 2, 1}}},
    {{{0, -1, 0, 1}, {0, -2, 0, 0}},
     {{-1, -1, -1, 1}, {1, -1, 1, 1}, {-1, -2, -1, 0}, {1, -2, 1, 0}}},
};
// Separate from the table for green because pairs such as {-2, 1} and {-1, 0} are both green just
// when the centre is red or blue; around a green centre they would compare red with blue.
const Gradient kDiagonalAtRedOrBlue[4]{
    {{{-1, 1, 1, -1}, {-2, 2, 0, 0}},
     {{-2, 1, -1, 0}, {-1, 0, 0, -1}, {-1, 2, 0, 1}, {0, 1, 1, 0}}},
    {{{-1, -1, 1, 1}, {0, 0, 2, 2}}, {{-1, 0, 0, 1}, {0, -1, 1, 0}, {0, 1, 1, 2}, {1, 0, 2, 1}}},
    {{{-1, -1, 1, 1}, {-2, -2, 0, 0}},
     {{-2, -1, -1, 0}, {-1, -2, 0, -1}, {-1, 0, 0, 1}, {0, -1, 1, 0}}},
    {{{-1, 1, 1, -1}, {0, 0, 2, -2}},
     {{-1, 0, 0, -1}, {0, -1, 1, -2}, {0, 1, 1, 0}, {1, 0, 2, -1}}},
};
const Gradient kDiagonalAtGreen[4]{
    {{{-1, 1, 1, -1}, {-1, 2, 1, 0}, {-2, 1, 0, -1}, {-2, 2, 0, 0}}, {}},
    {{{-1, -1, 1, 1}, {-1, 0, 1, 2}, {0, -1, 2, 1}, {0, 0, 2, 2}}, {}},
    {{{-1, -1, 1, 1}, {-1, -2, 1, 0}, {-2, -1, 0, 1}, {-2, -2, 0, 0}}, {}},
    {{{-1, 0, 1, -2}, {-1, 1, 1, -1}, {0, 0, 2, -2}, {0, 1, 2, -1}}, {}},
};

// The samples of which twice the mean estimates the row's colour, green, and the third colour.
using Samples = std::vector<std::pair<int, int>>;
// Indexed by direction and then by role, so the rows must keep the order of the gradients.
const Samples kEstimatesAtRedOrBlue[8][3]{
    {{{-2, 0}, {0, 0}}, {{-1, 0}}, {{-1, -1}, {-1, 1}}},
    {{{0, 0}, {0, 2}}, {{0, 1}}, {{-1, 1}, {1, 1}}},
    {{{0, 0}, {2, 0}}, {{1, 0}}, {{1, -1}, {1, 1}}},
    {{{0, -2}, {0, 0}}, {{0, -1}}, {{-1, -1}, {1, -1}}},
    {{{-2, 2}, {0, 0}}, {{-2, 1}, {-1, 0}, {-1, 2}, {0, 1}}, {{-1, 1}}},
    {{{0, 0}, {2, 2}}, {{0, 1}, {1, 0}, {1, 2}, {2, 1}}, {{1, 1}}},
    {{{-2, -2}, {0, 0}}, {{-2, -1}, {-1, -2}, {-1, 0}, {0, -1}}, {{-1, -1}}},
    {{{0, 0}, {2, -2}}, {{0, -1}, {1, -2}, {1, 0}, {2, -1}}, {{1, -1}}},
};
const Samples kEstimatesAtGreen[8][3]{
    {{{-2, -1}, {-2, 1}}, {{-2, 0}, {0, 0}}, {{-1, 0}}},
    {{{0, 1}}, {{0, 0}, {0, 2}}, {{-1, 2}, {1, 2}}},
    {{{2, -1}, {2, 1}}, {{0, 0}, {2, 0}}, {{1, 0}}},
    {{{0, -1}}, {{0, -2}, {0, 0}}, {{-1, -2}, {1, -2}}},
    {{{-2, 1}, {0, 1}}, {{-1, 1}}, {{-1, 0}, {-1, 2}}},
    {{{0, 1}, {2, 1}}, {{1, 1}}, {{1, 0}, {1, 2}}},
    {{{-2, -1}, {0, -1}}, {{-1, -1}}, {{-1, -2}, {-1, 0}}},
    {{{0, -1}, {2, -1}}, {{1, -1}}, {{1, -2}, {1, 0}}},
};

}  // namespace

Pixel bilinearAt(const Image& mosaic, kaxBayerGrid grid, int x, int y) {
  const int64_t width = mosaic.columns();
  const int64_t height = mosaic.rows();
  const auto s = [&](int dx, int dy) {
    const auto mirror = [](int64_t i, int64_t size) {
      // Handles one sample beyond an edge: -1 maps to 1 and `size` to `size - 2`. Both keep the
      // parity and so the colour, and both need a size of at least 2.
      return i < 0 ? 1 : i == size ? size - 2 : i;
    };
    return static_cast<int>(mosaic.value(mirror(x + dx, width), mirror(y + dy, height)));
  };
  const int horizontal = (s(-1, 0) + s(1, 0) + 1) / 2;
  const int vertical = (s(0, -1) + s(0, 1) + 1) / 2;

  // Starts with the case of a green pixel, whose row neighbours have the row's colour and whose
  // column neighbours have the third.
  Pixel pixel{horizontal, s(0, 0), vertical};
  if (colourAt(grid, x, y) != 'G') {
    pixel = {s(0, 0), (s(-1, 0) + s(1, 0) + s(0, -1) + s(0, 1) + 2) / 4,
             (s(-1, -1) + s(1, -1) + s(-1, 1) + s(1, 1) + 2) / 4};
    // The differences need two samples on each side. Nearer to the edge, and when they tie, green
    // stays the mean of all four neighbours.
    if (x >= 2 && x < width - 2 && y >= 2 && y < height - 2) {
      const int dh = std::abs(s(-2, 0) - s(2, 0));
      const int dv = std::abs(s(0, -2) - s(0, 2));
      if (dh != dv) pixel[1] = dh < dv ? horizontal : vertical;
    }
  }
  // Up to here the row's colour comes first, which is red just in a red row.
  if (!inRedRow(grid, y)) std::swap(pixel[0], pixel[2]);
  return pixel;
}

Pixel vngAt(const Image& mosaic, kaxBayerGrid grid, int x, int y, const float* scale) {
  // Reads without mirroring, so the pixel must lie at least two samples from every edge.
  const auto p = [&](int dy, int dx) { return static_cast<int>(mosaic.value(x + dx, y + dy)); };
  const bool green = colourAt(grid, x, y) == 'G';

  std::array<int, 8> gradients{};
  for (int d = 0; d < 8; ++d) {
    const Gradient& g = (d < 4   ? kStraight
                         : green ? kDiagonalAtGreen
                                 : kDiagonalAtRedOrBlue)[d % 4];
    for (const Pair& a : g.twice) gradients[d] += 2 * std::abs(p(a.dy0, a.dx0) - p(a.dy1, a.dx1));
    for (const Pair& a : g.once) gradients[d] += std::abs(p(a.dy0, a.dx0) - p(a.dy1, a.dx1));
  }
  const auto [least, greatest] = std::minmax_element(gradients.begin(), gradients.end());
  // Adding at least 1 puts the threshold above the smallest gradient. At least one direction is
  // thus selected, even in a flat image, and the division by `selected` below is never by zero.
  const int threshold = *least + std::max(*greatest / 2, 1);

  int selected = 0;
  Pixel sums{};
  for (int d = 0; d < 8; ++d) {
    if (gradients[d] >= threshold) continue;
    ++selected;
    for (int role = 0; role < 3; ++role) {
      const Samples& samples = (green ? kEstimatesAtGreen : kEstimatesAtRedOrBlue)[d][role];
      int sum = 0;
      for (const auto& [dy, dx] : samples) sum += p(dy, dx);
      // Twice the mean, cut to a whole number for each direction: four samples with the sum 151
      // give 302 / 4 = 75.
      sums[role] += 2 * sum / static_cast<int>(samples.size());
    }
  }

  const double top = mosaic.type() == Type::k8u ? 255 : 65535;
  Pixel pixel{};
  for (int c = 0; c < 3; ++c) {
    // Output is blue, green, red, while role 0 is the row's colour, so a red row reads the roles
    // backwards.
    const int role = inRedRow(grid, y) ? 2 - c : c;
    // The pixel's own colour is subtracted, so that channel changes by 0. With six directions and
    // sums of 440 for green and 250 for blue, green is 190 / 12 = 15.8, rounded to 16, above the
    // blue sample.
    const double change = std::nearbyint((sums[role] - sums[green ? 1 : 0]) / (2.0 * selected));
    const auto value = static_cast<float>(std::clamp(p(0, 0) + change, 0.0, top));
    const double product = std::nearbyint(value * (scale ? scale[c] : 1));
    // A product of 2^31 or more gives 0 instead of the top value, and so does NaN, for which the
    // comparison is false.
    pixel[c] = product < 0x1p31 ? static_cast<int>(std::clamp(product, 0.0, top)) : 0;
  }
  return pixel;
}

}  // namespace kax::test::demosaic
