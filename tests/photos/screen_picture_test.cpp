#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include <jpeglib.h>
#include <zlib.h>

#include "tests/support/photo_fixtures.h"
#include "tools/photos/making/screen_picture.h"

namespace {

// The blue background shows up in the transparency test, and the last text is looked for as the
// JPEG comment at the end.
const PictureRequest kRequest = {{400, 300}, 95, RGB(0, 0, 255), "test record"};

// pixels is filled only when ok is true; after a failure, error holds the reason.
struct Made {
    bool ok = false;
    ScreenPicture picture;
    RgbPicture pixels;
    std::string error;
};

Made MakeFrom(const std::vector<BYTE>& bytes, PictureRequest request = kRequest) {
    Made made;
    // The same name is passed for every input, PNG included, so the format has to come from the
    // bytes. A new maker for each call keeps one picture's state away from the next.
    made.ok = ScreenPictureMaker().Make("unused.jpg", bytes, request, &made.picture, &made.error);
    if (made.ok) made.pixels = DecodeJpeg(made.picture.jpeg);
    return made;
}

// The tolerance applies to each of the three channels by itself, not to their sum.
bool Near(const BYTE* actual, const BYTE* expected, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(actual[i] - expected[i]) > tolerance) return false;
    return true;
}

TEST(ScreenPicture, EveryOrientationComesOutUpright) {
    const RgbPicture upright = QuadrantPicture(160, 96);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(testing::Message() << "orientation " << orientation);
        // The stored picture and its EXIF value agree, so applying the orientation restores 160 by
        // 96. A turn left out would swap the sides for 5 to 8 and misplace the quadrants for 2 to
        // 4.
        const Made made = MakeFrom(JpegWithSegments(StoreTurned(upright, orientation),
                                                    {{JPEG_APP0 + 1, ExifPayload(orientation, orientation % 2 == 0)}}));
        ASSERT_TRUE(made.ok) << made.error;
        ASSERT_EQ(made.pixels.width, 160);
        ASSERT_EQ(made.pixels.height, 96);
        EXPECT_TRUE(QuadrantsMatch(upright, made.pixels, 12));
    }
}

// Orientation 6 makes 1200 by 900 an upright 900 by 1200. In a box of 400 by 300 the height
// decides: 300 / 1200 is a quarter, which gives 225 by 300. Fitting the box before the turn would
// give another size.
TEST(ScreenPicture, TheBoxAppliesToTheUprightPictureAndNothingIsEnlarged) {
    const struct {
        int width, height, orientation;
        PictureSize box, expected;
    } cases[] = {
        {1200, 900, 1, {400, 300}, {400, 300}},
        {1200, 900, 6, {400, 300}, {225, 300}},   // stored wide, upright tall
        {1200, 900, 1, {2000, 2000}, {1200, 900}},  // never enlarged
        {320, 200, 8, {400, 400}, {200, 320}},
    };
    for (const auto& c : cases) {
        PictureRequest request = kRequest;
        request.box = c.box;
        const Made made = MakeFrom(
            JpegWithSegments(FlatPicture(c.width, c.height, 90, 120, 150), {{JPEG_APP0 + 1, ExifPayload(c.orientation, false)}}),
            request);
        ASSERT_TRUE(made.ok) << made.error;
        EXPECT_EQ(made.picture.width, c.expected.width) << c.width << "x" << c.height;
        EXPECT_EQ(made.picture.height, c.expected.height) << c.width << "x" << c.height;
        EXPECT_EQ(made.pixels.width, c.expected.width);
    }
}

TEST(ScreenPicture, AnAdobeRgbPictureIsConvertedToSrgb) {
    const BYTE adobe[3] = {60, 150, 70};
    // Chunks of 100 bytes spread the profile over several segments, so joining them is tested
    // along with the conversion.
    const Made made = MakeFrom(JpegWithSegments(FlatPicture(64, 64, adobe[0], adobe[1], adobe[2]),
                                                IccSegments(AdobeRgbProfile(), 100)));
    ASSERT_TRUE(made.ok) << made.error;
    EXPECT_TRUE(made.picture.notices.empty());
    double srgb[3];
    AdobeRgbToSrgb(adobe, srgb);
    // The fixture's formula gives fractions, which are rounded to the nearest level to compare
    // with bytes.
    const BYTE expected[3] = {static_cast<BYTE>(std::lround(srgb[0])), static_cast<BYTE>(std::lround(srgb[1])),
                              static_cast<BYTE>(std::lround(srgb[2]))};
    // The colours differ plainly: the conversion is not a no-op.
    ASSERT_FALSE(Near(expected, adobe, 10));
    BYTE actual[3];
    QuadrantColour(made.pixels, 0, actual);
    EXPECT_TRUE(Near(actual, expected, 3)) << int(actual[0]) << "," << int(actual[1]) << "," << int(actual[2])
                                           << " expected " << int(expected[0]) << "," << int(expected[1]) << ","
                                           << int(expected[2]);
}

