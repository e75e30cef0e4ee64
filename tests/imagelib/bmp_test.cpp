/*
 * Builds small BMP files byte by byte, reads them through CImage or CBmpImageImpl and compares
 * size, depth, palette and pixels with values worked out by hand. Pixel row 0 is the bottom row,
 * as in an ordinary BMP file, whichever way the file stores its rows. A palette picture in memory
 * has WORD indices behind its header instead of colours, and the writer must put real colours into
 * the file without disturbing that form. Other tests call the header parser, the run-length
 * decoder and the chunked writer directly, partly with malformed or cut-off input.
 */
#include <gtest/gtest.h>

#include "saver/imagelib/bmp_header.h"
#include "saver/imagelib/bmp_rle.h"
#include "saver/imagelib/chunked_write.h"
#include "saver/imagelib/image.h"
#include "saver/imagelib/palette_utils.h"
#include "tests/imagelib/bmp_bytes.h"
#include "tests/imagelib/memory_peak.h"
#include "tests/support/picture_fixtures.h"

namespace {

class BmpReaderTest : public ::testing::Test {
protected:
    void SetUp() override { dir = TestFolder("bmp"); }
    // Tests that need two files pass a second name; the others share the default one within the
    // test's folder.
    std::string Save(const Bytes& bytes, const char* name = "test.bmp") {
        const std::string path = dir + "\\" + name;
        WriteFileBytes(path, bytes);
        return path;
    }
    // Uses EXPECT because an ASSERT cannot return from a function with a result. After a failed
    // read the test goes on with black.
    static COLORREF PixelColour(const CImage& image, int x, int y) {
        BYTE r = 0, g = 0, b = 0;
        EXPECT_TRUE(image.GetPixelRGB(x, y, &r, &g, &b));
        return RGB(r, g, b);
    }
    std::string dir;
};

TEST_F(BmpReaderTest, EightBitsWithFileHeaderAndFullTable) {
    ByteWriter bmp;
    FileHeader(bmp, 14 + 40 + 256 * 4);
    InfoHeader(bmp, 3, 2, 8);       // biClrUsed 0 means all 256 entries
    Quads(bmp, 256);
    bmp.u8(1).u8(2).u8(3).u8(0);    // bottom row, padded to 4 bytes
    bmp.u8(4).u8(5).u8(6).u8(0);    // top row
    CImage image(Save(bmp.get()).c_str(), FORMAT_BMP);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.GetBitsPerPixel(), 8);
    EXPECT_EQ(image.GetColorType(), 3);
    ASSERT_NE(image.GetPalette(), nullptr);
    EXPECT_EQ(image.GetPalette()->GetEntryCount(), 256);
    // The reader fills in the real count where the file said 0.
    EXPECT_EQ(image.GetImpl()->dibHeader->biClrUsed, 256u);
    // Adding 1 steps over the 40-byte header to the colour table. Its entries are WORD palette
    // indices, the form DIB_PAL_COLORS drawing expects, and here entry i is simply i.
    const WORD* indices = reinterpret_cast<const WORD*>(image.GetImpl()->dibHeader.get() + 1);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(indices[i], i);
    EXPECT_EQ(image.GetPixelIndex(0, 0), 1);
    EXPECT_EQ(image.GetPixelIndex(2, 1), 6);
    EXPECT_EQ(PixelColour(image, 2, 1), RGB(60, 120, 180));
}

TEST_F(BmpReaderTest, WithoutFileHeaderPixelsFollowTheTable) {
    ByteWriter bmp;
    // No offset is stored in such a file, so the reader has to work it out: a 40-byte header and 3
    // entries of 4 bytes put the pixels at byte 52.
    InfoHeader(bmp, 2, 1, 4, 0, 0, 3);  // 3 colours used
    Quads(bmp, 3);
    // At 4 bits the high half of a byte is the left pixel, so 0x21 is index 2 and then index 1.
    bmp.u8(0x21).u8(0).u8(0).u8(0);     // pixels 2, 1
    CImage image(Save(bmp.get()).c_str(), FORMAT_BMP);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.GetBitsPerPixel(), 4);
    EXPECT_EQ(image.GetPalette()->GetEntryCount(), 3);
    EXPECT_EQ(image.GetPixelIndex(0, 0), 2);
    EXPECT_EQ(image.GetPixelIndex(1, 0), 1);
    EXPECT_EQ(PixelColour(image, 0, 0), RGB(20, 40, 60));
}

