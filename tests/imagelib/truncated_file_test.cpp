#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "saver/imagelib/image.h"
#include "saver/imagelib/image_impl.h"
#include "tests/imagelib/bmp_bytes.h"
#include "tests/imagelib/gif_bytes.h"
#include "tests/support/picture_fixtures.h"

namespace {

Bytes SmallJpeg(const std::string& dir) {
    const std::string source = dir + "\\small.jpg";
    WriteTestJpeg(source, 16, 16, 3, TestPhotoSamples(16, 16));
    return ReadFileBytes(source);
}

// Headers cut short fail, data cut short still gives the whole picture (the library fills
// the rest). A cut inside the scan header may go either way: the library reads its
// end-of-file filler as parameters.
void CheckCutJpeg(const Bytes& whole, size_t length, BOOL read, const CImageImpl& reader) {
    size_t scanMarker = 0, scanStart = 0;
    for (size_t i = 0; i + 3 < whole.size(); ++i)
        if (whole[i] == 0xFF && whole[i + 1] == 0xDA) {
            scanMarker = i;
            scanStart = i + 2 + (whole[i + 2] << 8 | whole[i + 3]);
            break;
        }
    ASSERT_GT(scanStart, 0u);
    if (length <= scanMarker) {
        ASSERT_FALSE(read);
    }
    if (length >= scanStart) {
        ASSERT_TRUE(read);
    }
    if (read) {
        ASSERT_EQ(reader.imageWidth, 16);
    }
}

Bytes SmallPng(const std::string& dir) {
    CPngImageImpl image("");
    image.Create(6, 5, 8, -1);
    BYTE ramp[16];
    for (int i = 0; i < 16; ++i) ramp[i] = static_cast<BYTE>(i * 16);
    image.SetPalette(16, ramp, nullptr, nullptr);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) image.SetPixelIndex(x, y, (x * y) % 16);
    const std::string source = dir + "\\small.png";
    EXPECT_TRUE(image.Write(source.c_str()));
    return ReadFileBytes(source);
}

// Only the whole file reads.
void CheckCutPng(const Bytes& whole, size_t length, BOOL read, const CImageImpl&) {
    ASSERT_EQ(read != FALSE, length == whole.size());
}

Bytes SmallGif(const std::string&) {
    ByteWriter gif;
    Header(gif, 6, 5, 3);
    ColorTable(gif, 3);
    GraphicControl(gif, 2);
    Descriptor(gif, 6, 5, 0x40);
    gif.bytes(EncodeGifImageData(Pixels(6, 5, 8), 3)).u8(0x3B);
    return gif.get();
}

// Any file with the signature reads; a picture, once there, has its full size.
void CheckCutGif(const Bytes&, size_t length, BOOL read, const CImageImpl& reader) {
    ASSERT_EQ(read != FALSE, length >= 4);
    if (reader.dibHeader) {
        ASSERT_EQ(reader.imageWidth, 6);
        ASSERT_EQ(reader.imageHeight, 5);
    }
}

Bytes SmallBmp(const std::string&) {
    ByteWriter bmp;
    FileHeader(bmp, 14 + 40 + 16 * 4);
    InfoHeader(bmp, 5, 3, 4, 0, 0, 16);
    Quads(bmp, 16);
    bmp.fill(12, 0x37);
    return bmp.get();
}

// Both headers make a picture; the pixels the file holds are read, the rest stay zero.
void CheckCutBmp(const Bytes&, size_t length, BOOL read, const CImageImpl& reader) {
    ASSERT_EQ(read != FALSE, length >= 14 + 40);
    if (read) {
        ASSERT_EQ(reader.imageWidth, 5);
        // Pixel (4, 2) is the high half of byte 2 of the last row, file offset 128.
        ASSERT_EQ(reader.GetPixelIndex(4, 2), length > 128 ? 3 : 0);
    }
}

// Every prefix of a small file of each format reads as its format promises, and nothing
// crashes.
TEST(TruncatedFile, EveryPrefixOfEachFormat) {
    const struct {
        int format;
        const char* extension;
        Bytes (*whole)(const std::string& dir);
        void (*check)(const Bytes& whole, size_t length, BOOL read, const CImageImpl& reader);
        bool wholeFileToo;
    } cases[] = {
        {FORMAT_JPG, "jpg", SmallJpeg, CheckCutJpeg, false},
        {FORMAT_PNG, "png", SmallPng, CheckCutPng, true},
        {FORMAT_GIF, "gif", SmallGif, CheckCutGif, false},
        {FORMAT_BMP, "bmp", SmallBmp, CheckCutBmp, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        const std::string dir = TestFolder(std::string("truncated-") + c.extension);
        const Bytes whole = c.whole(dir);
        ASSERT_FALSE(whole.empty());
        const std::string path = dir + "\\cut." + c.extension;
        const size_t longest = c.wholeFileToo ? whole.size() : whole.size() - 1;
        for (size_t length = 0; length <= longest; ++length) {
            SCOPED_TRACE(testing::Message() << "length " << length);
            WriteFileBytes(path, Bytes(whole.begin(), whole.begin() + static_cast<long>(length)));
            const std::unique_ptr<CImageImpl> reader = NewImageImpl(c.format, path.c_str());
            ASSERT_TRUE(reader);
            const BOOL read = reader->Read("");
            c.check(whole, length, read, *reader);
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

}  // namespace
