#include <gtest/gtest.h>

#include <windows.h>

#include "saver/imagelib/image.h"
#include "tests/pixtool/import_fixture.h"
#include "tests/pixtool/phone_photo_fixtures.h"
#include "tests/support/photo_fixtures.h"
#include "tests/support/picture_fixtures.h"
#include "tools/photos/system/saver_profile.h"

namespace {

// `pixtool convert` and `pixtool info` on HEIF, AVIF and WebP photos, in a scratch folder of
// their own and without saver settings (the background is the saver's default).
class PhonePhotoToolsTest : public ImportTest {
protected:
    PixtoolRun Run(const std::string& arguments) { return RunPixtool(dir, arguments); }
    // The result goes into dir and not into out, so a conversion cannot overwrite the import's
    // picture of the same name.
    PixtoolRun Convert(const std::string& from, const std::string& to) {
        return Run("convert " + Quoted(photos + "\\" + from) + " " + Quoted(dir + "\\" + to));
    }
};

// Leaves out the six bytes that mark EXIF data inside a JPEG segment; the payload must hold at
// least those.
Bytes Tiff(const std::string& exifPayload) { return Bytes(exifPayload.begin() + 6, exifPayload.end()); }

// Stored turned, with EXIF orientation 6 (the TIFF data alone, as WebP keeps it).
Bytes TurnedWebp(const RgbPicture& upright) {
    // The canvas is given as stored, with the sides swapped: an upright 64×48 picture goes in as
    // 48×64.
    return WebpFile(upright.height, upright.width, false,
                    {Lossy(StoreTurned(upright, 6)), {"EXIF", Tiff(ExifPayload(6, false))}});
}

// Red, opaque on the left half and transparent on the right.
Bytes HalfTransparentWebp() {
    Bytes rgba;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) rgba.insert(rgba.end(), {255, 0, 0, BYTE(x < 32 ? 255 : 0)});
    // Lossless coding keeps the step in alpha sharp at column 32, and the header's alpha flag has
    // to agree with it.
    return WebpFile(64, 48, true, {LosslessRgba(64, 48, rgba)});
}

Bytes AdobeWebp() {
    return WebpFile(64, 48, false, {{"ICCP", AdobeRgbProfile()}, Lossy(FlatPicture(64, 48, 180, 120, 60))});
}

// The picture a conversion wrote, top row first, whatever the output's format.
RgbPicture Converted(const std::string& path) {
    // Takes the last four characters, so the path needs a dot and three letters at its end.
    // Anything but .pix, .jpg and .png is read as BMP.
    const std::string extension = path.substr(path.size() - 4);
    if (extension == ".pix") return DecodeJpeg(ReadFileBytes(path), 21);
    if (extension == ".jpg") return DecodeJpeg(ReadFileBytes(path));
    CImage image(path.c_str(), extension == ".png" ? FORMAT_PNG : FORMAT_BMP);
    RgbPicture picture{image.GetWidth(), image.GetHeight(), {}};
    // The buffer must have its full size before the loop, which writes through pointers into it.
    picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height * 3);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            BYTE* pixel = picture.Row(y) + x * 3;
            // The library keeps the bottom row first.
            image.GetPixelRGB(x, picture.height - 1 - y, pixel, pixel + 1, pixel + 2);
        }
    return picture;
}

// Converts each photo singly and compares the result with what one import of the whole folder
// made. Turning, colour conversion and blending over the background thus have to agree between the
// two commands.
TEST_F(PhonePhotoToolsTest, ConvertReadsPhonePhotosExactlyAsTheImportDoes) {
    const struct {
        const char* name;
        Bytes bytes;
    } photosToRead[] = {
        {"quadrants.heic", PhonePhoto("quadrants.heic")},  {"turned6.heic", PhonePhoto("turned6.heic")},
        {"mirrored2.heic", PhonePhoto("mirrored2.heic")},  {"grid-turned.heic", PhonePhoto("grid-turned.heic")},
        {"with-thumbnail", PhonePhoto("with-thumbnail.heic")},  // no extension
        {"p3-10bit.heic", PhonePhoto("p3-10bit.heic")},    {"adobe-rgb.heic", PhonePhoto("adobe-rgb.heic")},
        {"grey.heic", PhonePhoto("grey.heic")},            {"alpha.heic", PhonePhoto("alpha.heic")},
        {"turned6.avif", PhonePhoto("turned6.avif")},      {"p3-10bit.avif", PhonePhoto("p3-10bit.avif")},
        {"alpha.avif", PhonePhoto("alpha.avif")},          {"turned.webp", TurnedWebp(QuadrantPicture(64, 48))},
        {"half.webp", HalfTransparentWebp()},              {"adobe.webp", AdobeWebp()},
    };
    for (const auto& photo : photosToRead) WritePhoto(photo.name, photo.bytes);
    // The import at full size, as convert never shrinks.
    const PixtoolRun import = Import("--to " + Quoted(out) + " --max 65535x65535 --no-list " + Quoted(photos));
    ASSERT_EQ(import.status, 0) << import.out << import.err;

    for (const auto& photo : photosToRead) {
        const std::string name = photo.name;
        SCOPED_TRACE(name);
        // For a name without a dot, find returns npos and substr keeps the whole name, which is
        // the stem wanted.
        const std::string stem = name.substr(0, name.find('.'));
        const PixtoolRun run = Convert(name, stem + ".pix");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const RgbPicture converted = Converted(dir + "\\" + stem + ".pix");
        const RgbPicture imported = Converted(out + "\\" + stem + ".pix");
        // Equal sizes are asserted first because the loop below walks both pictures with one
        // index.
        ASSERT_EQ(converted.width, imported.width);
        ASSERT_EQ(converted.height, imported.height);
        // The width in the .pix header has to agree with that of the picture stored behind it.
        EXPECT_EQ(HeaderSize(dir + "\\" + stem + ".pix").width, converted.width);
        size_t differing = 0;
        // Counts channel values more than one step apart. The bytes are subtracted as int, so a
        // negative difference does not wrap round.
        for (size_t i = 0; i < converted.rgb.size(); ++i) differing += std::abs(converted.rgb[i] - imported.rgb[i]) > 1;
        EXPECT_EQ(differing, 0u);
    }
}