TEST_F(BmpReaderTest, CoreHeaderWithThreeByteColours) {
    ByteWriter bmp;
    FileHeader(bmp, 14 + 12 + 16 * 3);
    // This header has 16-bit sizes and no colour count, so the 16 entries follow from the depth of
    // 4 bits.
    bmp.u32(12).u16(3).u16(2).u16(1).u16(4);  // BITMAPCOREHEADER: size, width, height, planes, bits
    for (int i = 0; i < 16; ++i) bmp.u8(i).u8(100 + i).u8(200 + i);  // RGBTRIPLE: blue, green, red
    bmp.u8(0x01).u8(0x20).u8(0).u8(0);        // bottom row: 0, 1, 2
    bmp.u8(0xF0).u8(0x00).u8(0).u8(0);        // top row: 15, 0, 0
    CImage image(Save(bmp.get()).c_str(), FORMAT_BMP);
    ASSERT_TRUE(image.IsValid());
    // In memory the short header has become an ordinary 40-byte one, so later code needs to know
    // only one layout.
    const BITMAPINFOHEADER* dib = image.GetImpl()->dibHeader.get();
    EXPECT_EQ(dib->biSize, 40u);
    EXPECT_EQ(dib->biWidth, 3);
    EXPECT_EQ(dib->biHeight, 2);
    EXPECT_EQ(image.GetPalette()->GetEntryCount(), 16);
    EXPECT_EQ(PixelColour(image, 1, 0), RGB(201, 101, 1));
    EXPECT_EQ(PixelColour(image, 0, 1), RGB(215, 115, 15));
}

TEST_F(BmpReaderTest, TwentyFourBitsHaveNoPalette) {
    ByteWriter bmp;
    FileHeader(bmp, 54);
    InfoHeader(bmp, 1, 2, 24);          // biSizeImage 0: computed
    bmp.u8(1).u8(2).u8(3).u8(0);        // bottom pixel blue 1, green 2, red 3, padding
    bmp.u8(4).u8(5).u8(6).u8(0);
    CImage image(Save(bmp.get()).c_str(), FORMAT_BMP);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.GetPalette(), nullptr);
    EXPECT_EQ(image.GetColorType(), 2);
    // A row of 3 bytes is padded to 4, and two rows make 8.
    EXPECT_EQ(image.GetImpl()->dibHeader->biSizeImage, 8u);
    EXPECT_EQ(PixelColour(image, 0, 0), RGB(3, 2, 1));
    EXPECT_EQ(PixelColour(image, 0, 1), RGB(6, 5, 4));
}

TEST_F(BmpReaderTest, TopDownRowsAreTurnedBottomUp) {
    ByteWriter bmp;
    FileHeader(bmp, 54);
    // A negative height means the top row comes first. The reader has to flip the rows and store a
    // positive height, so file row 0 ends up at y 2.
    InfoHeader(bmp, 1, -3, 24);
    for (int row = 0; row < 3; ++row) bmp.u8(row).u8(row).u8(row).u8(0);  // top row first
    CImage image(Save(bmp.get()).c_str(), FORMAT_BMP);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.GetHeight(), 3);
    EXPECT_EQ(image.GetImpl()->dibHeader->biHeight, 3);
    EXPECT_EQ(PixelColour(image, 0, 2), RGB(0, 0, 0));
    EXPECT_EQ(PixelColour(image, 0, 0), RGB(2, 2, 2));
}

