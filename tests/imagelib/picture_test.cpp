/*
 * Tests that build pictures in memory with CImageImpl and check both what its methods return and
 * the raw bytes behind them. A picture is one block: a 40-byte DIB header, then a table, then the
 * pixel rows, and imageBits points at the first row. Create sizes that block and starts with
 * standard colours in the table; attaching a palette rewrites the same table as 16-bit indices,
 * and SyncDibColorTable can turn it back into colours. Pixel access by index or by RGB depends on
 * which of these states the picture is in.
 */
#include <gtest/gtest.h>

#include "saver/imagelib/dib.h"
#include "saver/imagelib/image_impl.h"
#include "saver/imagelib/palette_utils.h"

namespace {

// Both helpers step over the header to the same bytes. Which view is right depends on the
// picture's state: RGBQUAD colours after Create with -1 or after SyncDibColorTable with 0, WORD
// indices once a palette is attached.
const RGBQUAD* ColorTable(const CImageImpl& image) { return reinterpret_cast<const RGBQUAD*>(image.dibHeader.get() + 1); }
const WORD* IndexTable(const CImageImpl& image) { return reinterpret_cast<const WORD*>(image.dibHeader.get() + 1); }

struct CreateCase {
    int width, height, bits;
    int rowBytes, colorType, tableEntries;
    DWORD imageSize;
};

TEST(PictureCreate, StridesSizesAndColourTables) {
    // Rows are padded to a multiple of four bytes: width 33 at 1 bit needs 5 bytes and takes 8,
    // width 10 at 8 bits takes 12. Depths up to 8 get a table of 2 to the power of bits entries
    // and colour type 0; deeper ones get no table and type 2.
    const CreateCase cases[] = {
        {3, 2, 8, 4, 0, 256, 8},     {3, 2, 24, 12, 2, 0, 24},  {9, 3, 4, 8, 0, 16, 24},
        {10, 10, 8, 12, 0, 256, 120}, {33, 1, 1, 8, 0, 2, 8},   {5, 2, 32, 20, 2, 0, 40},
        {7, 1, 16, 16, 2, 0, 16},
    };
    for (const CreateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "x" << c.bits);
        CImageImpl image;
        ASSERT_EQ(image.Create(c.width, c.height, c.bits, -1), c.rowBytes);
        EXPECT_EQ(image.rowBytes, c.rowBytes);
        EXPECT_EQ(image.colorType, c.colorType);
        EXPECT_EQ(static_cast<int>(image.dibHeader->biClrUsed), c.tableEntries);
        EXPECT_EQ(image.dibHeader->biSizeImage, c.imageSize);
        EXPECT_EQ(image.dibHeader->biHeight, c.height);
        // The pixels follow the table at once, four bytes per entry: at 8 bits they start at 40 +
        // 256 * 4 = 1064, at 24 bits at 40.
        EXPECT_EQ(image.imageBits, reinterpret_cast<BYTE*>(image.dibHeader.get()) + 40 + c.tableEntries * 4);
        for (DWORD i = 0; i < c.imageSize; ++i) ASSERT_EQ(image.imageBits[i], 0);
    }
}

TEST(PictureCreate, BlankTableRepeatsTheSixteenStandardColours) {
    CImageImpl image;
    image.Create(3, 2, 8, -1);
    const RGBQUAD* table = ColorTable(image);
    const BYTE expected[16][3] = {{0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},
                                  {0, 0, 128},     {128, 0, 128},   {0, 128, 128},   {192, 192, 192},
                                  {128, 128, 128}, {255, 0, 0},     {0, 255, 0},     {255, 255, 0},
                                  {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    // The 8-bit table has 256 entries for 16 colours, so entries 9, 25 and 41 are all the same
    // red. A colour search can therefore find several equal matches.
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table[i].rgbRed, expected[i % 16][0]);
        EXPECT_EQ(table[i].rgbGreen, expected[i % 16][1]);
        EXPECT_EQ(table[i].rgbBlue, expected[i % 16][2]);
        EXPECT_EQ(table[i].rgbReserved, 0);
    }
}

TEST(PictureCreate, ImpossibleSizesLeaveAnEmptyPicture) {
    // 70000 is refused although its single row would need only 70000 bytes. 65535 x 65535 at 24
    // bits would need about 12.9 billion bytes, more than the 32-bit biSizeImage can state. The
    // last three cases have depths that Create does not take.
    const int cases[][3] = {{0, 5, 8}, {5, 0, 8}, {-3, 5, 8}, {5, -3, 24}, {70000, 1, 8},
                            {65535, 65535, 24}, {4, 4, 2}, {4, 4, 7}, {4, 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c[0] << "x" << c[1] << "x" << c[2]);
        CImageImpl image;
        // A good picture comes first, so the checks below show that a failed Create drops the old
        // picture and does not keep it half replaced.
        image.Create(8, 8, 8, -1);
        EXPECT_EQ(image.Create(c[0], c[1], c[2], -1), 0);
        EXPECT_EQ(image.dibHeader.get(), nullptr);
        EXPECT_EQ(image.imageBits, nullptr);
        EXPECT_EQ(image.imageWidth, 0);
        EXPECT_EQ(image.GetPixelIndex(0, 0), -1);
        EXPECT_FALSE(image.SetPixelIndex(0, 0, 1));
    }
}

