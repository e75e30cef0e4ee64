#pragma once
#include <windows.h>

#include <cstddef>

// The saver's format codes, by which a picture picks its reader; FORMAT_BY_EXTENSION lets
// the file's extension pick.
enum {
    FORMAT_BY_EXTENSION = -1,
    FORMAT_BMP = 0,
    FORMAT_JPG = 1,
    FORMAT_GIF = 2,
    FORMAT_XPM = 3,
    FORMAT_PNG = 4,
};

// The kinds of picture file pixtool reads, told apart by their first bytes rather than by
// their names, so that "photo.jpeg", "IMG_0001.JPEG" or a PNG named ".jpg" are all read.
enum class PhotoFormat { None, Jpeg, Png, Gif, Bmp, Pix, Heif, Avif, Webp };

// Which programs read a format.
enum class FormatReaders {
    None,             // a name the saver knows and nothing reads
    SaverAndPixtool,  // the saver's own readers, which pixtool uses too
    PixtoolOnly,      // the photo import's readers alone
};

// One picture format, as every program tells it: by content, by the saver's extension and
// by the names that say picture to the import.
struct PictureFormat {
    PhotoFormat content;      // what the file's first bytes say; None for a name only
    const char* name;         // as messages name it ("JPEG", "picture file")
    FormatReaders readers;
    int saverFormat;          // the saver's code for its reader; FORMAT_BY_EXTENSION when none
    const char* saverExtension;  // the extension that gives the saver that code; null when none
    const char* extensions[5];   // with their dots, lower case; null-ended
    bool (*signature)(const BYTE* bytes, size_t size);  // null for a name only
};

// In the order the signatures are tried.
constexpr size_t kPictureFormatCount = 9;
extern const PictureFormat kPictureFormats[kPictureFormatCount];

// The row of a content format; null for PhotoFormat::None.
const PictureFormat* FormatOfContent(PhotoFormat content);
