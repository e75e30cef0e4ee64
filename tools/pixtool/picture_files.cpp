#include "tools/pixtool/picture_files.h"

#include "saver/core/picture_formats.h"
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

// The first format the saver reads with the reader of `code`: JPEG before picture files.
const PictureFormat* SaverFormat(int code) {
    for (const PictureFormat& format : kPictureFormats)
        if (format.saverFormat == code && format.readers == FormatReaders::SaverAndPixtool) return &format;
    return nullptr;
}
}

int InputFormatOf(const std::string& path) {
    const PictureFormat* content = FormatOfContent(ContentOf(path));
    if (content && content->readers == FormatReaders::SaverAndPixtool) return content->saverFormat;
    return IsPictureFileName(path.c_str()) ? FORMAT_JPG : FormatOfPath(path.c_str());
}

bool ReadByPhotoReaders(const std::string& path) {
    const PhotoFormat content = ContentOf(path);
    const PictureFormat* format = FormatOfContent(content);
    if (format && format->readers == FormatReaders::PixtoolOnly) return true;
    return content == PhotoFormat::None && HasPictureExtension(path) && InputFormatOf(path) == FORMAT_BY_EXTENSION;
}

bool ReadBySaverReaders(int format) { return SaverFormat(format) != nullptr; }

const char* FormatName(int format) {
    const PictureFormat* row = SaverFormat(format);
    return row ? row->name : "unknown";
}
