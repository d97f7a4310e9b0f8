/* The recipes of docs/video.md give the bytes of the one-call functions that they stand in for,
 * and the full-range ones those of an exact decode, within 1 at 4:4:4 and 2 at 4:2:0. At an odd
 * size, the BT.709 ones leave what a one-call 4:2:0 function leaves and return its warning; the
 * twists write every pixel. */
#include <kaxcc.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

kaxStatus nv12ToRgb709(const uint8_t* y, int yStep, const uint8_t* pairs, int pairStep, int crFirst,
                       uint8_t* rgb, int rgbStep, int w, int h, uint8_t* tmp);
kaxStatus rgbToI420709(const uint8_t* rgb, int rgbStep, uint8_t* const planes[3],
                       const int steps[3], int w, int h, uint8_t* tmp);
kaxStatus fullRange444ToRgb(const uint8_t* const ycc[3], int yccStep, uint8_t* const rgb[3],
                            int rgbStep, int w, int h);
kaxStatus squeezeToStudio(const uint8_t* src, int srcStep, uint8_t* dst, int dstStep, int cols,
                          int rows, int chroma);

/* The largest frame; the smaller ones lie in its planes, with its steps. */
enum { W = 38, H = 6, CW = W / 2, CH = H / 2 };

/* Even, odd and too small for a 2 x 2 block. */
static const int sizes[][2] = {{W, H}, {W - 1, H - 1}, {W, H - 1}, {W - 1, H}, {1, H}, {W, 1}};
enum { SIZES = sizeof sizes / sizeof sizes[0] };

static int failures;
static void expect(int ok, const char* what, int w, int h) {
  if (!ok) {
    printf("FAILED at %d x %d: %s\n", w, h, what);
    ++failures;
  }
}

static void fill(uint8_t* p, size_t n, unsigned seed) {
  for (size_t i = 0; i < n; ++i) p[i] = (uint8_t)((seed = seed * 1103515245u + 12345u) >> 16);
}

static void swapRB(uint8_t* p, int step, int w, int h) {
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      uint8_t* const q = p + row * step + 3 * col;
      const uint8_t t = q[0];
      q[0] = q[2];
      q[2] = t;
    }
}

/* Whether the bytes of rows x step outside the first cols bytes of the first written rows are
 * those of the pattern. */
static int untouched(const uint8_t* got, const uint8_t* pattern, int step, int rows, int cols,
                     int written) {
  for (int row = 0; row < rows; ++row)
    for (int i = row < written ? cols : 0; i < step; ++i)
      if (got[row * step + i] != pattern[row * step + i]) return 0;
  return 1;
}

static kaxStatus expected(int w, int h) {
  return w < 2 || h < 2             ? kaxStatusBadSize
         : w % 2 != 0 || h % 2 != 0 ? kaxStatusPartialBlockWarning
                                    : kaxStatusOk;
}

static void nv12(int crFirst, int w, int h) {
  static uint8_t y[W * H], pairs[W * CH], tmp[W * H * 3 / 2], pattern[W * H * 3];
  static uint8_t got[W * H * 3], want[W * H * 3], cb[CW * CH], cr[CW * CH];
  fill(y, sizeof y, 1);
  fill(pairs, sizeof pairs, 2);
  fill(pattern, sizeof pattern, 3);
  for (int i = 0; i < CW * CH; ++i) {
    cb[i] = pairs[2 * i + crFirst];
    cr[i] = pairs[2 * i + 1 - crFirst];
  }
  memcpy(got, pattern, sizeof got);
  memcpy(want, pattern, sizeof want);
  const kaxStatus status = expected(w, h);
  if (status != kaxStatusBadSize) {
    const uint8_t* const planes[3] = {y, cb, cr};
    const int steps[3] = {W, CW, CW};
    const kaxRoiSize size = {w, h};
    expect(kaxiYCbCr420ToBGR_709CSC_8u_P3C3R(planes, steps, want, 3 * W, size) == status, "BGR", w,
           h);
    swapRB(want, 3 * W, w - w % 2, h - h % 2);
  }
  expect(nv12ToRgb709(y, W, pairs, W, crFirst, got, 3 * W, w, h, tmp) == status, "status", w, h);
  expect(memcmp(got, want, sizeof got) == 0, crFirst ? "NV21 to RGB" : "NV12 to RGB", w, h);
  const int written = status == kaxStatusBadSize ? 0 : h - h % 2;
  expect(untouched(got, pattern, 3 * W, H, 3 * (w - w % 2), written), "NV12 last column, row", w,
         h);
  if (status != kaxStatusBadSize) {
    memcpy(got, pattern, sizeof got);
    expect(nv12ToRgb709(y, W, pairs, W, crFirst, got + 3 * W * (H - 1), -3 * W, w, h, tmp) ==
                   kaxStatusBadStep &&
               memcmp(got, pattern, sizeof got) == 0,
           "a negative step is refused, and nothing written", w, h);
  }
}

