#pragma once
#include <windows.h>

#include <cstddef>
#include <memory>

#include "saver/core/picture_budget.h"

// Packed device-independent bitmaps: one locked global block holding the 40-byte header,
// room for the colour table and the pixel rows, bottom row first.

// Header plus a full 256-entry colour table, whatever the depth.
constexpr size_t kDibHeadRoom = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);

// Depths a picture may have in memory (2 is no depth GDI draws).
bool IsPictureDepth(int bitsPerPixel);
// Whole bytes a pixel of this depth takes in memory (depths under 8 count as one).
int DibPixelBytes(int bitsPerPixel);
// Bytes per row, padded to whole 32-bit words; 0 when the width is not possible.
int DibRowBytes(int bitsPerPixel, int width);
// Size of the pixel area; 0 when the sizes are not possible or exceed kMaxPictureBytes.
size_t DibImageSize(int bitsPerPixel, int width, int height);
// Entries of the colour table: biClrUsed, or 2^depth when that is 0 and the depth is at most 8.
int DibColorCount(const BITMAPINFOHEADER* dib);
// First pixel row: after the colour table, or after the three masks of a bit-field DIB.
BYTE* DibBits(BITMAPINFOHEADER* dib);

// The one owner of a DIB block: unlocks and frees it.
struct DibBlockDeleter {
    void operator()(BITMAPINFOHEADER* dib) const;
};
using UniqueDib = std::unique_ptr<BITMAPINFOHEADER, DibBlockDeleter>;

// A zero-filled blank DIB with the 16 standard colours in its colour table; empty when the
// sizes are not possible or memory could not be had.
UniqueDib CreateDib(int bitsPerPixel, int width, int height);
// Allocates a locked, zero-filled block for a DIB; empty on failure.
UniqueDib AllocateDibBlock(size_t bytes);

// mode 1 puts the colour table in index form (entry i holds the 16-bit value i); any other
// mode fills it with the palette's colours (the default palette when hPalette is NULL).
BOOL SyncDibColorTable(BITMAPINFOHEADER* dib, HPALETTE hPalette, int mode);
