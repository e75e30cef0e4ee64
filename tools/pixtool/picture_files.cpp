#include "tools/pixtool/picture_files.h"

#include "saver/core/pix_format.h"
#include "saver/imagelib/image.h"
#include "saver/imagelib/image_format.h"
#include "tools/photos/photo_format.h"
#include "tools/photos/picture_file_io.h"

int InputFormatOf(const std::string& path) {
    std::vector<BYTE> start;
    if (ReadFileStart(path, kPhotoSignatureBytes, &start)) {
        switch (RecognisePhoto(start.data(), start.size())) {
        case PhotoFormat::Jpeg:
        case PhotoFormat::Pix: return FORMAT_JPG;
        case PhotoFormat::Png: return FORMAT_PNG;
        case PhotoFormat::Gif: return FORMAT_GIF;
        case PhotoFormat::Bmp: return FORMAT_BMP;
        case PhotoFormat::None: break;
        }
    }
    return IsPictureFileName(path.c_str()) ? FORMAT_JPG : FormatOfPath(path.c_str());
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
