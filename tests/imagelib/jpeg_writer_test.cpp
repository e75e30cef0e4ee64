/*
 * Fills pictures of several depths, writes them with CJpegImageImpl, and inspects the files
 * through libjpeg or the project's own reader. Most colours have three different channel values,
 * so a swap of red and blue would show. Colours are compared within a tolerance because the writer
 * works at quality 30. Row 0 of a picture is its bottom, whereas the decoded samples start at the
 * top.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "saver/imagelib/image.h"
#include "tests/imagelib/reference_decoders.h"
#include "tests/support/picture_fixtures.h"

namespace {

class JpegWriterTest : public ::testing::Test {
protected:
    void SetUp() override { dir = TestFolder("jpeg-writer"); }
    // Every decoded sample is within a few levels of the expected colour (quality 30 is lossy).
    void ExpectUniform(const std::string& path, int red, int green, int blue) {
        int width, height, components;
        const Bytes samples = DecodeJpegSamples(path, &width, &height, &components);
        ASSERT_EQ(components, 3);
        for (size_t i = 0; i < samples.size(); i += 3) {
            ASSERT_NEAR(samples[i], red, 4);
            ASSERT_NEAR(samples[i + 1], green, 4);
            ASSERT_NEAR(samples[i + 2], blue, 4);
        }
    }
    std::string dir;
};

TEST_F(JpegWriterTest, PaletteIndicesBecomeTheirColours) {
    CJpegImageImpl image("");
    image.Create(24, 16, 8, -1);
    BYTE reds[8] = {}, greens[8] = {}, blues[8] = {};
    // Entry 5 alone has a colour; any other index would come out black.
    reds[5] = 10, greens[5] = 20, blues[5] = 30;
    image.SetPalette(8, reds, greens, blues);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) image.SetPixelIndex(x, y, 5);
    const std::string path = dir + "\\palette.jpg";
    ASSERT_TRUE(image.Write(path.c_str()));
    // Write also makes the target the object's file name, which was empty until now.
    EXPECT_EQ(image.fileName, path.c_str());
    ExpectUniform(path, 10, 20, 30);
}

TEST_F(JpegWriterTest, ColourPixelsGoOutAsRedGreenBlue) {
    CJpegImageImpl image("");
    image.Create(24, 16, 24, -1);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) image.SetPixelRGB(x, y, 10, 20, 30);  // stored as 30, 20, 10
    const std::string path = dir + "\\colour.jpg";
    ASSERT_TRUE(image.Write(path.c_str()));
    ExpectUniform(path, 10, 20, 30);
}

TEST_F(JpegWriterTest, OtherDepthsWriteTheirColours) {
    // The palette has two entries because that is all 1 bit can address. At 16 bits the three
    // channels cannot keep 8 bits each, and the helper's tolerance has to cover that rounding too.
    for (int bits : {1, 4, 16, 32}) {
        SCOPED_TRACE(bits);
        CJpegImageImpl image("");
        image.Create(16, 16, bits, -1);
        if (bits <= 8) {
            const BYTE reds[2] = {200, 0}, greens[2] = {100, 0}, blues[2] = {50, 0};
            image.SetPalette(2, reds, greens, blues);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) image.SetPixelIndex(x, y, 0);
        } else {
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) image.SetPixelRGB(x, y, 200, 100, 50);
        }
        const std::string path = dir + "\\depth.jpg";
        ASSERT_TRUE(image.Write(path.c_str()));
        ExpectUniform(path, 200, 100, 50);
    }
}

TEST_F(JpegWriterTest, TopRowIsWrittenFirst) {
    CJpegImageImpl image("");
    image.Create(16, 16, 24, -1);
    for (int x = 0; x < 16; ++x) image.SetPixelRGB(x, 15, 255, 255, 255);  // the top row, last in memory
    const std::string path = dir + "\\top.jpg";
    ASSERT_TRUE(image.Write(path.c_str()));
    int width, height, components;
    const Bytes samples = DecodeJpegSamples(path, &width, &height, &components);
    // Sample 0 is the red of the top left pixel, and 15 * 16 * 3 = 720 is the start of the bottom
    // row, which was never set and is expected to be black. The bounds are wide because one white
    // row blurs within its block.
    EXPECT_GT(samples[0], 180);
    EXPECT_LT(samples[static_cast<size_t>(15) * 16 * 3], 60);
}

TEST_F(JpegWriterTest, BaselineTablesAtQualityThirty) {
    CJpegImageImpl image("");
    image.Create(8, 8, 24, -1);
    const std::string path = dir + "\\tables.jpg";
    ASSERT_TRUE(image.Write(path.c_str()));
    // libjpeg turns a quality below 50 into a percentage, 5000 / 30 = 166, by which the standard
    // tables are scaled.
    EXPECT_EQ(jpeg_quality_scaling(30), 166);

    jpeg_compress_struct expected;
    jpeg_error_mgr err1;
    expected.err = jpeg_std_error(&err1);
    jpeg_create_compress(&expected);
    // The colour space has to be set before jpeg_set_defaults, which derives the other settings
    // from it.
    expected.in_color_space = JCS_RGB;
    expected.input_components = 3;
    jpeg_set_defaults(&expected);
    // TRUE caps the entries at 255, the most a baseline file can hold.
    jpeg_set_linear_quality(&expected, 166, TRUE);

    jpeg_decompress_struct written;
    jpeg_error_mgr err2;
    written.err = jpeg_std_error(&err2);
    jpeg_create_decompress(&written);
    FILE* file = std::fopen(path.c_str(), "rb");
    jpeg_stdio_src(&written, file);
    // The tables are read along with the header, so no pixels need decoding.
    jpeg_read_header(&written, TRUE);
    EXPECT_FALSE(written.progressive_mode);
    // Table 0 is for brightness and table 1 for colour.
    for (int table = 0; table < 2; ++table)
        for (int i = 0; i < DCTSIZE2; ++i) {
            ASSERT_NE(written.quant_tbl_ptrs[table], nullptr);
            EXPECT_EQ(written.quant_tbl_ptrs[table]->quantval[i], expected.quant_tbl_ptrs[table]->quantval[i]);
            EXPECT_LE(written.quant_tbl_ptrs[table]->quantval[i], 255);
        }
    jpeg_destroy_decompress(&written);
    jpeg_destroy_compress(&expected);
    std::fclose(file);
}

TEST_F(JpegWriterTest, RoundTripThroughTheReader) {
    CJpegImageImpl image("");
    image.Create(32, 32, 24, -1);
    // Makes four quadrants: red changes at x = 16 and blue at y = 16, so a picture flipped either
    // way would not match. The points compared below lie well inside the quadrants, away from the
    // blurred borders.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) image.SetPixelRGB(x, y, x < 16 ? 220 : 20, 40, y < 16 ? 200 : 30);
    const std::string path = dir + "\\round.jpg";
    ASSERT_TRUE(image.Write(path.c_str()));
    CImage back(path.c_str(), FORMAT_JPG);
    ASSERT_TRUE(back.IsValid());
    const int points[][2] = {{4, 4}, {28, 4}, {4, 28}, {28, 28}};
    for (const auto& p : points) {
        BYTE r, g, b, r0, g0, b0;
        ASSERT_TRUE(back.GetPixelRGB(p[0], p[1], &r, &g, &b));
        image.GetPixelRGB(p[0], p[1], &r0, &g0, &b0);
        EXPECT_NEAR(r, r0, 24);
        EXPECT_NEAR(g, g0, 24);
        EXPECT_NEAR(b, b0, 24);
    }
}

}  // namespace
