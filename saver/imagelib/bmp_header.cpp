/*
 * Turns the first bytes of a bitmap file into a BmpLayout. Control runs in one pass: optional file
 * header, info header, size and depth checks, then colour table, masks and pixel offset. The
 * fields are read byte by byte, so the data needs no alignment, and each read comes after a check
 * that `size` covers it. The layout is filled as the checks pass, so it may be half set after
 * FALSE and is usable only after TRUE.
 */
#include "saver/imagelib/bmp_header.h"

#include "saver/imagelib/dib.h"

namespace {
// The top byte is widened to DWORD first, because shifting it by 24 as an int could reach the sign
// bit.
DWORD Le32(const BYTE* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<DWORD>(p[3]) << 24); }
WORD Le16(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }

bool DepthAndCompressionAgree(int bits, DWORD compression) {
    switch (compression) {
    case BI_RGB: return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case BI_RLE8: return bits == 8;
    case BI_RLE4: return bits == 4;
    case BI_BITFIELDS: return bits == 16 || bits == 32;
    // Codes such as BI_JPEG and BI_PNG end here and are refused.
    default: return false;
    }
}
}

bool ParseBmpHeader(const BYTE* data, size_t size, BmpLayout* layout) {
    *layout = BmpLayout();
    if (size < 2) return false;
    // The 14-byte file header is optional: without "BM" the info header comes first.
    size_t info = 0;
    DWORD offBits = 0;
    if (data[0] == 'B' && data[1] == 'M') {
        if (size < 14) return false;
        layout->hasFileHeader = true;
        offBits = Le32(data + 10);
        info = 14;
    }
    if (size < info + 4) return false;
    const DWORD headerSize = Le32(data + info);
    long long width = 0, height = 0;
    int bits = 0;
    DWORD compression = BI_RGB, clrUsed = 0;
    // This header has unsigned 16-bit sizes and no compression or colour-count field, so BI_RGB, a
    // full colour table and bottom-up rows follow from the defaults.
    if (headerSize == 12) {
        if (size < info + 12) return false;
        layout->coreHeader = true;
        layout->colorEntrySize = 3;
        width = Le16(data + info + 4);
        height = Le16(data + info + 6);
        bits = Le16(data + info + 10);
    } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 || headerSize == 124) {
        if (size < info + headerSize) return false;
        width = static_cast<LONG>(Le32(data + info + 4));
        height = static_cast<LONG>(Le32(data + info + 8));
        bits = Le16(data + info + 14);
        compression = Le32(data + info + 16);
        layout->compressedSize = Le32(data + info + 20);
        clrUsed = Le32(data + info + 32);
    } else {
        return false;
    }
    // A negative height marks top-down rows. The 64-bit type matters: negating -2147483648 would
    // overflow a LONG.
    if (height < 0) {
        layout->topDown = true;
        height = -height;
    }
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return false;
    if (!DepthAndCompressionAgree(bits, compression)) return false;
    // Run-length data is stored bottom-up only.
    if (layout->topDown && (compression == BI_RLE8 || compression == BI_RLE4)) return false;
    // Bit-field pixels are widened to 24 bits when read.
    const int memoryBits = compression == BI_BITFIELDS ? 24 : bits;
    // The check uses the depth in memory, not in the file: a 16-bit bit-field picture takes 3
    // bytes a pixel once read, not 2.
    if (DibImageSize(memoryBits, static_cast<int>(width), static_cast<int>(height)) == 0) return false;
    layout->width = static_cast<int>(width);
    layout->height = static_cast<int>(height);
    layout->bitsPerPixel = bits;
    layout->compression = compression;

    if (bits <= 8) {
        // A count of 0 means the full table, so 4 bits give 16 entries. Refusing more than 2^bits
        // keeps the count at 256 or less, which ReadColorTable needs for its 1024-byte buffer.
        const DWORD full = 1u << bits;
        if (clrUsed > full) return false;
        layout->colorCount = static_cast<int>(clrUsed ? clrUsed : full);
    }
    size_t afterHeader = info + headerSize;
    if (compression == BI_BITFIELDS) {
        // A 40-byte header is followed by the three masks; larger headers hold them.
        const size_t maskAt = info + 40;
        if (size < maskAt + 12) return false;
        for (int i = 0; i < 3; ++i) layout->masks[i] = Le32(data + maskAt + 4 * i);
        if (headerSize == 40) afterHeader += 12;
        // One or two empty masks are accepted, and MaskChannel then yields 0 for that channel.
        if (layout->masks[0] == 0 && layout->masks[1] == 0 && layout->masks[2] == 0) return false;
    }
    layout->colorTableOffset = afterHeader;
    // Colour entries kept by files above 8 bits are only a hint for palette devices: skipped.
    const size_t entries = bits <= 8 ? static_cast<size_t>(layout->colorCount) : clrUsed;
    const size_t tableBytes = entries * static_cast<size_t>(layout->colorEntrySize);
    // Without a stored offset the pixels follow the table directly: a bare 40-byte header with 256
    // four-byte entries gives 40 + 1024 = 1064.
    layout->pixelOffset = offBits != 0 ? offBits : afterHeader + tableBytes;
    return true;
}
