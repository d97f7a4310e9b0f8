/*
 * Streams an uncompressed PNG without seeking back, so each chunk's length is computed before its
 * data. Chunk bytes pass through putByte, which keeps the CRC that endChunk writes. Filter and
 * pixel bytes go through putImageByte, which also feeds the Adler-32 sum ending the zlib stream.
 */
#include "png.h"

#include <stdio.h>

typedef struct {
  FILE* file;
  uint32_t crc;            /* of the current chunk */
  uint32_t adlerA, adlerB; /* of the image data */
} Png;

static void putByte(Png* png, uint32_t byte) {
  fputc((int)(byte & 255), png->file);
  png->crc ^= byte & 255;
  for (int bit = 0; bit < 8; ++bit) png->crc = png->crc >> 1 ^ (png->crc & 1) * 0xEDB88320;
}

static void putNumber(Png* png, uint32_t value, int bytes) {
  while (bytes-- > 0) putByte(png, value >> 8 * bytes);
}

static void putImageByte(Png* png, uint8_t byte) {
  putByte(png, byte);
  png->adlerA = (png->adlerA + byte) % 65521;
  png->adlerB = (png->adlerB + png->adlerA) % 65521;
}

static void beginChunk(Png* png, const char* type, uint32_t length) {
  putNumber(png, length, 4);
  /* The CRC covers type and data but not the length, so it restarts here. */
  png->crc = 0xFFFFFFFF;
  while (*type) putByte(png, (uint8_t)*type++);
}

static void endChunk(Png* png) { putNumber(png, ~png->crc, 4); }

int writePng(const char* path, const uint8_t* rgb, int width, int height) {
  Png png = {fopen(path, "wb"), 0, 1, 0};
  if (!png.file) return -1;
  fputs("\x89PNG\r\n\x1a\n", png.file);

  beginChunk(&png, "IHDR", 13);
  putNumber(&png, width, 4);
  putNumber(&png, height, 4);
  putNumber(&png, 0x0802, 2); /* 8 bits a sample, RGB */
  putNumber(&png, 0, 3);
  endChunk(&png);

  /* A zlib stream with one stored block for each row. A row starts with its filter, 0 for none. */
  const uint32_t rowBytes = 1 + 3 * width;
  /* Each row adds a 5-byte block header: 224 x 224 pixels give 2 + 224 * 678 + 4 = 151878. */
  beginChunk(&png, "IDAT", 2 + height * (5 + rowBytes) + 4);
  putNumber(&png, 0x7801, 2);
  for (int y = 0; y < height; ++y) {
    /* Length in the low half, its complement in the high; width 21844 gives 65533, and 21845 would
       overflow 16 bits. */
    const uint32_t lengths = rowBytes | ~rowBytes << 16;
    putByte(&png, y == height - 1);
    for (int i = 0; i < 4; ++i) putByte(&png, lengths >> 8 * i);
    putImageByte(&png, 0);
    for (int i = 0; i < 3 * width; ++i) putImageByte(&png, *rgb++);
  }
  putNumber(&png, png.adlerB << 16 | png.adlerA, 4);
  endChunk(&png);

  beginChunk(&png, "IEND", 0);
  endChunk(&png);
  /* Must be read before fclose, which invalidates the stream. */
  const int failed = ferror(png.file);
  return fclose(png.file) != 0 || failed ? -1 : 0;
}