// Between them the cases write all four output formats from photos that are turned, tiled, plain
// and large. The expected quadrants are made at each photo's upright size, so a picture that was
// shrunk or left lying on its side fails.
TEST_F(PhonePhotoToolsTest, ConvertWritesEachFormatUprightAtThePhotosOwnSize) {
    WritePhoto("IMG_0001.HEIC", PhonePhoto("turned6.heic"));
    WritePhoto("grid.heif", PhonePhoto("grid-turned.heic"));
    WritePhoto("plain.avif", PhonePhoto("quadrants.avif"));
    WritePhoto("turned.webp", TurnedWebp(QuadrantPicture(64, 48)));
    WritePhoto("large.webp", WebpFile(1600, 1200, false, {Lossy(QuadrantPicture(1600, 1200))}));
    const struct {
        const char* from;
        const char* to;
        int width, height;
    } cases[] = {
        {"IMG_0001.HEIC", "a.png", 64, 48}, {"grid.heif", "b.bmp", 120, 128},    {"plain.avif", "c.jpg", 64, 48},
        {"turned.webp", "d.pix", 64, 48},   {"large.webp", "e.jpg", 1600, 1200},  // never shrunk
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        const PixtoolRun run = Convert(c.from, c.to);
        ASSERT_EQ(run.status, 0) << run.err;
        const RgbPicture made = Converted(dir + "\\" + c.to);
        EXPECT_EQ(made.width, c.width);
        EXPECT_EQ(made.height, c.height);
        EXPECT_TRUE(QuadrantsMatch(QuadrantPicture(c.width, c.height), made, 16));
    }

    WritePhoto("alpha.heic", PhonePhoto("alpha.heic"));
    WritePhoto("half.webp", HalfTransparentWebp());
    // Transparency is expected to be blended away even in a PNG, which could have kept it.
    const COLORREF background = ReadSaverDrawing().background;
    const BYTE behind[3] = {GetRValue(background), GetGValue(background), GetBValue(background)};
    for (const char* from : {"alpha.heic", "half.webp"}) {
        SCOPED_TRACE(from);
        // Both photos are written to the same alpha.png. Stopping at a failed conversion keeps the
        // second round from reading the first one's picture.
        ASSERT_EQ(Convert(from, "alpha.png").status, 0);
        const RgbPicture made = Converted(dir + "\\alpha.png");
        // Column 8 lies in the opaque half and must be red, with 255 in the first channel and 0 in
        // the others; column 56 lies in the transparent half.
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(made.Row(24)[8 * 3 + c], c == 0 ? 255 : 0, 12);
            EXPECT_NEAR(made.Row(24)[56 * 3 + c], behind[c], 12);
        }
    }
}

