/*
 * Appends the blocks of a GIF file and makes index patterns to fill it, leaving the order of the
 * blocks to the caller.
 */
#include "tests/imagelib/gif_bytes.h"

void Header(ByteWriter& gif, int width, int height, int tableBits) {
    gif.text("GIF89a").u16(width).u16(height);
    // The table size is stored as bits - 1 beside the 0x80 flag: 3 bits give 0x82, a table of 8
    // colours.
    gif.u8(tableBits > 0 ? 0x80 | (tableBits - 1) : 0).u8(0).u8(0);
}

void ColorTable(ByteWriter& gif, int bits, int white) {
    for (int i = 0; i < (1 << bits); ++i) {
        if (i == white) gif.u8(255).u8(255).u8(255);
        else gif.u8(i).u8((2 * i) & 0xFF).u8(255 - i);
    }
}

void GraphicControl(ByteWriter& gif, int transparent, int size) {
    // Only the size byte follows the argument; the body always has 4 bytes.
    gif.u8(0x21).u8(0xF9).u8(size).u8(1).u16(0).u8(transparent).u8(0);
}

void Descriptor(ByteWriter& gif, int width, int height, int flags) {
    gif.u8(0x2C).u16(7).u16(9).u16(width).u16(height).u8(flags);
}

Bytes Pixels(int width, int height, int modulo) {
    Bytes pixels;
    // The row number shifts the pattern: with width 4 and modulo 16, pixel 4 is (28 + 1) % 16 =
    // 13.
    for (int i = 0; i < width * height; ++i) pixels.push_back(static_cast<BYTE>((i * 7 + i / width) % modulo));
    return pixels;
}
