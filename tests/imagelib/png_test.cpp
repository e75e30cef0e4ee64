/*
 * Checks the PNG reader and writer against libpng itself. Files of the PNG suite are decoded
 * twice, once by CImage and once by libpng's own conversion to RGB, and compared pixel by pixel;
 * interlaced files are also compared with their plain twins. Other tests write files with libpng
 * or CPngImageImpl, read them back, and make sure that broken or patched files are refused. CImage
 * counts rows from the bottom while the reference starts at the top, so comparisons between the
 * two flip y.
 */
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>

#include <png.h>
#include <zlib.h>

#include "saver/imagelib/image.h"
#include "saver/imagelib/palette_utils.h"
#include "tests/support/folder_listing.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/wine_paths.h"

namespace {

// Three bytes per pixel with no padding between rows, so row y starts at y * width * 3, unlike the
// padded rows of a DIB.
struct RgbPicture {
    int width = 0;
    int height = 0;
    Bytes rgb;  // top row first
};

// libpng's own way to full colour: every file expanded to 8-bit RGB and composited over
// the same background the reader uses.
bool DecodeReference(const std::string& path, RgbPicture* picture) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows;
    // libpng reports a fatal error by jumping back to this point, where the second return is
    // nonzero and everything opened so far is released. file, png and info get their values before
    // setjmp and keep them until the cleanup, so they are still good after a jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    // The fields are palette index, red, green, blue and grey, so this is the colour (31, 127,
    // 255).
    const png_color_16 background = {0, 31, 127, 255, 0};
    // Together these calls bring all PNG colour types to one layout: palettes, small greys and
    // transparency entries are expanded, 16-bit samples cut to 8, grey made RGB, and alpha removed
    // by blending with the background.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_background(png, &background, PNG_BACKGROUND_GAMMA_SCREEN, 0, 1.0);
    png_set_interlace_handling(png);
    // Has to follow the transformations and precede the size queries: from here on
    // png_get_rowbytes describes the converted rows, not those in the file.
    png_read_update_info(png, info);
    picture->width = static_cast<int>(png_get_image_width(png, info));
    picture->height = static_cast<int>(png_get_image_height(png, info));
    // The buffer below is sized for three bytes per pixel, so a 32-pixel row must come to exactly
    // 96 bytes. png_error does not return; it jumps to the cleanup above.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(picture->width) * 3) png_error(png, "not RGB");
    picture->rgb.assign(static_cast<size_t>(picture->width) * picture->height * 3, 0);
    // The row pointers point into rgb, which must not be resized until the image has been read.
    for (int y = 0; y < picture->height; ++y) rows.push_back(&picture->rgb[static_cast<size_t>(y) * picture->width * 3]);
    png_read_image(png, rows.data());
    // Reads on to the end of the file, so an error in the chunks after the pixels also makes the
    // decode fail.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return true;
}

std::string SuitePath(const std::string& name) { return WinePath(std::string(PIX_PNGSUITE_DIR) + "/" + name); }

// Gives bare file names; callers put the folder in front again.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const FolderEntry& entry : ListFolder(folder + "\\*.png")) names.push_back(entry.name);
    return names;
}

// A failed ASSERT in here leaves this helper only, so the calling test goes on with its next file.
void ExpectSameColours(const CImage& image, const RgbPicture& reference) {
    ASSERT_EQ(image.GetWidth(), reference.width);
    ASSERT_EQ(image.GetHeight(), reference.height);
    for (int y = 0; y < reference.height; ++y)
        for (int x = 0; x < reference.width; ++x) {
            BYTE r, g, b;
            // Turns the reference's row into a row counted from the bottom: in a picture 32 high,
            // reference row 0 is image row 31.
            ASSERT_TRUE(image.GetPixelRGB(x, reference.height - 1 - y, &r, &g, &b));
            const BYTE* expected = &reference.rgb[(static_cast<size_t>(y) * reference.width + x) * 3];
            ASSERT_EQ(RGB(r, g, b), RGB(expected[0], expected[1], expected[2])) << x << "," << y;
        }
}

