#include "tools/photos/screen_picture.h"

#include <cstdio>
#include <new>

#include <jpeglib.h>

#include "saver/imagelib/pix_header.h"
#include "tools/photos/colour_profile.h"
#include "tools/photos/exif_orientation.h"
#include "tools/photos/jpeg_photo_reader.h"
#include "tools/photos/jpeg_photo_writer.h"
#include "tools/photos/library_photo_reader.h"
#include "tools/photos/orientation_turn.h"
#include "tools/photos/photo_format.h"
#include "tools/photos/photo_resize.h"
#include "tools/photos/png_photo_reader.h"
#include "tools/photos/size_box.h"

namespace {
bool Decode(const std::string& path, const std::vector<BYTE>& bytes, const DecodeRequest& request,
            DecodedPhoto* photo, std::string* error) {
    const PhotoFormat format = RecognisePhoto(bytes.data(), bytes.size());
    switch (format) {
    case PhotoFormat::Jpeg: return ReadJpegPhoto(bytes.data(), bytes.size(), request, photo, error);
    case PhotoFormat::Pix:
        if (bytes.size() > kPixHeaderSize)
            return ReadJpegPhoto(bytes.data() + kPixHeaderSize, bytes.size() - kPixHeaderSize, request, photo, error);
        *error = "picture file holds no picture";
        return false;
    case PhotoFormat::Png: return ReadPngPhoto(bytes.data(), bytes.size(), request, photo, error);
    case PhotoFormat::Gif:
    case PhotoFormat::Bmp: return ReadLibraryPhoto(path, bytes.size(), format, request, photo, error);
    default: *error = bytes.empty() ? "empty file" : "not a picture (JPEG, PNG, GIF, BMP or picture file)"; return false;
    }
}

bool Make(const std::string& path, const std::vector<BYTE>& bytes, const PictureRequest& request,
          ScreenPicture* made, std::string* error) {
    DecodedPhoto photo;
    if (!Decode(path, bytes, DecodeRequest{request.box, request.background}, &photo, error)) return false;
    // Resized in stored orientation, while the picture is largest, then turned: the box
    // applies to the upright picture.
    const bool swap = SwapsSides(photo.orientation);
    const PictureSize upright = FitInside(swap ? PictureSize{photo.height, photo.width} : PictureSize{photo.width, photo.height},
                                          request.box);
    const PictureSize stored = swap ? PictureSize{upright.height, upright.width} : upright;
    RgbPicture picture = ResizePicture(ToRgb(&photo), stored);
    if (ConvertToSrgb(photo.iccProfile, &picture) == ProfileResult::Unreadable)
        photo.notices.push_back(kDamagedProfileNotice);
    made->notices = photo.notices;
    picture = TurnUpright(picture, photo.orientation);
    if (!EncodeJpeg(picture, request.quality, {{JPEG_COM, request.record}}, &made->jpeg)) {
        *error = "cannot encode the picture";
        return false;
    }
    made->width = picture.width;
    made->height = picture.height;
    return true;
}
}

bool MakeScreenPicture(const std::string& path, const std::vector<BYTE>& bytes, const PictureRequest& request,
                       ScreenPicture* picture, std::string* error) {
    try {
        return Make(path, bytes, request, picture, error);
    } catch (const std::bad_alloc&) {
        *error = "out of memory";
        return false;
    }
}
