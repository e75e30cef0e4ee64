#include "tools/photos/readers/photo_decode.h"

#include "saver/core/pix_format.h"
#include "tools/photos/heif/heif_photo_reader.h"
#include "tools/photos/readers/jpeg_photo_reader.h"
#include "tools/photos/readers/library_photo_reader.h"
#include "tools/photos/readers/photo_format.h"
#include "tools/photos/readers/png_photo_reader.h"
#include "tools/photos/readers/webp_photo_reader.h"

bool DecodePhoto(const std::string& path, const std::vector<BYTE>& bytes, const DecodeRequest& request,
                 DecodedPhoto* photo, PhotoSink* sink, std::string* error) {
    const PhotoFormat format = RecognisePhoto(bytes.data(), bytes.size());
    switch (format) {
    case PhotoFormat::Jpeg: return ReadJpegPhoto(bytes.data(), bytes.size(), request, photo, sink, error);
    case PhotoFormat::Pix:
        if (bytes.size() > kPixHeaderSize)
            return ReadJpegPhoto(bytes.data() + kPixHeaderSize, bytes.size() - kPixHeaderSize, request, photo, sink,
                                 error);
        *error = "picture file holds no picture";
        return false;
    case PhotoFormat::Png: return ReadPngPhoto(bytes.data(), bytes.size(), request, photo, sink, error);
    case PhotoFormat::Gif:
    case PhotoFormat::Bmp: return ReadLibraryPhoto(path, format, request, photo, sink, error);
    case PhotoFormat::Heif:
    case PhotoFormat::Avif: {
        const HeifApi* heif = LoadHeifApi(error);
        return heif && ReadHeifPhoto(*heif, bytes.data(), bytes.size(), request, photo, sink, error);
    }
    case PhotoFormat::Webp: return ReadWebpPhoto(bytes.data(), bytes.size(), request, photo, sink, error);
    default: *error = bytes.empty() ? "empty file" : kNotAPicture; return false;
    }
}
