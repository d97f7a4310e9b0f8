/* Draws a colour chart, takes it through 4:2:0 and back, through a dither and through a demosaic,
 * prints how far each result is from the chart, and writes all four side by side.
 *
 * Usage: chart [OUTPUT.png] */
#include <kaxcc.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include "png.h"

enum { WIDTH = 224, HEIGHT = 224, PANELS = 4, GAP = 8 };
enum { PICTURE_WIDTH = PANELS * (WIDTH + GAP) - GAP, STEP = 3 * PICTURE_WIDTH };
static const kaxRoiSize size = {WIDTH, HEIGHT};

/* Each panel is a region of interest in this one image: a pointer to its corner, and STEP. */
static uint8_t picture[HEIGHT * STEP];

static uint8_t* panel(int index) { return picture + 3 * index * (WIDTH + GAP); }

static void require(kaxStatus status) {
  if (status >= kaxStatusOk) return;
  fprintf(stderr, "kaxCC status %d\n", (int)status);
  exit(EXIT_FAILURE);
}

/* From the top: all hues from dark to light, a gray ramp, and stripes that get ever finer. */
static void drawChart(uint8_t* rgb) {
  static uint8_t hls[HEIGHT][WIDTH][3];
  for (int y = 0; y < HEIGHT; ++y) {
    for (int x = 0; x < WIDTH; ++x) {
      const int ramp = 255 * x / (WIDTH - 1);
      const int redOrBlue = x * x / 1000 % 2 ? 0 : 170;
      hls[y][x][0] = (uint8_t)(y < 176 ? ramp : redOrBlue);
      hls[y][x][1] = (uint8_t)(y < 144 ? 20 + 3 * y / 2 : y < 176 ? ramp : 128);
      hls[y][x][2] = (uint8_t)(y < 144 ? 255 : y < 176 ? 0 : 160);
    }
  }
  require(kaxiHLSToRGB_8u_C3R(&hls[0][0][0], 3 * WIDTH, rgb, STEP, size));
}

static void through420(const uint8_t* src, uint8_t* dst) {
  static uint8_t y[HEIGHT * WIDTH], cb[HEIGHT * WIDTH / 4], cr[HEIGHT * WIDTH / 4];
  uint8_t* const planes[3] = {y, cb, cr};
  const uint8_t* const written[3] = {y, cb, cr};
  const int steps[3] = {WIDTH, WIDTH / 2, WIDTH / 2};
  require(kaxiRGBToYCbCr420_8u_C3P3R(src, STEP, planes, steps, size));
  require(kaxiYCbCr420ToRGB_8u_P3C3R(written, steps, dst, STEP, size));
}

static void throughDither(const uint8_t* src, uint8_t* dst) {
  const kaxDitherMethod method = kaxDitherMethodFloydSteinberg;
  const int noise = 0, levels = 4;
  int bytes = 0;
  require(kaxiReduceBitsGetBufferSize(kaxChannelLayoutC3, size, noise, method, &bytes));
  uint8_t* buffer = malloc(bytes);
  require(kaxiReduceBits_8u_C3R(src, STEP, dst, STEP, size, noise, method, levels, buffer));
  free(buffer);
}

/* A camera sees one colour at each pixel: red and green in even rows, green and blue in odd ones.
 */
static void throughMosaic(const uint8_t* src, uint8_t* dst) {
  static uint8_t mosaic[HEIGHT][WIDTH];
  for (int y = 0; y < HEIGHT; ++y) {
    for (int x = 0; x < WIDTH; ++x) mosaic[y][x] = src[y * STEP + 3 * x + x % 2 + y % 2];
  }
  const kaxRect all = {0, 0, WIDTH, HEIGHT};
  require(kaxiCFAToRGB_8u_C1C3R(&mosaic[0][0], all, size, WIDTH, dst, STEP, kaxBayerGridRGGB));
}

static double rmsError(const uint8_t* a, const uint8_t* b) {
  double sum = 0;
  for (int y = 0; y < HEIGHT; ++y) {
    for (int i = y * STEP; i < y * STEP + 3 * WIDTH; ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  }
  return sqrt(sum / (3 * WIDTH * HEIGHT));
}

int main(int argc, char** argv) {
  static const struct {
    const char* name;
    void (*convert)(const uint8_t* src, uint8_t* dst);
  } trips[PANELS - 1] = {{"YCbCr 4:2:0 and back", through420},
                         {"dithered to 4 levels", throughDither},
                         {"Bayer mosaic and back", throughMosaic}};
  const char* path = argc > 1 ? argv[1] : "chart.png";

  printf("%s %s\n", kaxccGetLibVersion()->name, kaxccGetLibVersion()->version);
  drawChart(panel(0));
  for (int i = 1; i < PANELS; ++i) {
    trips[i - 1].convert(panel(0), panel(i));
    printf("%-22s RMS error %5.2f of 255\n", trips[i - 1].name, rmsError(panel(0), panel(i)));
  }
  if (writePng(path, picture, PICTURE_WIDTH, HEIGHT) != 0) {
    perror(path);
    return EXIT_FAILURE;
  }
  printf("wrote %s\n", path);
  return EXIT_SUCCESS;
}
