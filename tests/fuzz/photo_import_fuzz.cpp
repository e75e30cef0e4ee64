// Hostile files through the import of one picture: recognised by content, decoded (with
// the EXIF orientation and colour profile applied), resized and written as JPEG.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/fuzz/fuzz_input_file.h"
#include "tools/photos/making/screen_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<BYTE> bytes(data, data + size);
    // GIF and BMP files are read from their path by the saver's readers.
    const std::string path = WriteFuzzInput(data, size, "img");
    const PictureRequest request = {{64, 48}, 90, RGB(0, 0, 128), "fuzz"};
    ScreenPicture picture;
    std::string error;
    if (ScreenPictureMaker().Make(path, bytes, request, &picture, &error) &&
        (picture.width < 1 || picture.width > 64 || picture.height < 1 || picture.height > 48 || picture.jpeg.empty()))
        __builtin_trap();
    return 0;
}
