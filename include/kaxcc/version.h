/* The library's version. */
#ifndef KAXCC_VERSION_H
#define KAXCC_VERSION_H

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct kaxLibraryVersion {
  int32_t major;
  int32_t minor;
  int32_t update;
  int32_t revision;
  char targetCode[4]; /* the processor target, padded with zero bytes */
  const char* name;
  const char* version;
  const char* buildDate;
} kaxLibraryVersion;

/* Never fails, and always returns the same record, which belongs to the library. */
const kaxLibraryVersion* kaxccGetLibVersion(void);

#ifdef __cplusplus
}
#endif

#endif
