#include "tools/pixtool/photo_source.h"

#include <new>

#include "saver/core/picture_budget.h"
#include "tools/photos/making/screen_picture.h"
#include "tools/photos/system/picture_file_io.h"
#include "tools/photos/system/saver_profile.h"

namespace {
// Into the library's layout: bottom row first, blue, green, red.
void CopyIntoDib(const RgbPicture& rgb, CImageImpl* picture) {
    for (int y = 0; y < rgb.height; ++y) {
        const BYTE* from = rgb.Row(y);
        // With a height of 3, row 0 lands in row 2 and row 2 in row 0. The step is rowBytes
        // because bitmap rows are padded to four bytes: 5 pixels take 15 bytes but fill 16.
        BYTE* to = picture->imageBits + static_cast<size_t>(rgb.height - 1 - y) * picture->rowBytes;
        for (int x = 0; x < rgb.width; ++x, from += 3, to += 3) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
}
}

bool ReadPhotoSource(const std::string& path, CImageImpl* picture, std::vector<std::string>* notices,
                     std::string* error) {
    try {
        std::vector<BYTE> bytes;
        if (!ReadWholeFile(path, kMaxSourceBytes, &bytes)) {
            *error = "cannot read the file";
            return false;
        }
        // The largest box there is: the picture keeps its own size.
        const DecodeRequest request{{kMaxPictureSide, kMaxPictureSide}, ReadSaverDrawing().background};
        ScreenPictureMaker maker;
        const RgbPicture* upright = maker.MakeUpright(path, bytes, request, notices, error);
        if (!upright) return false;
        if (picture->Create(upright->width, upright->height, 24, -1) == 0) {
            *error = "out of memory";
            return false;
        }
        // Needs the target's imageBits and rowBytes, so it runs only once Create has succeeded.
        CopyIntoDib(*upright, picture);
        return true;
    } catch (const std::bad_alloc&) {
        *error = "out of memory";
        return false;
    }
}
