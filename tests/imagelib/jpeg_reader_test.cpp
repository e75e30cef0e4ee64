#include <gtest/gtest.h>

#include "saver/core/pix_format.h"
#include "saver/imagelib/image.h"
#include "saver/imagelib/palette_utils.h"
#include "tests/imagelib/reference_decoders.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/run_program.h"
#include "tests/support/wine_paths.h"

namespace {

class JpegReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = TestFolder("jpeg");
        photo = dir + "\\photo.jpg";
        // Neither side is a multiple of 8, so the right and bottom edges end in partial JPEG
        // blocks, and 97 is no multiple of 4, so 8-bit rows need padding.
        WriteTestJpeg(photo, 97, 61, 3, TestPhotoSamples(97, 61));
    }
    std::string dir;
    std::string photo;
};

TEST_F(JpegReaderTest, HeaderIsSkippedOnlyForPixNames) {
    const Bytes jpeg = ReadFileBytes(photo);
    ByteWriter withHeader;
    withHeader.fill(kPixHeaderSize, 0xA5).bytes(jpeg);  // 21 arbitrary bytes, then the stream
    // Only the ending of the name decides, in any case and even without a dot, as cPiX shows. The
    // header in d.jpg is not skipped, so the stream starts with the wrong bytes; in e.pix the skip
    // removes the first 21 bytes of a real stream. After a failure the width stays 0.
    const struct {
        const char* name;
        bool header;
        bool reads;
    } cases[] = {
        {"a.pix", true, true},   {"b.PIX", true, true},   {"cPiX", true, true},
        {"d.jpg", true, false},  {"e.pix", false, false}, {"f.jpg", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + "\\" + c.name;
        WriteFileBytes(path, c.header ? withHeader.get() : jpeg);
        CJpegImageImpl reader(path.c_str());
        EXPECT_EQ(reader.Read("") != FALSE, c.reads);
        EXPECT_EQ(reader.imageWidth, c.reads ? 97 : 0);
    }
}

TEST_F(JpegReaderTest, ShortPixFileFails) {
    const std::string path = dir + "\\short.pix";
    // One byte short of the 21-byte header.
    WriteFileBytes(path, Bytes(20, 0xFF));
    CImage image(path.c_str(), FORMAT_JPG);
    EXPECT_FALSE(image.IsValid());
    EXPECT_EQ(image.GetWidth(), 0);
}

TEST_F(JpegReaderTest, GreyFileGetsTheRampAndTheSamples) {
    Bytes grey;
    // The last values wrap: 39 * 6 + 23 = 257 is stored as 1.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x) grey.push_back(static_cast<BYTE>(x * 6 + y));
    const std::string path = dir + "\\grey.jpg";
    WriteTestJpeg(path, 40, 24, 1, grey);
    int width, height, components;
    const Bytes reference = DecodeJpegSamples(path, &width, &height, &components);
    ASSERT_EQ(components, 1);

    CImage image(path.c_str(), FORMAT_JPG);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.GetBitsPerPixel(), 8);
    EXPECT_EQ(image.GetColorType(), 3);
    ASSERT_NE(image.GetPalette(), nullptr);
    EXPECT_EQ(image.GetPalette()->GetEntryCount(), 256);
    for (int i = 0; i < 256; ++i) {
        BYTE r, g, b;
        ASSERT_TRUE(GetPaletteRGB(image.GetPalette(), i, &r, &g, &b));
        ASSERT_EQ(RGB(r, g, b), RGB(i, i, i));
    }
    // The palette is a grey ramp, so each index equals the decoded sample.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(image.GetPixelIndex(x, height - 1 - y), reference[static_cast<size_t>(y) * width + x])
                << x << "," << y;
}

