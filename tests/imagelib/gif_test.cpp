/*
 * Builds GIF files in memory, saves them to a test folder, and checks the size, palette and pixel
 * indices that CImage or CGifImageImpl reads back. GifRowOrder and DecodeGifLzw are also tested on
 * their own; there a byte source feeds the decoder, which hands finished lines to a LineCollector.
 * GetPixelIndex counts rows from the bottom while a GIF stores the top row first, so the expected
 * rows are flipped.
 */
#include <gtest/gtest.h>

#include "saver/imagelib/gif_rows.h"
#include "saver/imagelib/image.h"
#include "saver/imagelib/lzw_decoder.h"
#include "saver/imagelib/palette_utils.h"
#include "tests/imagelib/gif_bytes.h"
#include "tests/support/picture_fixtures.h"

namespace {

class GifReaderTest : public ::testing::Test {
protected:
    void SetUp() override { dir = TestFolder("gif"); }
    std::string Save(const Bytes& bytes, const char* name = "test.gif") {
        const std::string path = dir + "\\" + name;
        WriteFileBytes(path, bytes);
        return path;
    }
    // Channel 0 is red, 1 green and 2 blue. A failed lookup marks the test as failed but does not
    // stop the caller.
    static BYTE Entry(const CPalette* palette, int index, int channel) {
        BYTE rgb[3] = {};
        EXPECT_TRUE(GetPaletteRGB(palette, index, &rgb[0], &rgb[1], &rgb[2]));
        return rgb[channel];
    }
    std::string dir;
};

// Without a graphic control block the palette keeps the file's 16 entries and the transparent
// index stays -1. Entry 9 is (9, 18, 246), hence green 18.
TEST_F(GifReaderTest, SixteenColoursWithoutTransparency) {
    const Bytes pixels = Pixels(5, 3, 16);
    ByteWriter gif;
    Header(gif, 5, 3, 4);
    ColorTable(gif, 4);
    Descriptor(gif, 5, 3);
    gif.bytes(EncodeGifImageData(pixels, 4)).u8(0x3B);
    CImage image(Save(gif.get()).c_str(), FORMAT_GIF);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.GetBitsPerPixel(), 8);
    EXPECT_EQ(image.GetColorType(), 3);
    EXPECT_EQ(image.GetPalette()->GetEntryCount(), 16);
    EXPECT_EQ(image.GetImpl()->transparentIndex, -1);
    EXPECT_EQ(Entry(image.GetPalette(), 9, 1), 18);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) ASSERT_EQ(image.GetPixelIndex(x, 2 - y), pixels[y * 5 + x]);
}

// A transparent index widens the palette to 256 entries: entry 3 turns black, the 240 entries past
// the table turn white, and the others keep their colours, such as blue 255 - 2 = 253 in entry 2.
TEST_F(GifReaderTest, TransparentIndexGivesAFullPaletteWithBlackAndWhite) {
    ByteWriter gif;
    Header(gif, 4, 4, 4);
    ColorTable(gif, 4);
    GraphicControl(gif, 3);
    Descriptor(gif, 4, 4);
    gif.bytes(EncodeGifImageData(Pixels(4, 4, 16), 4)).u8(0x3B);
    CImage image(Save(gif.get()).c_str(), FORMAT_GIF);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.GetImpl()->transparentIndex, 3);
    const CPalette* palette = image.GetPalette();
    EXPECT_EQ(palette->GetEntryCount(), 256);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Entry(palette, 3, c), 0);
    for (int i = 16; i < 256; ++i)
        for (int c = 0; c < 3; ++c) ASSERT_EQ(Entry(palette, i, c), 255) << i;
    EXPECT_EQ(Entry(palette, 2, 2), 253);
}

// Index 200 lies outside the 4-entry table but inside the widened palette, so it is kept as given.
TEST_F(GifReaderTest, TransparentIndexPastTheTable) {
    ByteWriter gif;
    Header(gif, 2, 1, 2);
    ColorTable(gif, 2);
    GraphicControl(gif, 200);
    Descriptor(gif, 2, 1);
    gif.bytes(EncodeGifImageData(Bytes{1, 3}, 2)).u8(0x3B);
    CImage image(Save(gif.get()).c_str(), FORMAT_GIF);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.GetImpl()->transparentIndex, 200);
    EXPECT_EQ(image.GetPalette()->GetEntryCount(), 256);
    EXPECT_EQ(Entry(image.GetPalette(), 3, 0), 3);
    EXPECT_EQ(image.GetPixelIndex(1, 0), 3);
}