static void rgbToI420(int w, int h) {
  static uint8_t rgb[W * H * 3], bgr[W * H * 3], tmp[W * H * 3], pattern[W * H * 3 / 2];
  static uint8_t got[W * H * 3 / 2], want[W * H * 3 / 2];
  fill(rgb, sizeof rgb, 4);
  memcpy(bgr, rgb, sizeof rgb);
  swapRB(bgr, 3 * W, W, H);
  fill(pattern, sizeof pattern, 5);
  memcpy(got, pattern, sizeof got);
  memcpy(want, pattern, sizeof want);
  uint8_t* const gotPlanes[3] = {got, got + W * H, got + W * H + CW * CH};
  uint8_t* const wantPlanes[3] = {want, want + W * H, want + W * H + CW * CH};
  const int steps[3] = {W, CW, CW};
  const kaxRoiSize size = {w, h};
  const kaxStatus status = expected(w, h);
  expect(kaxiBGRToYCbCr420_709CSC_8u_C3P3R(bgr, 3 * W, wantPlanes, steps, size) == status,
         "I420 from BGR", w, h);
  expect(rgbToI420709(rgb, 3 * W, gotPlanes, steps, w, h, tmp) == status, "status", w, h);
  expect(memcmp(got, want, sizeof got) == 0, "RGB to I420", w, h);
  const int blocks = status == kaxStatusBadSize ? 0 : 1;
  expect(untouched(got, pattern, W, H, w - w % 2, blocks * (h - h % 2)) &&
             untouched(gotPlanes[1], pattern + W * H, CW, CH, w / 2, blocks * h / 2) &&
             untouched(gotPlanes[2], pattern + W * H + CW * CH, CW, CH, w / 2, blocks * h / 2),
         "I420 last column, row", w, h);
}

static uint8_t clamped(double v) { return (uint8_t)(v < 0 ? 0 : v > 255 ? 255 : floor(v + 0.5)); }

/* The largest difference of rgb[i] from the exact full-range decode of sample l and chroma c, r. */
static int error601(const uint8_t rgb[3], double l, double c, double r) {
  const uint8_t exact[3] = {clamped(l + 1.402 * r), clamped(l - 0.344136 * c - 0.714136 * r),
                            clamped(l + 1.772 * c)};
  int worst = 0;
  for (int i = 0; i < 3; ++i) {
    const int e = abs(rgb[i] - exact[i]);
    worst = e > worst ? e : worst;
  }
  return worst;
}

static void fullRange444(int w, int h) {
  static uint8_t ycc[3][W * H], out[3][W * H], pattern[W * H];
  for (int i = 0; i < 3; ++i) fill(ycc[i], W * H, 10 + i);
  fill(pattern, sizeof pattern, 13);
  for (int i = 0; i < 3; ++i) memcpy(out[i], pattern, sizeof pattern);
  const uint8_t* const src[3] = {ycc[0], ycc[1], ycc[2]};
  uint8_t* const dst[3] = {out[0], out[1], out[2]};
  expect(fullRange444ToRgb(src, W, dst, W, w, h) == kaxStatusOk, "4:4:4 status", w, h);
  int worst = 0;
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      const int i = row * W + col;
      const uint8_t rgb[3] = {out[0][i], out[1][i], out[2][i]};
      const int e = error601(rgb, ycc[0][i], ycc[1][i] - 128.0, ycc[2][i] - 128.0);
      worst = e > worst ? e : worst;
    }
  expect(worst <= 1, "full range 4:4:4 within 1 of the exact decode", w, h);
  for (int i = 0; i < 3; ++i)
    expect(untouched(out[i], pattern, W, H, w, h), "4:4:4 stays in the ROI", w, h);
}