// Uses the same bytes as the Adobe RGB test, which shows that the change of colour there comes
// from the profile.
TEST(ScreenPicture, APictureWithoutProfileKeepsItsColours) {
    const BYTE colour[3] = {60, 150, 70};
    const Made made = MakeFrom(JpegWithSegments(FlatPicture(64, 64, colour[0], colour[1], colour[2]), {}));
    ASSERT_TRUE(made.ok) << made.error;
    BYTE actual[3];
    QuadrantColour(made.pixels, 3, actual);
    EXPECT_TRUE(Near(actual, colour, 3));
}

TEST(ScreenPicture, CmykPicturesBecomeRgb) {
    // 255 means full ink. Each channel is (255 - ink) * (255 - black) / 255, so the blue of
    // darkBlue is 255 * 127 / 255 = 127, and its red and green are 0.
    const BYTE red[4] = {0, 255, 255, 0}, darkBlue[4] = {255, 255, 0, 128};
    const struct {
        const BYTE* cmyk;
        BYTE rgb[3];
    } cases[] = {{red, {255, 0, 0}}, {darkBlue, {0, 0, 127}}};
    for (const auto& c : cases) {
        const Made made = MakeFrom(FlatCmykJpeg(48, 32, c.cmyk));
        ASSERT_TRUE(made.ok) << made.error;
        BYTE actual[3];
        QuadrantColour(made.pixels, 0, actual);
        EXPECT_TRUE(Near(actual, c.rgb, 6)) << int(actual[0]) << "," << int(actual[1]) << "," << int(actual[2]);
    }
}

TEST(ScreenPicture, TransparentPixelsLieOverTheBackground) {
    std::vector<BYTE> rgba;
    for (int i = 0; i < 32 * 32; ++i) {
        // The left 16 columns are fully transparent but still hold yellow, so a decoder that just
        // dropped the alpha channel would show yellow there instead of the background.
        const bool clear = i % 32 < 16;
        rgba.insert(rgba.end(), {255, 255, 0, static_cast<BYTE>(clear ? 0 : 255)});
    }
    const Made made = MakeFrom(RgbaPng(32, 32, rgba));
    ASSERT_TRUE(made.ok) << made.error;
    const BYTE background[3] = {0, 0, 255}, yellow[3] = {255, 255, 0};
    BYTE left[3], right[3];
    QuadrantColour(made.pixels, 0, left);
    QuadrantColour(made.pixels, 1, right);
    EXPECT_TRUE(Near(left, background, 8));
    EXPECT_TRUE(Near(right, yellow, 8));
}

TEST(ScreenPicture, ScaledDecodingStillGivesTheExactBoxAndGoodPixels) {
    const RgbPicture upright = QuadrantPicture(3000, 2000);
    const Made made = MakeFrom(JpegWithSegments(upright, {}));
    ASSERT_TRUE(made.ok) << made.error;
    EXPECT_EQ(made.picture.width, 400);
    // The width limits the size: 400 * 2000 / 3000 is 266.67, and the fraction is cut off.
    EXPECT_EQ(made.picture.height, 266);
    EXPECT_TRUE(QuadrantsMatch(upright, made.pixels, 8));
}

// Each reason needs to occur somewhere in the error text, so the wording around it may change.
TEST(ScreenPicture, BrokenInputsAreRefusedWithAReason) {
    const std::vector<BYTE> good = JpegWithSegments(QuadrantPicture(64, 64), {});
    const std::string text = "just some text";
    const struct {
        const char* what;
        std::vector<BYTE> bytes;
        const char* reason;
    } cases[] = {
        {"cut JPEG", std::vector<BYTE>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)), "JPEG"},
        {"JPEG header only", std::vector<BYTE>(good.begin(), good.begin() + 4), "JPEG"},
        {"text", std::vector<BYTE>(text.begin(), text.end()), "not a picture"},
        {"empty file", {}, "empty"},
        {"PNG signature only", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, "PNG"},
    };
    for (const auto& c : cases) {
        const Made made = MakeFrom(c.bytes);
        EXPECT_FALSE(made.ok) << c.what;
        EXPECT_NE(made.error.find(c.reason), std::string::npos) << c.what << ": " << made.error;
    }
}

// A chunk: length, type, data and the CRC of type and data.
void AppendPngChunk(std::vector<BYTE>* png, const char* type, const std::vector<BYTE>& data, unsigned long length) {
    const BYTE head[8] = {BYTE(length >> 24), BYTE(length >> 16), BYTE(length >> 8), BYTE(length),
                          BYTE(type[0]),      BYTE(type[1]),      BYTE(type[2]),     BYTE(type[3])};
    png->insert(png->end(), head, head + 8);
    png->insert(png->end(), data.begin(), data.end());
    // The checksum starts at the type and leaves out the length. Feeding the first result into the
    // second call continues it over the data.
    const unsigned long crc = crc32(crc32(0, head + 4, 4), data.data(), static_cast<uInt>(data.size()));
    png->insert(png->end(), {BYTE(crc >> 24), BYTE(crc >> 16), BYTE(crc >> 8), BYTE(crc)});
}