TEST_F(GifReaderTest, FullTableWithTransparencyForcesWhiteOnlyWhenMissing) {
    const struct {
        int white;
        int last[3];
    } cases[] = {{-1, {255, 255, 255}}, {17, {255, 254, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.white);
        ByteWriter gif;
        Header(gif, 2, 2, 8);
        ColorTable(gif, 8, c.white);
        GraphicControl(gif, 0);
        Descriptor(gif, 2, 2);
        gif.bytes(EncodeGifImageData(Bytes{1, 2, 3, 4}, 8)).u8(0x3B);
        CImage image(Save(gif.get()).c_str(), FORMAT_GIF);
        ASSERT_TRUE(image.IsValid());
        for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(Entry(image.GetPalette(), 255, ch), c.last[ch]);
        // Entry 0 is (0, 0, 255) in the file, so blue shows that the transparent entry was
        // blackened.
        for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(Entry(image.GetPalette(), 0, ch), 0);
    }
}

// Four passes: from row 0 by 8, from 4 by 8, from 2 by 4, from 1 by 2. A pass that starts below
// the picture is skipped whole, so height 2 goes from row 0 straight to row 1.
TEST(GifRows, InterlacedOrders) {
    const struct {
        int height;
        std::vector<int> rows;
    } cases[] = {
        {1, {0}},
        {2, {0, 1}},
        {4, {0, 2, 1, 3}},
        {10, {0, 8, 4, 2, 6, 1, 3, 5, 7, 9}},
        {17, {0, 8, 16, 4, 12, 2, 6, 10, 14, 1, 3, 5, 7, 9, 11, 13, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        GifRowOrder order(c.height, true);
        std::vector<int> rows;
        // Row turns negative once the rows run out; the limit of 100 keeps an endless order from
        // hanging the test.
        for (; order.Row() >= 0 && rows.size() < 100; order.Advance()) rows.push_back(order.Row());
        EXPECT_EQ(rows, c.rows);
    }
    GifRowOrder sequential(3, false);
    std::vector<int> rows;
    for (; sequential.Row() >= 0; sequential.Advance()) rows.push_back(sequential.Row());
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2}));
}

