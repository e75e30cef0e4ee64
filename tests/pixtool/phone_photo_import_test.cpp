#include <gtest/gtest.h>

#include <windows.h>

#include <jpeglib.h>

#include <cmath>
#include <cstring>

#include "tests/pixtool/import_fixture.h"
#include "tests/pixtool/phone_photo_fixtures.h"
#include "tests/support/photo_fixtures.h"
#include "tests/support/picture_fixtures.h"
#include "tools/photos/system/saver_profile.h"

namespace {

RgbPicture Made(const std::string& pix) { return DecodeJpeg(ReadFileBytes(pix), 21); }

// Undoes the sRGB curve, which Display P3 shares, taking 0 to 255 to linear light from 0 to 1: 180
// is 0.706 of full scale and gives about 0.456.
double ToLinear(double value) {
    value /= 255;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Clamps before applying the curve, since a P3 colour outside sRGB leaves the matrix below 0 or
// above 1, and a negative base would make the power not a number.
double FromLinear(double value) {
    value = value < 0 ? 0 : value > 1 ? 1 : value;
    return 255 * (value <= 0.0031308 ? 12.92 * value : 1.055 * std::pow(value, 1 / 2.4) - 0.055);
}

// The sRGB value of a Display P3 colour, by the published matrix (D65 both).
void DisplayP3ToSrgb(const BYTE p3[3], double srgb[3]) {
    // Each row adds up to 1 within rounding, so white and the greys come out unchanged.
    static const double kMatrix[3][3] = {
        {1.2249401, -0.2249404, 0.0}, {-0.0420569, 1.0420571, 0.0}, {-0.0196376, -0.0786361, 1.0982735}};
    // The matrix holds for linear light alone, so the curve is undone before it and applied again
    // after it.
    const double linear[3] = {ToLinear(p3[0]), ToLinear(p3[1]), ToLinear(p3[2])};
    for (int c = 0; c < 3; ++c)
        srgb[c] = FromLinear(kMatrix[c][0] * linear[0] + kMatrix[c][1] * linear[1] + kMatrix[c][2] * linear[2]);
}

// Meant for pictures of one flat colour: in a quadrant picture the centre pixel lies at the seam
// of all four. A 64×48 picture is read at column 32 of row 24, three bytes to a pixel.
void ExpectCentre(const RgbPicture& picture, const double expected[3], double tolerance) {
    const BYTE* pixel = picture.Row(picture.height / 2) + picture.width / 2 * 3;
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(pixel[c], expected[c], tolerance) << "channel " << c;
}

// The six photos show the same upright quadrants, so one expectation serves them all. Their new
// names vary in extension and case, and one has no extension, so the kind of picture has to come
// from the contents.
TEST_F(ImportTest, HeifAndAvifPhotosComeUprightOnceWhateverTheirNames) {
    const struct {
        const char* fixture;
        const char* name;
    } files[] = {
        {"quadrants.heic", "IMG_0001.HEIC"},  {"turned6.heic", "turned.heif"},
        {"mirrored2.heic", "mirrored.hif"},   {"with-thumbnail.heic", "thumbnail"},  // no extension
        {"quadrants.avif", "plain.avif"},     {"turned6.avif", "turned_av1.AVIF"},
    };
    for (const auto& file : files) WritePhoto(file.name, PhonePhoto(file.fixture));

    // The limit is far above 64×48, so a wrong size cannot be put down to shrinking.
    const PixtoolRun run = Import("--to " + Quoted(out) + " --max 640x640 --no-list " + Quoted(photos));
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.err, "");
    for (const char* pix : {"IMG_0001.pix", "turned.pix", "mirrored.pix", "thumbnail.pix", "plain.pix", "turned_av1.pix"}) {
        SCOPED_TRACE(pix);
        const RgbPicture made = Made(out + "\\" + pix);
        // The primary picture at its own size (never the 16×12 thumbnail), turned by its
        // boxes and not again by the EXIF orientation stored beside them.
        EXPECT_EQ(made.width, 64);
        EXPECT_EQ(made.height, 48);
        // The size alone would not show everything: a second quarter turn swaps the sides, but a
        // second mirroring keeps them and only puts the quadrants in the wrong places.
        EXPECT_TRUE(QuadrantsMatch(QuadrantPicture(64, 48), made, 16));
    }
}

TEST_F(ImportTest, AGridPhotoComesWholeCutAndTurnedAsItsBoxesSay) {
    WritePhoto("IMG_0002.HEIC", PhonePhoto("grid-turned.heic"));
    const PixtoolRun run = Import("--to " + Quoted(out) + " --max 640x640 --no-list " + Quoted(photos));
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const RgbPicture made = Made(out + "\\IMG_0002.pix");
    // The sizes are asserted, not just expected, because the corner positions below are read
    // straight from the rows and must lie inside the picture.
    ASSERT_EQ(made.width, 120);
    ASSERT_EQ(made.height, 128);
    // Points five pixels in from each edge, as 119 - 5 is 114 and 127 - 5 is 122. Tiles missing,
    // misplaced or cut on the wrong side would change at least one corner's colour or the size
    // asserted above.
    const struct {
        int x, y;
        BYTE rgb[3];
    } corners[] = {{5, 5, {255, 0, 0}}, {114, 5, {0, 255, 0}}, {5, 122, {0, 0, 255}}, {114, 122, {255, 255, 255}}};
    for (const auto& corner : corners)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(made.Row(corner.y)[corner.x * 3 + c], corner.rgb[c], 16) << corner.x << "," << corner.y;
}

// Two small files are made to declare huge sizes, beside one left as it was. The bad ones have to
// fail on their own, leaving the good one imported and the exit status 1.
TEST_F(ImportTest, HeifPhotosLargerThanTheirBytesCanHoldFailWithOneLineEach) {
    WritePhoto("wide.heic", DeclaringSize(PhonePhoto("quadrants.heic"), 70000, 48));      // past libheif's limit
    WritePhoto("huge.heic", DeclaringSize(PhonePhoto("quadrants.heic"), 60000, 60000));   // past the budget
    WritePhoto("fine.heic", PhonePhoto("quadrants.heic"));
    const PixtoolRun run = Import("--to " + Quoted(out) + " --no-list " + Quoted(photos));
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(PathExists(out + "\\fine.pix"));
    // Two lines for two failures: neither file may add a second message, and the good one may add
    // none.
    EXPECT_EQ(CountOf(run.err, "\n"), 2u) << run.err;
    EXPECT_NE(run.err.find(photos + "\\huge.heic: picture too large for its data (60000x60000)\n"), std::string::npos)
        << run.err;
    // Matched only up to the reason, whose wording is left open, while the message for the other
    // file is fixed to its line end.
    EXPECT_NE(run.err.find(photos + "\\wide.heic: not a readable HEIF or AVIF picture"), std::string::npos) << run.err;
}

TEST_F(ImportTest, HeifAndAvifColoursComeToSrgbFromNclxOrTheirProfile) {
    // Read as Display P3 this colour becomes about 190, 117, 45 in sRGB. Left unconverted it would
    // miss red by 10 and blue by 15, well beyond the tolerance of 4 used below.
    const BYTE stored[3] = {180, 120, 60};
    double fromP3[3], fromAdobe[3];
    DisplayP3ToSrgb(stored, fromP3);
    AdobeRgbToSrgb(stored, fromAdobe);
    const struct {
        const char* fixture;
        const char* name;
        const double* expected;
    } cases[] = {
        {"p3.heic", "p3", fromP3},
        {"p3-10bit.heic", "p3_10bit", fromP3},  // the 10 bits converted before they are reduced
        {"p3-10bit.avif", "p3_10bit_av1", fromP3},
        {"p3-10bit-square.heic", "p3_10bit_one_coded_picture", fromP3},  // YCbCr converted by the import
        {"adobe-rgb.heic", "adobe", fromAdobe},
    };
    // The AVIF fixture gets the .heic extension too, so its name says nothing of how it is coded.
    for (const auto& c : cases) WritePhoto(std::string(c.name) + ".heic", PhonePhoto(c.fixture));
    WritePhoto("srgb.heic", PhonePhoto("quadrants.heic"));
    WritePhoto("srgb_one_coded_picture.heic", PhonePhoto("square.heic"));

    const PixtoolRun run = Import("--to " + Quoted(out) + " --no-list " + Quoted(photos));
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        ExpectCentre(Made(out + "\\" + c.name + ".pix"), c.expected, 4);
    }
    // Described as sRGB: left as stored.
    EXPECT_TRUE(QuadrantsMatch(QuadrantPicture(64, 48), Made(out + "\\srgb.pix"), 16));
    // The square fixture is 64×64, so the expected quadrants are made at that size and not at
    // 64×48.
    EXPECT_TRUE(QuadrantsMatch(QuadrantPicture(64, 64), Made(out + "\\srgb_one_coded_picture.pix"), 16));
}

