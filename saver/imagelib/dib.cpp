/*
 * Measures, allocates, fills and frees packed DIB blocks. Sizes are worked out first, with 0
 * standing for an impossible size, and only then is a block allocated and handed to a UniqueDib.
 * The position of the pixels is not stored but derived from biSize, biCompression and biClrUsed,
 * so these must be set before DibBits is called and must not change while pixels are in place.
 */
#include "saver/imagelib/dib.h"

#include <cstring>

namespace {
// The 16 standard colours (red, green, blue) a blank colour table repeats.
const BYTE kStandardColors[16][3] = {
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};
}

bool IsPictureDepth(int bitsPerPixel) {
    switch (bitsPerPixel) {
    case 1: case 4: case 8: case 16: case 24: case 32: return true;
    default: return false;
    }
}

int DibPixelBytes(int bitsPerPixel) { return (bitsPerPixel + 7) / 8; }

int DibRowBytes(int bitsPerPixel, int width) {
    if (bitsPerPixel <= 0 || bitsPerPixel > 32 || width <= 0 || width > kMaxPictureSide) return 0;
    // Rounds up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, 16 bytes.
    return static_cast<int>((static_cast<long long>(bitsPerPixel) * width + 31) / 32 * 4);
}

size_t DibImageSize(int bitsPerPixel, int width, int height) {
    const int rowBytes = DibRowBytes(bitsPerPixel, width);
    if (rowBytes == 0 || height <= 0 || height > kMaxPictureSide) return 0;
    // Multiplied in 64 bits so that the limit is compared with the true size, not a wrapped one.
    const unsigned long long size = static_cast<unsigned long long>(rowBytes) * static_cast<unsigned>(height);
    return size > kMaxPictureBytes ? 0 : static_cast<size_t>(size);
}

int DibColorCount(const BITMAPINFOHEADER* dib) {
    if (dib->biClrUsed != 0) return static_cast<int>(dib->biClrUsed);
    return dib->biBitCount <= 8 ? 1 << dib->biBitCount : 0;
}

BYTE* DibBits(BITMAPINFOHEADER* dib) {
    BYTE* base = reinterpret_cast<BYTE*>(dib) + dib->biSize;
    if (dib->biCompression == BI_BITFIELDS) return base + 3 * sizeof(DWORD);
    // Uses biClrUsed as it stands, without the 2^depth fallback of DibColorCount, so a DIB with a
    // table must state its count.
    return base + dib->biClrUsed * sizeof(RGBQUAD);
}

UniqueDib AllocateDibBlock(size_t bytes) {
    // GHND gives a movable, zeroed block. It stays locked for its whole life, which keeps the
    // pointer valid.
    HGLOBAL block = ::GlobalAlloc(GHND, bytes);
    if (!block) return nullptr;
    void* locked = ::GlobalLock(block);
    // No UniqueDib owns the block yet, so it must be freed by hand.
    if (!locked) {
        ::GlobalFree(block);
        return nullptr;
    }
    return UniqueDib(static_cast<BITMAPINFOHEADER*>(locked));
}

void DibBlockDeleter::operator()(BITMAPINFOHEADER* dib) const {
    // The handle is recovered from the pointer, so the deleter needs no state but must get the
    // very address GlobalLock returned.
    HGLOBAL block = ::GlobalHandle(dib);
    ::GlobalUnlock(block);
    ::GlobalFree(block);
}

UniqueDib CreateDib(int bitsPerPixel, int width, int height) {
    if (!IsPictureDepth(bitsPerPixel)) return nullptr;
    const size_t imageSize = DibImageSize(bitsPerPixel, width, height);
    if (imageSize == 0) return nullptr;
    // Room for 256 entries is reserved at every depth; what the table does not use lies after the
    // pixels.
    UniqueDib dib = AllocateDibBlock(imageSize + kDibHeadRoom);
    if (!dib) return nullptr;
    dib->biSize = sizeof(BITMAPINFOHEADER);
    dib->biWidth = width;
    dib->biHeight = height;
    dib->biPlanes = 1;
    dib->biBitCount = static_cast<WORD>(bitsPerPixel);
    dib->biCompression = BI_RGB;
    dib->biSizeImage = static_cast<DWORD>(imageSize);
    dib->biClrUsed = bitsPerPixel <= 8 ? 1u << bitsPerPixel : 0;
    RGBQUAD* table = reinterpret_cast<RGBQUAD*>(dib.get() + 1);
    for (DWORD i = 0; i < dib->biClrUsed; ++i) {
        const BYTE* color = kStandardColors[i % 16];
        // RGBQUAD starts with blue, so the red-first constants are reversed. A 1-bit DIB gets just
        // the first two: black and dark red.
        table[i] = RGBQUAD{color[2], color[1], color[0], 0};
    }
    return dib;
}

BOOL SyncDibColorTable(BITMAPINFOHEADER* dib, HPALETTE hPalette, int mode) {
    if (!dib) return FALSE;
    if (!hPalette) hPalette = static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE));
    int count = DibColorCount(dib);
    // Three entries in a bit-field DIB are its channel masks, which must not be overwritten as
    // colours.
    if (count == 3 && dib->biCompression == BI_BITFIELDS) count = 0;
    if (count > 256) count = 256;
    if (count <= 0) return TRUE;
    if (mode == 1) {
        // Indices are 2 bytes against 4 for a colour, so 256 of them overwrite the first 512 bytes
        // of the table. Those colours are lost until a call with another mode refills them from
        // the palette.
        WORD* indices = reinterpret_cast<WORD*>(reinterpret_cast<BYTE*>(dib) + dib->biSize);
        for (int i = 0; i < count; ++i) indices[i] = static_cast<WORD>(i);
        return TRUE;
    }
    PALETTEENTRY entries[256] = {};
    const UINT got = ::GetPaletteEntries(hPalette, 0, static_cast<UINT>(count), entries);
    RGBQUAD* table = reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(dib) + dib->biSize);
    for (int i = 0; i < count; ++i) {
        // Entries past the palette's end read as black rather than whatever the table held.
        const PALETTEENTRY e = static_cast<UINT>(i) < got ? entries[i] : PALETTEENTRY{0, 0, 0, 0};
        table[i] = RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0};
    }
    return TRUE;
}