TEST(PngSuite, EveryFileMatchesTheReferenceColours) {
    const std::string folder = WinePath(PIX_PNGSUITE_DIR);
    const std::vector<std::string> names = FilesIn(folder);
    // Without this an empty or wrong folder would let the loop pass with nothing compared.
    ASSERT_GT(names.size(), 40u);
    for (const std::string& name : names) {
        // In the PNG suite a leading x marks files that are broken on purpose, which have no
        // reference picture.
        if (name[0] == 'x') continue;
        SCOPED_TRACE(name);
        RgbPicture reference;
        ASSERT_TRUE(DecodeReference(folder + "\\" + name, &reference));
        CImage image((folder + "\\" + name).c_str(), FORMAT_PNG);
        ASSERT_TRUE(image.IsValid());
        ExpectSameColours(image, reference);
    }
}

TEST(PngSuite, ColourTypesAndDepths) {
    // The values describe the picture in memory, not the file. A 2-bit file becomes 8 bits with 4
    // palette entries, as there is no 2-bit picture; grey files get a palette and type 3; 16-bit
    // samples shrink to 8. Files with alpha become 24-bit pixels, and type 6 is all that still
    // tells of the alpha.
    const struct {
        const char* name;
        int bits, colorType, paletteEntries;
    } cases[] = {
        {"basn0g01.png", 1, 3, 2},   {"basn0g02.png", 8, 3, 4},   {"basn0g04.png", 4, 3, 16},
        {"basn0g08.png", 8, 3, 256}, {"basn0g16.png", 8, 3, 256}, {"basn2c08.png", 24, 2, 0},
        {"basn2c16.png", 24, 2, 0},  {"basn3p01.png", 1, 3, 2},   {"basn3p02.png", 8, 3, 4},
        {"basn3p08.png", 8, 3, 256}, {"basn4a08.png", 24, 6, 0},  {"basn4a16.png", 24, 6, 0},
        {"basn6a08.png", 24, 6, 0},  {"basn6a16.png", 24, 6, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CImage image(SuitePath(c.name).c_str(), FORMAT_PNG);
        ASSERT_TRUE(image.IsValid());
        EXPECT_EQ(image.GetBitsPerPixel(), c.bits);
        EXPECT_EQ(image.GetColorType(), c.colorType);
        EXPECT_EQ(image.GetPalette() ? image.GetPalette()->GetEntryCount() : 0, c.paletteEntries);
        if (c.paletteEntries > 0) {
            // A picture with a palette keeps WORD indices behind its header, and entry i must name
            // palette entry i for the pixels to show the right colours.
            const WORD* indices = reinterpret_cast<const WORD*>(image.GetImpl()->dibHeader.get() + 1);
            for (int i = 0; i < c.paletteEntries; ++i) ASSERT_EQ(indices[i], i);
        }
    }
}

TEST(PngSuite, InterlacedTwinsGiveTheSamePicture) {
    const std::string folder = WinePath(PIX_PNGSUITE_DIR);
    int twins = 0;
    for (const std::string& name : FilesIn(folder)) {
        if (name[0] != 'i') continue;
        // The twin's name is the same without the leading i: ibasn2c08.png goes with basn2c08.png.
        // Files with no such twin are passed over.
        const std::string plain = name.substr(1);
        if (::GetFileAttributesA((folder + "\\" + plain).c_str()) == INVALID_FILE_ATTRIBUTES) continue;
        SCOPED_TRACE(name);
        ++twins;
        CImage interlaced((folder + "\\" + name).c_str(), FORMAT_PNG);
        CImage sequential((folder + "\\" + plain).c_str(), FORMAT_PNG);
        ASSERT_TRUE(interlaced.IsValid());
        ASSERT_TRUE(sequential.IsValid());
        ASSERT_EQ(interlaced.GetBitsPerPixel(), sequential.GetBitsPerPixel());
        ASSERT_EQ(interlaced.GetWidth(), sequential.GetWidth());
        ASSERT_EQ(interlaced.GetHeight(), sequential.GetHeight());
        // The twins may order their palettes differently: compare colours.
        for (int y = 0; y < sequential.GetHeight(); ++y)
            for (int x = 0; x < sequential.GetWidth(); ++x) {
                BYTE r0, g0, b0, r1, g1, b1;
                ASSERT_TRUE(interlaced.GetPixelRGB(x, y, &r0, &g0, &b0));
                ASSERT_TRUE(sequential.GetPixelRGB(x, y, &r1, &g1, &b1));
                ASSERT_EQ(RGB(r0, g0, b0), RGB(r1, g1, b1)) << x << "," << y;
            }
    }
    // Guards against the skipping above: if hardly any twins were found, the test would otherwise
    // pass without comparing much.
    EXPECT_GT(twins, 10);
}

TEST(PngBroken, LibrarysBrokenFilesFailWithoutCrashing) {
    const std::string folder = WinePath(PIX_PNG_CRASHERS_DIR);
    const std::vector<std::string> names = FilesIn(folder);
    ASSERT_GT(names.size(), 10u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The reader is used directly, so that the result of Read itself can be checked.
        CPngImageImpl reader((folder + "\\" + name).c_str());
        const BOOL read = reader.Read("");
        // Only the file of empty ancillary chunks holds a sound picture.
        if (name == "empty_ancillary_chunks.png") {
            EXPECT_TRUE(read);
            EXPECT_EQ(reader.imageWidth, 1);
        } else {
            EXPECT_FALSE(read);
        }
    }
}

// Gives the tests that write files a folder, set before each test runs.
class PngFileTest : public ::testing::Test {
protected:
    void SetUp() override { dir = TestFolder("png"); }
    std::string dir;
};

// A 2x1 RGBA file written with libpng: a fully transparent pixel and an opaque red one.
TEST_F(PngFileTest, TransparentAreasShowTheBackground) {
    const std::string path = dir + "\\rgba.png";
    FILE* file = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, 2, 1, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The transparent pixel has a colour of its own, 9, 9, 9, which must not show through; the
    // opaque one must stay pure red.
    BYTE row[8] = {9, 9, 9, 0, 255, 0, 0, 255};
    png_write_row(png, row);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the file, so this has to come before the reader opens it.
    std::fclose(file);

    CImage image(path.c_str(), FORMAT_PNG);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.GetColorType(), 6);
    EXPECT_EQ(image.GetBits()[0], 255);  // blue, green, red in memory
    EXPECT_EQ(image.GetBits()[1], 127);
    EXPECT_EQ(image.GetBits()[2], 31);
    // Byte 5 is the red of the second pixel: 3 bytes for the first, then blue and green.
    EXPECT_EQ(image.GetBits()[5], 255);
}

