#include "tools/pixtool/photo_info.h"

#include <cstdio>
#include <vector>

#include "saver/core/picture_budget.h"
#include "tools/photos/pixels/size_box.h"
#include "tools/photos/readers/photo_decode.h"
#include "tools/photos/readers/photo_format.h"
#include "tools/photos/system/picture_file_io.h"
#include "tools/pixtool/photo_facts.h"

namespace {
// Takes a decode's rows and keeps none: only whether the picture decodes counts.
class DiscardingSink : public PhotoSink {
public:
    void Begin(const DecodedPhoto&) override {}
    void AddRow(const BYTE*) override {}
};

// Formats other than WebP go to libheif; when its function table cannot be loaded, the result is
// false before the null pointer is used.
bool ReadFacts(PhotoFormat format, const std::vector<BYTE>& bytes, PhotoFacts* facts, std::string* error) {
    if (format == PhotoFormat::Webp) return ReadWebpFacts(bytes.data(), bytes.size(), facts, error);
    const HeifApi* heif = LoadHeifApi(error);
    return heif && ReadHeifFacts(*heif, bytes.data(), bytes.size(), facts, error);
}

// Returns false so that a caller can print the reason and leave in one statement.
bool Fail(const std::string& path, const std::string& reason) {
    std::printf("%s: %s\n", path.c_str(), reason.c_str());
    return false;
}
}

bool DescribePhotoFile(const std::string& path) {
    std::vector<BYTE> bytes;
    if (!ReadWholeFile(path, kMaxSourceBytes, &bytes)) return Fail(path, "cannot open file");
    DecodedPhoto photo;
    DiscardingSink sink;
    std::string error;
    // Full size, so that the whole picture is decoded.
    if (!DecodePhoto(path, bytes, DecodeRequest{{kMaxPictureSide, kMaxPictureSide}, 0}, &photo, &sink, &error))
        return Fail(path, error);
    const PhotoFormat format = RecognisePhoto(bytes.data(), bytes.size());
    PhotoFacts facts;
    if (!ReadFacts(format, bytes, &facts, &error)) return Fail(path, error);

    const PictureSize upright = UprightSize({photo.width, photo.height}, photo.orientation);
    std::string line = path + ": " + PhotoFormatName(format) + " " + std::to_string(facts.width) + "x" +
                       std::to_string(facts.height);
    if (upright.width != facts.width || upright.height != facts.height)
        line += ", upright " + std::to_string(upright.width) + "x" + std::to_string(upright.height);
    if (!facts.kind.empty()) line += ", " + facts.kind;
    line += facts.bits > 0 ? ", " + std::to_string(facts.bits) + " bits" : ", depth not stated";
    line += facts.alpha ? ", alpha, " : ", no alpha, ";
    std::printf("%s%s\n", line.c_str(), facts.colours.c_str());
    return true;
}
