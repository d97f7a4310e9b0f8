/*
 * Demosaics a Bayer image by building two full-colour versions of a region, one with green
 * interpolated along rows and one along columns, and taking for each pixel the version whose
 * surroundings are more homogeneous. Each stage is tabulated over the region plus the margin that
 * the next one reads: 5 for samples, 3 for green, 2 for colours, 1 for homogeneity. The region is
 * then walked in five rectangles, and that division can change the result, since a tie repeats the
 * choice made to its left in the same rectangle row.
 */
#include "ahd/reference.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kax::test::ahd {
namespace {

using Triple = std::array<int64_t, 3>;

// 0 for red, 1 for green, 2 for blue.
int colourAt(kaxBayerGrid grid, int x, int y) {
  constexpr int kCells[4][2][2] = {
      {{2, 1}, {1, 0}}, {{0, 1}, {1, 2}}, {{1, 2}, {0, 1}}, {{1, 0}, {2, 1}}};
  return kCells[grid][y & 1][x & 1];
}

// Reflects about the edge pixel without repeating it: with size 6 the period is 10, so 7 becomes 3
// and -2 becomes 2. The period is even, so parity is kept and a reflected sample has the colour
// that colourAt gives for the place outside the image. The size must be at least 2, or the period
// is 0.
int64_t mirrored(int64_t coordinate, int64_t size) {
  const int64_t period = 2 * (size - 1);
  const int64_t position = std::abs(coordinate) % period;
  return std::min(position, period - position);
}

// The values of a function over a rectangle and a margin around it.
auto tabulate(kaxRect area, int margin, auto function) {
  const int left = area.x - margin, top = area.y - margin, width = area.width + 2 * margin;
  std::vector<decltype(function(0, 0))> values;
  for (int y = top; y < area.y + area.height + margin; ++y) {
    for (int x = left; x < left + width; ++x) values.push_back(function(x, y));
  }
  // The closure owns the table and copies of the bounds, so function is not called after this
  // point. The check in at() covers the whole index: an x beyond the margin can still read from a
  // neighbouring row.
  return [=, table = std::move(values)](int x, int y) {
    return table.at((y - top) * width + x - left);
  };
}

// Green is interpolated in the direction (dx, dy).
auto candidate(const Image& src, kaxBayerGrid grid, kaxRect area, int dx, int dy) {
  const int64_t maximum = src.type() == Type::k8u ? 255 : 65535;
  const auto s = tabulate(area, 5, [&](int x, int y) {
    return static_cast<int64_t>(src.value(mirrored(x, src.columns()), mirrored(y, src.rows())));
  });
  const auto green = tabulate(area, 3, [&](int x, int y) {
    if (colourAt(grid, x, y) == 1) return s(x, y);
    const int64_t a = s(x - dx, y - dy), b = s(x + dx, y + dy);
    const int64_t curvature = 2 * s(x, y) - s(x - 2 * dx, y - 2 * dy) - s(x + 2 * dx, y + 2 * dy);
    // The shifts floor each term before the sum, also for a negative curvature. The clamp keeps
    // green between its two neighbours, so a sharp peak at the centre can't overshoot them.
    return std::clamp((curvature >> 2) + ((a + b) >> 1), std::min(a, b), std::max(a, b));
  });
  const auto redOrBlue = [&](int colour, int x, int y) {
    if (colourAt(grid, x, y) == colour) return s(x, y);
    const auto d = [&](int i, int j) { return s(x + i, y + j) - green(x + i, y + j); };
    // At a green cell the wanted colour lies either left and right or above and below; at a cell
    // of the opposite colour it lies on the four diagonals. The mean is of differences to green,
    // which is added back afterwards.
    const int64_t mean = colourAt(grid, x + 1, y) == colour ? (d(-1, 0) + d(1, 0)) >> 1
                         : colourAt(grid, x, y + 1) == colour
                             ? (d(0, -1) + d(0, 1)) >> 1
                             : (d(-1, -1) + d(1, -1) + d(-1, 1) + d(1, 1)) >> 2;
    return std::clamp<int64_t>(green(x, y) + mean, 0, maximum);
  };
  return tabulate(area, 2, [&](int x, int y) {
    return Triple{redOrBlue(0, x, y), green(x, y), redOrBlue(2, x, y)};
  });
}

Triple yuv(Triple rgb) {
  const auto [r, g, b] = rgb;
  return {(66 * r + 129 * g + 25 * b + 128) >> 8, (-38 * r - 74 * g + 112 * b + 128) >> 8,
          (112 * r - 94 * g - 18 * b + 128) >> 8};
}

struct Distance {
  int64_t luma, chroma;
};

// Left, right, above, below.
std::array<Distance, 4> distances(const auto& rgb, int x, int y) {
  const Triple p = yuv(rgb(x, y));
  const auto to = [&](int i, int j) {
    const Triple n = yuv(rgb(x + i, y + j));
    const int64_t du = n[1] - p[1], dv = n[2] - p[2];
    return Distance{std::abs(n[0] - p[0]), du * du + dv * dv};
  };
  return {to(-1, 0), to(1, 0), to(0, -1), to(0, 1)};
}

int homogeneity(const std::array<Distance, 4>& h, const std::array<Distance, 4>& v) {
  // The tolerance is the smaller of two spreads: the horizontal version measured left and right,
  // the vertical one above and below. A positive result favours the horizontal version, a negative
  // one the vertical.
  const int64_t luma = std::min(std::max(h[0].luma, h[1].luma), std::max(v[2].luma, v[3].luma));
  const int64_t chroma =
      std::min(std::max(h[0].chroma, h[1].chroma), std::max(v[2].chroma, v[3].chroma));
  const auto close = [&](Distance d) { return d.luma <= luma && d.chroma <= chroma; };
  return static_cast<int>(std::ranges::count_if(h, close) - std::ranges::count_if(v, close));
}

// The interior and the top, bottom, left and right bands.
std::vector<kaxRect> rectanglesOf(kaxRect region, kaxRoiSize size, kaxBayerGrid grid) {
  const auto [rx, ry, rw, rh] = region;
  int ix = std::max(rx, 5), iy = std::max(ry, 5);
  int iw = std::max(0, std::min(rx + rw, size.width - 5) - ix);
  int ih = std::max(0, std::min(ry + rh, size.height - 5) - iy);
  // The interior has to start on a red cell. If neither this cell nor the one below is red, the
  // column holds no red, so the start moves right; the next line then moves it down if needed.
  if (colourAt(grid, ix, iy) != 0 && colourAt(grid, ix, iy + 1) != 0) ++ix, --iw;
  if (colourAt(grid, ix, iy) != 0) ++iy, --ih;
  iw = std::max(iw, 0) & ~1;
  ih = std::max(ih, 0) & ~1;
  // A band can get a negative width or height when the region ends before the interior starts; the
  // loops in demosaic then skip it.
  return {{ix, iy, iw, ih},
          {rx, ry, rw, std::min(iy - ry, rh)},
          {rx, iy + ih, rw, ry + rh - (iy + ih)},
          {rx, iy, std::min(ix - rx, rw), ih},
          {ix + iw, iy, rx + rw - (ix + iw), ih}};
}

}  // namespace

