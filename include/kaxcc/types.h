/* Statuses, sizes and codes, and the conventions that every function follows unless its own
 * description says otherwise.
 *
 * - An image pointer points at the first pixel of the region of interest (ROI). A step is the
 *   distance in bytes from the start of one row to the start of the next; it may be negative.
 *   Pointers and steps need no alignment.
 * - Only bytes inside the ROI's rows are read or written. Source and destination must not overlap.
 * - The fourth channel of an AC4 source is ignored; that of an AC4 destination keeps its value.
 * - Arguments are checked in a fixed order, and the first failure decides the status: null
 *   pointers, the ROI size (at least 1 x 1), the steps where a function checks them, then the
 *   function's own parameters.
 * - No function allocates memory, keeps state, or leaves the floating-point control settings
 *   changed. Any number of threads may call them at once. */
#ifndef KAXCC_TYPES_H
#define KAXCC_TYPES_H

#include <stdint.h>

/* Negative: an error, and nothing was written. Positive: a warning, and the work was done. */
typedef int32_t kaxStatus;
enum {
  kaxStatusOk = 0,

  kaxStatusBadBayerGrid = -5,      /* not a kaxBayerGrid value */
  kaxStatusBadSize = -6,           /* a size is below the function's minimum */
  kaxStatusNullPointer = -8,       /* a pointer, an array, or a pointer inside an array is null */
  kaxStatusBadRandomState = -13,   /* internal: no exported function returns it */
  kaxStatusBadStep = -16,          /* a step is below 1, in a function that checks steps */
  kaxStatusBadChannelLayout = -47, /* not a kaxChannelLayout value */
  kaxStatusEmptyRange = -49,       /* vMax - vMin is 0 or less */
  kaxStatusBadLevels = -54,        /* the destination cannot hold that number of levels */
  kaxStatusBadNoise = -55,         /* the noise amplitude is outside 0..100 */
  kaxStatusBadDitherMethod = -224, /* not a kaxDitherMethod that the function supports */
  kaxStatusSizeOver32Bit = -232,   /* a 64-bit size is above 2147483647 */

  kaxStatusNegativeReferenceWarning = 1, /* a tone map's reference is negative; nothing written */
  kaxStatusPoleWarning = 18,             /* internal: no exported function returns it */
  kaxStatusOutOfDomainWarning = 19,      /* internal: no exported function returns it */
  kaxStatusPartialBlockWarning = 35      /* the ROI is not a whole number of chroma blocks */
};

/* The size of a ROI, in pixels of the full-resolution plane. */
typedef struct kaxRoiSize {
  int32_t width;
  int32_t height;
} kaxRoiSize;

/* A rectangle inside an image, measured from the image's first pixel. */
typedef struct kaxRect {
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
} kaxRect;

/* The same two for the functions whose names end in _L, whose steps are 64-bit too. */
typedef struct kaxRoiSizeL {
  int64_t width;
  int64_t height;
} kaxRoiSizeL;

typedef struct kaxRectL {
  int64_t x;
  int64_t y;
  int64_t width;
  int64_t height;
} kaxRectL;

/* The colours of the 2 x 2 filter cell at pixel (0, 0) of a mosaic: row 0, then row 1. */
typedef int kaxBayerGrid;
enum { kaxBayerGridBGGR = 0, kaxBayerGridRGGB = 1, kaxBayerGridGBRG = 2, kaxBayerGridGRBG = 3 };

typedef int kaxDitherMethod;
enum {
  kaxDitherMethodNone = 0,
  kaxDitherMethodFloydSteinberg = 1,
  kaxDitherMethodJarvisJudiceNinke = 2,
  kaxDitherMethodStucki = 3,
  kaxDitherMethodOrdered4x4 = 4
};

typedef int kaxChannelLayout;
enum {
  kaxChannelLayoutC1 = 1,
  kaxChannelLayoutC3 = 3,
  kaxChannelLayoutC4 = 4,
  kaxChannelLayoutAC4 = 9
};

#endif