TEST_F(BmpReaderTest, PixelOffsetIsHonoured) {
    ByteWriter bmp;
    // The table ends at byte 62 but the pixels start at byte 72.
    FileHeader(bmp, 14 + 40 + 8 + 10);
    InfoHeader(bmp, 1, 1, 1, 0, 0, 2);
    Quads(bmp, 2);
    bmp.fill(10, 0xEE);                 // a gap before the pixels
    // At 1 bit per pixel the highest bit is the leftmost pixel, so 0x80 gives index 1.
    bmp.u8(0x80).u8(0).u8(0).u8(0);
    CImage image(Save(bmp.get()).c_str(), FORMAT_BMP);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.GetPixelIndex(0, 0), 1);
}

TEST_F(BmpReaderTest, ShortPixelDataReadsWithZeros) {
    ByteWriter bmp;
    FileHeader(bmp, 54);
    InfoHeader(bmp, 2, 2, 24);
    // The header promises 16 bytes, two rows of 6 bytes padded to 8, and the file holds 3. The
    // pixels that are not there must read as black instead of failing the whole picture.
    bmp.u8(9).u8(9).u8(9);              // one pixel of four
    CImage image(Save(bmp.get()).c_str(), FORMAT_BMP);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(PixelColour(image, 0, 0), RGB(9, 9, 9));
    EXPECT_EQ(PixelColour(image, 1, 1), RGB(0, 0, 0));
}

