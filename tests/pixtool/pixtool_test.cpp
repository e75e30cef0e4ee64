/*
 * Runs the built pixtool as a program of its own on small input files and judges it by exit
 * status, printed text and the files it leaves. The fixture supplies a scratch folder with one
 * 40x30 JPEG; the tests add further inputs there, call Run, and look at out, err and the folder
 * listing. Pictures that pack and convert write are decoded again with CImage, so pixels are
 * compared and not just file names.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "saver/imagelib/image.h"
#include "tests/pixtool/pixtool_files.h"
#include "tests/pixtool/pixtool_run.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/wine_paths.h"

namespace {

// out and err are replaced by each Run, so checks on them must come before the next run.
class PixtoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = ScratchDir("pixtool");
        photo = dir + "\\photo.jpg";
        WriteTestJpeg(photo, 40, 30, 3, TestPhotoSamples(40, 30));
    }
    // Runs pixtool; its output and errors are kept in `out` and `err`.
    int Run(const std::string& arguments) {
        const PixtoolRun run = RunPixtool(dir, arguments);
        out = run.out;
        err = run.err;
        return run.status;
    }
    // Nothing but the named files is left in the folder (no temporary files; the runs' output
    // lies in a folder of its own).
    std::vector<std::string> Files() const { return FileNamesIn(dir); }
    static size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }
    // pixtool's own error lines (the libraries may add their diagnostics before them).
    static size_t ErrorLines(const std::string& text) {
        size_t count = 0;
        // Moves from line start to line start, so the prefix counts only at the beginning of a
        // line. A last line without a newline is still looked at; the break then keeps npos + 1
        // from wrapping to 0 and starting the text over.
        for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
            if (text.compare(at, 9, "pixtool: ") == 0) ++count;
            if (text.find('\n', at) == std::string::npos) break;
        }
        return count;
    }

    std::string dir, photo, out, err;
};

TEST_F(PixtoolTest, PackWrapsTheStreamUnchanged) {
    const std::string pix = dir + "\\photo.pix";
    ASSERT_EQ(Run("pack \"" + photo + "\" \"" + pix + "\""), 0);
    EXPECT_EQ(err, "");
    const Bytes jpeg = ReadFileBytes(photo);
    const Bytes packed = ReadFileBytes(pix);
    // A .pix file is a 21-byte header followed by the JPEG as it was. The header's numbers have
    // their low byte first: the width 40 is stored as 40, 0 in bytes 14 and 15.
    ASSERT_EQ(packed.size(), jpeg.size() + 21);
    EXPECT_EQ(std::string(packed.begin(), packed.begin() + 7), "PICTAVO");
    EXPECT_EQ(packed[7], 0x1A);
    EXPECT_EQ(packed[8] | packed[9] << 8, 1);
    EXPECT_EQ(static_cast<size_t>(packed[10] | packed[11] << 8 | packed[12] << 16 | packed[13] << 24), jpeg.size());
    EXPECT_EQ(packed[14] | packed[15] << 8, 40);
    EXPECT_EQ(packed[16] | packed[17] << 8, 30);
    EXPECT_EQ(Bytes(packed.begin() + 21, packed.end()), jpeg);

    CImage fromJpeg(photo.c_str(), FORMAT_JPG);
    // Opened as a JPEG although it starts with the header, so CImage has to find the stream behind
    // it by itself.
    CImage fromPix(pix.c_str(), FORMAT_JPG);
    ASSERT_TRUE(fromPix.IsValid());
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(fromPix.GetPixelIndex(x, y), fromJpeg.GetPixelIndex(x, y));
    EXPECT_EQ(Files(), (std::vector<std::string>{"photo.jpg", "photo.pix"}));
}

TEST_F(PixtoolTest, PackRefusesWhatItCannotPack) {
    // The name says JPEG but the content does not start with FF D8, so the extension alone must
    // not be enough.
    WriteFileBytes(dir + "\\fake.jpg", Bytes(300, 'x'));
    const struct {
        const char* what;
        std::string arguments;
    } cases[] = {
        {"missing input", "pack \"" + dir + "\\none.jpg\" \"" + dir + "\\a.pix\""},
        {"not a JPEG", "pack \"" + dir + "\\fake.jpg\" \"" + dir + "\\a.pix\""},
        {"output not .pix", "pack \"" + photo + "\" \"" + dir + "\\a.jpg2\""},
        {"output folder missing", "pack \"" + photo + "\" \"" + dir + "\\none\\a.pix\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(Run(c.arguments), 0);
        // Both counts are 1, so pixtool's own message is the whole error output. The listing below
        // also fails if a partly written a.pix stays behind.
        EXPECT_EQ(Lines(err), 1u) << err;
        EXPECT_EQ(ErrorLines(err), 1u) << err;
        EXPECT_EQ(Files(), (std::vector<std::string>{"fake.jpg", "photo.jpg"}));
    }
}

TEST_F(PixtoolTest, ConvertBetweenFormats) {
    CImage source("", FORMAT_BMP);
    // Nine pixels of 3 bytes make 27 bytes, so a BMP row needs one byte of padding; a width
    // divisible by 4 would need none and hide mistakes there.
    source.Create(9, 7, 24, -1);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) source.SetPixelRGB(x, y, static_cast<BYTE>(x * 25), static_cast<BYTE>(y * 30), 77);
    ASSERT_TRUE(source.GetImpl()->Write((dir + "\\source.bmp").c_str()));
    // A chain: each step reads what the step before wrote. Loss from c.jpg is carried into the
    // later files, so even the final PNG is not exact.
    const struct {
        const char* from;
        const char* to;
        int format;
        bool exact;
    } steps[] = {
        {"source.bmp", "a.png", FORMAT_PNG, true},  {"a.png", "b.bmp", FORMAT_BMP, true},
        {"b.bmp", "c.jpg", FORMAT_JPG, false},      {"c.jpg", "d.pix", FORMAT_JPG, false},
        {"d.pix", "e.png", FORMAT_PNG, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.to);
        // ASSERT and not EXPECT, as the next step has no input if this one fails.
        ASSERT_EQ(Run("convert \"" + dir + "\\" + step.from + "\" \"" + dir + "\\" + step.to + "\""), 0) << err;
        CImage result((dir + "\\" + step.to).c_str(), step.format);
        ASSERT_TRUE(result.IsValid());
        EXPECT_EQ(result.GetWidth(), 9);
        EXPECT_EQ(result.GetHeight(), 7);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x) {
                BYTE r0, g0, b0, r1, g1, b1;
                source.GetPixelRGB(x, y, &r0, &g0, &b0);
                ASSERT_TRUE(result.GetPixelRGB(x, y, &r1, &g1, &b1));
                // Compared with the first source and not with the step's input, so the 60 has to
                // cover the loss of the whole chain.
                const int tolerance = step.exact ? 0 : 60;
                ASSERT_NEAR(r1, r0, tolerance);
                ASSERT_NEAR(g1, g0, tolerance);
                ASSERT_NEAR(b1, b0, tolerance);
            }
    }
    const Bytes pix = ReadFileBytes(dir + "\\d.pix");
    EXPECT_EQ(std::string(pix.begin(), pix.begin() + 7), "PICTAVO");
    // The JPEG start marker, directly behind the 21-byte header.
    EXPECT_EQ(pix[21], 0xFF);
    EXPECT_EQ(pix[22], 0xD8);
}

TEST_F(PixtoolTest, ConvertErrorsLeaveNoOutput) {
    WriteFileBytes(dir + "\\broken.png", Bytes(100, 7));
    // Three bytes that are no picture; the last case names this file as its output, and they must
    // still be there after it fails.
    WriteFileBytes(dir + "\\keep.png", Bytes{1, 2, 3});
    const struct {
        const char* what;
        std::string arguments;
    } cases[] = {
        {"missing input", "convert \"" + dir + "\\none.png\" \"" + dir + "\\x.bmp\""},
        {"unknown input extension", "convert \"" + dir + "\\photo.tif\" \"" + dir + "\\x.bmp\""},
        {"unknown output extension", "convert \"" + photo + "\" \"" + dir + "\\x.xyz\""},
        {"no GIF writer", "convert \"" + photo + "\" \"" + dir + "\\x.gif\""},
        {"unreadable input", "convert \"" + dir + "\\broken.png\" \"" + dir + "\\x.bmp\""},
        {"output folder missing", "convert \"" + photo + "\" \"" + dir + "\\none\\x.bmp\""},
        {"existing output kept on failure", "convert \"" + dir + "\\broken.png\" \"" + dir + "\\keep.png\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(Run(c.arguments), 0);
        // The total of lines is left open here, since a library may add its own diagnostics about
        // broken.png.
        EXPECT_EQ(ErrorLines(err), 1u) << err;
        EXPECT_EQ(Files(), (std::vector<std::string>{"broken.png", "keep.png", "photo.jpg"}));
    }
    EXPECT_EQ(ReadFileBytes(dir + "\\keep.png"), (Bytes{1, 2, 3}));
}

TEST_F(PixtoolTest, InfoGoesOnAfterABadFile) {
    ByteWriter gif;  // a 5x3 GIF with 16 colours and transparent index 3
    // 0x83 has the colour table flag set and 3 in its low bits: 2^(3+1) = 16 colours, hence 16 * 3
    // table bytes.
    gif.text("GIF89a").u16(5).u16(3).u8(0x83).u8(0).u8(0).fill(16 * 3, 9);
    gif.u8(0x21).u8(0xF9).u8(4).u8(1).u16(0).u8(3).u8(0);
    // The image data covers 15 pixels, 5 * 3, all of index 1; 4 bits are enough for 16 colours.
    gif.u8(0x2C).u16(0).u16(0).u16(5).u16(3).u8(0).bytes(EncodeGifImageData(Bytes(15, 1), 4)).u8(0x3B);
    WriteFileBytes(dir + "\\a.gif", gif.get());
    WriteFileBytes(dir + "\\bad.bmp", Bytes(10, 0));
    const std::string arguments = "info \"" + dir + "\\a.gif\" \"" + dir + "\\bad.bmp\" \"" + photo + "\" \"" + dir +
                                  "\\what.tif\" \"" + dir + "\\none.png\"";
    // One bad file is enough for status 1, yet the files after it are still reported: five
    // arguments, five lines.
    EXPECT_EQ(Run(arguments), 1);
    // This text ends before the JPEG's palette size, so that number is not tied down.
    const std::string expected = dir + "\\a.gif: GIF 5x3, 8 bpp, colour type 3, palette 256, transparent 3\n" + dir +
                                 "\\bad.bmp: not a readable BMP file\n" + photo +
                                 ": JPEG 40x30, 8 bpp, colour type 3, palette ";
    EXPECT_EQ(out.substr(0, expected.size()), expected) << out;
    EXPECT_NE(out.find(dir + "\\what.tif: unknown extension\n"), std::string::npos) << out;
    EXPECT_NE(out.find(dir + "\\none.png: cannot open file\n"), std::string::npos) << out;
    EXPECT_EQ(Lines(out), 5u);

    EXPECT_EQ(Run("info \"" + photo + "\""), 0);
    EXPECT_EQ(Lines(out), 1u);
}

TEST_F(PixtoolTest, UsageOnBadCommandLines) {
    // In turn: no command, a missing second path, an unknown command, and info without files. All
    // give 2, which sets a wrong command line apart from the 1 for unreadable files.
    for (const char* arguments : {"", "pack onlyone.jpg", "frobnicate a b", "info"}) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(Run(arguments), 2);
        EXPECT_NE(err.find("usage: pixtool"), std::string::npos);
    }
}

}  // namespace
