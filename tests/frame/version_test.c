/* A C99 program reads the version record from the shared library. */
#include <stdio.h>
#include <string.h>

#include "kaxcc.h"

int main(void) {
  const kaxLibraryVersion* v = kaxccGetLibVersion();
  char text[128];
  snprintf(text, sizeof text, "%d.%d.%d.%d|%s|%s|%s|%s", v->major, v->minor, v->update, v->revision,
           v->targetCode, v->name, v->version, v->buildDate);
  puts(text);
  return v != kaxccGetLibVersion() ||
         strcmp(text, "2019.0.4.62443|z5|kaxCC AVX (z5)|2019.0.4 (r62443)|Mar 29 2019") != 0;
}
