#include "tools/photos/readers/photo_format.h"

PhotoFormat RecognisePhoto(const BYTE* bytes, size_t size) {
    for (const PictureFormat& format : kPictureFormats)
        if (format.signature && format.signature(bytes, size)) return format.content;
    return PhotoFormat::None;
}

const char* PhotoFormatName(PhotoFormat format) {
    const PictureFormat* row = FormatOfContent(format);
    return row ? row->name : "unknown";
}
