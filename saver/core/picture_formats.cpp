#include "saver/core/picture_formats.h"

#include <cstring>

#include "saver/core/pix_format.h"

namespace {
bool StartsWith(const BYTE* bytes, size_t size, const char* signature, size_t length) {
    return size >= length && std::memcmp(bytes, signature, length) == 0;
}

bool IsJpeg(const BYTE* bytes, size_t size) { return StartsWith(bytes, size, "\xFF\xD8\xFF", 3); }
bool IsPng(const BYTE* bytes, size_t size) { return StartsWith(bytes, size, "\x89PNG\r\n\x1A\n", 8); }
bool IsGif(const BYTE* bytes, size_t size) {
    return StartsWith(bytes, size, "GIF87a", 6) || StartsWith(bytes, size, "GIF89a", 6);
}
bool IsPix(const BYTE* bytes, size_t size) { return StartsWith(bytes, size, kPixMagic, kPixMagicSize); }

// "BM" alone starts too many text files: the info header's size must be one Windows writes.
bool IsBmp(const BYTE* bytes, size_t size) {
    if (!StartsWith(bytes, size, "BM", 2) || size < 18) return false;
    const unsigned infoSize = bytes[14] | bytes[15] << 8 | bytes[16] << 16 | static_cast<unsigned>(bytes[17]) << 24;
    return infoSize == 12 || infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 64 ||
           infoSize == 108 || infoSize == 124;
}

bool IsWebp(const BYTE* bytes, size_t size) {
    return size >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "WEBP", 4) == 0;
}

bool IsOneOf(const BYTE* brand, const char* const* brands, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (std::memcmp(brand, brands[i], 4) == 0) return true;
    return false;
}

// An ISO base media file whose `ftyp` box names a HEIF or AVIF brand, as its major brand or
// among the compatible ones (read as far as the box and the bytes given reach). AVIF files
// name the general HEIF brands too, so the AV1 brands decide first.
PhotoFormat HeifKind(const BYTE* bytes, size_t size) {
    static const char* const kAvifBrands[] = {"avif", "avis"};
    static const char* const kHeifBrands[] = {"heic", "heix", "hevc", "heim", "heis", "mif1", "msf1"};
    if (size < 16 || std::memcmp(bytes + 4, "ftyp", 4) != 0) return PhotoFormat::None;
    const size_t boxSize = static_cast<size_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
    const size_t end = boxSize < size ? boxSize : size;
    bool heif = false;
    for (size_t at = 8; at + 4 <= end; at += at == 8 ? 8 : 4) {
        if (IsOneOf(bytes + at, kAvifBrands, 2)) return PhotoFormat::Avif;
        heif = heif || IsOneOf(bytes + at, kHeifBrands, 7);
    }
    return heif ? PhotoFormat::Heif : PhotoFormat::None;
}
bool IsHeif(const BYTE* bytes, size_t size) { return HeifKind(bytes, size) == PhotoFormat::Heif; }
bool IsAvif(const BYTE* bytes, size_t size) { return HeifKind(bytes, size) == PhotoFormat::Avif; }

constexpr FormatReaders kBoth = FormatReaders::SaverAndPixtool;
constexpr FormatReaders kPixtool = FormatReaders::PixtoolOnly;
}

// A picture file is read by the saver's JPEG reader, which skips its header; its name
// rule is IsPictureFileName's.
// Defined without its bound, so that a row more or less than declared does not compile.
const PictureFormat kPictureFormats[] = {
    {PhotoFormat::Jpeg, "JPEG", kBoth, FORMAT_JPG, "JPG", {".jpg", ".jpeg", ".jpe", ".jfif"}, IsJpeg},
    {PhotoFormat::Png, "PNG", kBoth, FORMAT_PNG, "PNG", {".png"}, IsPng},
    {PhotoFormat::Gif, "GIF", kBoth, FORMAT_GIF, "GIF", {".gif"}, IsGif},
    {PhotoFormat::Pix, "picture file", kBoth, FORMAT_JPG, nullptr, {kPixExtension}, IsPix},
    {PhotoFormat::Bmp, "BMP", kBoth, FORMAT_BMP, "BMP", {".bmp"}, IsBmp},
    {PhotoFormat::Webp, "WebP", kPixtool, FORMAT_BY_EXTENSION, nullptr, {".webp"}, IsWebp},
    {PhotoFormat::Heif, "HEIF", kPixtool, FORMAT_BY_EXTENSION, nullptr, {".heic", ".heif", ".hif"}, IsHeif},
    {PhotoFormat::Avif, "AVIF", kPixtool, FORMAT_BY_EXTENSION, nullptr, {".avif"}, IsAvif},
    {PhotoFormat::None, "XPM", FormatReaders::None, FORMAT_XPM, "XPM", {}, nullptr},
};

const PictureFormat* FormatOfContent(PhotoFormat content) {
    for (const PictureFormat& format : kPictureFormats)
        if (content != PhotoFormat::None && format.content == content) return &format;
    return nullptr;
}