// Line k of the data holds the value k; the picture shows where each line landed.
TEST_F(GifReaderTest, InterlacedImageFillsRowsInPassOrder) {
    const struct {
        int height;
        // The inverse of the pass order: at height 10 the line with value 5 belongs to row 1, so
        // lineOfRow[1] is 5.
        std::vector<int> lineOfRow;
    } cases[] = {
        {2, {0, 1}},
        {4, {0, 2, 1, 3}},
        {10, {0, 5, 3, 6, 2, 7, 4, 8, 1, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        Bytes pixels;
        for (int line = 0; line < c.height; ++line) pixels.insert(pixels.end(), 3, static_cast<BYTE>(line));
        // Surplus lines after the fourth pass are dropped.
        pixels.insert(pixels.end(), 6, 15);
        ByteWriter gif;
        Header(gif, 3, c.height, 4);
        ColorTable(gif, 4);
        Descriptor(gif, 3, c.height, 0x40);
        gif.bytes(EncodeGifImageData(pixels, 4)).u8(0x3B);
        CImage image(Save(gif.get()).c_str(), FORMAT_GIF);
        ASSERT_TRUE(image.IsValid());
        for (int row = 0; row < c.height; ++row)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(image.GetPixelIndex(x, c.height - 1 - row), c.lineOfRow[row]) << row;
    }
}

// The second image differs in size and is filled with index 2, so reading it would change what is
// checked below.
TEST_F(GifReaderTest, SizeComesFromTheDescriptorAndOnlyTheFirstImageIsRead) {
    ByteWriter gif;
    Header(gif, 100, 80, 2);
    ColorTable(gif, 2);
    Descriptor(gif, 3, 2);
    gif.bytes(EncodeGifImageData(Bytes{1, 1, 1, 1, 1, 1}, 2));
    Descriptor(gif, 5, 5);
    gif.bytes(EncodeGifImageData(Bytes(25, 2), 2)).u8(0x3B);
    CImage image(Save(gif.get()).c_str(), FORMAT_GIF);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(image.GetHeight(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(image.GetPixelIndex(x, y), 1);
}

// The surplus is all 3, while the last pixel that fits, at the bottom right, is 0.
TEST_F(GifReaderTest, SequentialSurplusRowsAreDropped) {
    ByteWriter gif;
    Header(gif, 2, 2, 2);
    ColorTable(gif, 2);
    Descriptor(gif, 2, 2);
    gif.bytes(EncodeGifImageData(Bytes{1, 2, 3, 0, 3, 3, 3, 3}, 2)).u8(0x3B);
    CImage image(Save(gif.get()).c_str(), FORMAT_GIF);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.GetPixelIndex(0, 1), 1);
    EXPECT_EQ(image.GetPixelIndex(1, 0), 0);
}

// Outside the sizes 2 to 9 the picture is made but no pixels are filled in, so index 0 is read
// where the data says 1.
TEST_F(GifReaderTest, MinimumCodeSizes) {
    const struct {
        int size;
        bool decoded;
    } cases[] = {{1, false}, {2, true}, {8, true}, {9, true}, {10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        ByteWriter gif;
        Header(gif, 2, 2, 2);
        ColorTable(gif, 2);
        Descriptor(gif, 2, 2);
        // Encodes at the nearest size from 2 to 9, then overwrites the first byte, the minimum
        // code size. Only for sizes 1 and 10 does that change the stream.
        Bytes data = EncodeGifImageData(Bytes{1, 1, 1, 1}, c.size < 2 ? 2 : (c.size > 9 ? 9 : c.size));
        data[0] = static_cast<BYTE>(c.size);
        gif.bytes(data).u8(0x3B);
        CImage image(Save(gif.get()).c_str(), FORMAT_GIF);
        ASSERT_TRUE(image.IsValid());  // the picture keeps the descriptor's size either way
        EXPECT_EQ(image.GetWidth(), 2);
        EXPECT_EQ(image.GetPixelIndex(1, 1), c.decoded ? 1 : 0);
    }
}

// A size byte of 5 instead of 4 stops the reading without counting as an error: Read returns TRUE,
// yet there is no DIB header.
TEST_F(GifReaderTest, BadGraphicControlSizeEndsReadingBeforeTheImage) {
    ByteWriter gif;
    Header(gif, 2, 2, 2);
    ColorTable(gif, 2);
    GraphicControl(gif, 1, 5);
    Descriptor(gif, 2, 2);
    gif.bytes(EncodeGifImageData(Bytes{1, 1, 1, 1}, 2)).u8(0x3B);
    CGifImageImpl reader(Save(gif.get()).c_str());
    EXPECT_TRUE(reader.Read(""));
    EXPECT_EQ(reader.dibHeader.get(), nullptr);
}

// Each sub-block starts with its length and a zero length ends the chain, so the reader steps over
// 3 and then 2 bytes to reach the descriptor.
TEST_F(GifReaderTest, OtherExtensionsAreSkipped) {
    ByteWriter gif;
    Header(gif, 2, 1, 2);
    ColorTable(gif, 2);
    gif.u8(0x21).u8(0xFE).u8(3).text("abc").u8(2).text("de").u8(0);  // comment in two sub-blocks
    Descriptor(gif, 2, 1);
    gif.bytes(EncodeGifImageData(Bytes{2, 3}, 2)).u8(0x3B);
    CImage image(Save(gif.get()).c_str(), FORMAT_GIF);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.GetPixelIndex(1, 0), 3);
}

// Here Read returns FALSE, unlike for a file that turns bad after its header.
TEST_F(GifReaderTest, SignatureAndMissingFiles) {
    CGifImageImpl missing((dir + "\\missing.gif").c_str());
    EXPECT_FALSE(missing.Read(""));
    CGifImageImpl wrong(Save(ByteWriter().text("GIF7a").fill(20, 0).get()).c_str());
    EXPECT_FALSE(wrong.Read(""));
    CGifImageImpl tiny(Save(ByteWriter().text("GI").get()).c_str());
    EXPECT_FALSE(tiny.Read(""));
}

// Sizes a hostile descriptor may claim: impossible ones leave an empty picture, TRUE.
TEST_F(GifReaderTest, HostileDescriptorSizes) {
    // At one byte a pixel, 65535 x 65535 needs about 4.3 billion bytes and is turned down. The two
    // long strips are accepted, although 40 encoded pixels are far too few to fill them.
    const struct {
        int width, height;
        bool picture;
    } cases[] = {{0, 5, false}, {5, 0, false}, {65535, 65535, false}, {65535, 1, true}, {1, 65535, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        ByteWriter gif;
        Header(gif, 1, 1, 2);
        ColorTable(gif, 2);
        Descriptor(gif, c.width, c.height);
        gif.bytes(EncodeGifImageData(Bytes(40, 3), 2)).u8(0x3B);
        CGifImageImpl reader(Save(gif.get()).c_str());
        EXPECT_TRUE(reader.Read(""));
        EXPECT_EQ(reader.dibHeader.get() != nullptr, c.picture);
    }
}

// Collects decoded lines.
class LineCollector : public GifLineSink {
public:
    // Returns 0 to carry on, or -1 once the limit is reached; DecodeGifLzw passes that -1 back as
    // its own status.
    int OutLine(const BYTE* pixels, int length) override {
        lines.emplace_back(pixels, pixels + length);
        return lines.size() < limit ? 0 : -1;
    }
    std::vector<Bytes> lines;
    size_t limit = 1000000;
};

// A code that is not in the table yet is read as the entry about to be made: after pixel 1, both 6
// (the next slot) and 7 (past it) give 1, 1. A table code straight after a clear has no string
// before it and gives a single 0.
TEST(GifLzw, TableCodesAndOddCodes) {
    // Minimum code size 2: clear 4, end 5, first free 6; codes are 3 bits wide.
    const struct {
        const char* what;
        // Pairs of code and width in bits. In the two-entry case code 2 makes entry 6 = (1, 2) and
        // code 6 makes entry 7; that uses up the 3-bit codes, so the end code takes 4 bits.
        // Without a clear, the first code already makes an entry, as if code 0 came before it: 2
        // makes 6 = (0, 2) and 3 makes 7, so the 6 that follows is 4 bits wide.
        std::vector<std::pair<int, int>> codes;
        Bytes pixels;
    } cases[] = {
        {"code of the entry being made", {{4, 3}, {0, 3}, {6, 3}, {5, 3}}, {0, 0, 0}},
        {"code past the next slot", {{4, 3}, {1, 3}, {7, 3}, {5, 3}}, {1, 1, 1}},
        {"table code after clear", {{4, 3}, {7, 3}, {2, 3}, {5, 3}}, {0, 2}},
        {"string of two entries", {{4, 3}, {1, 3}, {2, 3}, {6, 3}, {5, 4}}, {1, 2, 1, 2}},
        {"repeated clears", {{4, 3}, {4, 3}, {4, 3}, {3, 3}, {5, 3}}, {3}},
        {"no clear first: entries start from code 0", {{2, 3}, {3, 3}, {6, 4}, {5, 4}}, {2, 3, 0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes data = GifCodeStream(2, c.codes);
        GifByteSource source(data.data(), data.size());
        LineCollector sink;
        // No case yields 64 pixels, so the end code has to deliver the one unfinished line at its
        // true length.
        EXPECT_EQ(DecodeGifLzw(source, 64, sink), 0);
        ASSERT_EQ(sink.lines.size(), 1u);
        EXPECT_EQ(sink.lines[0], c.pixels);
    }
}

TEST(GifLzw, StatusCodes) {
    // One sink serves all three calls, so the final count of 1 also shows that the first two
    // delivered no line.
    LineCollector sink;
    const Bytes badSize = {10, 1, 0, 0};
    GifByteSource bad(badSize.data(), badSize.size());
    EXPECT_EQ(DecodeGifLzw(bad, 4, sink), LZW_BAD_CODE_SIZE);
    GifByteSource empty(nullptr, 0);
    EXPECT_LT(DecodeGifLzw(empty, 4, sink), 0);
    const Bytes data = EncodeGifImageData(Bytes(12, 1), 2);
    GifByteSource stopped(data.data(), data.size());
    // Twelve pixels at width 4 would make three lines; the sink stops the decoder after the first.
    sink.limit = 1;
    EXPECT_EQ(DecodeGifLzw(stopped, 4, sink), -1);
    EXPECT_EQ(sink.lines.size(), 1u);
}

// Long runs of one colour grow strings up to the full 4096-entry table.
TEST(GifLzw, FullTableStrings) {
    const int width = 500;
    // Encode with a real LZW encoder for 200000 zero pixels at code size 8.
    const int clear = 256;
    int nextCode = clear + 2, codeSize = 9, stringCode = -1;
    std::vector<std::pair<int, int>> out{{clear, 9}};
    // Strings here are runs of zeros, so the length alone identifies one: code 0 is a run of 1,
    // 258 a run of 2, 259 a run of 3.
    std::vector<int> runCode(4096, -1);  // code of "run of n zeros" by length
    int runLength = 0;
    // Each code sent covers one zero more than the code before. Runs of 1 to 631 add up to 199396
    // and the last code carries the other 604, so late strings are longer than a 500-pixel line
    // and must be split.
    for (int i = 0; i < 200000; ++i) {
        if (stringCode < 0) {
            stringCode = 0;
            runLength = 1;
            continue;
        }
        if (runLength < 4095 && runCode[runLength + 1] >= 0) {
            stringCode = runCode[runLength + 1];
            ++runLength;
            continue;
        }
        out.push_back({stringCode, codeSize});
        if (nextCode < 4096) {
            runCode[runLength + 1] = nextCode++;
            // The encoder makes each entry one code earlier than the decoder can. Its count must
            // therefore pass 512, not just reach it, before codes grow to 10 bits; the decoder's
            // next free slot is then 512.
            if (nextCode > (1 << codeSize) && codeSize < 12) ++codeSize;
        }
        stringCode = 0;
        runLength = 1;
    }
    out.push_back({stringCode, codeSize});
    out.push_back({clear + 1, codeSize});
    const Bytes data = GifCodeStream(8, out);
    GifByteSource source(data.data(), data.size());
    LineCollector sink;
    EXPECT_EQ(DecodeGifLzw(source, width, sink), 0);
    EXPECT_EQ(sink.lines.size(), 400u);
    for (const Bytes& line : sink.lines) ASSERT_EQ(line, Bytes(width, 0));
}

// Arbitrary bytes as code streams: the decoder always ends, within its lines.
TEST(GifLzw, ArbitraryStreamsEnd) {
    // The fixed seed makes each run of the test use the same streams.
    unsigned state = 12345;
    auto next = [&state] {
        state = state * 214013 + 2531011;
        return static_cast<BYTE>(state >> 16);
    };
    for (int run = 0; run < 3000; ++run) {
        // Cycles through the accepted minimum code sizes 2 to 9, so that the streams get past the
        // size check.
        Bytes data{static_cast<BYTE>(2 + run % 8)};
        const int blocks = 1 + run % 5;
        for (int b = 0; b < blocks; ++b) {
            // Lengths run from 1 to 255, since a 0 would end the data early.
            const int length = 1 + next() % 255;
            data.push_back(static_cast<BYTE>(length));
            for (int i = 0; i < length; ++i) data.push_back(next());
        }
        data.push_back(0);
        GifByteSource source(data.data(), data.size());
        LineCollector sink;
        const int status = DecodeGifLzw(source, 1 + run % 37, sink);
        // Garbage may end normally or with an error, so zero and negative both pass.
        ASSERT_LE(status, 0);
        for (const Bytes& line : sink.lines) ASSERT_LE(line.size(), static_cast<size_t>(1 + run % 37));
    }
}

}  // namespace