// The upright size is given only where it differs from the stored one, as in 48x64 against 64x48.
// Lossy or lossless is told for WebP alone. Some names have no extension or a different one, so
// the format named has to come from the contents.
TEST_F(PhonePhotoToolsTest, InfoTellsStoredAndUprightSizeDepthAlphaAndColours) {
    const struct {
        const char* name;
        Bytes bytes;
        const char* line;
    } cases[] = {
        {"quadrants.heic", PhonePhoto("quadrants.heic"), "HEIF 64x48, 8 bits, no alpha, no colour profile"},
        {"IMG_0002.HEIC", PhonePhoto("turned6.heic"), "HEIF 48x64, upright 64x48, 8 bits, no alpha, no colour profile"},
        {"grid", PhonePhoto("grid-turned.heic"), "HEIF 128x120, upright 120x128, 8 bits, no alpha, no colour profile"},
        {"p3.hif", PhonePhoto("p3-10bit.heic"),
         "HEIF 64x48, 10 bits, no alpha, nclx (primaries 12, transfer 13, matrix 6)"},
        {"adobe.heic", PhonePhoto("adobe-rgb.heic"), "HEIF 64x48, 8 bits, no alpha, ICC profile"},
        {"alpha.avif", PhonePhoto("alpha.avif"), "AVIF 64x48, 8 bits, alpha, nclx (primaries 2, transfer 2, matrix 6)"},
        {"turned.webp", TurnedWebp(QuadrantPicture(64, 48)),
         "WebP 48x64, upright 64x48, lossy, 8 bits, no alpha, no colour profile"},
        {"half.webp", HalfTransparentWebp(), "WebP 64x48, lossless, 8 bits, alpha, no colour profile"},
        {"adobe.webp", AdobeWebp(), "WebP 64x48, lossy, 8 bits, no alpha, ICC profile"},
    };
    // All the files go into a single run, and the expected text grows in the same order as the
    // arguments. Comparing the whole output then checks the order of the lines and that there are
    // no others.
    std::string arguments = "info";
    std::string expected;
    for (const auto& c : cases) {
        WritePhoto(c.name, c.bytes);
        arguments += " " + Quoted(photos + "\\" + c.name);
        expected += photos + "\\" + c.name + ": " + c.line + "\n";
    }
    const PixtoolRun run = Run(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected);
}

// Covers a HEIC cut within its first 200 bytes, one short of its last 100, a WebP cut to two
// thirds, bytes of no known format and an empty file. Where a reason ends in a colon, the detail
// after it is left open.
TEST_F(PhonePhotoToolsTest, DamagedPhonePhotosFailWithTheImportsReasonAndLeaveNoOutput) {
    const Bytes heic = PhonePhoto("quadrants.heic");
    const Bytes webp = WebpFile(64, 48, false, {Lossy(QuadrantPicture(64, 48))});
    const struct {
        const char* name;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"header.heic", Bytes(heic.begin(), heic.begin() + 200), "not a readable HEIF or AVIF picture: "},
        {"data.heic", Bytes(heic.begin(), heic.end() - 100), "not a readable HEIF or AVIF picture: "},
        {"cut.webp", Bytes(webp.begin(), webp.begin() + webp.size() * 2 / 3), "not a readable WebP picture: "},
        {"noise.heic", Bytes(40, 7), "not a picture (JPEG, PNG, GIF, BMP, HEIF, AVIF, WebP or picture file)"},
        {"empty.webp", Bytes(), "empty file"},
    };
    WritePhoto("good.webp", webp);
    std::string arguments = "info";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WritePhoto(c.name, c.bytes);
        // Each damaged file is followed by the good one, so info has to carry on after every
        // failure to print all its lines.
        arguments += " " + Quoted(photos + "\\" + c.name) + " " + Quoted(photos + "\\good.webp");
        const PixtoolRun run = Convert(c.name, "made.pix");
        EXPECT_EQ(run.status, 1);
        // A position of 0 means the message starts with this text, with nothing printed before it.
        EXPECT_EQ(run.err.find("pixtool: " + photos + "\\" + c.name + ": " + c.reason), 0u) << run.err;
        EXPECT_EQ(CountOf(run.err, "\n"), 1u) << run.err;
        // All cases share this output name, so a file left by any of them would be noticed.
        EXPECT_FALSE(PathExists(dir + "\\made.pix"));
    }
    const PixtoolRun run = Run(arguments);
    EXPECT_EQ(run.status, 1);
    // Five cases with two files each make ten lines, a line for every argument whether it could be
    // read or not.
    EXPECT_EQ(CountOf(run.out, "\n"), 2 * sizeof(cases) / sizeof(cases[0])) << run.out;
    // The good file was named five times and has to be described each time, whatever failed just
    // before it.
    EXPECT_EQ(CountOf(run.out, "good.webp: WebP 64x48, lossy"), sizeof(cases) / sizeof(cases[0])) << run.out;
    for (const auto& c : cases)
        EXPECT_NE(run.out.find(photos + "\\" + c.name + ": " + c.reason), std::string::npos) << run.out;
}