// The reader's palette and every pixel's index match libjpeg-turbo's own decoder asked for
// 128 colours, for the JPEG and for a picture file made from it.
TEST_F(JpegReaderTest, ColourFileMatchesTheReferenceDecoder) {
    const std::string referenceBmp = dir + "\\reference.bmp";
    ASSERT_EQ(RunProgram(WinePath(PIX_DJPEG), "-colors 128 -bmp -outfile \"" + referenceBmp + "\" \"" + photo + "\""), 0);
    CImage reference(referenceBmp.c_str(), FORMAT_BMP);
    ASSERT_TRUE(reference.IsValid());

    ByteWriter pix;
    // The name, the 0x1A byte and 13 zeros make 7 + 1 + 13 = 21 bytes, the size the reader skips.
    pix.text("PICTAVO").u8(0x1A).fill(13, 0).bytes(ReadFileBytes(photo));
    const std::string pixPath = dir + "\\photo.pix";
    WriteFileBytes(pixPath, pix.get());

    for (const std::string& path : {photo, pixPath}) {
        SCOPED_TRACE(path);
        CImage image(path.c_str(), FORMAT_JPG);
        ASSERT_TRUE(image.IsValid());
        ASSERT_EQ(image.GetWidth(), 97);
        ASSERT_EQ(image.GetHeight(), 61);
        EXPECT_EQ(image.GetColorType(), 3);
        const int colours = image.GetPalette()->GetEntryCount();
        // The lower bound keeps a near-empty palette from passing.
        EXPECT_GT(colours, 16);
        EXPECT_LE(colours, 128);
        for (int i = 0; i < colours; ++i) {
            BYTE r1, g1, b1, r2, g2, b2;
            ASSERT_TRUE(GetPaletteRGB(image.GetPalette(), i, &r1, &g1, &b1));
            ASSERT_TRUE(GetPaletteRGB(reference.GetPalette(), i, &r2, &g2, &b2));
            // The order of the entries has to agree as well, because the pixels below are compared
            // by index.
            ASSERT_EQ(RGB(r1, g1, b1), RGB(r2, g2, b2)) << "palette entry " << i;
        }
        // Both pictures are CImage objects with the same row order, so no flip is needed.
        for (int y = 0; y < 61; ++y)
            for (int x = 0; x < 97; ++x) ASSERT_EQ(image.GetPixelIndex(x, y), reference.GetPixelIndex(x, y)) << x << "," << y;
    }
}

// Read for a screen without a palette: 24 bits of libjpeg's own samples, bottom-up, no
// palette; a grey file gives its grey in all three channels.
TEST_F(JpegReaderTest, TrueColourReadGivesTheDecodersSamples) {
    Bytes greySamples;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x) greySamples.push_back(static_cast<BYTE>(x * 6 + y));
    const std::string grey = dir + "\\grey.jpg";
    WriteTestJpeg(grey, 40, 24, 1, greySamples);
    for (const std::string& path : {photo, grey}) {
        SCOPED_TRACE(path);
        int width, height, components;
        const Bytes samples = DecodeJpegSamples(path, &width, &height, &components);
        CImage image(path.c_str(), FORMAT_JPG, TRUE);
        ASSERT_TRUE(image.IsValid());
        EXPECT_EQ(image.GetBitsPerPixel(), 24);
        EXPECT_EQ(image.GetColorType(), 2);
        EXPECT_EQ(image.GetPalette(), nullptr);
        ASSERT_EQ(image.GetWidth(), width);
        ASSERT_EQ(image.GetHeight(), height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const BYTE* sample = &samples[(static_cast<size_t>(y) * width + x) * components];
                const COLORREF expected = components == 1 ? RGB(sample[0], sample[0], sample[0])
                                                          : RGB(sample[0], sample[1], sample[2]);
                BYTE r, g, b;
                ASSERT_TRUE(image.GetPixelRGB(x, height - 1 - y, &r, &g, &b));
                ASSERT_EQ(RGB(r, g, b), expected) << x << "," << y;
            }
    }
}

TEST_F(JpegReaderTest, TopRowOfTheFileIsTheLastRowInMemory) {
    Bytes samples(8 * 8 * 3, 0);
    for (int x = 0; x < 8; ++x) samples[x * 3] = 255;  // top row red, the rest black
    const std::string path = dir + "\\top.jpg";
    WriteTestJpeg(path, 8, 8, 3, samples, 100);
    CImage image(path.c_str(), FORMAT_JPG);
    BYTE r, g, b;
    // Row 7 is the top of the picture. The bounds are wide because lossy coding spreads some of
    // the red into the rows below.
    ASSERT_TRUE(image.GetPixelRGB(3, 7, &r, &g, &b));
    EXPECT_GT(r, 150);
    ASSERT_TRUE(image.GetPixelRGB(3, 0, &r, &g, &b));
    EXPECT_LT(r, 60);
}

