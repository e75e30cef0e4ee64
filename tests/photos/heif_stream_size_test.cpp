// HEIC and AVIF photos whose HEVC or AV1 stream claims a larger picture than the file can
// hold, or than its boxes declare, or holds more than eight coded pictures: refused with one
// line before the decoder takes memory for it. Run with the libheif DLLs of the
// distribution beside the test.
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
// The offset of the first box of `type` in a photo.
size_t BoxAt(const Bytes& heif, const char (&type)[5]) {
    return std::search(heif.begin(), heif.end(), std::begin(type), std::end(type) - 1) - heif.begin() - 4;
}

// The offset of the one item's extent length in the `iloc` box of a photo whose `mdat`, its
// last box, holds that item's data alone: the only field of the box that equals the data's length.
size_t ExtentLengthAt(const Bytes& heif) {
    const size_t mdat = BoxAt(heif, "mdat"), iloc = BoxAt(heif, "iloc");
    EXPECT_EQ(mdat + BigEndian(heif, mdat), heif.size());
    size_t extentLength = 0;
    for (size_t at = iloc + 8; at + 4 <= iloc + BigEndian(heif, iloc); ++at)
        if (BigEndian(heif, at) == heif.size() - mdat - 8) extentLength = at;
    EXPECT_NE(extentLength, 0u);
    return extentLength;
}

Bytes ClaimingSize(unsigned width, unsigned height) {
    Bytes avif = QuadrantsAvif();
    const size_t mdat = BoxAt(avif, "mdat");
    const size_t dataLength = avif.size() - mdat - 8;
    const size_t extentLength = ExtentLengthAt(avif);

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

// A photo refused before decoding: in one line that names the size its stream claims, and
// `reason`. libheif weighs the stream's size against the limit the reader sets (a side one
// longer than the declared size) and refuses a larger one itself; the import's own decoders
// refuse what is larger than the declared size within that.
void ExpectRefusedBeforeDecoding(const std::string& error, const CountingSink& sink, const std::string& claimed,
                                 const std::string& reason) {
    EXPECT_EQ(error.rfind("not a readable HEIF or AVIF picture: ", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_NE(error.find(claimed), std::string::npos) << error;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
    EXPECT_EQ(sink.rows, 0);
}

std::string LibheifRefusal(const std::string& claimed, const std::string& limit) {
    return "Coded image size " + claimed + " exceeds the maximum image size " + limit;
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
        std::string reason;
    } cases[] = {
        {16000, 16000, LibheifRefusal("16000x16000", "65x65")},
        {65536, 65536, LibheifRefusal("65536x65536", "65x65")},
        {4032, 3024, LibheifRefusal("4032x3024", "65x65")},
        {128, 96, LibheifRefusal("128x96", "65x65")},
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
        std::string reason;
    } cases[] = {
        {32, 32, LibheifRefusal("64x64", "33x33")},
        {63, 64, "HEVC picture larger than its declared size (64x64 in 63x64)"},
        {64, 63, "HEVC picture larger than its declared size (64x64 in 64x63)"},
    };
    for (const auto& c : cases) {
        CountingSink sink;
        std::string error;
        EXPECT_FALSE(Read(DeclaringSize(SquareHeic(), c.width, c.height), &sink, &error));
        ExpectRefusedBeforeDecoding(error, sink, "64x64", c.reason);
    }
}

TEST(HeicStreamSize, AStreamOfItsDeclaredSizeDecodes) {
    CountingSink sink;
    std::string error;
    ASSERT_TRUE(Read(SquareHeic(), &sink, &error)) << error;
    EXPECT_EQ(sink.width, 64);
    EXPECT_EQ(sink.rows, 64);
}

// square.heic with `emptyUnits` NAL units of no bytes before its one coded picture's, and
// that picture's units `pictures` times over; the item's extent and the `mdat` grow with them.
Bytes WithCodedPictures(int pictures, int emptyUnits) {
    Bytes heic = SquareHeic();
    const size_t mdat = BoxAt(heic, "mdat"), extentLength = ExtentLengthAt(heic);
    const Bytes picture(heic.begin() + mdat + 8, heic.end());
    heic.resize(mdat + 8);
    heic.insert(heic.end(), 4 * emptyUnits, 0);
    for (int i = 0; i < pictures; ++i) heic.insert(heic.end(), picture.begin(), picture.end());
    PutBigEndian(static_cast<unsigned>(heic.size() - mdat), &heic, mdat);
    PutBigEndian(static_cast<unsigned>(heic.size() - mdat - 8), &heic, extentLength);
    return heic;
}

// More than eight coded pictures in one picture's data are refused before any is decoded
// (libheif's answer to GHSA-2g6j-vhr6-6wrj); NAL units of no bytes are passed over.
TEST(HeicCodedPictures, MoreThanEightInOnePictureAreRefusedInOneLine) {
    CountingSink sink;
    std::string error;
    EXPECT_FALSE(Read(WithCodedPictures(9, 0), &sink, &error));
    EXPECT_EQ(error.rfind("not a readable HEIF or AVIF picture: ", 0), 0u) << error;
    EXPECT_NE(error.find("more than 8 coded pictures"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(sink.rows, 0);
}

TEST(HeicCodedPictures, EmptyNalUnitsBeforeThePictureArePassedOver) {
    CountingSink sink;
    std::string error;
    ASSERT_TRUE(Read(WithCodedPictures(1, 2), &sink, &error)) << error;
    EXPECT_EQ(sink.width, 64);
    EXPECT_EQ(sink.rows, 64);
}
}
