#pragma once
#include <windows.h>

#include <functional>

#include "framework/gdi.h"

// A GDI palette of `count` (1 to 256) entries, entry i being `entryAt(i)`; NULL for another
// count or without memory.
HPALETTE CreatePaletteOf(int count, const std::function<PALETTEENTRY(int)>& entryAt);
// Builds the GDI palette of an empty CPalette from three arrays of `count` (1 to 256)
// entries; FALSE when the CPalette already holds one or memory could not be had.
BOOL CreatePaletteFromArrays(CPalette* palette, int count, const BYTE* reds, const BYTE* greens, const BYTE* blues);
// FALSE for an index outside 0..255 or beyond the palette.
BOOL GetPaletteRGB(const CPalette* palette, int index, BYTE* red, BYTE* green, BYTE* blue);
// Index of the palette entry nearest to the colour; 0 without a palette.
int NearestPaletteIndex(const CPalette* palette, BYTE red, BYTE green, BYTE blue);
