#include "tools/photos/readers/library_photo_reader.h"

#include <memory>

#include "saver/imagelib/image.h"
#include "saver/imagelib/picture_rows.h"

bool ReadLibraryPhoto(const std::string& path, PhotoFormat format, const DecodeRequest& request, DecodedPhoto* photo,
                      PhotoSink* sink, std::string* error) {
    const PictureFormat* row = FormatOfContent(format);
    std::unique_ptr<CImageImpl> image(NewImageImpl(row ? row->saverFormat : FORMAT_BY_EXTENSION, path.c_str()));
    if (!image || !image->Read(path.c_str()) || !image->dibHeader) {
        *error = std::string("not a readable ") + PhotoFormatName(format) + " picture";
        return false;
    }
    photo->width = image->imageWidth;
    photo->height = image->imageHeight;
    photo->channels = 3;
    std::vector<BYTE> rgb(static_cast<size_t>(photo->width) * 3);
    sink->Begin(*photo);
    const bool transparent = image->transparentIndex >= 0 && image->bitsPerPixel <= 8;
    for (int y = 0; y < photo->height; ++y) {
        // The library keeps the bottom row first.
        const int memoryRow = photo->height - 1 - y;
        PictureRowToRgb(*image, memoryRow, rgb.data());
        for (int x = 0; transparent && x < photo->width; ++x) {
            if (image->GetPixelIndex(x, memoryRow) != image->transparentIndex) continue;
            rgb[x * 3] = GetRValue(request.background);
            rgb[x * 3 + 1] = GetGValue(request.background);
            rgb[x * 3 + 2] = GetBValue(request.background);
        }
        sink->AddRow(rgb.data());
    }
    return true;
}
