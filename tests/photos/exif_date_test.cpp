#include <gtest/gtest.h>

#include <string>

#include "tests/support/photo_fixtures.h"
#include "tools/photos/metadata/exif_date.h"

namespace {

bool Taken(const std::string& payload, PhotoTime* time) {
    return ExifDateTaken(reinterpret_cast<const BYTE*>(payload.data()), payload.size(), time);
}

TEST(ExifDate, ReadsDateTimeOriginalInEitherByteOrder) {
    for (bool bigEndian : {false, true}) {
        PhotoTime time = {};
        ASSERT_TRUE(Taken(DatedExifPayload("2024:06:12 15:30:07", bigEndian), &time));
        EXPECT_EQ(time.year, 2024);
        EXPECT_EQ(time.month, 6);
        EXPECT_EQ(time.day, 12);
        EXPECT_EQ(time.hour, 15);
        EXPECT_EQ(time.minute, 30);
        EXPECT_EQ(time.second, 7);
    }
}

TEST(ExifDate, NoDateFromUnsetClocksOrDamagedData) {
    PhotoTime time;
    // Each string fails in its own way: all zeros, month 13, dashes for colons, blanks for digits,
    // a date with no time.
    for (const char* taken : {"0000:00:00 00:00:00", "2024:13:12 15:30:00", "2024-06-12 15:30:00", "    :  :     :  :  ",
                              "2024:06:12"})
        EXPECT_FALSE(Taken(DatedExifPayload(taken, false), &time)) << taken;
    EXPECT_FALSE(Taken(ExifPayload(6, false), &time));  // no Exif directory
    const std::string whole = DatedExifPayload("2024:06:12 15:30:00", true);
    // The longest piece tried lacks two bytes; the loss of the last byte alone is left open.
    for (size_t size = 0; size < whole.size() - 1; ++size) EXPECT_FALSE(Taken(whole.substr(0, size), &time)) << size;
}

}  // namespace
