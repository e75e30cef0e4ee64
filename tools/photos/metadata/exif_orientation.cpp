#include "tools/photos/metadata/exif_orientation.h"

#include <cstring>

#include "tools/photos/metadata/tiff_reader.h"

namespace {
constexpr char kExifSignature[] = "Exif\0";  // "Exif" and two zero bytes
constexpr size_t kExifSignatureBytes = 6;
constexpr unsigned kOrientationTag = 0x0112;
constexpr unsigned kShortType = 3;
constexpr size_t kEntryBytes = 12;
}

bool IsExifSegment(const BYTE* data, size_t size) {
    return data && size >= kExifSignatureBytes && std::memcmp(data, kExifSignature, kExifSignatureBytes) == 0;
}

int ExifOrientation(const BYTE* data, size_t size, bool* damaged) {
    *damaged = false;
    if (!IsExifSegment(data, size)) return 1;
    *damaged = true;
    if (size < kExifSignatureBytes + 8) return 1;
    TiffReader tiff{data + kExifSignatureBytes, size - kExifSignatureBytes, false};
    if (tiff.data[0] == 'M' && tiff.data[1] == 'M') tiff.bigEndian = true;
    else if (!(tiff.data[0] == 'I' && tiff.data[1] == 'I')) return 1;
    if (tiff.U16(2) != 42) return 1;
    const unsigned long ifd = tiff.U32(4);
    if (ifd < 8 || ifd > tiff.size - 2) return 1;
    const unsigned count = tiff.U16(ifd);
    // Entries that would run past the segment's end are not read.
    const size_t room = (tiff.size - ifd - 2) / kEntryBytes;
    const size_t entries = count < room ? count : room;
    for (size_t i = 0; i < entries; ++i) {
        const size_t entry = ifd + 2 + i * kEntryBytes;
        if (tiff.U16(entry) != kOrientationTag) continue;
        if (tiff.U16(entry + 2) != kShortType || tiff.U32(entry + 4) != 1) return 1;
        const unsigned value = tiff.U16(entry + 8);
        if (value < 1 || value > 8) return 1;
        *damaged = false;
        return static_cast<int>(value);
    }
    *damaged = count > room;
    return 1;
}
