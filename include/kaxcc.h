/* kaxCC: colour-conversion primitives. This header declares the whole library, for C99 and C++.
 *
 * kaxcc/types.h gives the conventions that all functions share; each family's header gives its
 * formulas, sizes and statuses. */
#ifndef KAXCC_H
#define KAXCC_H

#include "kaxcc/ahd.h"
#include "kaxcc/cie.h"
#include "kaxcc/demosaic.h"
#include "kaxcc/gamma.h"
#include "kaxcc/gray.h"
#include "kaxcc/hls_hsv.h"
#include "kaxcc/photo_ycc.h"
#include "kaxcc/reduce_bits.h"
#include "kaxcc/twist.h"
#include "kaxcc/types.h"
#include "kaxcc/version.h"
#include "kaxcc/ycc_forward.h"
#include "kaxcc/ycc_inverse.h"
#include "kaxcc/ycc_relayout.h"
#include "kaxcc/ycocg.h"

#endif
