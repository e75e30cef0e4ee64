// Hostile PNG files through the PNG reader.
#include <cstddef>
#include <cstdint>

#include "saver/imagelib/image.h"
#include "tests/fuzz/picture_reader_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckPictureReader(data, size, FORMAT_PNG, "png");
    return 0;
}