struct WrittenHeader {
    int width, height, bitDepth, colorType, paletteEntries;
};

// Takes the fields from the file through libpng, so an error that the project's writer and reader
// share cannot hide.
WrittenHeader ReadHeader(const std::string& path) {
    WrittenHeader header = {};
    FILE* file = std::fopen(path.c_str(), "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_read_info(png, info);
    header.width = static_cast<int>(png_get_image_width(png, info));
    header.height = static_cast<int>(png_get_image_height(png, info));
    header.bitDepth = png_get_bit_depth(png, info);
    header.colorType = png_get_color_type(png, info);
    png_colorp palette;
    // A file without a PLTE chunk counts as having 0 entries.
    if (!png_get_PLTE(png, info, &palette, &header.paletteEntries)) header.paletteEntries = 0;
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return header;
}

TEST_F(PngFileTest, WriterRoundTrips) {
    // The widths leave rows that do not fill their last byte: 17 pixels at 1 bit end one pixel
    // into byte 2, 9 pixels at 4 bits end halfway through byte 4. The 32-bit picture is written as
    // plain 8-bit RGB, without alpha.
    const struct {
        int width, height, bits;
        bool palette;
        int colorType, bitDepth, paletteEntries;
    } cases[] = {
        {5, 4, 24, false, 2, 8, 0}, {5, 4, 8, true, 3, 8, 256}, {9, 3, 4, true, 3, 4, 16},
        {17, 2, 1, true, 3, 1, 2},  {3, 3, 32, false, 2, 8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        CPngImageImpl image("");
        image.Create(c.width, c.height, c.bits, -1);
        if (c.palette) {
            BYTE reds[256], greens[256], blues[256];
            // No two entries share a colour, so a wrong index cannot pass as the right colour.
            // SetPalette takes just the first 2, 16 or 256 of them.
            for (int i = 0; i < 256; ++i) reds[i] = static_cast<BYTE>(i), greens[i] = static_cast<BYTE>(255 - i), blues[i] = 7;
            image.SetPalette(1 << c.bits, reds, greens, blues);
        }
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                // Each row starts 3 further on than the one below, so rows written upside down
                // would differ. At 4 bits the rows begin with 0, 3 and 6.
                if (c.palette) image.SetPixelIndex(x, y, (x + 3 * y) % (1 << c.bits));
                else image.SetPixelRGB(x, y, static_cast<BYTE>(x * 40), static_cast<BYTE>(y * 60), 9);
            }
        const std::string path = dir + "\\written.png";
        ASSERT_TRUE(image.Write(path.c_str()));
        const WrittenHeader header = ReadHeader(path);
        EXPECT_EQ(header.width, c.width);
        EXPECT_EQ(header.height, c.height);
        EXPECT_EQ(header.colorType, c.colorType);
        EXPECT_EQ(header.bitDepth, c.bitDepth);
        EXPECT_EQ(header.paletteEntries, c.paletteEntries);

        CImage back(path.c_str(), FORMAT_PNG);
        ASSERT_TRUE(back.IsValid());
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                BYTE r0, g0, b0, r1, g1, b1;
                ASSERT_TRUE(image.GetPixelRGB(x, y, &r0, &g0, &b0));
                ASSERT_TRUE(back.GetPixelRGB(x, y, &r1, &g1, &b1));
                ASSERT_EQ(RGB(r0, g0, b0), RGB(r1, g1, b1)) << x << "," << y;
            }
        if (c.bits == 4) {
            EXPECT_EQ(back.GetRowBytes(), 8);  // 5 bytes of pixels, padded
            // Compares the packed bytes of the bottom row, not just its colours, including the
            // unused low half of the fifth byte.
            EXPECT_EQ(Bytes(back.GetBits(), back.GetBits() + 5), Bytes(image.imageBits, image.imageBits + 5));
        }
    }
}

