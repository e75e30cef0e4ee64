#include "tools/photos/metadata/exif_date.h"

#include "tools/photos/metadata/exif_orientation.h"
#include "tools/photos/metadata/tiff_reader.h"

namespace {
constexpr size_t kExifSignatureBytes = 6;
constexpr unsigned kExifDirectoryTag = 0x8769, kDateTimeOriginalTag = 0x9003;
constexpr unsigned kAsciiType = 2, kLongType = 4;
constexpr size_t kEntryBytes = 12, kDateBytes = 19;  // "YYYY:MM:DD HH:MM:SS"

// The offset of the value of `tag` in the directory at `ifd`, with its type and count;
// false when the directory or the tag is not there.
bool FindEntry(const TiffReader& tiff, unsigned long ifd, unsigned tag, unsigned* type, unsigned long* count,
               size_t* entry) {
    if (ifd < 8 || ifd > tiff.size - 2) return false;
    const size_t room = (tiff.size - ifd - 2) / kEntryBytes;
    const size_t entries = tiff.U16(ifd) < room ? tiff.U16(ifd) : room;
    for (size_t i = 0; i < entries; ++i) {
        const size_t at = ifd + 2 + i * kEntryBytes;
        if (tiff.U16(at) != tag) continue;
        *type = tiff.U16(at + 2);
        *count = tiff.U32(at + 4);
        *entry = at;
        return true;
    }
    return false;
}

bool Digits(const BYTE* text, int count, int* value) {
    *value = 0;
    for (int i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        *value = *value * 10 + (text[i] - '0');
    }
    return true;
}

bool ParseDate(const BYTE* t, PhotoTime* time) {
    if (t[4] != ':' || t[7] != ':' || t[10] != ' ' || t[13] != ':' || t[16] != ':') return false;
    if (!Digits(t, 4, &time->year) || !Digits(t + 5, 2, &time->month) || !Digits(t + 8, 2, &time->day) ||
        !Digits(t + 11, 2, &time->hour) || !Digits(t + 14, 2, &time->minute) || !Digits(t + 17, 2, &time->second))
        return false;
    // Cameras without a set clock write zeros.
    return time->year >= 1601 && time->month >= 1 && time->month <= 12 && time->day >= 1 && time->day <= 31 &&
           time->hour <= 23 && time->minute <= 59 && time->second <= 60;
}
}

bool ExifDateTaken(const BYTE* data, size_t size, PhotoTime* time) {
    if (!IsExifSegment(data, size) || size < kExifSignatureBytes + 8) return false;
    TiffReader tiff{data + kExifSignatureBytes, size - kExifSignatureBytes, false};
    if (tiff.data[0] == 'M' && tiff.data[1] == 'M') tiff.bigEndian = true;
    else if (!(tiff.data[0] == 'I' && tiff.data[1] == 'I')) return false;
    unsigned type = 0;
    unsigned long count = 0;
    size_t entry = 0;
    if (!FindEntry(tiff, tiff.U32(4), kExifDirectoryTag, &type, &count, &entry) || type != kLongType || count != 1)
        return false;
    if (!FindEntry(tiff, tiff.U32(entry + 8), kDateTimeOriginalTag, &type, &count, &entry) || type != kAsciiType ||
        count < kDateBytes)
        return false;
    const unsigned long at = tiff.U32(entry + 8);
    if (at > tiff.size || tiff.size - at < kDateBytes) return false;
    return ParseDate(tiff.data + at, time);
}