// SOF frame sizes patched into a valid file.
TEST_F(JpegReaderTest, HostileFrameSizesFail) {
    const Bytes jpeg = ReadFileBytes(photo);
    size_t sof = 0;
    // Finds the baseline frame header, FF C0. Two marker bytes, two length bytes and one precision
    // byte put the height at offset 5 and the width at offset 7.
    for (size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            sof = i;
            break;
        }
    // A file starts with its FF D8 marker, so 0 can only mean that nothing was found.
    ASSERT_GT(sof, 0u);
    // 65535 is above libjpeg's limit of 65500 for a side. The square sizes are within it, but even
    // 30000 x 30000 needs 900 million bytes at one byte a pixel.
    const int sizes[][2] = {{0, 61}, {97, 0}, {65500, 65500}, {65535, 2}, {30000, 30000}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        Bytes patched = jpeg;
        patched[sof + 5] = static_cast<BYTE>(size[1] >> 8);  // height, then width, big-endian
        patched[sof + 6] = static_cast<BYTE>(size[1]);
        patched[sof + 7] = static_cast<BYTE>(size[0] >> 8);
        patched[sof + 8] = static_cast<BYTE>(size[0]);
        const std::string path = dir + "\\patched.jpg";
        WriteFileBytes(path, patched);
        CImage image(path.c_str(), FORMAT_JPG);
        EXPECT_FALSE(image.IsValid());
    }
}

// A progressive file whose last scan is repeated: the library only warns about the repeats,
// so without a limit a small file could keep the decoder busy for minutes.
TEST_F(JpegReaderTest, ScanCountIsLimited) {
    const std::string source = dir + "\\progressive.jpg";
    WriteTestJpeg(source, 16, 16, 3, TestPhotoSamples(16, 16), 90, true);
    const Bytes jpeg = ReadFileBytes(source);
    size_t lastScan = 0;
    // Keeps the last FF DA, the start of a scan. Coded data cannot imitate it, since a data byte
    // FF is followed by a 00.
    for (size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) lastScan = i;
    ASSERT_GT(lastScan, 0u);
    const Bytes scan(jpeg.begin() + static_cast<long>(lastScan), jpeg.end() - 2);  // up to the EOI marker
    const struct {
        int repeats;
        bool reads;
    } cases[] = {{0, true}, {100, true}, {600, false}};
    // The limit lies somewhere between 100 and 600 extra scans; files with a moderate number must
    // still load.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.repeats);
        Bytes repeated(jpeg.begin(), jpeg.end() - 2);
        for (int i = 0; i < c.repeats; ++i) repeated.insert(repeated.end(), scan.begin(), scan.end());
        // Puts back the end marker that was cut off above, so that the file ends properly after
        // the repeats.
        repeated.push_back(0xFF);
        repeated.push_back(0xD9);
        const std::string path = dir + "\\repeated.jpg";
        WriteFileBytes(path, repeated);
        CJpegImageImpl reader(path.c_str());
        EXPECT_EQ(reader.Read("") != FALSE, c.reads);
    }
}

TEST_F(JpegReaderTest, FourComponentFileIsRefused) {
    const std::string path = dir + "\\cmyk.jpg";
    WriteTestJpeg(path, 8, 8, 4, Bytes(8 * 8 * 4, 100));
    CJpegImageImpl reader(path.c_str());
    EXPECT_FALSE(reader.Read(""));
    // The refusal comes with no picture left behind in the reader.
    EXPECT_EQ(reader.dibHeader.get(), nullptr);
}

TEST_F(JpegReaderTest, NotAJpegFails) {
    const std::string path = dir + "\\text.jpg";
    WriteFileBytes(path, Bytes(500, 'x'));
    CImage image(path.c_str(), FORMAT_JPG);
    EXPECT_FALSE(image.IsValid());
}

}  // namespace
