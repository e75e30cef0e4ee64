#include <cstdio>
#include <memory>
#include <vector>

#include "framework/file_checks.h"
#include "saver/core/pix_format.h"
#include "saver/imagelib/image.h"
#include "saver/imagelib/image_format.h"
#include "saver/imagelib/image_impl.h"
#include "tools/photos/system/picture_file_io.h"
#include "saver/core/safe_output.h"
#include "tools/pixtool/commands.h"
#include "tools/pixtool/numbers.h"
#include "tools/pixtool/photo_source.h"
#include "tools/pixtool/picture_files.h"

namespace {
// The quality a JPEG or picture file is written at unless --quality says otherwise.
constexpr int kDefaultQuality = 90;

// Format whose writer makes files with this name's extension; FORMAT_BY_EXTENSION when
// there is none (GIF has no writer).
int OutputFormatOf(const std::string& path) {
    const int format = InputFormatOf(path);
    return format == FORMAT_BMP || format == FORMAT_JPG || format == FORMAT_PNG ? format : FORMAT_BY_EXTENSION;
}

// A picture file is the JPEG writer's stream behind the header.
bool WritePicture(CImageImpl& writer, const std::string& temporary, bool pix) {
    if (!pix) return writer.Write(temporary.c_str()) != FALSE;
    std::vector<BYTE> jpeg;
    return static_cast<const CJpegImageImpl&>(writer).Encode(&jpeg) &&
           WritePixFile(temporary, jpeg, writer.imageWidth, writer.imageHeight);
}

// Reads the source with the library's reader of its format, or with the photo import's
// readers; false with a message.
bool ReadSource(const std::string& path, int format, CImageImpl* picture) {
    if (format != FORMAT_BY_EXTENSION) {
        std::unique_ptr<CImageImpl> reader = NewImageImpl(format, path.c_str());
        if (!reader) return std::fprintf(stderr, "pixtool: out of memory\n"), false;
        if (!reader->Read(path.c_str()) || !reader->dibHeader)
            return std::fprintf(stderr, "pixtool: cannot read %s as a %s picture\n", path.c_str(), FormatName(format)),
                   false;
        picture->MovePictureFrom(*reader);
        return true;
    }
    std::vector<std::string> notices;
    std::string error;
    const bool read = ReadPhotoSource(path, picture, &notices, &error);
    for (const std::string& notice : notices) std::fprintf(stderr, "pixtool: %s: %s\n", path.c_str(), notice.c_str());
    if (!read) std::fprintf(stderr, "pixtool: %s: %s\n", path.c_str(), error.c_str());
    return read;
}

int RunConvert(const std::string& inputPath, const std::string& outputPath, int quality) {
    // FORMAT_BY_EXTENSION for the files only the photo readers read.
    const bool photo = ReadByPhotoReaders(inputPath);
    const int inputFormat = photo ? FORMAT_BY_EXTENSION : InputFormatOf(inputPath);
    if (!photo && !ReadBySaverReaders(inputFormat)) {
        std::fprintf(stderr,
                     "pixtool: %s: unknown extension (use .bmp, .gif, .jpg, .pix or .png, or a HEIF, AVIF or WebP "
                     "picture)\n",
                     inputPath.c_str());
        return 1;
    }
    const int outputFormat = OutputFormatOf(outputPath);
    if (outputFormat == FORMAT_BY_EXTENSION) {
        std::fprintf(stderr, "pixtool: %s: unknown output extension (use .bmp, .jpg, .pix or .png)\n",
                     outputPath.c_str());
        return 1;
    }
    if (!FileExists(inputPath)) {
        std::fprintf(stderr, "pixtool: cannot open %s\n", inputPath.c_str());
        return 1;
    }
    std::unique_ptr<CImageImpl> writer = NewImageImpl(outputFormat, "");
    if (!writer) {
        std::fprintf(stderr, "pixtool: out of memory\n");
        return 1;
    }
    if (!ReadSource(inputPath, inputFormat, writer.get())) return 1;
    if (outputFormat == FORMAT_JPG) static_cast<CJpegImageImpl*>(writer.get())->quality = quality;
    const bool pix = IsPictureFileName(outputPath.c_str());
    if (!WriteSafely(outputPath, [&](const std::string& temporary) { return WritePicture(*writer, temporary, pix); })) {
        std::fprintf(stderr, "pixtool: cannot write %s\n", outputPath.c_str());
        return 1;
    }
    return 0;
}
}

int RunConvertCommand(const std::vector<std::string>& args) {
    int quality = kDefaultQuality;
    size_t first = 0;
    if (args.size() >= 2 && args[0] == "--quality") {
        if (!ParseQuality(args[1], &quality)) return 2;
        first = 2;
    }
    if (args.size() != first + 2) return PrintUsage();
    return RunConvert(args[first], args[first + 1], quality);
}