TEST_F(ImportTest, GreyAndTransparentHeifAndAvifPhotos) {
    WritePhoto("grey.heic", PhonePhoto("grey.heic"));
    WritePhoto("alpha.heic", PhonePhoto("alpha.heic"));
    WritePhoto("alpha_av1.avif", PhonePhoto("alpha.avif"));

    const PixtoolRun run = Import("--to " + Quoted(out) + " --no-list " + Quoted(photos));
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const RgbPicture grey = Made(out + "\\grey.pix");
    // Rows 2 and 45 lie equally far from the top and bottom of 48 rows. The light half has to be
    // above, and the channels nearly equal, or the grey has picked up a tint.
    const BYTE* top = grey.Row(2) + 32 * 3;
    const BYTE* bottom = grey.Row(45) + 32 * 3;
    EXPECT_GT(top[0], 200);
    EXPECT_LT(bottom[0], 50);
    EXPECT_NEAR(top[0], top[1], 2);
    EXPECT_NEAR(top[0], top[2], 2);

    const COLORREF background = ReadSaverDrawing().background;
    const double red[3] = {255, 0, 0};
    // Taken apart with the macros because a COLORREF keeps red in its lowest byte, while the
    // pictures store red first.
    const double behind[3] = {double(GetRValue(background)), double(GetGValue(background)), double(GetBValue(background))};
    for (const char* pix : {"alpha.pix", "alpha_av1.pix"}) {
        SCOPED_TRACE(pix);
        const RgbPicture made = Made(out + "\\" + pix);
        ASSERT_EQ(made.width, 64);
        // Columns 8 and 56 are both 24 pixels from the middle at 32, clear of any blur where the
        // opaque half meets the transparent one.
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(made.Row(24)[8 * 3 + c], red[c], 12);
            EXPECT_NEAR(made.Row(24)[56 * 3 + c], behind[c], 12);
        }
    }
}