/* Every sample of a plane of any width, odd or even, so that the strips overlap in each way, and
 * of an odd height; the bytes between and after the rows stay as they were. No sample lies
 * half-way, so the twist's single precision gives the rounded exact value. */
static void squeeze(void) {
  for (int cols = 1; cols <= 16; ++cols)
    for (int chroma = 0; chroma < 2; ++chroma) {
      enum { STEP = 18, ROWS = 3 };
      uint8_t src[STEP * ROWS], dst[STEP * ROWS], pattern[STEP * ROWS];
      fill(src, sizeof src, 20 + cols);
      fill(pattern, sizeof pattern, 40 + cols);
      memcpy(dst, pattern, sizeof dst);
      expect(squeezeToStudio(src, STEP, dst, STEP, cols, ROWS, chroma) == kaxStatusOk,
             "squeeze status", cols, ROWS);
      int exact = 1;
      for (int row = 0; row < ROWS; ++row)
        for (int col = 0; col < cols; ++col) {
          const int s = src[row * STEP + col];
          const double v = chroma ? 128 + 224.0 / 255 * (s - 128) : 16 + 219.0 / 255 * s;
          exact = exact && dst[row * STEP + col] == (uint8_t)floor(v + 0.5);
        }
      expect(exact, chroma ? "squeezed chroma" : "squeezed luma", cols, ROWS);
      expect(untouched(dst, pattern, STEP, ROWS, cols, ROWS), "squeeze stays in the plane", cols,
             ROWS);
    }
}

/* At every plane width from 1 to 8 and an even height, the decode of the squeezed planes. */
static void fullRange420(void) {
  for (int w = 2; w <= 16; w += 2) {
    const int cw = w / 2;
    uint8_t y[16 * H], cb[8 * CH], cr[8 * CH], sy[16 * H], scb[8 * CH], scr[8 * CH],
        rgb[16 * H * 3];
    fill(y, sizeof y, 4 + w);
    fill(cb, sizeof cb, 5 + w);
    fill(cr, sizeof cr, 6 + w);
    expect(squeezeToStudio(y, w, sy, w, w, H, 0) == kaxStatusOk &&
               squeezeToStudio(cb, cw, scb, cw, cw, CH, 1) == kaxStatusOk &&
               squeezeToStudio(cr, cw, scr, cw, cw, CH, 1) == kaxStatusOk,
           "squeeze status", w, H);
    const uint8_t* const planes[3] = {sy, scb, scr};
    const int steps[3] = {w, cw, cw};
    const kaxRoiSize size = {w, H};
    expect(kaxiYCbCr420ToRGB_8u_P3C3R(planes, steps, rgb, 3 * w, size) == kaxStatusOk, "decode", w,
           H);
    int worst = 0;
    for (int row = 0; row < H; ++row)
      for (int col = 0; col < w; ++col) {
        const int k = row / 2 * cw + col / 2;
        const int e =
            error601(&rgb[(row * w + col) * 3], y[row * w + col], cb[k] - 128.0, cr[k] - 128.0);
        worst = e > worst ? e : worst;
      }
    expect(worst <= 2, "full range 4:2:0 within 2 of the exact decode", w, H);
  }
}

int main(void) {
  for (int i = 0; i < SIZES; ++i) {
    nv12(0, sizes[i][0], sizes[i][1]);
    nv12(1, sizes[i][0], sizes[i][1]);
    rgbToI420(sizes[i][0], sizes[i][1]);
    fullRange444(sizes[i][0], sizes[i][1]);
  }
  squeeze();
  fullRange420();
  return failures != 0;
}
