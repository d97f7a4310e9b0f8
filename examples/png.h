/* Just enough PNG to look at a result. */
#ifndef PNG_H
#define PNG_H

#include <stdint.h>

/* Writes RGB pixels without compression; a row has at most 21844. Returns 0 on success. */
int writePng(const char* path, const uint8_t* rgb, int width, int height);

#endif
