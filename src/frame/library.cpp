// The library as the loader and the version query see it.
#include "frame/export.h"

namespace kax {
namespace {

constexpr kaxLibraryVersion kVersion{
    2019, 0, 4, 62443, "z5", "kaxCC AVX (z5)", "2019.0.4 (r62443)", "Mar 29 2019"};

// Nothing needs setting up or tearing down. The empty statements keep the two hooks registered.
[[gnu::constructor]] void initializer() { asm volatile(""); }
[[gnu::destructor]] void destructor() { asm volatile(""); }

}  // namespace

KAX_EXPORT(kaxccGetLibVersion)
const kaxLibraryVersion* z5_kaxccGetLibVersion() { return &kVersion; }

}  // namespace kax