TEST_F(BmpReaderTest, RunLengthFilesAreExpanded) {
    ByteWriter rle8;
    FileHeader(rle8, 14 + 40 + 4 * 4);
    InfoHeader(rle8, 4, 2, 8, BI_RLE8, 0, 4);
    Quads(rle8, 4);
    // Each pair is a count and a value. A count of 0 is an escape: 0 ends the line, 1 ends the
    // bitmap, and 3 or more copies that many literal pixels. The fourth pixel of each row is never
    // written and stays 0.
    rle8.u8(3).u8(2).u8(0).u8(0);                 // three of 2, end of line
    rle8.u8(0).u8(3).u8(1).u8(3).u8(1).u8(0);     // absolute run 1 3 1 (padded), then
    rle8.u8(0).u8(1);                             // end of bitmap
    CImage image(Save(rle8.get()).c_str(), FORMAT_BMP);
    ASSERT_TRUE(image.IsValid());
    // The picture in memory is plain, so its header may no longer claim compression.
    EXPECT_EQ(image.GetImpl()->dibHeader->biCompression, static_cast<DWORD>(BI_RGB));
    const int expected[2][4] = {{2, 2, 2, 0}, {1, 3, 1, 0}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(image.GetPixelIndex(x, y), expected[y][x]) << x << "," << y;

    ByteWriter rle4;
    InfoHeader(rle4, 5, 1, 4, BI_RLE4, 0, 16);
    Quads(rle4, 16);
    // One byte holds both colours, used in turn from the high half: 1, 2, 1, 2, 1.
    rle4.u8(5).u8(0x12).u8(0).u8(1);              // five pixels alternating 1 and 2, end
    CImage four(Save(rle4.get(), "four.bmp").c_str(), FORMAT_BMP);
    ASSERT_TRUE(four.IsValid());
    for (int x = 0; x < 5; ++x) EXPECT_EQ(four.GetPixelIndex(x, 0), x % 2 ? 2 : 1);
}

TEST(BmpRle, HostileRunsStayInsideThePicture) {
    const Bytes streams[] = {
        {255, 7, 255, 7, 255, 7},                 // runs longer than the row
        {0, 2, 255, 255, 5, 1},                   // delta far outside
        {0, 255, 1, 2},                           // absolute run past the data
        {0, 0, 0, 0, 0, 0, 0, 0, 9, 9},           // more lines than rows
        {0, 2, 200, 0, 0, 2, 200, 0, 0, 2, 200, 0, 4, 4},
    };
    for (const Bytes& data : streams) {
        // The 0xCC filling shows any write past byte 23, the end of the third row. Pixels inside
        // the picture are not checked, since a broken stream has no right result.
        Bytes rows(8 * 3 + 8, 0xCC);              // 3 rows of 8 bytes and a guard
        DecodeBmpRle(data.data(), data.size(), 8, 6, 3, rows.data(), 8);
        for (size_t i = 24; i < rows.size(); ++i) ASSERT_EQ(rows[i], 0xCC);
    }
}

TEST_F(BmpReaderTest, BitFieldsAreWidenedToTwentyFourBits) {
    ByteWriter bmp;
    FileHeader(bmp, 14 + 40 + 12);
    InfoHeader(bmp, 2, 1, 16, BI_BITFIELDS);
    // The masks stand between header and pixels, which is why the pixel offset has 12 extra bytes.
    bmp.u32(0xF800).u32(0x07E0).u32(0x001F);      // 5-6-5 masks: red, green, blue
    bmp.u16(0xF800).u16(0x07E0);                  // pure red, pure green
    CImage image(Save(bmp.get()).c_str(), FORMAT_BMP);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.GetBitsPerPixel(), 24);
    EXPECT_EQ(image.GetColorType(), 2);
    // Full strength must stay full: 31 of 31 in five bits and 63 of 63 in six bits both become
    // 255, not 248 or 252.
    EXPECT_EQ(PixelColour(image, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(PixelColour(image, 1, 0), RGB(0, 255, 0));

    ByteWriter v5;                                // 124-byte header holding its masks
    FileHeader(v5, 14 + 124);
    v5.u32(124).u32(1).u32(1).u16(1).u16(32).u32(BI_BITFIELDS).u32(4).u32(0).u32(0).u32(0).u32(0);
    // The four masks fill bytes 40 to 55 of the header itself and zeros fill the rest up to 124,
    // so the pixel follows at once with no masks in between.
    v5.u32(0x00FF0000).u32(0x0000FF00).u32(0x000000FF).u32(0xFF000000).fill(124 - 56, 0);
    v5.u32(0x00102030);
    CImage wide(Save(v5.get(), "v5.bmp").c_str(), FORMAT_BMP);
    ASSERT_TRUE(wide.IsValid());
    EXPECT_EQ(PixelColour(wide, 0, 0), RGB(0x10, 0x20, 0x30));
}

// A file that ends early reads with the rows it holds and zeros above them; it touches only
// the memory those rows fill, not a buffer or a picture the size its header declares.
TEST_F(BmpReaderTest, ShortFilesTakeMemoryForTheRowsTheyHold) {
    const struct {
        const char* what;
        int bits;
        unsigned compression;
        int width, height;
    } cases[] = {
        {"eight bits", 8, BI_RGB, 16384, 8192},
        {"bit fields", 32, BI_BITFIELDS, 4096, 4096},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool fields = c.compression == BI_BITFIELDS;
        ByteWriter bmp;
        FileHeader(bmp, 14 + 40 + (fields ? 12 : 256 * 4));
        InfoHeader(bmp, c.width, c.height, c.bits, c.compression);
        if (fields)
            bmp.u32(0x00FF0000).u32(0x0000FF00).u32(0x000000FF);
        else
            Quads(bmp, 256);
        // Both cases hold 16384 bytes of pixels, while their headers declare 128 MB and 64 MB.
        bmp.fill(static_cast<size_t>(c.width) * c.bits / 8, 0x40);  // the bottom row only
        const std::string path = Save(bmp.get());
        bool valid = false;
        COLORREF bottom = 0, top = 0;
        // The picture lives and dies inside the lambda so that its memory counts towards the peak.
        // The results are copied out because an ASSERT in there would leave only the lambda.
        const SIZE_T growth = PeakMemoryGrowthDuring([&] {
            CImage image(path.c_str(), FORMAT_BMP);
            valid = image.IsValid() != FALSE;
            if (!valid) return;
            bottom = PixelColour(image, c.width - 1, 0);
            top = PixelColour(image, 0, c.height - 1);
        });
        ASSERT_TRUE(valid);
        // Entry 64 wraps: red 640 mod 256 is 128, green 1280 mod 256 is 0 and blue 1920 mod 256 is
        // 128.
        EXPECT_EQ(bottom, fields ? RGB(0x40, 0x40, 0x40) : RGB(0x80, 0x00, 0x80));  // entry 64 of Quads
        EXPECT_EQ(top, RGB(0, 0, 0));
        // The limit is 24 MB, well below the size either header declares.
        EXPECT_LE(growth, SIZE_T(24) << 20);
    }
}

// Headers that must be refused before anything is allocated.
TEST_F(BmpReaderTest, HostileHeadersFail) {
    // Each row breaks one rule and keeps the rest plausible. The huge width needs only 100000
    // bytes, so it has to fail on the dimension itself; 30000 x 30000 at 24 bits needs 2700000000
    // bytes, more than a signed 32-bit number can hold.
    const struct {
        const char* what;
        int width, height, bits;
        unsigned compression, clrUsed, headerSize;
    } cases[] = {
        {"zero width", 0, 4, 8, 0, 0, 40},         {"zero height", 4, 0, 8, 0, 0, 40},
        {"negative width", -4, 4, 8, 0, 0, 40},     {"huge width", 100000, 1, 8, 0, 0, 40},
        {"too many bytes", 30000, 30000, 24, 0, 0, 40}, {"depth 7", 4, 4, 7, 0, 0, 40},
        {"depth 0", 4, 4, 0, 0, 0, 40},             {"colours past the table", 4, 4, 8, 0, 300, 40},
        {"4-bit with 17 colours", 4, 4, 4, 0, 17, 40}, {"unknown header", 4, 4, 8, 0, 0, 64},
        {"unknown compression", 4, 4, 8, 9, 0, 40}, {"RLE8 at 24 bits", 4, 4, 24, BI_RLE8, 0, 40},
        {"top-down RLE", 4, -4, 8, BI_RLE8, 0, 40}, {"JPEG inside", 4, 4, 24, 4, 0, 40},
        {"bit fields at 8 bits", 4, 4, 8, BI_BITFIELDS, 0, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ByteWriter bmp;
        FileHeader(bmp, 0);
        bmp.u32(c.headerSize).u32(static_cast<unsigned>(c.width)).u32(static_cast<unsigned>(c.height)).u16(1);
        bmp.u16(c.bits).u32(c.compression).u32(0).u32(0).u32(0).u32(c.clrUsed).u32(0);
        // Pads an oversized header to its stated length, then adds enough for a full 256-entry
        // table and 64 bytes of pixels. The small cases therefore fail because of their header and
        // not because the file is short.
        bmp.fill(c.headerSize > 40 ? c.headerSize - 40 : 0, 0).fill(1024 + 64, 0x11);
        CBmpImageImpl reader(Save(bmp.get()).c_str());
        EXPECT_FALSE(reader.Read(""));
        EXPECT_EQ(reader.dibHeader.get(), nullptr);
    }
}

TEST_F(BmpReaderTest, ZeroBitFieldMasksFail) {
    ByteWriter bmp;
    InfoHeader(bmp, 1, 1, 16, BI_BITFIELDS);
    // Three empty masks and then the pixel. A mask without bits gives no position or range from
    // which to widen a channel, so the read must fail.
    bmp.u32(0).u32(0).u32(0).u32(0);
    CBmpImageImpl reader(Save(bmp.get()).c_str());
    EXPECT_FALSE(reader.Read(""));
}

TEST(BmpHeader, ProbeLayouts) {
    ByteWriter bmp;
    FileHeader(bmp, 0);
    InfoHeader(bmp, 7, -2, 8, 0, 0, 5);
    BmpLayout layout;
    ASSERT_TRUE(ParseBmpHeader(bmp.get().data(), bmp.get().size(), &layout));
    EXPECT_TRUE(layout.hasFileHeader);
    EXPECT_TRUE(layout.topDown);
    EXPECT_EQ(layout.height, 2);
    EXPECT_EQ(layout.colorCount, 5);
    EXPECT_EQ(layout.colorTableOffset, 54u);
    // The file header gives offset 0, so the parser places the pixels right after the table: 54
    // plus 5 entries of 4 bytes is 74.
    EXPECT_EQ(layout.pixelOffset, 54u + 20u);
    // With 30 bytes the data stops inside the info header, and the parser must go by the length it
    // is given.
    EXPECT_FALSE(ParseBmpHeader(bmp.get().data(), 30, &layout));
}

// Records the size of every piece written.
DWORD RecordPiece(void* context, const BYTE*, DWORD count) {
    // Returning the full count tells WriteInChunks that the whole piece was taken.
    static_cast<std::vector<DWORD>*>(context)->push_back(count);
    return count;
}
// Takes one byte less than offered for pieces over 100 bytes, like a disk that fills up.
DWORD ShortPiece(void*, const BYTE*, DWORD count) { return count > 100 ? count - 1 : count; }

TEST(BmpWriter, PiecesOfThirtyTwoKilobytes) {
    // 300000 bytes are nine pieces of 32768, together 294912, and a rest of 5088. An exact
    // multiple must not produce an empty last piece.
    const struct {
        DWORD count;
        std::vector<DWORD> pieces;
    } cases[] = {
        {300000, {32768, 32768, 32768, 32768, 32768, 32768, 32768, 32768, 32768, 5088}},
        {32768, {32768}},
        {32769, {32768, 1}},
        {10, {10}},
    };
    const Bytes buffer(300000, 0);
    for (const auto& c : cases) {
        std::vector<DWORD> pieces;
        EXPECT_EQ(WriteInChunks(RecordPiece, &pieces, buffer.data(), c.count), c.count);
        EXPECT_EQ(pieces, c.pieces);
    }
    // The first piece already comes up short, and the result is 0, not the number of bytes written
    // so far.
    EXPECT_EQ(WriteInChunks(ShortPiece, nullptr, buffer.data(), 70000), 0u);
}

TEST_F(BmpReaderTest, PalettePictureRoundTrip) {
    ByteWriter bmp;
    FileHeader(bmp, 14 + 40 + 4 * 4);
    InfoHeader(bmp, 3, 2, 8, 0, 0, 4);
    Quads(bmp, 4);
    bmp.u8(1).u8(2).u8(3).u8(0).u8(3).u8(2).u8(1).u8(0);
    CImage image(Save(bmp.get()).c_str(), FORMAT_BMP);
    ASSERT_TRUE(image.IsValid());
    const std::string out = dir + "\\out.bmp";
    ASSERT_TRUE(image.GetImpl()->Write(out.c_str()));
    // Read after Write on purpose: the file needs colours where memory has indices, and saving
    // must not leave the colours behind in the picture.
    const WORD* indices = reinterpret_cast<const WORD*>(image.GetImpl()->dibHeader.get() + 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(indices[i], i);  // still in index form in memory

    const Bytes written = ReadFileBytes(out);
    ASSERT_EQ(written.size(), 14u + 40 + 16 + 8);
    EXPECT_EQ(written[0], 'B');
    // Two of the four size bytes are enough here, because 78 and 70 both fit in them.
    EXPECT_EQ(written[2] | written[3] << 8, 14 + 40 + 16 + 8);      // bfSize
    EXPECT_EQ(written[10] | written[11] << 8, 14 + 40 + 16);       // bfOffBits
    const Bytes table(written.begin() + 54, written.begin() + 70);
    const Bytes expected(bmp.get().begin() + 54, bmp.get().begin() + 70);
    EXPECT_EQ(table, expected);                                    // RGBQUAD form in the file

    CImage back(out.c_str(), FORMAT_BMP);
    ASSERT_TRUE(back.IsValid());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(back.GetPixelIndex(x, y), image.GetPixelIndex(x, y));
}

TEST_F(BmpReaderTest, BlankPicturesRoundTrip) {
    for (int bits : {1, 4, 8, 24, 32}) {
        SCOPED_TRACE(bits);
        CImage image("", FORMAT_BMP);
        image.Create(7, 5, bits, -1);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) image.SetPixelRGB(x, y, (x * 40) & 0xFF, (y * 50) & 0xFF, 128);
        const std::string out = dir + "\\blank.bmp";
        ASSERT_TRUE(image.GetImpl()->Write(out.c_str()));
        CImage back(out.c_str(), FORMAT_BMP);
        ASSERT_TRUE(back.IsValid());
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) ASSERT_EQ(PixelColour(back, x, y), PixelColour(image, x, y)) << x << "," << y;
    }
}

}  // namespace