// The chunk of an animation frame at (x, y) showing `picture`: its place, size and
// duration, then the picture's own chunk.
WebpChunk Frame(int x, int y, int width, int height, const WebpChunk& picture) {
    Bytes frame;
    // Five values of three little-endian bytes. The format halves the offsets, so x and y must be
    // even: a 32×24 frame at (16, 12) is stored as 8, 6, 31, 23, then the duration of 100
    // milliseconds.
    for (int value : {x / 2, y / 2, width - 1, height - 1, 100})
        for (int shift : {0, 8, 16}) frame.push_back(BYTE(value >> shift));
    // The flags byte, which completes the frame's sixteen bytes before its picture.
    frame.push_back(0);
    frame.insert(frame.end(), picture.first.begin(), picture.first.end());
    for (int i = 0; i < 4; ++i) frame.push_back(BYTE(picture.second.size() >> (8 * i)));
    frame.insert(frame.end(), picture.second.begin(), picture.second.end());
    // Pads the inner chunk and counts the padding in the frame's own payload. The payload is then
    // even, so WebpFile adds none after it.
    if (picture.second.size() & 1) frame.push_back(0);
    return {"ANMF", frame};
}

// Drops the six bytes, Exif and two zeros, that precede the TIFF data in a JPEG segment. The
// payload must be at least that long.
Bytes Tiff(const std::string& exifPayload) { return Bytes(exifPayload.begin() + 6, exifPayload.end()); }

