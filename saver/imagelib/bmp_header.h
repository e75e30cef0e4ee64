#pragma once
#include <windows.h>

#include <cstddef>

// Where the parts of a bitmap file are, worked out from its first bytes and checked before
// anything is allocated.
struct BmpLayout {
    bool hasFileHeader = false;
    bool coreHeader = false;        // OS/2 12-byte header with 3-byte colour entries
    int width = 0;
    int height = 0;                 // always positive; topDown tells the row order
    bool topDown = false;
    int bitsPerPixel = 0;
    DWORD compression = BI_RGB;
    int colorCount = 0;             // colour-table entries to read (0 above 8 bits)
    int colorEntrySize = 4;
    size_t colorTableOffset = 0;    // from the start of the file
    size_t pixelOffset = 0;         // from the start of the file
    DWORD compressedSize = 0;       // biSizeImage of a run-length file; 0 = up to the end
    DWORD masks[3] = {0, 0, 0};     // red, green, blue of a bit-field file
};

// Bytes a caller should offer ParseBmpHeader: file header, the largest info header and
// the three masks that may follow it.
constexpr size_t kBmpHeaderProbe = 14 + 124 + 12;

// `data` holds the first `size` bytes of the file. FALSE for anything that is not a
// bitmap this reader can load: short or unknown headers, sizes of zero or beyond the
// picture limits, unknown depths or compressions, colour counts past the table.
bool ParseBmpHeader(const BYTE* data, size_t size, BmpLayout* layout);
