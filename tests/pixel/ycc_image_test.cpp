#include "pixel/ycc_image.h"

namespace kax {
namespace {

// The conversions from YCbCr take the chroma of these views as the bytes lie, and split it
// themselves only where a form needs the samples apart. No output byte shows which way a view
// went, so a view that stopped answering the concept would only be slower.
static_assert(PairedChromaView<TwoPlane<const uint8_t, k420, kCbCr>>);
static_assert(PairedChromaView<TwoPlane<const uint8_t, k420, kCrCb>>);
static_assert(PairedChromaView<Packed422<const uint8_t, kYCbYCr>>);
static_assert(PairedChromaView<Packed422<const uint8_t, kCbYCrY>>);
static_assert(!PairedChromaView<ThreePlane<const uint8_t, k422>>);

}  // namespace
}  // namespace kax