// Four WebP photos in one import: one plain, one stored turned, one with an Adobe RGB profile and
// one half transparent. Empty error output shows that none of them drew a warning.
TEST_F(ImportTest, WebpPhotosComeUprightInTrueColoursOverTheBackground) {
    const RgbPicture upright = QuadrantPicture(64, 48);
    WritePhoto("plain.webp", WebpFile(64, 48, false, {Lossy(upright)}));
    // Saved from a phone: stored turned, EXIF orientation 6 (the TIFF data alone, as WebP keeps it).
    WritePhoto("turned.WEBP", WebpFile(48, 64, false, {Lossy(StoreTurned(upright, 6)), {"EXIF", Tiff(ExifPayload(6, false))}}));
    const BYTE stored[3] = {180, 120, 60};
    WritePhoto("adobe.webp", WebpFile(64, 48, false, {{"ICCP", AdobeRgbProfile()}, Lossy(FlatPicture(64, 48, 180, 120, 60))}));
    // Red throughout, with alpha 255 up to column 31 and 0 from column 32. The red left under the
    // transparent half would show at once if alpha were ignored.
    Bytes rgba;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) rgba.insert(rgba.end(), {255, 0, 0, BYTE(x < 32 ? 255 : 0)});
    WritePhoto("half.webp", WebpFile(64, 48, true, {LosslessRgba(64, 48, rgba)}));

    const PixtoolRun run = Import("--to " + Quoted(out) + " --max 640x640 --no-list " + Quoted(photos));
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(QuadrantsMatch(upright, Made(out + "\\plain.pix"), 12));
    const RgbPicture turned = Made(out + "\\turned.pix");
    EXPECT_EQ(turned.width, 64);
    EXPECT_TRUE(QuadrantsMatch(upright, turned, 12));
    double fromAdobe[3];
    AdobeRgbToSrgb(stored, fromAdobe);
    ExpectCentre(Made(out + "\\adobe.pix"), fromAdobe, 4);
    const COLORREF background = ReadSaverDrawing().background;
    const RgbPicture half = Made(out + "\\half.pix");
    EXPECT_NEAR(half.Row(24)[8 * 3], 255, 8);
    EXPECT_NEAR(half.Row(24)[56 * 3], GetRValue(background), 8);
    EXPECT_NEAR(half.Row(24)[56 * 3 + 2], GetBValue(background), 8);
}

// The first frame covers only the middle of the canvas: 32×24 at (16, 12) leaves equal margins in
// 64×48. The second is black and covers it all, so showing the last frame, or both, would turn
// every checked point black.
TEST_F(ImportTest, AnAnimatedWebpShowsItsFirstFrameOnItsCanvas) {
    Bytes animation = WebpFile(64, 48, false, {{"ANIM", Bytes(6, 0)}, Frame(16, 12, 32, 24, Lossy(QuadrantPicture(32, 24))),
                                               Frame(0, 0, 64, 48, Lossy(FlatPicture(64, 48, 0, 0, 0)))});
    // Byte 20 is the flags byte, after 12 bytes of RIFF header and 8 of the VP8X chunk's name and
    // size. WebpFile does not set this bit itself.
    animation[20] |= 0x02;  // the VP8X flag that says animation
    WritePhoto("moving.webp", animation);
    const PixtoolRun run = Import("--to " + Quoted(out) + " --no-list " + Quoted(photos));
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const RgbPicture made = Made(out + "\\moving.pix");
    ASSERT_EQ(made.width, 64);
    ASSERT_EQ(made.height, 48);
    const COLORREF background = ReadSaverDrawing().background;
    EXPECT_NEAR(made.Row(2)[2 * 3], GetRValue(background), 8);  // outside the frame
    EXPECT_NEAR(made.Row(2)[2 * 3 + 2], GetBValue(background), 8);
    // The frame's top left quadrant spans columns 16 to 31 and rows 12 to 23 of the canvas, so
    // column 20 of row 16 is inside it.
    const BYTE* red = made.Row(16) + 20 * 3;  // the frame's red quadrant
    EXPECT_GT(red[0], 200);
    EXPECT_LT(red[1], 60);
    // The bottom right quadrant starts at column 32 and row 24. Blue is checked here because the
    // red quadrant has none.
    const BYTE* white = made.Row(32) + 44 * 3;
    EXPECT_GT(white[2], 200);
}

