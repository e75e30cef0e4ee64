#include <cstdio>
#include <vector>

#include "saver/core/pix_format.h"
#include "saver/imagelib/jpeg_probe.h"
#include "tools/photos/system/picture_file_io.h"
#include "saver/core/safe_output.h"
#include "tools/pixtool/commands.h"
#include "tools/pixtool/picture_files.h"

namespace {
// A JPEG stream must fit the header's 32-bit length field.
constexpr size_t kMaxJpegFile = 0xFFFFFFFFu;
}

int RunPack(const std::string& jpegPath, const std::string& pixPath) {
    std::vector<BYTE> jpeg;
    if (!ReadWholeFile(jpegPath, kMaxJpegFile, &jpeg)) {
        std::fprintf(stderr, "pixtool: cannot read %s\n", jpegPath.c_str());
        return 1;
    }
    int width = 0, height = 0;
    // Serves two ends: it turns away files that are not JPEG and supplies the size that
    // WritePixFile needs.
    if (!ProbeJpegStream(jpeg.data(), jpeg.size(), &width, &height)) {
        std::fprintf(stderr, "pixtool: %s is not a JPEG file\n", jpegPath.c_str());
        return 1;
    }
    if (!IsPictureFileName(pixPath.c_str())) {
        std::fprintf(stderr, "pixtool: %s: a picture file must end in .pix\n", pixPath.c_str());
        return 1;
    }
    // The lambda writes to the name WriteSafely passes in, not to pixPath, and its false result
    // reports a failed write.
    const bool written = WriteSafely(pixPath, [&](const std::string& temporary) {
        return WritePixFile(temporary, jpeg, width, height);
    });
    if (!written) {
        std::fprintf(stderr, "pixtool: cannot write %s\n", pixPath.c_str());
        return 1;
    }
    return 0;
}
