// HEIC and AVIF photos whose HEVC or AV1 stream claims a larger picture than the file can
// hold, or than its boxes declare: refused with one line before the decoder takes memory
// for it. Run with the libheif DLLs of the distribution beside the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/av1_obus.h"
#include "tests/support/photo_fixtures.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/wine_paths.h"
#include "tools/photos/heif/heif_photo_reader.h"

namespace {
constexpr int kSequenceHeader = 1;

// A photo of 64×48 in four quadrants.
Bytes QuadrantsAvif() { return ReadFileBytes(SourcePath("tests/pixtool/phone_photos/quadrants.avif")); }
// One coded picture of 64×64 (the smaller HEIC photos are grids of one padded tile).
Bytes SquareHeic() { return ReadFileBytes(SourcePath("tests/pixtool/phone_photos/square.heic")); }

unsigned BigEndian(const Bytes& bytes, size_t at) {
    return static_cast<unsigned>(bytes[at]) << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
}

void PutBigEndian(unsigned value, Bytes* bytes, size_t at) {
    for (int i = 0; i < 4; ++i) (*bytes)[at + i] = static_cast<BYTE>(value >> (24 - 8 * i));
}

// Reads a sequence header's bits, most significant first.
class HeaderBits {
public:
    explicit HeaderBits(const BYTE* payload) : m_payload(payload) {}
    unsigned Get(int count) {
        unsigned value = 0;
        for (int i = 0; i < count; ++i, ++m_bit) value = value << 1 | ((m_payload[m_bit / 8] >> (7 - m_bit % 8)) & 1);
        return value;
    }
    size_t Position() const { return m_bit; }

private:
    const BYTE* m_payload;
    size_t m_bit = 0;
};

// quadrants.avif (a 64×48 photo, its stream a short sequence header then one frame in its
// `mdat`, the last box) with a sequence header that claims `width` × `height` in 16-bit size
// fields, the rest of its bits as they were; the `mdat` and the `iloc` extent grow with it.
Bytes ClaimingSize(unsigned width, unsigned height) {
    Bytes avif = QuadrantsAvif();
    const size_t mdat = std::search(avif.begin(), avif.end(), std::begin("mdat"), std::end("mdat") - 1) - avif.begin() - 4;
    const size_t iloc = std::search(avif.begin(), avif.end(), std::begin("iloc"), std::end("iloc") - 1) - avif.begin() - 4;
    EXPECT_EQ(mdat + BigEndian(avif, mdat), avif.size());
    const size_t dataLength = avif.size() - mdat - 8;
    size_t extentLength = 0;  // the only field of the iloc box that equals the data's length
    for (size_t at = iloc + 8; at + 4 <= iloc + BigEndian(avif, iloc); ++at)
        if (BigEndian(avif, at) == dataLength) extentLength = at;
    EXPECT_NE(extentLength, 0u);

    for (size_t at = mdat + 8; at < avif.size();) {
        const int type = avif[at] >> 3 & 0xF;
        const size_t size = avif[at + 1];  // every OBU of this small photo has a one-byte size
        if (type != kSequenceHeader) {
            at += 2 + size;
            continue;
        }
        HeaderBits original(&avif[at + 2]);
        Av1Bits header;
        header.Put(5, original.Get(5));  // profile, still picture, the short header
        EXPECT_EQ(header.Payload()[0] & 0x10, 0x10) << "a short header";
        header.Put(5, original.Get(5));  // level
        const int widthBits = original.Get(4) + 1, heightBits = original.Get(4) + 1;
        original.Get(widthBits + heightBits);
        header.Put(4, 15);
        header.Put(4, 15);
        header.Put(16, width - 1);
        header.Put(16, height - 1);
        // The rest up to the trailing bits: the last 1 of the payload and the zeros after it.
        size_t end = size * 8 - 1;
        while ((avif[at + 2 + end / 8] >> (7 - end % 8) & 1) == 0) --end;
        while (original.Position() < end) header.Put(1, original.Get(1));
        const Bytes obu = Av1Obu(kSequenceHeader, header.Payload());
        const size_t grown = obu.size() - (2 + size);
        avif.erase(avif.begin() + at, avif.begin() + at + 2 + size);
        avif.insert(avif.begin() + at, obu.begin(), obu.end());
        PutBigEndian(BigEndian(avif, mdat) + grown, &avif, mdat);
        PutBigEndian(static_cast<unsigned>(dataLength + grown), &avif, extentLength);
        break;
    }
    return avif;
}

class CountingSink : public PhotoSink {
public:
    void Begin(const DecodedPhoto& photo) override { width = photo.width; }
    void AddRow(const BYTE*) override { ++rows; }
    int width = 0, rows = 0;
};

bool Read(const Bytes& avif, CountingSink* sink, std::string* error) {
    const HeifApi* heif = LoadHeifApi(error);
    DecodeRequest request;
    DecodedPhoto photo;
    return heif && ReadHeifPhoto(*heif, avif.data(), avif.size(), request, &photo, sink, error);
}

// A photo refused before decoding: in one line that names the size its stream claims. The
// libheif shipped beside pixtool leaves the stream to the import's own decoders, which give
// `reason`; the newer libheif of Debian's security updates, which the native tests link,
// weighs the stream's size against the limit the reader sets and refuses it first itself.
void ExpectRefusedBeforeDecoding(const std::string& error, const CountingSink& sink, const std::string& claimed,
                                 const std::string& reason) {
    EXPECT_EQ(error.rfind("not a readable HEIF or AVIF picture: ", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_NE(error.find(claimed), std::string::npos) << error;
#ifdef _WIN32
    EXPECT_NE(error.find(reason), std::string::npos) << error;
#else
    (void)reason;
#endif
    EXPECT_EQ(sink.rows, 0);
}

std::string SizeText(unsigned width, unsigned height) { return std::to_string(width) + "x" + std::to_string(height); }

TEST(AvifStreamSize, TheStreamsOwnSizeDecodesWithLongerSizeFields) {
    CountingSink sink;
    std::string error;
    ASSERT_TRUE(Read(ClaimingSize(64, 48), &sink, &error)) << error;
    EXPECT_EQ(sink.width, 64);
    EXPECT_EQ(sink.rows, 48);
}

// More than the file's data can hold, or sizes the budget allows but past the 64×48 that
// the boxes declare.
TEST(AvifStreamSize, AStreamClaimingTooLargeAPictureIsRefusedInOneLine) {
    const struct {
        unsigned width, height;
        const char* reason;
    } cases[] = {
        {16000, 16000, "AV1 picture larger than its data can hold (16000x16000)"},
        {65536, 65536, "AV1 picture larger than its data can hold (65536x65536)"},
        {4032, 3024, "AV1 picture larger than its data can hold (4032x3024)"},
        {128, 96, "AV1 picture larger than its declared size (128x96 in 64x48)"},
        {65, 48, "AV1 picture larger than its declared size (65x48 in 64x48)"},
        {64, 49, "AV1 picture larger than its declared size (64x49 in 64x48)"},
    };
    for (const auto& c : cases) {
        CountingSink sink;
        std::string error;
        EXPECT_FALSE(Read(ClaimingSize(c.width, c.height), &sink, &error));
        ExpectRefusedBeforeDecoding(error, sink, SizeText(c.width, c.height), c.reason);
    }
}

TEST(HeicStreamSize, AStreamLargerThanItsDeclaredSizeIsRefusedInOneLine) {
    const struct {
        unsigned width, height;
    } cases[] = {{32, 32}, {63, 64}, {64, 63}};
    for (const auto& c : cases) {
        CountingSink sink;
        std::string error;
        EXPECT_FALSE(Read(DeclaringSize(SquareHeic(), c.width, c.height), &sink, &error));
        ExpectRefusedBeforeDecoding(error, sink, "64x64",
                                    "HEVC picture larger than its declared size (64x64 in " +
                                        SizeText(c.width, c.height) + ")");
    }
}

TEST(HeicStreamSize, AStreamOfItsDeclaredSizeDecodes) {
    CountingSink sink;
    std::string error;
    ASSERT_TRUE(Read(SquareHeic(), &sink, &error)) << error;
    EXPECT_EQ(sink.width, 64);
    EXPECT_EQ(sink.rows, 64);
}
}
