#include <gtest/gtest.h>

#include "tests/support/photo_fixtures.h"
#include "tools/photos/metadata/exif_orientation.h"

namespace {

int OrientationOf(const std::string& payload, bool* damaged) {
    return ExifOrientation(reinterpret_cast<const BYTE*>(payload.data()), payload.size(), damaged);
}

TEST(ExifOrientation, ReadsEveryOrientationInBothByteOrdersFromTheMainDirectoryOnly) {
    for (bool bigEndian : {false, true}) {
        // 9 - orientation gives the thumbnail a different value each time, since 9 is odd:
        // orientation 6 is paired with 3.
        for (int orientation = 1; orientation <= 8; ++orientation) {
            SCOPED_TRACE(testing::Message() << "orientation " << orientation << (bigEndian ? " MM" : " II"));
            bool damaged = true;
            // The thumbnail's directory says otherwise; it is never read.
            EXPECT_EQ(OrientationOf(ExifPayload(orientation, bigEndian, 9 - orientation), &damaged), orientation);
            EXPECT_FALSE(damaged);
        }
    }
}

TEST(ExifOrientation, DamagedOrHostileDataCountsAsUpright) {
    const std::string good = ExifPayload(6, false);
    // Overwrites bytes in place without changing the length, so that the offsets of everything
    // behind them still hold.
    const auto with = [&](size_t at, std::string bytes) {
        std::string payload = good;
        payload.replace(at, bytes.size(), bytes);
        return payload;
    };
    // Offsets below count from the TIFF header, 6 bytes into the payload.
    const struct {
        const char* what;
        // 14 + 2 + 12 + 8 = 36 is where the orientation's value lies: 14 bytes of signature and
        // TIFF header, 2 of entry count, one whole 12-byte entry, then 8 bytes of tag, type and
        // count. Literals with zero bytes are given a length, or they would end at the first zero.
        std::string payload;
        bool damaged;
    } cases[] = {
        {"not EXIF", "XMP data of some kind", false},
        {"EXIF signature only", std::string("Exif\0\0", 6), true},
        {"unknown byte order", with(6, "XX"), true},
        {"wrong TIFF magic", with(8, std::string("\x2B\x00", 2)), true},
        {"directory past the end", with(10, std::string("\xF0\xFF\x00\x00", 4)), true},
        {"directory offset huge", with(10, std::string("\xFF\xFF\xFF\xFF", 4)), true},
        {"directory inside the header", with(10, std::string("\x02\x00\x00\x00", 4)), true},
        {"entry count far beyond the data", with(14, std::string("\xFF\xFF", 2)).substr(0, 6 + 8 + 2 + 12), true},
        {"orientation not a SHORT", with(14 + 2 + 12 + 2, std::string("\x04\x00", 2)), true},
        {"orientation count 2", with(14 + 2 + 12 + 4, std::string("\x02\x00\x00\x00", 4)), true},
        {"orientation 0", with(14 + 2 + 12 + 8, std::string("\x00\x00", 2)), true},
        {"orientation 9", with(14 + 2 + 12 + 8, std::string("\x09\x00", 2)), true},
        {"cut inside the orientation entry", good.substr(0, 6 + 8 + 2 + 12 + 6), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts as the opposite of what is expected, so a call that leaves the flag unwritten
        // fails.
        bool damaged = !c.damaged;
        EXPECT_EQ(OrientationOf(c.payload, &damaged), 1);
        EXPECT_EQ(damaged, c.damaged);
    }
}

TEST(ExifOrientation, EveryCutOfASegmentIsReadWithinItsBytes) {
    const std::string good = ExifPayload(8, true);
    for (size_t length = 0; length < good.size(); ++length) {
        // A copy of exactly `length` bytes, so that any read beyond it is caught by the sanitizers.
        std::vector<BYTE> cut(good.begin(), good.begin() + static_cast<long>(length));
        bool damaged = false;
        const int orientation = ExifOrientation(cut.data(), cut.size(), &damaged);
        // A cut that loses the orientation gives 1 and one behind it may still give 8; another
        // value would come from misread bytes.
        EXPECT_TRUE(orientation == 1 || orientation == 8) << length;
    }
}

}  // namespace
