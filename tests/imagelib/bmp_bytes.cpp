/*
 * Appends BMP headers and colour entries without checking them against each other, so a test can
 * build a broken file as easily as a good one.
 */
#include "tests/imagelib/bmp_bytes.h"

void FileHeader(ByteWriter& bmp, unsigned offBits, unsigned size) {
    bmp.text("BM").u32(size).u16(0).u16(0).u32(offBits);
}

void InfoHeader(ByteWriter& bmp, int width, int height, int bits, unsigned compression, unsigned sizeImage,
                unsigned clrUsed) {
    // The cast keeps a negative height's bits: -3 is written as 0xFFFFFFFD, which marks top-down
    // rows.
    bmp.u32(40).u32(static_cast<unsigned>(width)).u32(static_cast<unsigned>(height)).u16(1).u16(bits);
    bmp.u32(compression).u32(sizeImage).u32(0).u32(0).u32(clrUsed).u32(0);
}

void Quads(ByteWriter& bmp, int n) {
    for (int i = 0; i < n; ++i) bmp.u8((30 * i) & 0xFF).u8((20 * i) & 0xFF).u8((10 * i) & 0xFF).u8(0);
}
