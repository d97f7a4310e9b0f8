/* The call of the README returns what its comments say. */
#include <kaxcc.h>
#include <stdio.h>

kaxStatus toI420(const uint8_t* rgb, int step, int w, int h, uint8_t* y, uint8_t* cb, uint8_t* cr);

int main(void) {
  static uint8_t rgb[5 * 3 * 3], y[5 * 3], cb[3 * 2], cr[3 * 2];
  const kaxStatus even = toI420(rgb, 15, 4, 2, y, cb, cr);
  /* 5 x 3 leaves half a block at the right and at the bottom; chroma rounds up to 3 x 2 samples,
     which cb and cr just hold. */
  const kaxStatus odd = toI420(rgb, 15, 5, 3, y, cb, cr);
  const kaxStatus null = toI420(NULL, 15, 4, 2, y, cb, cr);
  printf("%d %d %d\n", even, odd, null);
  return !(even == kaxStatusOk && odd == kaxStatusPartialBlockWarning && null < 0);
}
