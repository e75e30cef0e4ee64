// A chunk's declared length must never decide how much memory the PNG reader takes: files of
// a few dozen bytes declaring chunks of gigabytes fail with little memory, and valid files
// with chunks beyond libpng's own limit still read.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <string>

#include "saver/imagelib/image.h"
#include "tests/imagelib/memory_peak.h"
#include "tests/support/picture_fixtures.h"

namespace {

// Far below what any chunk declared here would take, far above what reading these small
// pictures needs.
constexpr SIZE_T kReadMemoryBound = 24u << 20;

void PutBigEndian(std::FILE* file, unsigned value) {
    const BYTE bytes[4] = {static_cast<BYTE>(value >> 24), static_cast<BYTE>(value >> 16),
                           static_cast<BYTE>(value >> 8), static_cast<BYTE>(value)};
    std::fwrite(bytes, 1, 4, file);
}

// Writes a whole chunk: length, type, data, CRC over type and data.
void PutChunk(std::FILE* file, const char* type, const Bytes& data) {
    PutBigEndian(file, static_cast<unsigned>(data.size()));
    std::fwrite(type, 1, 4, file);
    uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(type), 4);
    // zlib takes a null buffer as a request for the initial value, so empty data is left out.
    if (!data.empty()) {
        std::fwrite(data.data(), 1, data.size(), file);
        crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
    }
    PutBigEndian(file, static_cast<unsigned>(crc));
}

// The signature and the header of a 256x1 8-bit grey picture.
void PutSignatureAndHeader(std::FILE* file) {
    std::fwrite("\x89PNG\r\n\x1a\n", 1, 8, file);
    PutChunk(file, "IHDR", {0, 0, 1, 0, /* width 256 */ 0, 0, 0, 1, /* height 1 */
                            8, 0, /* 8-bit grey */ 0, 0, 0 /* deflate, filters, no interlace */});
}

class PngChunkMemoryTest : public ::testing::Test {
protected:
    void SetUp() override { dir = TestFolder("png-chunks"); }

    // Reads the file and gives whether it read; fails the test when reading took more
    // than the bound.
    bool ReadsWithinBound(const std::string& path) {
        BOOL read = FALSE;
        const SIZE_T growth = PeakMemoryGrowthDuring([&] {
            CPngImageImpl reader(path.c_str());
            read = reader.Read("");
        });
        EXPECT_LE(growth, kReadMemoryBound) << path;
        return read != FALSE;
    }

    std::string dir;
};

// The file ends a few bytes into a chunk that declares 0x74005474 bytes; libpng only warns
// about a length beyond its limit, so without care it allocates the declared size (text,
// suggested palettes and the other chunks it keeps) before finding the file's end.
TEST_F(PngChunkMemoryTest, ChunksDeclaringGigabytesFailWithLittleMemory) {
    const char* const types[] = {"iTXt", "tEXt", "zTXt", "sPLT", "eXIf", "pCAL", "sCAL", "iCCP", "hIST", "quIk"};
    for (const char* type : types) {
        SCOPED_TRACE(type);
        const std::string path = dir + "\\" + type + ".png";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        PutSignatureAndHeader(file);
        PutBigEndian(file, 0x74005474u);
        std::fwrite(type, 1, 4, file);
        std::fwrite("Comment\0some text", 1, 17, file);
        std::fclose(file);
        EXPECT_FALSE(ReadsWithinBound(path));
    }
}

// A valid picture whose text and private chunks are each larger than libpng's 8 MB limit and
// than the bound: the chunks are passed over, the picture reads.
TEST_F(PngChunkMemoryTest, LargeTextAndPrivateChunksAreSkipped) {
    const unsigned kChunkLength = 32u << 20;
    const std::string path = dir + "\\large-chunks.png";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    PutSignatureAndHeader(file);
    // Written a block at a time, so that making the file takes no more memory than reading it.
    const Bytes block(1 << 16, 'x');
    for (const char* type : {"tEXt", "quIk"}) {
        PutBigEndian(file, kChunkLength);
        std::fwrite(type, 1, 4, file);
        uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(type), 4);
        for (unsigned written = 0; written < kChunkLength; written += block.size()) {
            std::fwrite(block.data(), 1, block.size(), file);
            crc = crc32(crc, block.data(), static_cast<uInt>(block.size()));
        }
        PutBigEndian(file, static_cast<unsigned>(crc));
    }
    // One row: filter type 0, then a ramp of 256 grey levels.
    Bytes row(1, 0);
    for (int i = 0; i < 256; ++i) row.push_back(static_cast<BYTE>(i));
    Bytes compressed(compressBound(static_cast<uLong>(row.size())));
    uLongf compressedSize = static_cast<uLongf>(compressed.size());
    ASSERT_EQ(compress(compressed.data(), &compressedSize, row.data(), static_cast<uLong>(row.size())), Z_OK);
    compressed.resize(compressedSize);
    PutChunk(file, "IDAT", compressed);
    PutChunk(file, "IEND", {});
    std::fclose(file);

    EXPECT_TRUE(ReadsWithinBound(path));
    CImage image(path.c_str(), FORMAT_PNG);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.GetWidth(), 256);
    EXPECT_EQ(image.GetPixelIndex(200, 0), 200);
}

}  // namespace
