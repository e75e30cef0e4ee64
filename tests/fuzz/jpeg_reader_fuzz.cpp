// Hostile JPEG streams through the JPEG reader, once as a ".jpg" file and once as a ".pix"
// file, whose first 21 bytes the reader skips.
#include <cstddef>
#include <cstdint>

#include "saver/imagelib/image.h"
#include "tests/fuzz/picture_reader_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckPictureReader(data, size, FORMAT_JPG, "jpg");
    CheckPictureReader(data, size, FORMAT_JPG, "pix");
    return 0;
}
