// PNG photos whose colour profile's compressed stream stops before its end, before and after
// the picture's data: the kind of file behind libpng's use of freed zlib input in
// png_read_end() (CVE-2026-46675). The profile is passed over, and every row reads as stored.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "tests/support/picture_fixtures.h"
#include "tools/photos/readers/png_photo_reader.h"

namespace {

void PutBigEndian(unsigned value, Bytes* bytes) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes->push_back(static_cast<BYTE>(value >> shift));
}

// Length, type, data and the CRC over type and data.
void PutChunk(const char* type, const Bytes& data, Bytes* png) {
    PutBigEndian(static_cast<unsigned>(data.size()), png);
    const size_t typeAt = png->size();
    png->insert(png->end(), type, type + 4);
    png->insert(png->end(), data.begin(), data.end());
    PutBigEndian(static_cast<unsigned>(crc32(0, png->data() + typeAt, static_cast<uInt>(4 + data.size()))), png);
}

Bytes Compressed(const Bytes& data) {
    Bytes compressed(compressBound(static_cast<uLong>(data.size())));
    uLongf size = static_cast<uLongf>(compressed.size());
    EXPECT_EQ(compress(compressed.data(), &size, data.data(), static_cast<uLong>(data.size())), Z_OK);
    compressed.resize(size);
    return compressed;
}

// An iCCP chunk named "icc" whose deflated profile of 600 bytes keeps only `keptBytes`.
Bytes CutProfile(size_t keptBytes) {
    Bytes profile(600);
    for (size_t i = 0; i < profile.size(); ++i) profile[i] = static_cast<BYTE>(i * 7 + i / 13);
    const Bytes deflated = Compressed(profile);
    EXPECT_LT(keptBytes, deflated.size());
    Bytes chunk = {'i', 'c', 'c', 0, 0};  // name, its end, deflate
    chunk.insert(chunk.end(), deflated.begin(), deflated.begin() + keptBytes);
    return chunk;
}

// A 4×2 picture of 8-bit RGB whose pixels are 10·x + 100·y in every channel.
Bytes PngWithCutProfiles(size_t keptBytes) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    PutBigEndian(4, &header);
    PutBigEndian(2, &header);
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, filters, no interlace
    PutChunk("IHDR", header, &png);
    PutChunk("iCCP", CutProfile(keptBytes), &png);
    Bytes rows;
    for (int y = 0; y < 2; ++y) {
        rows.push_back(0);  // no filter
        for (int x = 0; x < 4; ++x) rows.insert(rows.end(), 3, static_cast<BYTE>(10 * x + 100 * y));
    }
    PutChunk("IDAT", Compressed(rows), &png);
    PutChunk("iCCP", CutProfile(keptBytes), &png);  // out of place after the data
    PutChunk("IEND", {}, &png);
    return png;
}

class KeptRows : public PhotoSink {
public:
    void Begin(const DecodedPhoto& photo) override { width = photo.width; }
    void AddRow(const BYTE* pixels) override { rows.emplace_back(pixels, pixels + 3 * width); }
    int width = 0;
    std::vector<Bytes> rows;
};

TEST(PngCutProfile, ThePictureReadsAsStoredWithoutTheProfile) {
    for (size_t kept : {size_t{2}, size_t{40}, size_t{120}}) {
        SCOPED_TRACE(kept);
        const Bytes png = PngWithCutProfiles(kept);
        DecodeRequest request;
        DecodedPhoto photo;
        KeptRows sink;
        std::string error;
        ASSERT_TRUE(ReadPngPhoto(png.data(), png.size(), request, &photo, &sink, &error)) << error;
        EXPECT_TRUE(photo.iccProfile.empty());
        ASSERT_EQ(sink.rows.size(), 2u);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) EXPECT_EQ(sink.rows[y][3 * x + 1], 10 * x + 100 * y) << x << "," << y;
    }
}

}  // namespace
