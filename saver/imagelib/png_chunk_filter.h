#pragma once
#include <png.h>

// Has libpng pass over every ancillary chunk (text, suggested palettes, profiles, unknown
// ones) without reading it into memory, except the ones in `kept` (libpng's list form: each
// name followed by a zero byte) and tRNS, which libpng always handles. libpng only warns
// about a declared length beyond its limit and would then allocate it, so a file of a few
// bytes could otherwise take gigabytes.
void SkipAncillaryChunksExcept(png_structp png, const png_byte* kept, int keptCount);
