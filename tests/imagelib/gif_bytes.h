#pragma once
#include "tests/support/picture_fixtures.h"

// The parts of a GIF file, written byte by byte.

// Logical screen descriptor: "GIF89a", screen size, packed flags (bit 7 = global table,
// bits 0-2 = size exponent), background index, aspect.
void Header(ByteWriter& gif, int width, int height, int tableBits);
// Colour table of 2^bits entries; entry i = (i, 2i, 255 - i) unless `white` names an entry
// that is pure white.
void ColorTable(ByteWriter& gif, int bits, int white = -1);
// Graphic control extension: introducer, label, size byte, flags (bit 0 = transparent
// colour given), delay, transparent index, terminator.
void GraphicControl(ByteWriter& gif, int transparent, int size = 4);
// Image separator and descriptor: left, top, width, height, packed flags (bit 6 = interlaced).
void Descriptor(ByteWriter& gif, int width, int height, int flags = 0);
// width x height palette indices, a repeating pattern below `modulo`.
Bytes Pixels(int width, int height, int modulo);