// While it lives, the test's current folder is `folder` and `folder` is first on PATH; the
// programs the test starts inherit both.
class SearchedFolder {
public:
    // Saves both settings before changing either. They belong to the whole test process, so two of
    // these objects must end in the reverse order of their start.
    explicit SearchedFolder(const std::string& folder) {
        // Windows limits a variable to 32767 characters, so the buffer holds the longest PATH and
        // its closing null.
        char path[32768] = "", current[MAX_PATH] = "";
        ::GetEnvironmentVariableA("PATH", path, sizeof(path));
        ::GetCurrentDirectoryA(MAX_PATH, current);
        m_path = path;
        m_current = current;
        ::SetEnvironmentVariableA("PATH", (folder + ";" + m_path).c_str());
        ::SetCurrentDirectoryA(folder.c_str());
    }
    // Also runs when an ASSERT leaves the test early, so later tests get their own folder and PATH
    // back.
    ~SearchedFolder() {
        ::SetCurrentDirectoryA(m_current.c_str());
        ::SetEnvironmentVariableA("PATH", m_path.c_str());
    }
    // A copy would put the old settings back a second time, at the end of its own life.
    SearchedFolder(const SearchedFolder&) = delete;
    SearchedFolder& operator=(const SearchedFolder&) = delete;

private:
    std::string m_path, m_current;
};

// convert and info run by pixtool.exe copied beside only `dlls`: each HEIF or AVIF file
// says what it needs, every other format is read. Both DLLs lie in the current folder and on
// PATH too, where pixtool must never take them from: a user's copy is the one beside it.
class MissingDllToolsTest : public PhonePhotoToolsTest {
protected:
    void ExpectHeifFilesNeed(const std::vector<std::string>& dlls, const std::string& missing) {
        const std::string elsewhere = dir + "\\elsewhere";
        // Called for the two DLLs it brings; the pixtool.exe copied along with them is not the one
        // run below.
        PixtoolWith(elsewhere, {"libde265.dll", "libheif.dll"});
        // Has to live until the function ends, as each program started below inherits the folder
        // and PATH it sets.
        const SearchedFolder searched(elsewhere);
        WritePhoto("a.jpg", JpegWithSegments(QuadrantPicture(40, 30), {}));
        WritePhoto("b.heic", PhonePhoto("quadrants.heic"));
        WritePhoto("c.avif", PhonePhoto("quadrants.avif"));
        WritePhoto("d.webp", WebpFile(64, 48, false, {Lossy(QuadrantPicture(64, 48))}));
        const std::string program = PixtoolWith(dir + "\\program", dlls);
        const auto run = [&](const std::string& arguments) { return RunPixtoolAt(program, dir, arguments); };
        const std::string needs = ": needs " + missing + " beside pixtool.exe to read HEIF and AVIF pictures\n";

        for (const char* heif : {"b.heic", "c.avif"}) {
            SCOPED_TRACE(heif);
            const PixtoolRun converted = run("convert " + Quoted(photos + "\\" + heif) + " " + Quoted(dir + "\\x.pix"));
            EXPECT_EQ(converted.status, 1);
            // Compares the whole error output, so the missing DLL is the only thing reported.
            EXPECT_EQ(converted.err, "pixtool: " + photos + "\\" + heif + needs);
            EXPECT_FALSE(PathExists(dir + "\\x.pix"));
        }
        // These formats do not depend on the missing DLLs, so the same copy of the program has to
        // convert them.
        for (const char* other : {"a.jpg", "d.webp"}) {
            SCOPED_TRACE(other);
            const PixtoolRun converted = run("convert " + Quoted(photos + "\\" + other) + " " + Quoted(dir + "\\y.pix"));
            EXPECT_EQ(converted.status, 0) << converted.err;
            EXPECT_TRUE(PathExists(dir + "\\y.pix"));
        }

        // The HEIC stands between two readable files, so its missing DLL must not keep the WebP
        // after it from being described. The status is still 1, for the one that failed.
        const PixtoolRun info = run("info " + Quoted(photos + "\\a.jpg") + " " + Quoted(photos + "\\b.heic") + " " +
                                    Quoted(photos + "\\d.webp"));
        EXPECT_EQ(info.status, 1);
        EXPECT_EQ(CountOf(info.out, "\n"), 3u) << info.out;
        EXPECT_NE(info.out.find(photos + "\\a.jpg: JPEG 40x30"), std::string::npos) << info.out;
        EXPECT_NE(info.out.find(photos + "\\b.heic" + needs), std::string::npos) << info.out;
        EXPECT_NE(info.out.find(photos + "\\d.webp: WebP 64x48"), std::string::npos) << info.out;
    }
};

// With neither DLL beside the program the decoder is asked for first, although both can be found
// through PATH.
TEST_F(MissingDllToolsTest, WithoutEitherDllTheHevcDecoderIsNamed) { ExpectHeifFilesNeed({}, "libde265.dll"); }

// Once the decoder is in place the message moves on to libheif, so a user who adds the named file
// is told of the next.
TEST_F(MissingDllToolsTest, WithTheHevcDecoderAloneLibheifIsNamed) {
    ExpectHeifFilesNeed({"libde265.dll"}, "libheif.dll");
}

}  // namespace
