#pragma once
#include <windows.h>

#include <cstddef>

// Reads TIFF numbers (as EXIF data holds them) in the byte order the data declares; the
// caller checks every offset against `size` first.
struct TiffReader {
    const BYTE* data;
    size_t size;
    bool bigEndian;

    unsigned U16(size_t at) const {
        return bigEndian ? (data[at] << 8 | data[at + 1]) : (data[at] | data[at + 1] << 8);
    }
    unsigned long U32(size_t at) const {
        const unsigned long high = U16(bigEndian ? at : at + 2);
        const unsigned long low = U16(bigEndian ? at + 2 : at);
        return high << 16 | low;
    }
};
