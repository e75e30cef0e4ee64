#include <gtest/gtest.h>

#include <string>

#include "tools/photos/photo_format.h"

namespace {

PhotoFormat Recognise(const std::string& bytes) {
    return RecognisePhoto(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
}

TEST(PhotoFormat, RecognisesPicturesByTheirFirstBytes) {
    const std::string bmpInfo40("BM\x36\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0", 18);
    const std::string bmpInfo124("BM\x36\0\0\0\0\0\0\0\x36\0\0\0\x7C\0\0\0", 18);
    const struct {
        std::string bytes;
        PhotoFormat format;
    } cases[] = {
        {"\xFF\xD8\xFF\xE0", PhotoFormat::Jpeg},
        {"\xFF\xD8\xFF\xE1", PhotoFormat::Jpeg},
        {"\x89PNG\r\n\x1A\n", PhotoFormat::Png},
        {"GIF87a", PhotoFormat::Gif},
        {"GIF89a", PhotoFormat::Gif},
        {std::string("PICTAVO\x1A\x01\0", 10), PhotoFormat::Pix},
        {bmpInfo40, PhotoFormat::Bmp},
        {bmpInfo124, PhotoFormat::Bmp},
        {"BMW is a car, not a picture", PhotoFormat::None},
        {"hello", PhotoFormat::None},
        {"\xFF\xD8", PhotoFormat::None},
        {"\x89PNG", PhotoFormat::None},
        {"GIF90a", PhotoFormat::None},
        {"", PhotoFormat::None},
    };
    for (const auto& c : cases) EXPECT_EQ(Recognise(c.bytes), c.format) << c.bytes;
}

}  // namespace