// The width decides the scale: 1600 to 200 is one eighth, which takes 1200 to 150 and keeps the
// proportions.
TEST_F(ImportTest, LargeWebpPhotosAreDecodedNoLargerThanTheResizeNeeds) {
    WritePhoto("large.webp", WebpFile(1600, 1200, false, {Lossy(QuadrantPicture(1600, 1200))}));
    const PixtoolRun run = Import("--to " + Quoted(out) + " --max 200x200 --no-list " + Quoted(photos));
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const RgbPicture made = Made(out + "\\large.pix");
    EXPECT_EQ(made.width, 200);
    EXPECT_EQ(made.height, 150);
    EXPECT_TRUE(QuadrantsMatch(QuadrantPicture(200, 150), made, 12));
}

// Imports a JPEG, a HEIC, an AVIF and a WebP photo with pixtool.exe copied beside only
// `dlls`: every photo but the HEIF ones is made, and each of those says what it needs.
class MissingDllTest : public ImportTest {
protected:
    void ExpectEachHeifPhotoNeeds(const std::vector<std::string>& dlls, const std::string& missing) {
        WritePhoto("a.jpg", JpegWithSegments(QuadrantPicture(40, 30), {}));
        WritePhoto("b.heic", PhonePhoto("quadrants.heic"));
        WritePhoto("c.avif", PhonePhoto("quadrants.avif"));
        WritePhoto("d.webp", WebpFile(64, 48, false, {Lossy(QuadrantPicture(64, 48))}));
        // The program runs from a folder of its own inside the scratch folder, so the DLLs beside
        // it are exactly those passed in.
        const PixtoolRun run =
            RunPixtoolAt(PixtoolWith(dir + "\\program", dlls), dir, "import --to " + Quoted(out) + " --no-list " + Quoted(photos));
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(PathExists(out + "\\a.pix"));
        EXPECT_TRUE(PathExists(out + "\\d.pix"));
        EXPECT_FALSE(PathExists(out + "\\b.pix"));
        const std::string needs = ": needs " + missing + " beside pixtool.exe to read HEIF and AVIF pictures\n";
        // The count and the line total below are both 2, so the HEIC and the AVIF each account for
        // one line and the JPEG and WebP for none.
        EXPECT_EQ(CountOf(run.err, needs), 2u) << run.err;
        EXPECT_EQ(CountOf(run.err, "\n"), 2u) << run.err;  // one line per file, nothing else
        EXPECT_NE(run.err.find(photos + "\\b.heic" + needs), std::string::npos) << run.err;
    }
};

// With both missing, just the decoder is named. Together with the next test this fixes the order
// in which the DLLs are asked for.
TEST_F(MissingDllTest, WithoutEitherDllTheHevcDecodersIsNamed) { ExpectEachHeifPhotoNeeds({}, "libde265.dll"); }

TEST_F(MissingDllTest, WithTheHevcDecoderAloneLibheifIsNamed) {
    ExpectEachHeifPhotoNeeds({"libde265.dll"}, "libheif.dll");
}

