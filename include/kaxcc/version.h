/* The library's version. */
#ifndef KAXCC_VERSION_H
#define KAXCC_VERSION_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Every field is fixed when the library is released, and reads the same in every build of it:
 *
 *   major       2019    the major version: that of the libraries' file names (libkaxccz5.so.2019)
 *                       and of find_package(kaxcc 2019), so a program linked with one major
 *                       version does not load another
 *   minor       0       the minor version
 *   update      4       the update of that minor version
 *   revision    62443   the revision number of the release
 *   targetCode  "z5"    the processor target (AVX), as in libkaxccz5, then two zero bytes
 *   name        "kaxCC AVX (z5)"
 *   version     "2019.0.4 (r62443)", the four numbers above as text
 *   buildDate   "Mar 29 2019", the date of the release. It is NOT the date on which this copy
 *               was compiled, and it does not change when the library is built again. */
typedef struct kaxLibraryVersion {
  int32_t major;
  int32_t minor;
  int32_t update;
  int32_t revision;
  char targetCode[4];
  const char* name;
  const char* version;
  const char* buildDate;
} kaxLibraryVersion;

/* Never fails, and always returns the same record, from any thread. The record and its strings
 * belong to the library: do not write through the pointer or free it. */
const kaxLibraryVersion* kaxccGetLibVersion(void);

#ifdef __cplusplus
}
#endif

#endif