void demosaic(const Image& src, kaxRect roi, kaxBayerGrid grid, Image& dst) {
  const kaxRoiSize size{static_cast<int>(src.columns()), static_cast<int>(src.rows())};
  roi.x = std::max(roi.x, 0);
  // A negative origin moves to 0 without shortening the size, so x -3 with width 5 becomes x 0
  // with width 5 if the image is that wide.
  roi.y = std::max(roi.y, 0);
  roi.width = std::min(roi.width, size.width - roi.x);
  roi.height = std::min(roi.height, size.height - roi.y);
  if (roi.width < 1 || roi.height < 1) return;

  const auto horizontal = candidate(src, grid, roi, 1, 0);
  const auto vertical = candidate(src, grid, roi, 0, 1);
  const auto h = tabulate(roi, 1, [&](int x, int y) {
    return homogeneity(distances(horizontal, x, y), distances(vertical, x, y));
  });
  for (const kaxRect r : rectanglesOf(roi, size, grid)) {
    for (int y = r.y; y < r.y + r.height; ++y) {
      // Starts anew in each row of a rectangle, so ties before the first clear decision take the
      // horizontal version.
      bool takeVertical = false;
      for (int x = r.x; x < r.x + r.width; ++x) {
        int sum = 0;
        for (int i = 0; i < 9; ++i) sum += h(x - 1 + i % 3, y - 1 + i / 3);
        if (sum != 0) takeVertical = sum < 0;
        const Triple rgb = takeVertical ? vertical(x, y) : horizontal(x, y);
        for (int c = 0; c < 3; ++c) {
          dst.setValue(3 * (x - roi.x) + c, y - roi.y, static_cast<double>(rgb[c]));
        }
      }
    }
  }
}

}  // namespace kax::test::ahd
