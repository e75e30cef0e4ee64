#include <gtest/gtest.h>

#include <string>

#include "tools/photos/readers/photo_format.h"

namespace {

PhotoFormat Recognise(const std::string& bytes) {
    return RecognisePhoto(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
}

TEST(PhotoFormat, RecognisesPicturesByTheirFirstBytes) {
    // The length is given because the literal holds zero bytes, where a plain C string would end.
    // Byte 14 starts the info header's own size, 0x28 for 40 here and 0x7C for 124 below.
    const std::string bmpInfo40("BM\x36\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0", 18);
    const std::string bmpInfo124("BM\x36\0\0\0\0\0\0\0\x36\0\0\0\x7C\0\0\0", 18);
    // ftyp boxes: size, "ftyp", major brand, minor version, compatible brands.
    const auto ftyp = [](const std::string& brands) {
        // The first four letters become the major brand, four zero bytes follow as the minor
        // version, and the rest are compatible brands.
        const std::string body = "ftyp" + brands.substr(0, 4) + std::string(4, '\0') + brands.substr(4);
        // The big-endian box size counts its own four bytes: "heix" gives a body of 12 and a size
        // of 16. One low byte is enough for these short lists.
        return std::string("\0\0\0", 3) + static_cast<char>(body.size() + 4) + body;
    };
    // "BMW" shows that the letters BM alone do not make a bitmap, and WAVE that RIFF alone does
    // not make a WebP.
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
        {ftyp("heicmif1heic"), PhotoFormat::Heif},  // iPhone
        {ftyp("mif1mif1heic"), PhotoFormat::Heif},
        {ftyp("heix"), PhotoFormat::Heif},
        {ftyp("msf1hevc"), PhotoFormat::Heif},
        {ftyp("avifavifmif1miafMA1B"), PhotoFormat::Avif},
        {ftyp("mif1mif1avif"), PhotoFormat::Avif},  // AVIF names the general brand too
        {ftyp("avis"), PhotoFormat::Avif},
        {ftyp("isomiso2mp41"), PhotoFormat::None},  // a video
        {ftyp("qt  qt  "), PhotoFormat::None},
        {ftyp("mif1").substr(0, 11), PhotoFormat::None},
        {std::string("RIFF\x24\0\0\0WEBPVP8 ", 16), PhotoFormat::Webp},
        {std::string("RIFF\x24\0\0\0WAVEfmt ", 16), PhotoFormat::None},
        {"\x89PNG", PhotoFormat::None},
        {"GIF90a", PhotoFormat::None},
        {"", PhotoFormat::None},
    };
    for (const auto& c : cases) EXPECT_EQ(Recognise(c.bytes), c.format) << c.bytes;
}

}  // namespace
