#pragma once
#include <windows.h>

#include <cstddef>

// Expands run-length compressed bitmap data (BI_RLE8 with 8 bits, BI_RLE4 with 4 bits per
// pixel) into bottom-up rows of `rowBytes` bytes. Runs that reach past a row or past the
// picture are clipped; decoding stops at the end-of-bitmap code or the end of the data.
// Pixels the data never sets stay as they were.
void DecodeBmpRle(const BYTE* data, size_t size, int bitsPerPixel, int width, int height, BYTE* rows, int rowBytes);
