#pragma once
#include "tests/support/picture_fixtures.h"

// The parts of a BMP file, written byte by byte.

// BITMAPFILEHEADER: "BM", file size, two reserved words, offset of the pixel data.
void FileHeader(ByteWriter& bmp, unsigned offBits, unsigned size = 0);
// BITMAPINFOHEADER: size 40, width, height, planes, bit count, compression, image size,
// resolution (two zeros), colours used, colours important.
void InfoHeader(ByteWriter& bmp, int width, int height, int bits, unsigned compression = 0, unsigned sizeImage = 0,
                unsigned clrUsed = 0);
// n RGBQUAD entries: blue, green, red, 0 with entry i = (red 10i, green 20i, blue 30i) mod 256.
void Quads(ByteWriter& bmp, int n);