// A picture's extension makes a file count as a failure when its contents are no picture. Files
// with other extensions, or with none and no picture inside, are passed over and only counted.
TEST_F(ImportTest, FilesNamedAsPicturesThatAreNoneFailAndOtherFilesAreCountedByExtension) {
    WritePhoto("good.jpg", JpegWithSegments(QuadrantPicture(40, 30), {}));
    WritePhoto("holiday.jpg", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'h', 'o', 't', 'o'});
    WritePhoto("IMG_0001.JPG", Bytes{});
    WritePhoto("IMG_0002.HEIC", Bytes(40, 7));
    // The extensions are counted without regard to case, so two .MOV and one .mov are reported as
    // 3 .MOV.
    for (const char* name : {"IMG_0003.MOV", "IMG_0004.MOV", "IMG_0005.mov", "IMG_0003.AAE", "notes.txt", "README"})
        WritePhoto(name, Bytes{'x'});

    const PixtoolRun run = Import("--to " + Quoted(out) + " --no-list " + Quoted(photos));
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(PathExists(out + "\\good.pix"));
    EXPECT_NE(run.err.find(photos + "\\holiday.jpg: not a picture (JPEG, PNG, GIF, BMP, HEIF, AVIF, WebP or picture file)\n"),
              std::string::npos) << run.err;
    EXPECT_NE(run.err.find(photos + "\\IMG_0001.JPG: empty file\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(photos + "\\IMG_0002.HEIC: not a picture"), std::string::npos) << run.err;
    // One good photo and three failures; the six files passed over are in neither number. The text
    // is matched up to where the rest of the line varies.
    EXPECT_NE(run.out.find("made 1, up to date 0, failed 3 in "), std::string::npos) << run.out;
    // The largest count comes first, and the parts add up to the total: 3 + 1 + 1 + 1 is 6.
    EXPECT_NE(run.out.find("\npassed over 6 files that are not pictures: 3 .MOV, 1 .AAE, 1 .txt, 1 without extension\n"),
              std::string::npos) << run.out;
}

// The user's long date format, set for one test and put back afterwards.
class LongDateFormat {
public:
    // Opens the key for the object's whole life and remembers the old value before replacing it.
    // The import has to start after this to see the new format.
    explicit LongDateFormat(const char* format) {
        ::RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\International", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                          &m_key, nullptr);
        char old[128] = "";
        DWORD size = sizeof(old);
        // Whether the value existed is kept apart from its text, since an absent value has to be
        // deleted afterwards and not written back as an empty one.
        m_had = ::RegQueryValueExA(m_key, "sLongDate", nullptr, nullptr, reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS;
        m_old = old;
        Set(format);
    }
    // Runs as well when an ASSERT ends the test early, so a failure does not leave the user's
    // setting changed.
    ~LongDateFormat() {
        if (m_had) Set(m_old.c_str());
        else ::RegDeleteValueA(m_key, "sLongDate");
        ::RegCloseKey(m_key);
    }

private:
    // The length includes the closing null, as a REG_SZ value is stored with it.
    void Set(const char* format) {
        ::RegSetValueExA(m_key, "sLongDate", 0, REG_SZ, reinterpret_cast<const BYTE*>(format), DWORD(std::strlen(format) + 1));
    }
    HKEY m_key = nullptr;
    bool m_had = false;
    std::string m_old;
};

// The first three photos were taken within the same minute, at 15:30:00, 15:30:59 and 15:30:41.
// Names carry no seconds, so they collide and are numbered in the order of the file names, not of
// the seconds. The photo without a date keeps its own name.
TEST_F(ImportTest, NamesTakenSayWhenEachPhotoWasTaken) {
    const LongDateFormat format("dddd, d MMMM yyyy");
    const RgbPicture picture = QuadrantPicture(40, 30);
    WritePhoto("a.jpg", JpegWithSegments(picture, {{JPEG_APP0 + 1, DatedExifPayload("2024:06:12 15:30:00", false)}}));
    WritePhoto("b.jpg", JpegWithSegments(picture, {{JPEG_APP0 + 1, DatedExifPayload("2024:06:12 15:30:59", true)}}));
    WritePhoto("c.heic", PhonePhoto("turned6.heic"));  // taken 2024:06:12 15:30:41
    const std::string exif = DatedExifPayload("2024:01:02 08:05:00", false);
    WritePhoto("d.webp", WebpFile(40, 30, false, {Lossy(picture), {"EXIF", Bytes(exif.begin() + 6, exif.end())}}));
    WritePhoto("e.jpg", JpegWithSegments(picture, {}));

    const PixtoolRun run = Import("--to " + Quoted(out) + " --no-list --names taken " + Quoted(photos));
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    // The order counts in this comparison. A space sorts before a dot, so the numbered names
    // precede the plain one. Times are written with a dot because a file name cannot hold a colon.
    EXPECT_EQ(FileNamesIn(out), (std::vector<std::string>{"Tuesday, 2 January 2024 08.05.pix", "Wednesday, 12 June 2024 15.30 (2).pix",
                                                         "Wednesday, 12 June 2024 15.30 (3).pix",
                                                         "Wednesday, 12 June 2024 15.30.pix", "e.pix"}));
    EXPECT_EQ(HeaderSize(out + "\\Wednesday, 12 June 2024 15.30 (3).pix").width, 64);  // the HEIC photo, third in name order

    // Again: each photo finds its own picture under its date.
    const PixtoolRun again = Import("--to " + Quoted(out) + " --no-list --names taken " + Quoted(photos));
    // Five covers all the photos, the undated one included. Numbering that shifted on the second
    // run would have made some of them again.
    EXPECT_EQ(CountOf(again.out, "(up to date)"), 5u) << again.out;
}

}  // namespace
