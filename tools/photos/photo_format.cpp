/*
 * Tells picture formats apart by the signatures at the start of their data and gives formats their
 * display names. Signatures are tried in turn, and data matching none of them is `None`.
 */
#include "tools/photos/photo_format.h"

#include <cstring>

#include "saver/core/pix_format.h"

namespace {
bool StartsWith(const BYTE* bytes, size_t size, const char* signature, size_t length) {
    // The size is tested first, so short or empty data is never read past its end.
    return size >= length && std::memcmp(bytes, signature, length) == 0;
}

// "BM" alone starts too many text files: the info header's size must be one Windows writes.
bool IsBmp(const BYTE* bytes, size_t size) {
    // The info header's size field follows the 14-byte file header, so 18 bytes are needed to read
    // it.
    if (!StartsWith(bytes, size, "BM", 2) || size < 18) return false;
    // The field is little-endian: 28 00 00 00 in hex gives 40. The cast keeps the top byte from
    // being shifted into an int's sign bit.
    const unsigned infoSize = bytes[14] | bytes[15] << 8 | bytes[16] << 16 | static_cast<unsigned>(bytes[17]) << 24;
    return infoSize == 12 || infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 64 ||
           infoSize == 108 || infoSize == 124;
}
}

PhotoFormat RecognisePhoto(const BYTE* bytes, size_t size) {
    if (StartsWith(bytes, size, "\xFF\xD8\xFF", 3)) return PhotoFormat::Jpeg;
    if (StartsWith(bytes, size, "\x89PNG\r\n\x1A\n", 8)) return PhotoFormat::Png;
    if (StartsWith(bytes, size, "GIF87a", 6) || StartsWith(bytes, size, "GIF89a", 6)) return PhotoFormat::Gif;
    if (StartsWith(bytes, size, kPixMagic, kPixMagicSize)) return PhotoFormat::Pix;
    if (IsBmp(bytes, size)) return PhotoFormat::Bmp;
    return PhotoFormat::None;
}

const char* PhotoFormatName(PhotoFormat format) {
    switch (format) {
    case PhotoFormat::Jpeg: return "JPEG";
    case PhotoFormat::Png: return "PNG";
    case PhotoFormat::Gif: return "GIF";
    case PhotoFormat::Bmp: return "BMP";
    case PhotoFormat::Pix: return "picture file";
    default: return "unknown";
    }
}
