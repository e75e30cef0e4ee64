#include "tools/pixtool/picture_files.h"

#include "saver/core/pix_format.h"
#include "saver/imagelib/image.h"
#include "saver/imagelib/image_format.h"
#include "tools/photos/import/passed_over.h"
#include "tools/photos/readers/photo_format.h"
#include "tools/photos/system/picture_file_io.h"

namespace {
PhotoFormat ContentOf(const std::string& path) {
    std::vector<BYTE> start;
    if (!ReadFileStart(path, kPhotoSignatureBytes, &start)) return PhotoFormat::None;
    return RecognisePhoto(start.data(), start.size());
}
}

int InputFormatOf(const std::string& path) {
    switch (ContentOf(path)) {
    case PhotoFormat::Jpeg:
    case PhotoFormat::Pix: return FORMAT_JPG;
    case PhotoFormat::Png: return FORMAT_PNG;
    case PhotoFormat::Gif: return FORMAT_GIF;
    case PhotoFormat::Bmp: return FORMAT_BMP;
    default: break;  // HEIF, AVIF and WebP only the photo readers read
    }
    return IsPictureFileName(path.c_str()) ? FORMAT_JPG : FormatOfPath(path.c_str());
}

bool ReadByPhotoReaders(const std::string& path) {
    const PhotoFormat content = ContentOf(path);
    if (content == PhotoFormat::Heif || content == PhotoFormat::Avif || content == PhotoFormat::Webp) return true;
    return content == PhotoFormat::None && HasPictureExtension(path) && InputFormatOf(path) == FORMAT_BY_EXTENSION;
}

const char* FormatName(int format) {
    switch (format) {
    case FORMAT_BMP: return "BMP";
    case FORMAT_JPG: return "JPEG";
    case FORMAT_GIF: return "GIF";
    case FORMAT_PNG: return "PNG";
    default: return "unknown";
    }
}
