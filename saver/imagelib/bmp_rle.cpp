/*
 * Expands run-length bitmap data by reading byte pairs and moving a cursor (x, y) over the rows,
 * with y = 0 the first row in memory. A pair is either a run of one value or, when its first byte
 * is 0, an escape code. Pixels are stored through PutPixel, which drops those outside the picture,
 * so the decoder itself only has to guard its reads from `data`.
 */
#include "saver/imagelib/bmp_rle.h"

namespace {
// Writes one pixel value when (x, y) lies inside the picture.
void PutPixel(BYTE* rows, int rowBytes, int bitsPerPixel, int width, int height, int x, int y, int value) {
    if (x < 0 || x >= width || y < 0 || y >= height) return;
    BYTE* row = rows + static_cast<size_t>(y) * rowBytes;
    if (bitsPerPixel == 8) {
        row[x] = static_cast<BYTE>(value);
        return;
    }
    // Two 4-bit pixels share a byte, the left one in the high nibble. The other nibble is kept: x
    // = 5 changes only the low half of row[2].
    BYTE& byte = row[x / 2];
    byte = (x & 1) ? static_cast<BYTE>((byte & 0xF0) | (value & 0x0F)) : static_cast<BYTE>((byte & 0x0F) | (value << 4));
}
}

void DecodeBmpRle(const BYTE* data, size_t size, int bitsPerPixel, int width, int height, BYTE* rows, int rowBytes) {
    size_t at = 0;
    int x = 0, y = 0;
    // A pair needs both bytes, so a lone last byte is ignored.
    while (at + 1 < size && y < height) {
        const int count = data[at];
        const int value = data[at + 1];
        at += 2;
        if (count > 0) {
            // An encoded run; 4-bit runs alternate the two nibbles of the value.
            for (int i = 0; i < count && x < width; ++i, ++x) {
                // The nibbles alternate from the start of the run, not from x: count 3 with value
                // 0x5A gives 5, 10, 5.
                const int pixel = bitsPerPixel == 8 ? value : (i & 1 ? value & 0x0F : value >> 4);
                PutPixel(rows, rowBytes, bitsPerPixel, width, height, x, y, pixel);
            }
            continue;
        }
        switch (value) {
        case 0: x = 0; ++y; break;   // end of line
        case 1: return;              // end of bitmap
        case 2:                      // delta
            if (at + 1 >= size) return;
            // Holding x at width keeps it from growing without limit over many deltas. A y past
            // the last row ends the loop.
            x = x + data[at] < width ? x + data[at] : width;
            y += data[at + 1];
            at += 2;
            break;
        default: {                   // an absolute run of `value` pixels, padded to 16 bits
            const size_t bytes = bitsPerPixel == 8 ? value : (value + 1) / 2;
            // An absolute run cut off by the end of the data is dropped whole.
            if (at + bytes > size) return;
            for (int i = 0; i < value; ++i) {
                const int pixel = bitsPerPixel == 8 ? data[at + i] : (i & 1 ? data[at + i / 2] & 0x0F : data[at + i / 2] >> 4);
                PutPixel(rows, rowBytes, bitsPerPixel, width, height, x + i, y, pixel);
            }
            x = x + value < width ? x + value : width;
            // Five 4-bit pixels take 3 bytes and one of padding, so `at` moves by 4.
            at += bytes + (bytes & 1);
            break;
        }
        }
    }
}
