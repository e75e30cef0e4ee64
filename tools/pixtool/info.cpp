#include <cstdio>
#include <memory>

#include "framework/file_checks.h"
#include "saver/imagelib/image.h"
#include "tools/photos/system/picture_file_io.h"
#include "tools/pixtool/commands.h"
#include "tools/pixtool/photo_info.h"
#include "tools/pixtool/picture_files.h"

namespace {
// One line about one file; false when it could not be read.
bool DescribeFile(const std::string& path) {
    if (ReadByPhotoReaders(path)) return DescribePhotoFile(path);
    const int format = InputFormatOf(path);
    if (!ReadBySaverReaders(format)) {
        std::printf("%s: unknown extension\n", path.c_str());
        return false;
    }
    if (!FileExists(path)) {
        std::printf("%s: cannot open file\n", path.c_str());
        return false;
    }
    const std::unique_ptr<CImageImpl> image = NewImageImpl(format, path.c_str());
    if (!image) {
        std::printf("%s: out of memory\n", path.c_str());
        return false;
    }
    const BOOL read = image->Read(path.c_str());
    if (!read && !image->dibHeader) {
        std::printf("%s: not a readable %s file\n", path.c_str(), FormatName(format));
        return false;
    }
    if (!image->dibHeader) {
        std::printf("%s: %s file holds no image\n", path.c_str(), FormatName(format));
        return false;
    }
    if (!read) {
        std::printf("%s: damaged %s data after %dx%d header\n", path.c_str(), FormatName(format), image->imageWidth,
                    image->imageHeight);
        return false;
    }
    const int paletteSize = image->imagePalette ? image->imagePalette->GetEntryCount() : 0;
    std::printf("%s: %s %dx%d, %d bpp, colour type %d, palette %d, transparent %d\n", path.c_str(), FormatName(format),
                image->imageWidth, image->imageHeight, image->bitsPerPixel, image->colorType, paletteSize,
                image->transparentIndex);
    return true;
}
}

int RunInfo(const std::vector<std::string>& paths) {
    bool allRead = true;
    for (const std::string& path : paths)
        if (!DescribeFile(path)) allRead = false;
    return allRead ? 0 : 1;
}
