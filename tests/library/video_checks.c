/* The recipes of docs/video.md give the bytes of the one-call functions that they stand in for,
 * and the full-range ones those of an exact decode, within 1 at 4:4:4 and 2 at 4:2:0. */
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

enum { W = 38, H = 6, CW = W / 2, CH = H / 2 };

static int failures;
static void expect(int ok, const char* what) {
  if (!ok) {
    printf("FAILED: %s\n", what);
    ++failures;
  }
}

static void fill(uint8_t* p, size_t n, unsigned seed) {
  for (size_t i = 0; i < n; ++i) p[i] = (uint8_t)((seed = seed * 1103515245u + 12345u) >> 16);
}

static void swapRB(uint8_t* p, size_t pixels) {
  for (size_t i = 0; i < pixels; ++i) {
    const uint8_t t = p[3 * i];
    p[3 * i] = p[3 * i + 2];
    p[3 * i + 2] = t;
  }
}

static void nv12(int crFirst) {
  static uint8_t y[W * H], pairs[W * CH], tmp[W * H * 3 / 2], got[W * H * 3], want[W * H * 3];
  static uint8_t cb[CW * CH], cr[CW * CH];
  fill(y, sizeof y, 1);
  fill(pairs, sizeof pairs, 2);
  for (int i = 0; i < CW * CH; ++i) {
    cb[i] = pairs[2 * i + crFirst];
    cr[i] = pairs[2 * i + 1 - crFirst];
  }
  const uint8_t* const planes[3] = {y, cb, cr};
  const int steps[3] = {W, CW, CW};
  const kaxRoiSize size = {W, H};
  expect(kaxiYCbCr420ToBGR_709CSC_8u_P3C3R(planes, steps, want, 3 * W, size) == kaxStatusOk, "BGR");
  swapRB(want, W * H);
  expect(nv12ToRgb709(y, W, pairs, W, crFirst, got, 3 * W, W, H, tmp) == kaxStatusOk, "status");
  expect(memcmp(got, want, sizeof got) == 0, crFirst ? "NV21 to RGB" : "NV12 to RGB");
}

static void rgbToI420(void) {
  static uint8_t rgb[W * H * 3], bgr[W * H * 3], tmp[W * H * 3];
  static uint8_t got[W * H * 3 / 2], want[W * H * 3 / 2];
  fill(rgb, sizeof rgb, 3);
  memcpy(bgr, rgb, sizeof rgb);
  swapRB(bgr, W * H);
  uint8_t* const gotPlanes[3] = {got, got + W * H, got + W * H + CW * CH};
  uint8_t* const wantPlanes[3] = {want, want + W * H, want + W * H + CW * CH};
  const int steps[3] = {W, CW, CW};
  const kaxRoiSize size = {W, H};
  expect(kaxiBGRToYCbCr420_709CSC_8u_C3P3R(bgr, 3 * W, wantPlanes, steps, size) == kaxStatusOk,
         "I420 from BGR");
  expect(rgbToI420709(rgb, 3 * W, gotPlanes, steps, W, H, tmp) == kaxStatusOk, "status");
  expect(memcmp(got, want, sizeof got) == 0, "RGB to I420");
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

static void fullRange444(void) {
  static uint8_t ycc[3][W * H], out[3][W * H];
  for (int i = 0; i < 3; ++i) fill(ycc[i], W * H, 10 + i);
  const uint8_t* const src[3] = {ycc[0], ycc[1], ycc[2]};
  uint8_t* const dst[3] = {out[0], out[1], out[2]};
  expect(fullRange444ToRgb(src, W, dst, W, W, H) == kaxStatusOk, "4:4:4 status");
  int worst = 0;
  for (int i = 0; i < W * H; ++i) {
    const uint8_t rgb[3] = {out[0][i], out[1][i], out[2][i]};
    const int e = error601(rgb, ycc[0][i], ycc[1][i] - 128.0, ycc[2][i] - 128.0);
    worst = e > worst ? e : worst;
  }
  expect(worst <= 1, "full range 4:4:4 within 1 of the exact decode");
}

/* At every plane width from 1 to 8, so that the strips overlap in each way; the bytes after a row
 * stay as they were. */
static void fullRange420(void) {
  for (int w = 2; w <= 16; w += 2) {
    const int cw = w / 2;
    uint8_t y[16 * H + 1], cb[8 * CH + 1], cr[8 * CH + 1], sy[16 * H + 1], scb[8 * CH + 1],
        scr[8 * CH + 1], rgb[16 * H * 3];
    fill(y, sizeof y, 4 + w);
    fill(cb, sizeof cb, 5 + w);
    fill(cr, sizeof cr, 6 + w);
    memset(sy, 7, sizeof sy);
    memset(scb, 7, sizeof scb);
    memset(scr, 7, sizeof scr);
    expect(squeezeToStudio(y, w, sy, w, w, H, 0) == kaxStatusOk &&
               squeezeToStudio(cb, cw, scb, cw, cw, CH, 1) == kaxStatusOk &&
               squeezeToStudio(cr, cw, scr, cw, cw, CH, 1) == kaxStatusOk,
           "squeeze status");
    expect(sy[w * H] == 7 && scb[cw * CH] == 7 && scr[cw * CH] == 7, "squeeze stays in the plane");
    const uint8_t* const planes[3] = {sy, scb, scr};
    const int steps[3] = {w, cw, cw};
    const kaxRoiSize size = {w, H};
    expect(kaxiYCbCr420ToRGB_8u_P3C3R(planes, steps, rgb, 3 * w, size) == kaxStatusOk, "decode");
    int worst = 0;
    for (int row = 0; row < H; ++row)
      for (int col = 0; col < w; ++col) {
        const int k = row / 2 * cw + col / 2;
        const int e =
            error601(&rgb[(row * w + col) * 3], y[row * w + col], cb[k] - 128.0, cr[k] - 128.0);
        worst = e > worst ? e : worst;
      }
    expect(worst <= 2, "full range 4:2:0 within 2 of the exact decode");
  }
}

int main(void) {
  nv12(0);
  nv12(1);
  rgbToI420();
  fullRange444();
  fullRange420();
  return failures != 0;
}