TEST(PicturePixels, IndexAccessIsBottomUpAndBoundsChecked) {
    CImageImpl image;
    image.Create(3, 2, 8, -1);
    EXPECT_TRUE(image.SetPixelIndex(2, 0, 77));
    EXPECT_EQ(image.imageBits[2], 77);  // y = 0 is the first row in memory: the bottom row
    EXPECT_EQ(image.GetPixelIndex(2, 0), 77);
    // Column 3 is past the width but still inside the 4-byte row, so the check has to use the
    // width, not the row size.
    EXPECT_EQ(image.GetPixelIndex(3, 0), -1);
    EXPECT_EQ(image.GetPixelIndex(0, 2), -1);
    EXPECT_EQ(image.GetPixelIndex(-1, 0), -1);
    EXPECT_FALSE(image.SetPixelIndex(0, -1, 1));
    CImageImpl colour;
    colour.Create(3, 2, 24, -1);
    // A 24-bit picture has no indices, so even a pixel inside it gives -1 and refuses the write.
    EXPECT_EQ(colour.GetPixelIndex(0, 0), -1);
    EXPECT_FALSE(colour.SetPixelIndex(0, 0, 1));
}

TEST(PicturePixels, SubBytePixelsKeepTheirNeighbours) {
    for (int bits : {1, 4}) {
        SCOPED_TRACE(bits);
        CImageImpl image;
        image.Create(9, 2, bits, -1);
        // The highest index of the depth, 1 or 15. Nine pixels run past a byte boundary at both
        // depths: the ninth one starts byte 1 at 1 bit and byte 4 at 4 bits.
        const int top = (1 << bits) - 1;
        for (int x = 0; x < 9; ++x) image.SetPixelIndex(x, 1, x % (top + 1));
        // Reading starts after the whole row is written, so a write that spoiled another pixel in
        // its byte shows up here.
        for (int x = 0; x < 9; ++x) EXPECT_EQ(image.GetPixelIndex(x, 1), x % (top + 1));
        for (int x = 0; x < 9; ++x) EXPECT_EQ(image.GetPixelIndex(x, 0), 0);
    }
    CImageImpl image;
    image.Create(2, 1, 4, -1);
    image.SetPixelIndex(0, 0, 0xA);
    image.SetPixelIndex(1, 0, 0x5);
    EXPECT_EQ(image.imageBits[0], 0xA5);  // the leftmost pixel sits in the high bits
}

TEST(PicturePixels, RgbAccessOfColourPictures) {
    CImageImpl image;
    image.Create(4, 2, 24, -1);
    EXPECT_TRUE(image.SetPixelRGB(1, 1, 10, 20, 30));
    // Pixel (1, 1) lies one 12-byte row and one 3-byte pixel into the bits, at offset 15.
    const BYTE* pixel = image.imageBits + image.rowBytes + 3;
    EXPECT_EQ(pixel[0], 30);  // blue, green, red in memory
    EXPECT_EQ(pixel[1], 20);
    EXPECT_EQ(pixel[2], 10);
    BYTE r = 0, g = 0, b = 0;
    EXPECT_TRUE(image.GetPixelRGB(1, 1, &r, &g, &b));
    EXPECT_EQ(RGB(r, g, b), RGB(10, 20, 30));
    EXPECT_FALSE(image.GetPixelRGB(4, 0, &r, &g, &b));

    CImageImpl wide;
    wide.Create(3, 1, 16, -1);
    // Full and empty channels are used because 16 bits cannot hold eight bits for each of three
    // channels.
    EXPECT_TRUE(wide.SetPixelRGB(2, 0, 255, 0, 255));  // the last pixel of a row that is exactly full
    EXPECT_TRUE(wide.GetPixelRGB(2, 0, &r, &g, &b));
    EXPECT_EQ(RGB(r, g, b), RGB(255, 0, 255));
}

TEST(PicturePalette, AttachingPutsTheTableInIndexForm) {
    const BYTE reds[4] = {1, 2, 3, 4}, greens[4] = {5, 6, 7, 8}, blues[4] = {9, 10, 11, 12};
    CImageImpl image;
    image.Create(4, 4, 8, -1);
    image.SetPalette(4, reds, greens, blues);
    ASSERT_NE(image.imagePalette, nullptr);
    // Create left colour type 0; attaching a palette has to set both low bits.
    EXPECT_EQ(image.colorType & 3, 3);
    // The whole table turns into indices, all 256 entries, although only four colours were given.
    for (int i = 0; i < 256; ++i) ASSERT_EQ(IndexTable(image)[i], i);
    BYTE r, g, b;
    ASSERT_TRUE(GetPaletteRGB(image.imagePalette.get(), 2, &r, &g, &b));
    EXPECT_EQ(RGB(r, g, b), RGB(3, 7, 11));
    EXPECT_FALSE(GetPaletteRGB(image.imagePalette.get(), 256, &r, &g, &b));
    EXPECT_FALSE(GetPaletteRGB(image.imagePalette.get(), -1, &r, &g, &b));

    image.SetPixelIndex(0, 0, 3);
    ASSERT_TRUE(image.GetPixelRGB(0, 0, &r, &g, &b));
    EXPECT_EQ(RGB(r, g, b), RGB(4, 8, 12));
    // The colour equals palette entry 1, so the search stores index 1.
    ASSERT_TRUE(image.SetPixelRGB(1, 0, 2, 6, 10));
    EXPECT_EQ(image.GetPixelIndex(1, 0), 1);
}