TEST(ScreenPicture, AHugeDeclaredTextChunkIsNeverAllocated) {
    // 58 bytes: signature, a 1x1 IHDR, then an iTXt chunk that declares 1.9 GB and ends at once.
    std::vector<BYTE> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 13 bytes: width 1, height 1, 8 bits per channel, colour type 2 for RGB, then three zeros.
    AppendPngChunk(&png, "IHDR", {0, 0, 0, 1, 0, 0, 0, 1, 8, 2, 0, 0, 0}, 13);
    const unsigned long huge = 0x71000000;
    png.insert(png.end(), {BYTE(huge >> 24), BYTE(huge >> 16), BYTE(huge >> 8), BYTE(huge), 'i', 'T', 'X', 't'});
    // 8 signature bytes, 25 for IHDR, 8 for the chunk head and these 17 make 58.
    png.insert(png.end(), 17, 'x');
    ASSERT_EQ(png.size(), 58u);
    const Made made = MakeFrom(png);
    EXPECT_FALSE(made.ok);
    EXPECT_NE(made.error.find("PNG"), std::string::npos) << made.error;
    // An error about memory would mean that the declared size had been asked for before the data
    // was seen to be missing.
    EXPECT_EQ(made.error.find("memory"), std::string::npos) << made.error;
}

TEST(ScreenPicture, DamagedExifAndProfilesAreReportedAndPassedOver) {
    std::string badExif = ExifPayload(6, false);
    // "Exif" with two zeros takes 6 bytes, the byte order 2 and the TIFF mark 2, so the offset
    // starts at byte 10.
    badExif[10] = '\xF0';  // IFD0 offset past the end
    // The chunks are numbered properly and join without complaint; it is the joined profile that
    // cannot be used.
    std::vector<JpegSegment> badProfile = IccSegments(std::vector<BYTE>(500, 0x5A), 100);
    std::vector<JpegSegment> missingChunk = IccSegments(AdobeRgbProfile(), 100);
    // The remaining chunks still declare the old count, so the profile is incomplete.
    missingChunk.pop_back();
    const struct {
        const char* what;
        std::vector<JpegSegment> segments;
        const char* notice;
    } cases[] = {
        {"EXIF offsets past the end", {{JPEG_APP0 + 1, badExif}}, "EXIF"},
        {"profile of garbage", badProfile, "colour profile"},
        {"profile with a chunk missing", missingChunk, "colour profile"},
    };
    for (const auto& c : cases) {
        const Made made = MakeFrom(JpegWithSegments(QuadrantPicture(64, 48), c.segments));
        ASSERT_TRUE(made.ok) << c.what << ": " << made.error;
        // The damaged EXIF named orientation 6, which would have made the picture 48 wide. A width
        // of 64 shows that it was not applied.
        EXPECT_EQ(made.picture.width, 64) << c.what;
        ASSERT_EQ(made.picture.notices.size(), 1u) << c.what;
        EXPECT_NE(made.picture.notices[0].find(c.notice), std::string::npos) << made.picture.notices[0];
    }
}

TEST(ScreenPicture, OutputIsBaselineWithTheRecordAsComment) {
    const Made made = MakeFrom(JpegWithSegments(QuadrantPicture(64, 48), {}));
    ASSERT_TRUE(made.ok);
    const std::vector<BYTE>& jpeg = made.picture.jpeg;
    bool baseline = false, comment = false;
    // Starts behind the two bytes of the start marker and steps from segment to segment. A length
    // includes its own two bytes, so the payload runs from at + 4 to at + 2 + length, where the
    // next marker begins.
    for (size_t at = 2; at + 4 <= jpeg.size() && jpeg[at] == 0xFF;) {
        const int marker = jpeg[at + 1];
        const size_t length = static_cast<size_t>(jpeg[at + 2]) << 8 | jpeg[at + 3];
        if (marker == 0xC0) baseline = true;
        if (marker == 0xC2) FAIL() << "progressive";
        if (marker == 0xFE) comment = std::string(jpeg.begin() + static_cast<long>(at + 4),
                                                  jpeg.begin() + static_cast<long>(at + 2 + length)) == "test record";
        // After the start of scan come compressed data without lengths, so the walk has to stop
        // here.
        if (marker == 0xDA) break;
        at += 2 + length;
    }
    EXPECT_TRUE(baseline);
    EXPECT_TRUE(comment);
}

}  // namespace