// IHDR fields patched into a valid file (with the chunk's CRC made right again).
TEST_F(PngFileTest, HostileHeadersFail) {
    CPngImageImpl image("");
    image.Create(4, 4, 24, -1);
    const std::string source = dir + "\\good.png";
    ASSERT_TRUE(image.Write(source.c_str()));
    const Bytes good = ReadFileBytes(source);
    // 60000 x 60000 has sides that fit in 16 bits, but at 3 bytes per pixel it needs 10.8 billion
    // bytes, which 32 bits cannot count. Depth 3 and colour type 5 do not exist in PNG.
    const struct {
        const char* what;
        unsigned width, height;
        int depth, colorType;
    } cases[] = {
        {"zero width", 0, 4, 8, 2},        {"zero height", 4, 0, 8, 2},    {"huge", 100000, 100000, 8, 2},
        {"too many bytes", 60000, 60000, 8, 2}, {"bad depth", 4, 4, 3, 2}, {"bad colour type", 4, 4, 8, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from the good file again, so that a case has its own fault and none from the case
        // before.
        Bytes patched = good;
        BYTE* ihdr = &patched[16];  // after the signature, the length and "IHDR"
        // PNG stores numbers with the high byte first: 60000 is written as 0, 0, 0xEA, 0x60.
        for (int i = 0; i < 4; ++i) {
            ihdr[i] = static_cast<BYTE>(c.width >> (24 - 8 * i));
            ihdr[4 + i] = static_cast<BYTE>(c.height >> (24 - 8 * i));
        }
        ihdr[8] = static_cast<BYTE>(c.depth);
        ihdr[9] = static_cast<BYTE>(c.colorType);
        // The CRC covers the 4 type bytes and the 13 data bytes, offsets 12 to 28, and is stored
        // at 29. With a stale CRC the file could be refused for its checksum, and the patched
        // field would go untested.
        const uLong crc = crc32(crc32(0, nullptr, 0), &patched[12], 17);
        for (int i = 0; i < 4; ++i) patched[29 + i] = static_cast<BYTE>(crc >> (24 - 8 * i));
        const std::string path = dir + "\\patched.png";
        WriteFileBytes(path, patched);
        CPngImageImpl reader(path.c_str());
        EXPECT_FALSE(reader.Read(""));
        // A refused header must not leave a partly built picture behind.
        EXPECT_EQ(reader.dibHeader.get(), nullptr);
    }
}

}  // namespace