TEST(PicturePalette, OneArrayMakesAGreyPalette) {
    BYTE ramp[8];
    for (int i = 0; i < 8; ++i) ramp[i] = static_cast<BYTE>(i * 30);
    CImageImpl image;
    image.Create(2, 2, 8, -1);
    // With no green and blue arrays the first array serves for all three channels.
    image.SetPalette(8, ramp, nullptr, nullptr);
    for (int i = 0; i < 8; ++i) {
        BYTE r, g, b;
        ASSERT_TRUE(GetPaletteRGB(image.imagePalette.get(), i, &r, &g, &b));
        EXPECT_EQ(RGB(r, g, b), RGB(i * 30, i * 30, i * 30));
    }
}

TEST(PicturePalette, TripletsAndAttachedPalettes) {
    const BYTE rgb[6] = {10, 20, 30, 40, 50, 60};
    CImageImpl image;
    EXPECT_FALSE(image.SetPaletteTriplets(2, rgb));  // no picture yet: no colour table to set
    image.Create(2, 2, 4, -1);
    EXPECT_TRUE(image.SetPaletteTriplets(2, rgb));
    BYTE r, g, b;
    ASSERT_TRUE(GetPaletteRGB(image.imagePalette.get(), 1, &r, &g, &b));
    EXPECT_EQ(RGB(r, g, b), RGB(40, 50, 60));
    EXPECT_FALSE(image.SetPaletteTriplets(257, rgb));

    EXPECT_FALSE(image.AttachPalette(nullptr));
    // Once attached, the palette belongs to the picture, whose imagePalette holds this very
    // object, so the test does not delete it.
    CPalette* palette = new CPalette;
    // Three pointers into one triplet make a single entry, (10, 20, 30).
    ASSERT_TRUE(CreatePaletteFromArrays(palette, 1, rgb, rgb + 1, rgb + 2));
    EXPECT_FALSE(CreatePaletteFromArrays(palette, 1, rgb, rgb, rgb));  // already holds one
    EXPECT_TRUE(image.AttachPalette(palette));
    EXPECT_EQ(image.imagePalette.get(), palette);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(IndexTable(image)[i], i);
}

TEST(PicturePalette, SetPixelRgbOnAPalettePictureWithoutPaletteFails) {
    CImageImpl image;
    // Colour type 3 says that the colours come from a palette, but none is attached, so there is
    // nothing to match an RGB value against. The write must fail and leave index 9 in place.
    image.Create(2, 2, 8, 3);
    image.SetPixelIndex(0, 0, 9);
    EXPECT_FALSE(image.SetPixelRGB(0, 0, 1, 2, 3));
    EXPECT_EQ(image.GetPixelIndex(0, 0), 9);
}

TEST(PicturePalette, IndexPictureWithoutPaletteUsesItsColourTable) {
    CImageImpl image;
    image.Create(2, 1, 8, -1);
    image.SetPixelIndex(0, 0, 9);
    BYTE r, g, b;
    ASSERT_TRUE(image.GetPixelRGB(0, 0, &r, &g, &b));
    EXPECT_EQ(RGB(r, g, b), RGB(255, 0, 0));
    // No table entry is (0, 250, 250). The nearest is (0, 255, 255), which stands at 14, 30, 46
    // and so on; the first of them is taken.
    ASSERT_TRUE(image.SetPixelRGB(1, 0, 0, 250, 250));
    EXPECT_EQ(image.GetPixelIndex(1, 0), 14);  // cyan
}

TEST(PictureDib, SyncWritesRgbFormFromAPalette) {
    const BYTE reds[2] = {200, 100}, greens[2] = {201, 101}, blues[2] = {202, 102};
    CImageImpl image;
    image.Create(2, 2, 1, -1);
    image.SetPalette(2, reds, greens, blues);
    // SetPalette left indices in the table. Syncing with 0 as the last argument overwrites them
    // with the palette's colours, so the table may be read as RGBQUAD from here on.
    ASSERT_TRUE(SyncDibColorTable(image.dibHeader.get(), static_cast<HPALETTE>(image.imagePalette->GetSafeHandle()), 0));
    const RGBQUAD* table = ColorTable(image);
    EXPECT_EQ(table[1].rgbRed, 100);
    EXPECT_EQ(table[1].rgbGreen, 101);
    EXPECT_EQ(table[1].rgbBlue, 102);
    EXPECT_FALSE(SyncDibColorTable(nullptr, nullptr, 1));
}

}  // namespace
